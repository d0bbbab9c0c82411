/*
 * Passes Open and Attack on to the model's Animator and records the state last entered; until Init
 * has found an Animator, both calls do nothing.
 */
#include "race/presentation/MechaAnimatorManager.h"

#include "platform/core/GameObject.h"
#include "platform/render/Animator.h"

void MechaAnimatorManager::Init() {
    mechaAnim = GetComponent<Animator>();
    if (!mechaAnim || !mechaAnim->runtimeAnimatorController) return;
    AnimatorController& controller = *mechaAnim->runtimeAnimatorController;
    // Dropping this object's earlier callbacks first keeps a repeated Init from registering them
    // twice.
    controller.RemoveStateCallbacks(this);
    controller.AddStateCallback(
        this, 0, [this](Animator&, const AnimatorStateInfo& s, int) { MechaAnimStateCallBack(s, true); },
        [this](Animator&, const AnimatorStateInfo& s, int) { MechaAnimStateCallBack(s, false); });
}

// The callbacks capture this, and the controller can outlive the component, so they are taken off
// here.
void MechaAnimatorManager::OnDestroy() {
    if (mechaAnim && mechaAnim->runtimeAnimatorController)
        mechaAnim->runtimeAnimatorController->RemoveStateCallbacks(this);
}

void MechaAnimatorManager::MechaAnimStateCallBack(const AnimatorStateInfo& state, bool entered) {
    if (entered) lastStateHash = state.shortNameHash;
}

void MechaAnimatorManager::Open() {
    if (mechaAnim) mechaAnim->SetTrigger("OpenTrigger");
}

void MechaAnimatorManager::Attack() {
    if (mechaAnim) mechaAnim->SetTrigger("AttackTrigger");
}
