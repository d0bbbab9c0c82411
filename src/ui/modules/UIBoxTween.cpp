/*
 * Works out and plays the slide or scale that brings a panel in or takes it out. Showing jumps to
 * the pose from ShowStart and animates to ShowPos or ShowScale; hiding animates from wherever the
 * panel is to the pose from HideEnd, then deactivates it. A tween changes position or scale, not
 * both, so the pose must already hold the final value of the other.
 */
#include "ui/modules/UIBoxTween.h"

#include <string>

#include "foundation/QualitySetting.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

UIBoxTween::Pose UIBoxTween::ShowStart() const {
    switch (ShowTweenMode) {
        case _ShowTweenMode::LeftToRight: return {LeftHidePos, ShowScale};
        case _ShowTweenMode::RightToLeft: return {RightHidePos, ShowScale};
        case _ShowTweenMode::TopToBottom: return {TopHidePos, ShowScale};
        case _ShowTweenMode::BottomToTop: return {BottomHidePos, ShowScale};
        case _ShowTweenMode::Enlarge: return {ShowPos, HideScale};
        case _ShowTweenMode::HorizontalEnlarge: return {ShowPos, HorizontalHideScale};
        case _ShowTweenMode::VerticalEnlarge: return {ShowPos, VerticalHideScale};
    }
    return {ShowPos, ShowScale};
}

// Whatever the mode does not animate keeps its current value. Modes name the direction of travel:
// LeftToRight leaves on the right and so ends at RightHidePos, x 1000 by default.
UIBoxTween::Pose UIBoxTween::HideEnd() const {
    const Vector3 pos = transform()->localPosition();
    const Vector3 scale = transform()->localScale();
    switch (HideTweenMode) {
        case _HideTweenMode::LeftToRight: return {RightHidePos, scale};
        case _HideTweenMode::RightToLeft: return {LeftHidePos, scale};
        case _HideTweenMode::TopToBottom: return {BottomHidePos, scale};
        case _HideTweenMode::BottomToTop: return {TopHidePos, scale};
        case _HideTweenMode::Shrink: return {pos, HideScale};
        case _HideTweenMode::HorizontalShrink: return {pos, HorizontalHideScale};
        case _HideTweenMode::VerticalShrink: return {pos, VerticalHideScale};
    }
    return {pos, scale};
}

// Both directions are stopped, since a hide left running would deactivate a panel that has just
// been shown again. The ids are built from the object's name, so panels with equal names share
// them.
void UIBoxTween::StopNamed() {
    const std::string& name = gameObject()->name();
    Tweens::Kill("Show" + name);
    Tweens::Kill("Hide" + name);
}

void UIBoxTween::ShowUIBoxTween() {
    Transform* t = transform();
    if (!TweenEnabled) {
        t->SetLocalPosition(ShowPos);
        t->SetLocalScale(ShowScale);
        return;
    }
    StopNamed();
    const Pose start = ShowStart();
    t->SetLocalPosition(start.position);
    t->SetLocalScale(start.scale);
    if (!QualitySetting::IsHighQuality()) {
        t->SetLocalPosition(ShowPos);
        t->SetLocalScale(ShowScale);
        return;
    }
    // Relies on the enum order: values 0 to 3 slide, 4 to 6 scale. HideUIBoxTween makes the same
    // comparison.
    const bool slides = static_cast<int>(ShowTweenMode) <= static_cast<int>(_ShowTweenMode::BottomToTop);
    auto tween = slides ? Tweens::LocalMove(t, ShowPos, ShowDuration) : Tweens::Scale(t, ShowScale, ShowDuration);
    tween->SetEase(ShowEaseType)->SetId("Show" + gameObject()->name());
}

void UIBoxTween::HideUIBoxTween() {
    GameObject* go = gameObject();
    if (!TweenEnabled) {
        go->SetActive(false);
        return;
    }
    StopNamed();
    const Pose end = HideEnd();
    hidePos = end.position;
    hideScale = end.scale;
    Transform* t = transform();
    if (!QualitySetting::IsHighQuality()) {
        t->SetLocalPosition(hidePos);
        t->SetLocalScale(hideScale);
        go->SetActive(false);
        return;
    }
    const bool slides = static_cast<int>(HideTweenMode) <= static_cast<int>(_HideTweenMode::BottomToTop);
    auto tween = slides ? Tweens::LocalMove(t, hidePos, HideDuration) : Tweens::Scale(t, hideScale, HideDuration);
    // The object may be gone when the tween completes, hence the Ref and its test.
    Ref<GameObject> self = go;
    tween->SetEase(HideEasyType)->SetId("Hide" + go->name())->OnComplete([self] {
        if (GameObject* o = self.get()) o->SetActive(false);
    });
}
