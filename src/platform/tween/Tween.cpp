/*
 * Holds the timing shared by all tweens. Advance drives a free-running tween from its own clock,
 * and GotoSpan places a nested one at a time chosen by its sequence; both lead to GotoElapsed,
 * which starts the tween on first use, works out loop and fraction, and passes the eased value to
 * Apply. Finish, Complete and Kill only set flags and run callbacks.
 */
#include "platform/tween/Tween.h"

#include <cmath>

#include "platform/core/GameObject.h"

Tween* Tween::SetEase(Ease ease) {
    ease_ = ease;
    return this;
}

Tween* Tween::SetDelay(float seconds) {
    delay_ = seconds > 0 ? seconds : 0;
    return this;
}

Tween* Tween::SetLoops(int loops, LoopType type) {
    // Zero means one pass, and any negative count is stored as -1, meaning forever.
    loops_ = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
    loopType_ = type;
    return this;
}

Tween* Tween::SetId(std::string id) {
    id_ = std::move(id);
    return this;
}

Tween* Tween::SetUpdate(bool unscaledTime) {
    unscaled_ = unscaledTime;
    return this;
}

Tween* Tween::SetTarget(Object* target) {
    // Kept beside the reference so that TargetGone can tell a tween that never had a target from
    // one whose target has gone.
    targetIdentity_ = target;
    target_ = Ref<Object>(target);
    GameObject* object = dynamic_cast<GameObject*>(target);
    if (!object)
        if (auto* component = dynamic_cast<Component*>(target)) object = component->gameObject();
    targetObject_ = Ref<GameObject>(object);
    targetHasObject_ = object != nullptr;
    return this;
}

Tween* Tween::SetRelative(bool relative) {
    relative_ = relative;
    return this;
}

Tween* Tween::SetSpeedBased(bool speedBased) {
    speedBased_ = speedBased;
    return this;
}

Tween* Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return this;
}

Tween* Tween::OnUpdate(std::function<void()> callback) {
    onUpdate_ = std::move(callback);
    return this;
}

bool Tween::TargetGone() const {
    if (!targetIdentity_) return false;
    if (!target_) return true;
    if (!targetHasObject_) return false;
    // An inactive object counts as gone, including one inactive through its parent.
    return !targetObject_ || !targetObject_->activeInHierarchy();
}

float Tween::Span() const {
    // A delay of 0.5 and three loops of 2 seconds span 6.5. An endless tween counts as one loop,
    // as GotoSpan plays it.
    return delay_ + duration_ * static_cast<float>(loops_ < 0 ? 1 : loops_);
}

bool Tween::GotoElapsed(float elapsed) {
    if (!started_) {
        // started_ stays false here, so a later call tries again.
        if (TargetGone()) return false;
        Startup();
        started_ = true;
        if (speedBased_) {
            // Until this point duration_ holds a speed: a change of 10 at speed 5 becomes 2
            // seconds. The started_ guard keeps the conversion from happening twice.
            const float speed = duration_;
            duration_ = speed > 0 ? ChangeMagnitude() / speed : 0;
        }
    }
    int loop = 0;
    float fraction = 1;
    bool done = false;
    const int loops = loops_ < 0 ? -1 : loops_;
    // Handled apart to avoid dividing by zero: a finite tween jumps to the end of its last loop,
    // an endless one never reports done.
    if (duration_ <= 0) {
        loop = loops < 0 ? 0 : loops - 1;
        done = loops >= 0;
    } else if (loops >= 0 && elapsed >= duration_ * static_cast<float>(loops)) {
        loop = loops - 1;
        done = true;
    } else {
        // With 2-second loops, elapsed 5 gives loop 2 and fraction 0.5.
        loop = static_cast<int>(std::floor(elapsed / duration_));
        fraction = (elapsed - static_cast<float>(loop) * duration_) / duration_;
    }
    // Odd loops run in reverse, so fraction 0.25 is evaluated at 0.75 and two Yoyo loops end at
    // the start value.
    const bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    Apply(Easing::Evaluate(ease_, backwards ? 1 - fraction : fraction), loop);
    completedLoops_ = done ? loops : loop;
    if (onUpdate_) onUpdate_();
    return done;
}

bool Tween::GotoSpan(float time) {
    if (time < delay_) {
        // When a sequence moves back into the delay, a tween that has already played returns to
        // its beginning.
        if (started_) GotoElapsed(0);
        return false;
    }
    // Forever inside a sequence plays one loop per pass of the sequence.
    const int loops = loops_;
    if (loops_ < 0) loops_ = 1;
    const bool done = GotoElapsed(time - delay_);
    loops_ = loops;
    return done;
}

void Tween::Finish() {
    // The flags are set before the callback, so a Kill or Complete made inside it has no further
    // effect.
    complete_ = true;
    killed_ = true;
    if (onComplete_) {
        // The copy keeps the running function alive even if it replaces onComplete_.
        auto callback = onComplete_;
        callback();
    }
}

void Tween::Advance(float seconds) {
    if (killed_ || !playing_) return;
    clock_ += seconds;
    if (clock_ < delay_) return;
    const bool done = GotoElapsed(clock_ - delay_);
    if (killed_) return;  // an update callback killed it
    if (done) Finish();
}

void Tween::Complete() {
    if (killed_) return;
    // An endless tween has no final value to jump to, so it stops where it is without calling
    // onComplete_.
    if (loops_ < 0) {
        killed_ = true;
        return;
    }
    // GotoElapsed could not start this tween, and going on to Finish would report a completion
    // that never took place.
    if (!started_ && TargetGone()) {
        killed_ = true;
        return;
    }
    // A time far past the end selects the last loop at full fraction. The check that follows is
    // needed because onUpdate_ may kill the tween.
    GotoElapsed(1e30f);
    if (!killed_) Finish();
}

void Tween::Kill(bool complete) {
    if (complete)
        Complete();
    else
        killed_ = true;
}
