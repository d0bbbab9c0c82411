#pragma once
// Runs every standalone tween once per frame, after the components' Update, on
// scaled or unscaled frame time. Tweens made during the run start next frame;
// killed and finished ones leave at the end of the run.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/tween/Tween.h"

class TweenSystem final : public EngineSystem {
public:
    static constexpr int kPriority = 0;
    static TweenSystem& Get();
    // Hooks the tweens into the frame; safe to call again.
    static void Install();

    void Update() override;
    void OnEngineReset() override;
    // One run with explicit frame times (the loop passes Time's).
    void Advance(float scaledSeconds, float unscaledSeconds);

    void Add(std::shared_ptr<Tween> tween);
    // Counts of the tweens affected.
    int Kill(std::string_view id, bool complete = false);
    int KillTarget(const Object* target, bool complete = false);
    int KillAll(bool complete = false);
    int PauseAll();
    int PlayAll();
    bool IsTweening(std::string_view id) const;
    bool IsTweeningTarget(const Object* target) const;
    int activeCount() const;

private:
    template <class Pred>
    int ForEachActive(Pred&& match, bool kill, bool complete);

    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<std::shared_ptr<Tween>> added_;
};
