/*
 * Turns named character moves into animator triggers. Init has to find the Animator first; until
 * then every move is silently ignored. Each steer or boost has a trigger to go in and one to come
 * back, and the two are kept from being pending together when a new move starts.
 */
#include "race/presentation/AnimatorManager.h"

#include "platform/core/GameObject.h"
#include "platform/render/Animator.h"

void AnimatorManager::Init() {
    anim = GetComponent<Animator>();
    if (!anim || !anim->runtimeAnimatorController) return;
    AnimatorController& controller = *anim->runtimeAnimatorController;
    controller.RemoveStateCallbacks(this);  // a second Init does not listen twice
    controller.AddStateCallback(
        this, 0, [this](Animator&, const AnimatorStateInfo& s, int) { AnimatorStateCallBack(s, true); },
        [this](Animator&, const AnimatorStateInfo& s, int) { AnimatorStateCallBack(s, false); });
}

// The callbacks registered in Init capture this object, so they must leave the controller before
// it dies.
void AnimatorManager::OnDestroy() {
    if (anim && anim->runtimeAnimatorController) anim->runtimeAnimatorController->RemoveStateCallbacks(this);
}

void AnimatorManager::AnimatorStateCallBack(const AnimatorStateInfo& state, bool entered) {
    if (entered) lastStateHash = state.shortNameHash;
}

void AnimatorManager::Fire(const char* trigger) {
    if (anim) anim->SetTrigger(trigger);
}

void AnimatorManager::Clear(const char* trigger) {
    if (anim) anim->ResetTrigger(trigger);
}

void AnimatorManager::Setting() {
    Fire("SittingTrigger");
}

void AnimatorManager::Show() {
    Fire(showCount == 1 ? "ShowTrigger1" : "ShowTrigger2");
    // The complement flips between two values: ~1 is -2 and ~-2 is 1, so the calls fire
    // ShowTrigger1, ShowTrigger2, ShowTrigger1 and so on.
    showCount = ~showCount;
}

void AnimatorManager::Show2() {
    Fire("ShowTrigger2");
}

void AnimatorManager::LeftMove() {
    // A return trigger still waiting from the last steer could end the new lean at once.
    Clear("LeftMoveBackTrigger");
    Fire("LeftMoveTrigger");
}

void AnimatorManager::LeftMoveBack() {
    Fire("LeftMoveBackTrigger");
}

void AnimatorManager::RightMove() {
    Clear("RightMoveBackTrigger");
    Fire("RightMoveTrigger");
}

void AnimatorManager::RightMoveBack() {
    Fire("RightMoveBackTrigger");
}

void AnimatorManager::SpeedUp() {
    Clear("SpeedUpBackTrigger");
    Fire("SpeedUpTrigger");
}

void AnimatorManager::SpeedUpBack() {
    Fire("SpeedUpBackTrigger");
}

void AnimatorManager::Win() {
    Fire("WinTrigger");
}

void AnimatorManager::Fail() {
    Fire("FailTrigger");
}
