#pragma once
// Calls from the module framework into features that come later (the race
// display's controls, the first-run guide, the level map and achievement
// list, the app's screen saver switch). Unset hooks do nothing; the session
// owner resets them with Reset().
#include <functional>

class UIButton;

struct UIModuleSeams {
    enum class GuideStep { UseProp, SteerLeft, SteerRight };
    // The first-run guide is visible and shows this step.
    static inline std::function<bool(GuideStep)> guideShows;
    // The race display's controls.
    static inline std::function<void()> useCurrentProp;
    static inline std::function<void(bool left, bool down)> steer;
    static inline std::function<void()> fireFlyBomb;
    static inline std::function<void()> useSpeedUp;
    // A visible scrolling screen centres on the focused button; true when it did.
    static inline std::function<bool(UIButton*)> levelMapCentreOn;
    static inline std::function<bool(UIButton*)> achievementsCentreOn;
    // The display never sleeps while the game runs.
    static inline std::function<void()> keepScreenAwake;

    static void Reset() {
        guideShows = nullptr;
        useCurrentProp = nullptr;
        steer = nullptr;
        fireFlyBomb = nullptr;
        useSpeedUp = nullptr;
        levelMapCentreOn = nullptr;
        achievementsCentreOn = nullptr;
        keepScreenAwake = nullptr;
    }
};
