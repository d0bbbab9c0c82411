#pragma once
// Stand-in for the race scene's screens that do not exist (race-only tests and
// tools build no module manager; in the game the manager forwards here only the
// types that have no module): it does what those screens decide in the race
// flow. The countdown starts the race after 3 s, the hint banner closes after a
// moment, the finishing order leads to the result, the revive offer is declined
// unless a policy accepts it, and the result commits the race to the profile.
// While it stands for the race display the player's car steers by the keys and
// Space uses the held prop.
// It reports the scene's UI as ready once its input-layer controller is set up.
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "race/flow/RaceResult.h"
#include "foundation/UISceneModuleType.h"

class RaceUISeam : public Component {
public:
    static inline RaceUISeam* Instance = nullptr;

    float countdownSeconds = 3;
    float bannerSeconds = 1.5f;
    float rankScreenSeconds = 1;

    // Whether a revive offer is taken; unset: declined.
    static inline std::function<bool()> acceptRevive;
    // Called with the committed result when the result screen opens.
    static inline std::function<void(const RaceResult&)> onResult;
    // After the result: leave for the menus (as the result screen's close button does).
    static inline bool leaveAfterResult = false;

    std::vector<UISceneModuleType> shown;  // every module requested, in order
    UISceneModuleType curBoxType = UISceneModuleType::GamePlayerUI;
    RaceResult result;
    int revivesOffered = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // True when the stand-in drives the type (the race display, countdown, banner,
    // finish order, revive offer and result); other types change nothing.
    bool ShowModule(UISceneModuleType module);

private:
    Coroutine IECountdown();
    void SetPlaying(bool playing);
    bool playing_ = false;  // the race display is up: the keys steer
    bool leanLeft_ = false, leanRight_ = false;
};
