#pragma once
// Fires the robot form's triggers: the unfold and the last blow before it
// changes back. It listens to the controller's state changes without acting on them.
#include "platform/core/Component.h"

class Animator;
struct AnimatorStateInfo;

class MechaAnimatorManager : public Component {
public:
    Animator* mechaAnim = nullptr;
    int lastStateHash = 0;  // the state last entered

    void Init();
    void Open();
    void Attack();
    void MechaAnimStateCallBack(const AnimatorStateInfo& state, bool entered);
    void OnDestroy() override;
    std::string TypeName() const override { return "MechaAnimatorManager"; }
};
