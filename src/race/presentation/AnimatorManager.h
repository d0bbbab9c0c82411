#pragma once
// Fires the named triggers of a character's kart animations: sitting, the
// menu shows, the lean into a steer and back, the boost bounce, the cheer and
// the slump. It listens to the controller's state changes without acting on them.
#include "platform/core/Component.h"

class Animator;
struct AnimatorStateInfo;

class AnimatorManager : public Component {
public:
    Animator* anim = nullptr;
    int showCount = 1;      // Show() alternates its two triggers
    int lastStateHash = 0;  // the state last entered

    void Init();
    void Setting();
    void Show();
    void Show2();
    void LeftMove();
    void LeftMoveBack();
    void RightMove();
    void RightMoveBack();
    void SpeedUp();
    void SpeedUpBack();
    void Win();
    void Fail();
    void AnimatorStateCallBack(const AnimatorStateInfo& state, bool entered);
    void OnDestroy() override;
    std::string TypeName() const override { return "AnimatorManager"; }

private:
    void Fire(const char* trigger);
    void Clear(const char* trigger);
};
