#pragma once
// Runs an AnimatorController on this object: named triggers move it between
// states, each state poses the object's children from its clip. Triggers stay
// set until a transition uses them or ResetTrigger clears them. While the object
// is inactive, calls are ignored; on activation it starts over from the entry
// state (with its enter callback on the first update).
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Quaternion.h"
#include "platform/render/AnimatorController.h"

class GameObject;

class Animator : public Component {
public:
    Animator();

    std::shared_ptr<AnimatorController> runtimeAnimatorController;
    float speed = 1;

    // The hash used for state and trigger names (CRC-32 of the text).
    static int StringToHash(std::string_view name);

    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int hash);
    bool IsTriggerSet(std::string_view name) const;
    // Jumps to a state (exit and enter callbacks run).
    void Play(std::string_view stateName, float normalizedTime = 0);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex = 0) const;
    bool isInitialized() const { return state_ >= 0; }

    // Advances by `seconds`: evaluates at most one transition, then poses.
    void Tick(float seconds);

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    std::string TypeName() const override { return "Animator"; }

private:
    void Enter(int state, float normalizedTime);
    void RecordRestPose(const AnimationClip& clip);
    AnimatorStateInfo Info(int state) const;

    struct RestPose {
        Ref<GameObject> object;
        Vector3 position, scale;
        Quaternion rotation;
    };
    int state_ = -1;
    float stateTime_ = 0;  // seconds in the state
    bool pendingEnter_ = false;
    std::vector<int> triggers_;
    std::vector<RestPose> rest_;
};
