/*
 * Hooks into the object's button at Awake, so that a press or release sets a target scale and
 * Update moves the object towards it frame by frame. TweenTo is the meeting point: it stores the
 * start and target that Update blends between, and starts the clock if no tween is running. The
 * scale captured in Awake is the rest scale that later releases and enables return to.
 */
#include "ui/widgets/ButtonTween.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UIButton.h"

void ButtonTween::Awake() {
    onUpScale = transform()->localScale();
    tweenTargetScale = tweenStartingScale = onUpScale;
    button_ = GetComponent<UIButton>();
    if (button_ && !hooked_) {
        hooked_ = true;
        button_->pressScale = 1;  // one press animation, not two
        // The button may outlive this component.
        Ref<ButtonTween> self(this);
        button_->AddPressListener([self](Vector2) {
            if (self) self->Press();
        });
        button_->AddReleaseListener([self](Vector2) {
            if (self) self->Release();
        });
    }
}

// A tween cut short by hiding would leave the object part grown, so showing it again drops the
// tween and restores the rest scale captured in Awake.
void ButtonTween::OnEnable() {
    internalTweenInProgress = false;
    transform()->SetLocalScale(onUpScale);
}

bool ButtonTween::Interactable() const { return !button_ || button_->interactable(); }

void ButtonTween::Press() {
    if (!Interactable()) return;
    if (tweenDuration <= 0) {
        transform()->SetLocalScale(onDownScale);
        return;
    }
    transform()->SetLocalScale(onUpScale);
    TweenTo(onDownScale);
}

void ButtonTween::Release() {
    if (!Interactable()) return;
    if (tweenDuration <= 0) {
        transform()->SetLocalScale(onUpScale);
        return;
    }
    TweenTo(onUpScale);
}

void ButtonTween::TweenTo(Vector3 target) {
    tweenStartingScale = transform()->localScale();
    tweenTargetScale = target;
    if (internalTweenInProgress) return;  // the running one carries on towards the new target
    internalTweenInProgress = true;
    tweenTimeElapsed = 0;
}

void ButtonTween::Update() {
    if (!internalTweenInProgress) return;
    tweenTimeElapsed += deltaTime;
    // With the default 0.1 s and 1/60 s per frame, the third frame stands at 0.05 / 0.1, half way,
    // which is scale 1.05 between 1 and 1.1.
    if (tweenTimeElapsed < tweenDuration) {
        transform()->SetLocalScale(
            Vector3::LerpUnclamped(tweenStartingScale, tweenTargetScale, tweenTimeElapsed / tweenDuration));
        return;
    }
    transform()->SetLocalScale(tweenTargetScale);
    internalTweenInProgress = false;
    // The flag is cleared above first, so this TweenTo counts as a new tween with its clock at
    // zero. The target check ends the cycle once the object is back at onUpScale.
    if (!canButtonBeHeldDown && tweenTargetScale != onUpScale) TweenTo(onUpScale);
}
