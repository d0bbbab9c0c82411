#pragma once
// One running animation: a duration, an ease, a delay, loops, an id and
// callbacks. Setters chain (tween->SetEase(...)->SetId(...)). Tweens are made by
// the Tweens factory, run in the frame phase on scaled time (or unscaled with
// SetUpdate(true)), and are dropped without their OnComplete when their target
// object is destroyed or deactivated. Keep the shared_ptr to control a tween
// later; IsActive() turns false once it is complete or killed.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "platform/tween/Ease.h"

class GameObject;

enum class LoopType {
    Restart,      // every loop plays from the start again
    Yoyo,         // every other loop plays backwards
    Incremental,  // every loop continues from where the last one ended
};

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween* SetEase(Ease ease);
    Tween* SetDelay(float seconds);
    // loops < 0: forever; 0 counts as 1.
    Tween* SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween* SetId(std::string id);
    Tween* SetUpdate(bool unscaledTime);
    // A GameObject or a Component; the tween dies with it (or with its deactivation).
    Tween* SetTarget(Object* target);
    // The end value is an offset from the start value.
    Tween* SetRelative(bool relative = true);
    // The duration is a speed in units (or degrees) per second.
    Tween* SetSpeedBased(bool speedBased = true);
    Tween* OnComplete(std::function<void()> callback);
    // After every applied value.
    Tween* OnUpdate(std::function<void()> callback);

    // Stops at once; with `complete` the end value is set and OnComplete runs first.
    void Kill(bool complete = false);
    // Jumps to the end (a tween looping forever just stops), runs OnComplete, kills.
    void Complete();
    void Pause() { playing_ = false; }
    void Play() { playing_ = true; }

    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && playing_; }
    bool IsComplete() const { return complete_; }
    const std::string& id() const { return id_; }
    Ease ease() const { return ease_; }
    float duration() const { return duration_; }
    float delay() const { return delay_; }
    int loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }
    bool unscaledTime() const { return unscaled_; }
    // Identity of the target (kept after it dies, for kill-by-target).
    const Object* target() const { return targetIdentity_; }
    bool TargetGone() const;
    int completedLoops() const { return completedLoops_; }

    // Time from creation, delay included, for one standalone tween.
    void Advance(float seconds);
    // One play inside a sequence: delay plus every loop (a forever loop counts once).
    float Span() const;

protected:
    explicit Tween(float duration) : duration_(duration) {}
    // Reads the start values; runs when the tween first plays (after its delay).
    virtual void Startup() = 0;
    // `eased` is the eased fraction of the current loop, `loop` its index.
    virtual void Apply(float eased, int loop) = 0;
    // Distance (or angle) from start to end, for speed-based tweens.
    virtual float ChangeMagnitude() const { return 0; }
    bool relative() const { return relative_; }

private:
    friend class Sequence;
    friend class TweenSystem;
    // Positions the tween `elapsed` seconds after its delay; true at the end.
    bool GotoElapsed(float elapsed);
    // Positions a nested tween within its span; true at the end.
    bool GotoSpan(float time);
    void Finish();

    float duration_;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Easing::kDefault;
    std::string id_;
    bool unscaled_ = false;
    bool relative_ = false;
    bool speedBased_ = false;
    bool started_ = false;
    bool playing_ = true;
    bool killed_ = false;
    bool complete_ = false;
    bool nested_ = false;
    float clock_ = 0;  // standalone: seconds since creation, delay included
    int completedLoops_ = 0;
    const Object* targetIdentity_ = nullptr;
    Ref<Object> target_;
    Ref<GameObject> targetObject_;
    bool targetHasObject_ = false;
    std::function<void()> onComplete_;
    std::function<void()> onUpdate_;
};
