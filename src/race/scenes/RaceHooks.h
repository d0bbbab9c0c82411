#pragma once
// Calls from the race into presentation that lives in higher layers (the scene
// effect player of the UI widgets, the coin burst of the pick-ups, the module
// managers, the race display, the analytics bridge). The owning layer installs
// them; unset hooks do nothing, so a bare race still runs.
#include <functional>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"
#include "foundation/UISceneModuleType.h"

class Transform;
class PropControl;

struct RaceHooks {
    // A named scene effect at a world position, under `parent`, after `delay` s.
    static inline std::function<void(const std::string& name, Vector3 position, Transform* parent,
                                     float delay)>
        playSceneParticle;
    // A burst of `coins` coins flying out at `position`.
    static inline std::function<void(int coins, Vector3 position)> dropCoin;
    // The scene's module manager shows a module (ShowModule by type).
    static inline std::function<void(UISceneModuleType)> showModule;
    // The pick-up layer's lap and elimination announcements.
    static inline std::function<void(int lap)> showCircleCount;
    static inline std::function<void(int carId)> showWeedOut;
    // The race display's warning of an opponent close behind; `lateral` is the
    // opponent's place across the hint bar, `distance` its gap.
    static inline std::function<void(int carId, float lateral, float distance)> showOpponentTip;
    static inline std::function<void()> hideOpponentTip;
    // The race display flashes its prop buttons (after a revive).
    static inline std::function<void()> flashPropButtons;
    // The pick-up spawner is switched on or off.
    static inline std::function<void(bool active)> setSpawnerActive;
    // The prop controller starts a speed-up on a car; unset, the racer manager
    // runs the speed state itself.
    static inline std::function<void(PropControl*, float seconds)> startSpeedUp;
    // The prop controller uses the prop a car holds.
    static inline std::function<void(PropControl*)> useProp;
    // An analytics event with its key/value texts.
    static inline std::function<void(const std::string& event, const std::vector<std::string>& texts)>
        analytics;

    static void PlaySceneParticle(const std::string& name, Vector3 position, Transform* parent, float delay) {
        if (playSceneParticle) playSceneParticle(name, position, parent, delay);
    }
    static void DropCoin(int coins, Vector3 position) {
        if (dropCoin) dropCoin(coins, position);
    }
    static void ShowModule(UISceneModuleType module) {
        if (showModule) showModule(module);
    }
    static void Analytics(const std::string& event, const std::vector<std::string>& texts) {
        if (analytics) analytics(event, texts);
    }
    // Every hook unset (tests; a new scene set-up).
    static void Reset() {
        playSceneParticle = nullptr;
        dropCoin = nullptr;
        showModule = nullptr;
        showCircleCount = nullptr;
        showWeedOut = nullptr;
        showOpponentTip = nullptr;
        hideOpponentTip = nullptr;
        flashPropButtons = nullptr;
        setSpawnerActive = nullptr;
        startSpeedUp = nullptr;
        useProp = nullptr;
        analytics = nullptr;
    }
};
