#pragma once
// Stand-in for the menu scene's UI manager until the menus exist: on the first
// entry of a run it creates the loading page; it reports the scene as set up, and
// when the main menu is shown it starts the next planned race (if any) the way
// the level screens do: the mode and level go into the profile and the race
// scene loads through the loading page.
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
    void ShowModule(UISceneModuleType module);
};
