/*
 * Pulses an object between its original scale and one offset by ScaleValue. Start records both
 * scales, each later enabling schedules Begin after a delay, and disabling cancels the wait and
 * kills the tween.
 */
#include "ui/widgets/BreathingEffect.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "profile/PlayerData.h"

bool BreathingEffect::Allowed() {
    // When set, this hook decides alone, and neither the pay version nor the player's saved
    // setting is consulted.
    if (allowed) return allowed();
    if (PlayerData::Hooks::PayVersionType && PlayerData::Hooks::PayVersionType() == kShenHePayVersion) return false;
    return PlayerData::Instance().GetPlayBreathingEffectState();
}

void BreathingEffect::Start() {
    originalScale = transform()->localScale();
    effectedScale = originalScale + Vector3(ScaleValue, ScaleValue, ScaleValue);
    started_ = true;
    // The first enabling came before Start had the original scale.
    if (isActiveAndEnabled()) {
        CancelInvoke("Breathe");
        Invoke("Breathe", kStartDelay, [this] { Begin(); });
    }
}

void BreathingEffect::OnEnable() {
    if (!started_) return;
    CancelInvoke("Breathe");
    Invoke("Breathe", kStartDelay, [this] { Begin(); });
}

void BreathingEffect::OnDisable() {
    CancelInvoke("Breathe");
    Stop();
}

void BreathingEffect::OnDestroy() { Stop(); }

void BreathingEffect::Begin() {
    if (!isActiveAndEnabled() || !Allowed()) return;
    // A killed tween leaves the object at whatever size it had reached, so the scale is restored
    // before the endless yoyo starts from it.
    Stop();
    transform()->SetLocalScale(originalScale);
    tween_ = Tweens::Scale(transform(), effectedScale, ScaleDuration)->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Yoyo)
                 ->shared_from_this();
}

void BreathingEffect::Stop() {
    if (!tween_) return;
    tween_->Kill();
    tween_.reset();
}
