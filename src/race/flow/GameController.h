#pragma once
// The race controller: starts the race once the scene is loaded, pauses and
// resumes it, and runs the finish, the time-out, the revive and the restart.
// The screens it opens are modules of the race UI manager (RaceHooks::showModule).
#include <functional>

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
};
