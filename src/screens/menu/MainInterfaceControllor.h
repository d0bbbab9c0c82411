#pragma once
// The main menu, the menu scene's base module: one hero at a time in the 3-D
// showcase (arrows, swipe, page dots), its name, level, description and the
// buy or upgrade button with its price, the two big buttons into the endless
// mode and the level map, and the column of feature buttons with their count
// badges. A feature button shows only when its module exists in the scene, so
// none leads nowhere.
#include <string>
#include <vector>

#include "platform/math/Vector3.h"
#include "ui/modules/UIBoxBase.h"

class HeroShowcase;
class PagePoint;
class UILabel;
class UISprite;

class MainInterfaceControllor : public UIBoxBase {
public:
    static inline MainInterfaceControllor* Instance = nullptr;
    // A move of more than this many design units turns the showcase.
    static constexpr float kSwipeDistance = 30;

    int modelCount = 0;
    std::vector<int> playerModelStateIds;
    std::vector<int> modelAllStateIds;
    int modelIndex = 0;
    int modelLevel = 0;
    int maxLevel = 0;
    std::string upgradeType;
    int upgradeCount = 0;
    std::vector<int> DisableModelIndexList;
    Vector2 downPos{0, 0}, upPos{0, 0};

    HeroShowcase* showcase = nullptr;
    PagePoint* pagePoint = nullptr;
    UILabel* NameText = nullptr;
    UILabel* DescText = nullptr;

    void Init() override;
    void Show() override;
    void Hide() override;
    void Back() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

    void SetModelIndex(int index);
    void SetAchievementCount(int count) { SetBadge("AchievementCount", count); }
    void SetTaskCount(int count) { SetBadge("TaskCount", count); }
    void SetConvertCount(int count) { SetBadge("ConvertCount", count); }
    void SetTurnplateCount(int count) { SetBadge("TurnplateCount", count); }
    void SetExchangeActivityCount(int count) { SetBadge("ExchangeActivityCount", count); }
    void SetSmashEggCount(int count) { SetBadge("SmashEggCount", count); }
    void SetUpgradeCount();
    void UpgradeModel(int modelId);
    // The text a badge shows for `count`, empty when it is hidden; the wheel's tops out at "99+".
    static std::string BadgeText(int count, bool capAt99);

    void ZaohuanOnClick();
    void MaxLevelOnClick() { ZaohuanOnClick(); }
    void LeftOnClick();
    void RightOnClick();
    void SlideOnDown(Vector2 position) { downPos = position; }
    void SlideOnUp(Vector2 position);
    void ClassicGameOnClick();
    void LevelGameOnClick();
    void SettingOnClick() { OpenFeature(UISceneModuleType::Setting); }
    void ShopOnClick() { OpenFeature(UISceneModuleType::Shop); }
    void ComplainOnClick() { OpenFeature(UISceneModuleType::Complain); }
    void ConversionOnClick() { OpenFeature(UISceneModuleType::ConvertCenter); }
    void MissionOnClick() { OpenFeature(UISceneModuleType::DailyMission); }
    void AchieveOnClick() { OpenFeature(UISceneModuleType::Achievement); }
    void ActivityOnClick() { OpenFeature(UISceneModuleType::Activity); }
    void ExchangeCodeOnClick() { OpenFeature(UISceneModuleType::ExchangeCode); }
    void SignInOnclick() { OpenFeature(UISceneModuleType::SignIn); }
    void SmashEggOnClick() { OpenFeature(UISceneModuleType::SmashEgg); }
    void TurnplateOnClick() { OpenFeature(UISceneModuleType::Turnplate); }

    // Buys the shown hero (or opens the offer when the price cannot be paid).
    void UpgradeModelEvent();
    void TurnToLeft() { Turn(-1); }
    void TurnToRight() { Turn(1); }
    // The shown hero's entry (owned id or 100 x type when not owned).
    int shownEntry() const;
    bool shownOwned() const { return shownEntry() % 100 != 0; }

private:
    void BuildShowcase();
    void InitAnim();
    void SetRandomModel();
    void ShowOnly(int index, bool drop);
    void SetButtonData();
    void SetBtnOnlineControl();
    void Turn(int step);
    void OpenFeature(UISceneModuleType type);
    void ShowSummoningOffer();
    void SetBadge(const char* name, int count);
    int modelListener_ = 0;
    bool featuresForAllModules_ = false;
    float heroScale_ = 1;
};
