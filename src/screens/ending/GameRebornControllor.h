#pragma once
// The revive offer after a knock-out or a time-out: revive (free while the
// allowance lasts, on the first levels and in the guide; otherwise for jewels),
// the upgrade link to the character screen, or cancel, which leads to the
// result screen. An autoplaying driver answers the offer itself
// (RaceUISeam::acceptRevive; unset: it declines).
#include <string>

#include "data/ItemType.h"
#include "ui/modules/UIBoxBase.h"

class UIButton;
class UILabel;
class UISprite;

class GameRebornControllor : public UIBoxBase {
public:
    static inline GameRebornControllor* Instance = nullptr;

    UIButton* goCloseBtn = nullptr;
    UIButton* goUpgradeBtn = nullptr;
    UIButton* goRebornBtn = nullptr;
    UIButton* goCancelBtn = nullptr;
    GameObject* goUpgradeDesc = nullptr;
    GameObject* goManjiDesc = nullptr;  // the character is at its top level
    GameObject* goTips = nullptr;       // how many upgrades the coins pay for
    UILabel* textHint1 = nullptr;
    UILabel* textHint2 = nullptr;
    UILabel* textDesc1 = nullptr;
    UILabel* textDesc2 = nullptr;
    UILabel* textPayBt = nullptr;
    UILabel* textTipsNum = nullptr;
    UISprite* imageCloseBt = nullptr;
    UISprite* imageCostType = nullptr;
    bool bIsFreeReborn = false;
    bool isGuideReborn = false;

    // The price of a revive and the free revives a player gets, until the pay
    // configuration documents carry them.
    ItemType costType = ItemType::Jewel;
    int costCount = 10;
    int freeRebornAllowance = 0;
    // Offers opened when the price cannot be paid (coins, anything else).
    static constexpr int kNoCoinGift = 6;
    static constexpr int kNoJewelGift = 8;

    void Init() override;
    void Show() override;
    void Hide() override;
    void Back() override { CloseBtnOnClick(); }
    void OnDestroy() override;

    void CloseBtnOnClick();
    void UpgradeBtnOnClick();
    void RebornBtnOnClick();
    void Reborn();
    // The payment's answer: exactly "Success" revives.
    void RebornCall(const std::string& result);
    // A rewarded advert's answer.
    void CompleteMethod(bool completed, const std::string& advertiser);
    void SetCancelBt(bool state);
    // The upgrade button, its badge and the top-level text for the selected
    // character and the coins now.
    void RefreshTipsNum();

    // How many successive upgrades of character `modelId` `coins` pay for.
    static int AffordableUpgrades(int modelId, int coins);

private:
    // The first levels of the level mode revive free without using the allowance.
    static bool EarlyLevelFree();
    void AnswerForTheDriver();
};
