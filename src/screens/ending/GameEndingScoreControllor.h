#pragma once
// The result screen, where a race's earnings reach the profile. Showing it
// commits the race once (coins, colour eggs, fruit, stars and their awards,
// missions, the next challenge level, the failure count; in endless mode coins,
// eggs and the jewels of the distance) and saves the profile at once, then
// plays the panel: the halves slide in, the stars pop in one by one, the counts
// roll up. Its buttons leave for the menus through the loading page or restart
// the race.
#include <array>
#include <vector>

#include "race/flow/RaceResult.h"
#include "ui/modules/UIBoxBase.h"

class UIButton;
class UILabel;
class UISprite;
class UIParticleEffect;
class HeroShowcase;
class PlayerData;

class GameEndingScoreControllor : public UIBoxBase {
public:
    static inline GameEndingScoreControllor* Instance = nullptr;

    UIButton* goLevelModeRestartBtn = nullptr;
    UIButton* goNextLevelBtn = nullptr;
    UIButton* goLevelModeCloseBtn = nullptr;
    UIButton* goClassicModeCloseBtn = nullptr;
    UIButton* goClassicModeRestartBtn = nullptr;
    GameObject* goLevelMode = nullptr;
    GameObject* goClassicMode = nullptr;
    UILabel* textNextLevelBtn = nullptr;

    std::array<Transform*, 3> transArrStarsFront{};
    std::array<Transform*, 4> tranArrProps{};
    std::array<UISprite*, 4> imageArrPropsIcon{};
    std::array<UILabel*, 4> textPropsCount{};
    Transform* LeftContent = nullptr;
    Transform* RightContent = nullptr;
    Transform* tranCharacterParent = nullptr;
    UILabel* textLevelScoreCount = nullptr;
    UILabel* textLevelCoinCount = nullptr;
    GameObject* WinPS = nullptr;
    UISprite* titleSprite = nullptr;
    GameObject* starBGLight = nullptr;
    GameObject* starBGGray = nullptr;
    GameObject* barLight = nullptr;
    GameObject* barGray = nullptr;
    GameObject* goLevelColorEgg = nullptr;
    UILabel* textLevelColorEggCount = nullptr;
    UILabel* textClassicJewelCount = nullptr;
    UILabel* textClassicCoinCount = nullptr;
    UILabel* textClassDistance = nullptr;
    UILabel* textClassBestCaption = nullptr;  // "BEST", or "NEW BEST!" for a record run
    UILabel* textClassBest = nullptr;         // the best distance, this run counted
    GameObject* goClassColorEgg = nullptr;
    UILabel* textClassicColorEggCount = nullptr;

    int iOldChallengeLevel = 0;
    int iCurLevel = 0;
    int iMaxLevel = 40;  // the last level
    int iStarCount = 0;
    int iOldStarCount = 0;
    bool showLockTip = false;
    bool isButtonEnable = true;
    // The activities an endless run scores for; the platform settings open them
    // (closed until those settings exist).
    bool isOpenGamePlayingActivity = false;
    bool isOpenLuckyNumbersActivity = false;

    // Strength offer opened when a restart finds none left.
    static constexpr int kNoStrengthGift = 5;

    // What the race earned, as committed.
    const RaceResult& result() const { return result_; }
    bool committed() const { return committed_; }

    void Init() override;
    void Show() override;
    void Hide() override;
    void Back() override;
    void OnDestroy() override;
    void LateUpdate() override;

    // The level panel's width in design units (hero, podium and the result
    // card side by side); narrower screens show it scaled down to fit.
    static constexpr float kLevelPanelSpan = 1180;

    void CloseOnClick();
    void LevelModeRestartOnClick();
    void NextLevelOnClick();
    void ClassicModeRestartOnClick();
    // The star gift's purchase answer: the restart's payment step again.
    void RestartCall();
    void SetButtonEnable(bool enable);
    // The lucky-numbers state an endless run of `distance` metres sets, if any.
    static void SetLuckyNumberState(PlayerData& profile, int distance);

private:
    void FitToScreen();
    void Commit();
    void CommitEndless();
    void CommitLevel();
    void ShowEndless();
    void ShowLevel();
    void SetProps();
    void ShowCharacter();
    void RollUp(UILabel* label, int to, float delay);
    Coroutine IEStarEffect();
    // Leaves for the menus with `target` on top (or restarts when `restart`).
    void Leave(UISceneModuleType target, bool restart);
    void PayRestart();

    RaceResult result_;
    HeroShowcase* showcase_ = nullptr;  // the winner on the podium, made on first show
    // The reward entries credited, in the race table's order.
    std::vector<std::pair<int, int>> rewards_;  // item type, count
    bool committed_ = false;
    bool isNewBest_ = false;  // the endless run beat the stored best
    bool leaving_ = false;
};
