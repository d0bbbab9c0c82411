#include "ui/widgets/UIParticleEffect.h"

#include "platform/core/GameObject.h"
#include "ui/widgets/EffectQuality.h"
#include "ui/widgets/SceneParticleController.h"

void UIParticleEffect::Play() {
    if (EffectQuality::IsLow()) return;
    PlayEffectTree(gameObject());
}

void UIParticleEffect::Stop() { ResetEffect(gameObject()); }
