#pragma once
// The property bar over both scenes' screens: strength with its regeneration
// countdown, coins and jewels (counting towards a new value), and the buttons
// that open the strength pop-up and the shop. Strength regenerates from the
// wall clock: the time of the last regenerated point is kept in the profile
// (StrengthRecoverLT, 100-ns ticks of local time), so points also come back
// while the game is closed or in the background.
#include <cstdint>

#include "ui/modules/UIBoxBase.h"

class UILabel;
class ModuleManager;

class PropertyDisplayControllor : public UIBoxBase {
public:
    static inline PropertyDisplayControllor* Instance = nullptr;

    static constexpr int64_t kTicksPerSecond = 10'000'000;
    // Ticks of local time now (PlayerData::Now, so tests can move the clock).
    static int64_t NowTicks();

    UILabel* StrengthCountText = nullptr;
    UILabel* StrengthRecoverCountTimeText = nullptr;
    UILabel* CoinCountText = nullptr;
    UILabel* JewelCountText = nullptr;

    int strengthCount = 0;
    int coinCount = 0;
    int jewelCount = 0;
    int recoverTime = 300;          // seconds per regenerated strength point
    int addStrengthEachTime = 1;    // strength added per period
    int strengthRecoverLimit = 10;  // regeneration stops at this strength
    int countDownTime = 0;          // seconds left in the current period

    void Init() override;
    void Show() override;
    void Hide() override;
    void Back() override {}
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void Update() override;

    // Follows the render layer of the scene's top module.
    void ChangeLayer();
    void ChangeStrength(int strength);
    void ChangeCoin(int coin);
    void ChangeJewel(int jewel);
    void InitStrengthRecover();
    // One second of the countdown (what the repeating call runs).
    void StrengthRecoverCountDown();
    bool countingDown() const;
    bool timerShown() const;
    // The countdown as the timer shows it: minutes, ":" and two-digit seconds.
    static std::string CountDownText(int seconds);

    void AddStrengthOnClick();
    void AddCoinOnClick();
    void AddJewelOnClick();
    void ShowPlayerLevelOnClick() {}  // the player-level screen does not exist

private:
    void CheckStrength(int strength);
    // The upgrade badges of the screens that show one follow the purse.
    void RefreshUpgradeBadges();
    void ShowTimer(bool shown);
    void StartCountDown();
    void CountTo(UILabel* label, int& shown, int value, const char* tweenId);
    static ModuleManager* SceneManager();
    void RefreshAddButtons();
    bool addButtonsSettled_ = false;
    int strengthListener_ = 0, coinListener_ = 0, jewelListener_ = 0;
};
