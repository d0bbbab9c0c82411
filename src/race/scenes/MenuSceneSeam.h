#pragma once
// The menu scene's hook for races planned from outside (the command line's
// --level/--endless, the headless demo, tests): the main menu reports each of
// its openings here, and when a race is planned it starts the way the level
// screens do (mode and level into the profile, the race scene through the
// loading page). Without a UI manager (bare scene builds) it also takes the
// first-start duties: the loading page and the ready flags.
#include <functional>

#include "platform/core/Component.h"
#include "foundation/UISceneModuleType.h"

class MenuSceneSeam : public Component {
public:
    static inline MenuSceneSeam* Instance = nullptr;

    struct PlannedRace {
        bool endless = false;
        int level = 1;
    };
    // Asked each time the main menu opens: fills the next race and returns true,
    // or returns false to stay in the menus.
    static inline std::function<bool(PlannedRace&)> nextRace;
    // Called when the main menu opens with no race planned.
    static inline std::function<void()> onIdle;

    int arrivals = 0;  // main-menu openings in this scene

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // True when the stand-in had something for the type (the arrival on the main menu).
    bool ShowModule(UISceneModuleType module);
};
