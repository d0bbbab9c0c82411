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
#include "props/PropType.h"

class Transform;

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
    // The race display's held-prop icon ("" hides it), its prop lock (while a
    // speed-up or the robot form runs), the ink overlay of a cuttlefish hit, and
    // the shield button's cool-down ended early by a broken shield.
    static inline std::function<void(const std::string& iconName)> setPropIcon;
    static inline std::function<void(bool locked)> setPropLock;
    static inline std::function<void(bool shown)> setInk;
    static inline std::function<void()> hideShieldClippedEffect;
    // The floating prop notices: the player's prop hit someone / the player was hit.
    static inline std::function<void(PropType)> showPropHit;
    static inline std::function<void(PropType)> showPropBeHit;
    // The pick-up spawner inserts its special group ahead (fly bombs, robot form).
    static inline std::function<void()> insertPropGroup;
    // The daily missions' checker counts `count` of mission kind `type` (0: props used).
    static inline std::function<void(int type, int count)> dailyMissionCheck;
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
    static void SetPropIcon(const std::string& iconName) {
        if (setPropIcon) setPropIcon(iconName);
    }
    static void SetPropLock(bool locked) {
        if (setPropLock) setPropLock(locked);
    }
    static void SetInk(bool shown) {
        if (setInk) setInk(shown);
    }
    static void HideShieldClippedEffect() {
        if (hideShieldClippedEffect) hideShieldClippedEffect();
    }
    static void ShowPropHit(PropType type) {
        if (showPropHit) showPropHit(type);
    }
    static void ShowPropBeHit(PropType type) {
        if (showPropBeHit) showPropBeHit(type);
    }
    static void InsertPropGroup() {
        if (insertPropGroup) insertPropGroup();
    }
    static void DailyMissionCheck(int type, int count) {
        if (dailyMissionCheck) dailyMissionCheck(type, count);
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
        setPropIcon = nullptr;
        setPropLock = nullptr;
        setInk = nullptr;
        hideShieldClippedEffect = nullptr;
        showPropHit = nullptr;
        showPropBeHit = nullptr;
        insertPropGroup = nullptr;
        dailyMissionCheck = nullptr;
        analytics = nullptr;
    }
};
