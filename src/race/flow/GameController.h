#pragma once
// The race controller: starts the race once the scene is loaded, pauses and
// resumes it, and runs the finish, the time-out, the revive and the restart.
// The screens it opens are modules of the race UI manager (RaceHooks::showModule).
#include <functional>
#include <string>

#include "platform/core/Component.h"

class GameController : public Component {
public:
    static inline GameController* Instance = nullptr;

    // Banner kinds shown by the in-race hint module.
    static constexpr int kHintWin = 2;
    static constexpr int kHintFail = 3;

    GameController() { executionOrder = -10; }  // the race state is set up first

    // What the hint banner shows and calls when it closes (AfterWinEffect).
    int hintType = 0;
    std::function<void()> hintCallback;

    // The camera's opening fly-around; it calls `onEnd` when it lands. Unset, the
    // countdown follows at once.
    static inline std::function<void(std::function<void()> onEnd)> cameraFlyAround;
    // The automatic double-coin gift would be offered now (gift packs).
    static inline std::function<bool()> foreseeDoubleCoinGift;
    // The level-select screen has been entered in this run.
    static inline bool levelSelectEntered = false;

    // A race whose set-up failed (a data error while its tables, road or cars
    // were made) never starts, so it never finishes or commits a result.
    // The first such error of the race being set up; empty: none.
    static inline std::string setUpError;
    // Told once per failed set-up with the error; unset: the error is logged.
    static inline std::function<void(const std::string& error)> onSetUpFailed;
    static bool SetUpFailed() { return !setUpError.empty(); }
    // A race's set-up begins (its first preload step, or its scene build when it
    // had none): errors from now until StartFromLoading are set-up errors.
    static void BeginSetUp();
    // The engine's report of an exception caught in a callback; true when it was
    // taken as the set-up error of the race being set up.
    static bool TakeSetUpError(const std::string& where, const std::string& what);
    static bool SettingUp() { return settingUp_; }
    // No race being set up, no error, no hook.
    static void ResetSetUp() {
        setUpError.clear();
        onSetUpFailed = nullptr;
        settingUp_ = false;
    }

    void Awake() override { Instance = this; }
    void Start() override;
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

    void StartFromLoading();
    void StartGo();
    void PauseGame();
    void ResumeGame();
    void FinishGame(bool isWin);
    void Dead();
    void Reborn();
    void AfterWinEffect();
    void ShowEndGame();
    void Hide3DObject();
    void RestartGame();

private:
    static inline bool settingUp_ = false;
};
