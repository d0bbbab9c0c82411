/*
 * Restores the look settings to starting values that must stay equal to the header's initialisers.
 */
#include "platform/render/RenderSettings.h"

void RenderSettings::Reset() {
    fog = false;
    fogMode = FogMode::ExponentialSquared;
    fogColor = {0.5f, 0.5f, 0.5f, 1};
    fogDensity = 0.01f;
    fogStartDistance = 0;
    fogEndDistance = 300;
    ambientLight = {0.21f, 0.23f, 0.26f, 1};
    skyColor = {0.39f, 0.62f, 0.86f, 1};
}
