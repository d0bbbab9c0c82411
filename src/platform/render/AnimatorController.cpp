/*
 * Holds the states, triggers and transitions of a state machine, with transitions referring to
 * states by index, and the enter and exit callbacks that go with them. States have to be added
 * before a transition or entry state names them, since names are looked up at once and an unknown
 * one is refused with a warning. It keeps no play position of its own: NotifyEnter and NotifyExit
 * are given the Animator and state, and hand them to the callbacks that match.
 */
#include "platform/render/AnimatorController.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/render/Animator.h"

bool AnimatorStateInfo::IsName(std::string_view n) const {
    return Animator::StringToHash(n) == shortNameHash;
}

// Returns the new state's index, which stays valid because states are only appended. The hash is
// taken first, as the next statement moves the name away.
int AnimatorController::AddState(std::string stateName, std::shared_ptr<AnimationClip> clip, float speed) {
    int hash = Animator::StringToHash(stateName);
    states_.push_back({std::move(stateName), hash, std::move(clip), speed});
    return static_cast<int>(states_.size() - 1);
}

bool AnimatorController::SetEntryState(std::string_view stateName) {
    int i = FindState(stateName);
    if (i < 0) {
        Log::Warning("Render", "controller '" + name + "' has no state '" + std::string(stateName) + "'");
        return false;
    }
    entry_ = i;
    return true;
}

void AnimatorController::AddTrigger(std::string_view triggerName) {
    int h = Animator::StringToHash(triggerName);
    if (!HasTrigger(h)) triggers_.push_back(h);
}

bool AnimatorController::HasTrigger(int hash) const {
    return std::find(triggers_.begin(), triggers_.end(), hash) != triggers_.end();
}

int AnimatorController::FindState(std::string_view stateName) const {
    return FindStateByHash(Animator::StringToHash(stateName));
}

// Scans from the front, so if two states share a name the first one added is found. Returns -1
// when nothing matches.
int AnimatorController::FindStateByHash(int hash) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].shortNameHash == hash) return static_cast<int>(i);
    return -1;
}

bool AnimatorController::AddTransition(std::string_view from, std::string_view to, std::string_view trigger,
                                       bool hasExitTime, float exitTime) {
    int f = FindState(from), t = FindState(to);
    if (f < 0 || t < 0) {
        Log::Warning("Render", "controller '" + name + "': transition " + std::string(from) + " -> " +
                                   std::string(to) + " names an unknown state");
        return false;
    }
    if (trigger.empty() && !hasExitTime) {
        Log::Warning("Render", "controller '" + name + "': transition " + std::string(from) + " -> " +
                                   std::string(to) + " has no condition");
        return false;
    }
    if (!trigger.empty()) AddTrigger(trigger);
    // Without a trigger name the stored hash is 0, which marks a transition that waits for exit
    // time alone.
    transitions_.push_back(
        {f, t, trigger.empty() ? 0 : Animator::StringToHash(trigger), hasExitTime, exitTime});
    return true;
}

bool AnimatorController::AddAnyStateTransition(std::string_view to, std::string_view trigger) {
    int t = FindState(to);
    if (t < 0 || trigger.empty()) {
        Log::Warning("Render", "controller '" + name + "': any-state transition to '" + std::string(to) +
                                   "' needs a known state and a trigger");
        return false;
    }
    AddTrigger(trigger);
    // Source -1 matches whichever state is current; with no exit time, the trigger alone decides.
    transitions_.push_back({-1, t, Animator::StringToHash(trigger), false, 1});
    return true;
}

void AnimatorController::AddStateCallback(Component* owner, int shortNameHash, AnimatorStateCallback onEnter,
                                          AnimatorStateCallback onExit) {
    // The flag records whether an owner was given at all, because a Ref whose object has gone
    // tests as null just like one that never had any.
    callbacks_.push_back(
        {Ref<Component>(owner), owner != nullptr, shortNameHash, std::move(onEnter), std::move(onExit)});
}

// Also sweeps out callbacks whose owner is already gone. Those registered without an owner stay,
// even when null is passed.
void AnimatorController::RemoveStateCallbacks(Component* owner) {
    std::erase_if(callbacks_,
                  [owner](const Callback& c) { return c.owned && (!c.owner || c.owner.get() == owner); });
}

void AnimatorController::NotifyEnter(Animator& animator, const AnimatorStateInfo& info) {
    Notify(animator, info, true);
}
void AnimatorController::NotifyExit(Animator& animator, const AnimatorStateInfo& info) {
    Notify(animator, info, false);
}

void AnimatorController::Notify(Animator& animator, const AnimatorStateInfo& info, bool enter) {
    std::erase_if(callbacks_, [](const Callback& c) { return c.owned && !c.owner; });
    // A callback may register more; iterate over a snapshot of the count.
    const size_t n = callbacks_.size();
    for (size_t i = 0; i < n && i < callbacks_.size(); ++i) {
        Callback& c = callbacks_[i];
        // A callback registered with hash 0 hears about every state; the others need an exact
        // match.
        if (c.hash != 0 && c.hash != info.shortNameHash) continue;
        const AnimatorStateCallback& fn = enter ? c.onEnter : c.onExit;
        if (fn) fn(animator, info, 0);
    }
}
