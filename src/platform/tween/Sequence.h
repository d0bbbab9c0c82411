#pragma once
// Tweens laid out on one timeline: appended one after another, inserted at a
// time, or joined to the last appended one, with intervals and callbacks. The
// sequence owns its tweens (they stop running on their own) and loops, pauses
// and dies as one; a nested tween whose target died is skipped.
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

class Sequence final : public Tween {
public:
    Sequence() : Tween(0) { SetEase(Ease::Linear); }

    Sequence* Append(const std::shared_ptr<Tween>& tween);
    // Starts with the last appended tween.
    Sequence* Join(const std::shared_ptr<Tween>& tween);
    Sequence* Insert(float atSeconds, const std::shared_ptr<Tween>& tween);
    Sequence* AppendInterval(float seconds);
    Sequence* AppendCallback(std::function<void()> callback);
    Sequence* InsertCallback(float atSeconds, std::function<void()> callback);
    // The same for the end of a setter chain (Tweens::Move(...)->SetEase(...)).
    Sequence* Append(Tween* tween) { return Append(Share(tween)); }
    Sequence* Join(Tween* tween) { return Join(Share(tween)); }
    Sequence* Insert(float atSeconds, Tween* tween) { return Insert(atSeconds, Share(tween)); }

    int tweenCount() const { return static_cast<int>(items_.size()); }

protected:
    void Startup() override {}
    void Apply(float eased, int loop) override;

private:
    struct Item {
        float start;
        std::shared_ptr<Tween> tween;
        bool reachedEnd = false;
    };
    struct Callback {
        float at;
        std::function<void()> call;
    };
    static std::shared_ptr<Tween> Share(Tween* tween) { return tween ? tween->shared_from_this() : nullptr; }
    void Place(float start, const std::shared_ptr<Tween>& tween);
    void Render(float time, bool backwards);

    std::vector<Item> items_;
    std::vector<Callback> callbacks_;
    float lastStart_ = 0;
    float lastTime_ = -1;
    int lastLoop_ = -1;
};
