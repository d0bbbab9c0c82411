/*
 * Starts, resets or prewarms the particle systems under one object; on low quality only the reset
 * still runs.
 */
#include "ui/widgets/UIParticleEffect.h"

#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "ui/widgets/EffectQuality.h"
#include "ui/widgets/SceneParticleController.h"

void UIParticleEffect::Play() {
    if (EffectQuality::IsLow()) return;
    PlayEffectTree(gameObject());
}

void UIParticleEffect::Stop() { ResetEffect(gameObject()); }

void UIParticleEffect::OnEnable() {
    if (EffectQuality::IsLow() || prewarm <= 0) return;
    // Systems set up by OneShot are passed over, since it turns both flags off.
    for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>())
        if (ps->loop && ps->playOnAwake) {
            ps->Simulate(prewarm, false, true);
            ps->Play(false);
        }
}
