/*
 * Runs a state machine whose states play clips on child transforms. Each Tick enters the entry
 * state or advances the state time, lets at most one transition fire, then samples the clip of
 * whichever state is current. Triggers are kept as name hashes and wait until a transition uses
 * them or they are reset. Enter is the one path into a state: it notifies the controller and
 * records rest poses before the clip first moves anything, so that OnDisable can undo the
 * animation.
 */
#include "platform/render/Animator.h"

#include <algorithm>
#include <array>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace {
std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        // One table entry is eight steps of the bit-reversed CRC-32 polynomial, lowest bit first.
        for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[i] = c;
    }
    return t;
}
}  // namespace

Animator::Animator() {
    executionOrder = 9000;
}  // after game Updates, before particles

// Standard CRC-32 of the name's bytes, reinterpreted as int, so many hashes are negative:
// "123456789" gives 0xCBF43926, which is -873187034.
int Animator::StringToHash(std::string_view name) {
    static const std::array<uint32_t, 256> table = MakeCrcTable();
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char ch : name) c = table[(c ^ ch) & 0xFF] ^ (c >> 8);
    return static_cast<int>(c ^ 0xFFFFFFFFu);
}

void Animator::SetTrigger(int hash) {
    if (!isActiveAndEnabled()) return;
    // Held at most once, so setting a trigger twice before it is used fires one transition, not
    // two.
    if (std::find(triggers_.begin(), triggers_.end(), hash) == triggers_.end()) triggers_.push_back(hash);
}

void Animator::ResetTrigger(int hash) {
    if (!isActiveAndEnabled()) return;
    std::erase(triggers_, hash);
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return std::find(triggers_.begin(), triggers_.end(), StringToHash(name)) != triggers_.end();
}

AnimatorStateInfo Animator::Info(int state) const {
    AnimatorStateInfo info;
    if (!runtimeAnimatorController || state < 0) return info;
    const auto& s = runtimeAnimatorController->states()[static_cast<size_t>(state)];
    info.shortNameHash = s.shortNameHash;
    info.length = s.clip ? s.clip->length() : 0;
    info.loop = s.clip && s.clip->isLooping();
    // Not wrapped: a 2 s clip at 5 s reports 2.5. A state without a clip length reports 1, so exit
    // times up to 1 count as reached at once.
    info.normalizedTime = info.length > 0 ? stateTime_ / info.length : 1.0f;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    return Info(state_);
}

void Animator::RecordRestPose(const AnimationClip& clip) {
    for (const TransformCurve& c : clip.curves()) {
        Transform* t = c.path.empty() ? transform() : transform()->Find(c.path);
        if (!t) continue;
        GameObject* go = t->gameObject();
        // Only the first pose seen for an object is kept; a later clip on the same part would
        // otherwise record an already animated pose as its rest.
        bool known =
            std::any_of(rest_.begin(), rest_.end(), [go](const RestPose& r) { return r.object.get() == go; });
        if (!known)
            rest_.push_back({Ref<GameObject>(go), t->localPosition(), t->localScale(), t->localRotation()});
    }
}

void Animator::Enter(int state, float normalizedTime) {
    AnimatorController& c = *runtimeAnimatorController;
    // Sent while state_ and stateTime_ still describe the old state. There is no exit when no
    // state was running or an enter is still pending.
    if (state_ >= 0 && !pendingEnter_) c.NotifyExit(*this, Info(state_));
    state_ = state;
    const auto& s = c.states()[static_cast<size_t>(state)];
    // The start is a fraction of the clip: 0.5 of a 2 s clip begins at 1 s.
    stateTime_ = normalizedTime * (s.clip ? s.clip->length() : 0);
    if (s.clip) RecordRestPose(*s.clip);
    pendingEnter_ = false;
    c.NotifyEnter(*this, Info(state_));
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    if (!isActiveAndEnabled() || !runtimeAnimatorController) return;
    int s = runtimeAnimatorController->FindState(stateName);
    // Enter does not pose anything; the new clip shows at the next Tick. An unknown state name
    // changes nothing.
    if (s >= 0) Enter(s, normalizedTime);
}

void Animator::Tick(float seconds) {
    if (!runtimeAnimatorController || runtimeAnimatorController->states().empty()) return;
    AnimatorController& c = *runtimeAnimatorController;
    if (state_ < 0 || pendingEnter_) {
        pendingEnter_ = false;
        int entry = std::clamp(c.entryState(), 0, static_cast<int>(c.states().size()) - 1);
        // Cleared so that Enter sends no exit, which it otherwise would now that pendingEnter_ is
        // false.
        state_ = -1;
        Enter(entry, 0);
    } else {
        stateTime_ += seconds * speed * c.states()[static_cast<size_t>(state_)].speed;
    }
    // One transition per update: any-state ones first, then the current state's, in order added.
    const AnimatorStateInfo now = Info(state_);
    const AnimatorController::Transition* fire = nullptr;
    for (int pass = 0; pass < 2 && !fire; ++pass)
        for (const auto& t : c.transitions()) {
            // Pass 0 takes only transitions with a negative source, which means any state; pass 1
            // takes only the rest.
            if ((pass == 0) != (t.from < 0)) continue;
            if (t.from >= 0 && t.from != state_) continue;
            // An any-state transition does not restart the state it leads to; its trigger, if set,
            // stays waiting.
            if (t.from < 0 && t.to == state_) continue;
            // A hash of 0 means that no trigger is required.
            if (t.triggerHash &&
                std::find(triggers_.begin(), triggers_.end(), t.triggerHash) == triggers_.end())
                continue;
            // With an exit time of 0.9, a 2 s clip may leave from 1.8 s on.
            if (t.hasExitTime && now.normalizedTime < t.exitTime) continue;
            fire = &t;
            break;
        }
    if (fire) {
        // Only the trigger that fired is used up; others stay set for later ticks.
        if (fire->triggerHash) std::erase(triggers_, fire->triggerHash);
        Enter(fire->to, 0);
    }
    // Looked up again because Enter may have changed state_, so the new state is posed in the same
    // tick.
    const auto& s = c.states()[static_cast<size_t>(state_)];
    if (s.clip) s.clip->Sample(*transform(), s.clip->WrapTime(stateTime_));
}

void Animator::Update() {
    Tick(Time::deltaTime());
}

void Animator::OnEnable() {
    triggers_.clear();
    // With no state set, the next Tick starts from the entry state, whatever ran before disabling.
    state_ = -1;
    stateTime_ = 0;
    pendingEnter_ = false;
}

void Animator::OnDisable() {
    // Leave the parts as they were before animating, so that a pooled model comes back clean.
    for (const RestPose& r : rest_)
        if (GameObject* go = r.object.get()) {
            go->transform()->SetLocalPosition(r.position);
            go->transform()->SetLocalRotation(r.rotation);
            go->transform()->SetLocalScale(r.scale);
        }
    triggers_.clear();
}
