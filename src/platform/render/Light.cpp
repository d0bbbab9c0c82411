/*
 * Keeps the light in RenderRegistry's list from OnEnable until OnDisable.
 */
#include "platform/render/Light.h"

#include "platform/render/RenderRegistry.h"

void Light::OnEnable() {
    RenderRegistry::Add(RenderRegistry::lights, this);
}
void Light::OnDisable() {
    RenderRegistry::Remove(RenderRegistry::lights, this);
}
