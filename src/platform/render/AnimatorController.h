#pragma once
// A small state machine of transform clips, shared by every Animator that uses
// it: states, trigger parameters, and transitions fired by a trigger or by the
// end of a state's clip. Enter/exit callbacks are registered here, per state
// short-name hash (0: every state), and name the Animator they happen on.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/render/AnimationClip.h"

class Animator;
class Component;

struct AnimatorStateInfo {
    int shortNameHash = 0;
    float normalizedTime = 0;  // 1.0 = one clip length into the state
    float length = 0;          // seconds
    bool loop = false;
    bool IsName(std::string_view name) const;
};

using AnimatorStateCallback =
    std::function<void(Animator& animator, const AnimatorStateInfo& state, int layerIndex)>;

class AnimatorController {
public:
    explicit AnimatorController(std::string controllerName = "Controller")
        : name(std::move(controllerName)) {}

    struct State {
        std::string name;
        int shortNameHash = 0;
        std::shared_ptr<AnimationClip> clip;  // may be null: an empty state
        float speed = 1;
    };
    struct Transition {
        int from = -1;  // -1: from any state
        int to = 0;
        int triggerHash = 0;  // 0: no trigger needed
        bool hasExitTime = false;
        float exitTime = 1;  // normalised
    };

    std::string name;

    // The first state added is the entry state unless SetEntryState says otherwise.
    int AddState(std::string stateName, std::shared_ptr<AnimationClip> clip = nullptr, float speed = 1);
    bool SetEntryState(std::string_view stateName);
    void AddTrigger(std::string_view triggerName);
    bool HasTrigger(int hash) const;
    // Needs a trigger, the end of `from`'s clip (hasExitTime), or both. False
    // (and a warning) when a state name is unknown or no condition is given.
    bool AddTransition(std::string_view from, std::string_view to, std::string_view trigger = {},
                       bool hasExitTime = false, float exitTime = 1);
    bool AddAnyStateTransition(std::string_view to, std::string_view trigger);

    // Callbacks live while `owner` does (null owner: for as long as the controller).
    void AddStateCallback(Component* owner, int shortNameHash, AnimatorStateCallback onEnter,
                          AnimatorStateCallback onExit);
    void RemoveStateCallbacks(Component* owner);

    const std::vector<State>& states() const { return states_; }
    const std::vector<Transition>& transitions() const { return transitions_; }
    int entryState() const { return entry_; }
    int FindState(std::string_view stateName) const;
    int FindStateByHash(int hash) const;

    // Animator plumbing.
    void NotifyEnter(Animator& animator, const AnimatorStateInfo& info);
    void NotifyExit(Animator& animator, const AnimatorStateInfo& info);

private:
    struct Callback {
        Ref<Component> owner;
        bool owned;
        int hash;
        AnimatorStateCallback onEnter, onExit;
    };
    void Notify(Animator& animator, const AnimatorStateInfo& info, bool enter);
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::vector<int> triggers_;
    std::vector<Callback> callbacks_;
    int entry_ = 0;
};
