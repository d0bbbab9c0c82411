/*
 * Offers a knocked-out player a revive and carries out the answer. Show settles once whether the
 * revive is free, and Reborn relies on that decision to skip or take the payment. Every successful
 * route meets in RebornCall, which hides the panel, updates the profile and tells the
 * GameController to revive. Declining goes through CloseBtnOnClick to the score screen instead.
 * The upgrade hint is worked out from the selected character and the coins held, and can be
 * refreshed from the character screen while the offer stays open.
 */
#include "screens/ending/GameRebornControllor.h"

#include "audio/AudioManger.h"
#include "data/ModelData.h"
#include "foundation/GlobalConst.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/UIBoxCollider.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "profile/PlayerData.h"
#include "race/flow/GameController.h"
#include "race/scenes/RaceHooks.h"
#include "race/scenes/RaceScenes.h"
#include "race/scenes/RaceUISeam.h"
#include "screens/character/CharacterDetailControllor.h"
#include "screens/ending/EndOfRaceFlow.h"
#include "ui/modules/ModuleManager.h"

namespace {
using EndOfRaceFlow::Find;

// Any type other than Coin is worded as jewels, so a new cost type needs its own case here.
std::string CountText(ItemType type, int count) {
    return std::to_string(count) + (type == ItemType::Coin ? " coins" : " jewels");
}
}  // namespace

void GameRebornControllor::Init() {
    Instance = this;
    // Every path below is relative to Panel, or to the root itself when the layout has no such
    // child.
    Transform* p = transform()->Find("Panel");
    if (!p) p = transform();
    goCloseBtn = Find<UIButton>(p, "CloseBtn");
    goUpgradeBtn = Find<UIButton>(p, "UpgradeBtn");
    goRebornBtn = Find<UIButton>(p, "RebornBtn");
    goCancelBtn = Find<UIButton>(p, "CancelBtn");
    if (Transform* t = EndOfRaceFlow::Child(p, "UpgradeDesc")) goUpgradeDesc = t->gameObject();
    if (Transform* t = EndOfRaceFlow::Child(p, "ManjiDesc")) goManjiDesc = t->gameObject();
    if (Transform* t = EndOfRaceFlow::Child(p, "UpgradeBtn/Tips")) goTips = t->gameObject();
    textHint1 = Find<UILabel>(p, "Hint1");
    textHint2 = Find<UILabel>(p, "Hint2");
    textDesc1 = Find<UILabel>(p, "UpgradeDesc/Text");
    textDesc2 = Find<UILabel>(p, "ManjiDesc/Text");
    textPayBt = Find<UILabel>(p, "RebornBtn/Text");
    textTipsNum = Find<UILabel>(p, "UpgradeBtn/Tips/Num");
    imageCloseBt = Find<UISprite>(p, "CloseBtn/Image");
    imageCostType = Find<UISprite>(p, "RebornBtn/CostType");
    if (goCloseBtn) goCloseBtn->AddEventListener([this] { CloseBtnOnClick(); });
    if (goCancelBtn) goCancelBtn->AddEventListener([this] { CloseBtnOnClick(); });
    if (goUpgradeBtn) goUpgradeBtn->AddEventListener([this] { UpgradeBtnOnClick(); });
    if (goRebornBtn) goRebornBtn->AddEventListener([this] { RebornBtnOnClick(); });
    // An upgrade bought on the character screen over the offer changes the hint.
    CharacterDetailControllor::refreshRebornTips = [this] { RefreshTipsNum(); };
    UIBoxBase::Init();
}

void GameRebornControllor::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
        // The hook captures this object, so it must not outlive it. The instance check keeps a
        // newer offer's hook in place.
        CharacterDetailControllor::refreshRebornTips = nullptr;
    }
}

bool GameRebornControllor::EarlyLevelFree() {
    PlayerData& profile = PlayerData::Instance();
    // Levels below 3 qualify, unless the profile is in the WuJin mode, where the selected level
    // plays no part.
    return profile.GetSelectedLevel() < 3 && !profile.IsWuJinGameMode();
}

int GameRebornControllor::AffordableUpgrades(int modelId, int coins) {
    ModelData& models = ModelData::Instance();
    // An id is the type times 100 plus the level, so removing the remainder and adding the maximum
    // gives the highest id of that type. With id 203 and a maximum level of 5, top is 203 - 3 + 5
    // = 205.
    const int top = modelId - modelId % 100 + models.GetMaxLevel(ModelData::GetValidId(modelId));
    int count = 0;
    // Upgrades must be bought in order, so the count stops at the first one the remaining coins
    // cannot cover. With 1000 coins and prices of 300, 500 and 400, the coins fall to 700 and then
    // 200, and the result is 2.
    for (int next = modelId + 1; next <= top; ++next) {
        const int price = models.GetUpgradeCost(next);
        if (price > coins) break;
        coins -= price;
        ++count;
    }
    return count;
}

// The upgrade hint: how far the current coins take the selected character.
void GameRebornControllor::RefreshTipsNum() {
    PlayerData& profile = PlayerData::Instance();
    ModelData& models = ModelData::Instance();
    const int m = profile.GetSelectedModel();
    const int top = m - m % 100 + models.GetMaxLevel(ModelData::GetValidId(m));
    // Uses the same top id as AffordableUpgrades. The upgrade button and its text are the opposite
    // of the top-level text, so exactly one of the two states is shown.
    const bool atTop = m >= top;
    if (goUpgradeBtn) goUpgradeBtn->gameObject()->SetActive(!atTop);
    if (goUpgradeDesc) goUpgradeDesc->SetActive(!atTop);
    if (goManjiDesc) goManjiDesc->SetActive(atTop);
    if (textDesc1) textDesc1->SetText("A stronger kart gets you further. Upgrade " + models.GetName(ModelData::GetValidId(m)) + "!");
    if (textDesc2) textDesc2->SetText(models.GetName(ModelData::GetValidId(m)) + " is at the top level!");
    const int upgrades = atTop ? 0 : AffordableUpgrades(m, profile.GetItemNum(ItemType::Coin));
    if (goTips) goTips->SetActive(upgrades != 0);
    if (textTipsNum) textTipsNum->SetText(std::to_string(upgrades));
}

void GameRebornControllor::Show() {
    UIBoxBase::Show();
    PlayerData& profile = PlayerData::Instance();
    // Remembered for the whole showing, because RebornCall clears the profile's guide state and
    // still has to know how this offer was priced.
    isGuideReborn = profile.GetUIGuideState(UIGuideType::GameRebornGuide);
    if (isGuideReborn && goRebornBtn)
        if (Transform* finger = goRebornBtn->transform()->Find("FingerGuide")) finger->gameObject()->SetActive(false);
    transform()->SetLocalPosition(GlobalConst::ShowPos);

    // Any one of the three reasons is enough. With the default allowance of 0, a count of 0 is not
    // below it, so only the early levels and the guide make the revive free.
    bIsFreeReborn = profile.GetFreeRebornTimes() < freeRebornAllowance || EarlyLevelFree() || isGuideReborn;
    if (textHint1) textHint1->SetText("KNOCKED OUT!");
    if (textHint2) textHint2->SetText("Revive now: +20 s and a free speed-up!");
    // The pay configurator offers a cancel button beside the revive button.
    SetCancelBt(true);
    // The currency icon is hidden for a free revive and the label moves to x 0. With a price, the
    // label sits at x 9 to leave room for the icon.
    if (imageCostType) imageCostType->gameObject()->SetActive(!bIsFreeReborn);
    if (textPayBt) {
        textPayBt->SetText(bIsFreeReborn ? "FREE" : std::to_string(costCount));
        textPayBt->transform()->SetLocalPosition({bIsFreeReborn ? 0.0f : 9.0f, 3, 0});
    }
    if (imageCostType && !bIsFreeReborn)
        imageCostType->SetSpriteName(costType == ItemType::Coin ? "coin_icon" : "jewel_icon");

    RefreshTipsNum();
    RaceHooks::Analytics("Gift_Reborn", {"State", "弹出次数"});

    // Runs through Invoke with a delay of 0, after the price and labels above are set, since the
    // answer depends on bIsFreeReborn.
    if (RaceScenes::autoplay) Invoke("AnswerForTheDriver", 0, [this] { AnswerForTheDriver(); });
}

void GameRebornControllor::AnswerForTheDriver() {
    if (!gameObject()->activeInHierarchy()) return;
    // Reborn returns nothing, but a successful revive hides the panel through RebornCall. A panel
    // still active on the next check therefore means that no revive took place.
    if (RaceUISeam::acceptRevive && RaceUISeam::acceptRevive()) Reborn();
    // Declined, or the price could not be paid.
    if (gameObject()->activeInHierarchy()) CloseBtnOnClick();
}

// With the cancel button the two sit side by side at x -95 and 72. Without it the revive button
// moves to the middle, at x 0.
void GameRebornControllor::SetCancelBt(bool state) {
    if (goCancelBtn) {
        goCancelBtn->gameObject()->SetActive(state);
        if (state) goCancelBtn->transform()->SetLocalPosition({-95, -165, 0});
    }
    if (goRebornBtn) goRebornBtn->transform()->SetLocalPosition(state ? Vector3{72, -165, 0} : Vector3{0, -164.4f, 0});
}

// Only closes the offer and stops the death sound. Opening the score screen is left to
// CloseBtnOnClick, so RebornCall can hide the panel without ending the race.
void GameRebornControllor::Hide() {
    gameObject()->SetActive(false);
    transform()->SetLocalPosition(GlobalConst::LeftHidePos);
    if (AudioManger* audio = AudioManger::Instance()) audio->StopSound(SoundName::ZorvanDeath);
    if (manager) manager->HideModule(moduleType);
}

void GameRebornControllor::CloseBtnOnClick() {
    EndOfRaceFlow::PlaySound(SoundName::CloseBtClick);
    Hide();
    if (manager) manager->ShowModule(UISceneModuleType::GameEndingScore);
}

// SetModelIndex gets the type counted from zero: a selected id of 305 gives 305 / 100 - 1 = 2.
void GameRebornControllor::UpgradeBtnOnClick() {
    EndOfRaceFlow::PlaySound(SoundName::ButtonClick);
    // The character screen opens over the offer on the selected hero's type.
    if (CharacterDetailControllor* detail = CharacterDetailControllor::Instance)
        detail->SetModelIndex(PlayerData::Instance().GetSelectedModel() / 100 - 1);
    if (manager) manager->ShowModule(UISceneModuleType::CharacterDetail);
}

void GameRebornControllor::RebornBtnOnClick() { Reborn(); }

void GameRebornControllor::Reborn() {
    EndOfRaceFlow::PlaySound(SoundName::ButtonClick);
    if (bIsFreeReborn) {
        RebornCall("Success");
        return;
    }
    PlayerData& profile = PlayerData::Instance();
    // The balance is checked before anything is deducted. At a price of 10, a balance of 10 passes
    // and 9 opens the gift offer, leaving this panel open for another try.
    if (profile.GetItemNum(costType) < costCount) {
        EndOfRaceFlow::ShowGiftOffer(costType == ItemType::Coin ? kNoCoinGift : kNoJewelGift,
                                     "Not enough to revive: it takes " + CountText(costType, costCount) + ".");
        return;
    }
    profile.ReduceItemNum(costType, costCount);
    RebornCall("Success");
}

// Takes no payment itself, so a caller that charges must do so first. Any other result returns
// before the panel or the profile is touched.
void GameRebornControllor::RebornCall(const std::string& result) {
    if (result != "Success") return;
    Hide();
    PlayerData& profile = PlayerData::Instance();
    // Only a free revive granted by the allowance uses it up. Guide and early-level revives are
    // left out, and so are paid ones, because bIsFreeReborn is false for them.
    if (bIsFreeReborn && !isGuideReborn && !EarlyLevelFree()) profile.AddFreeRebornTimes();
    // The guide's revive is its step done (as the guide's own button marks it),
    // so that only the first revive of a profile is the guide's free one.
    if (isGuideReborn) profile.SetUIGuideToFalse(UIGuideType::GameRebornGuide);
    if (GameController* controller = GameController::Instance) controller->Reborn();
}

// A completed advert revives without the price being deducted. One that was not completed is only
// logged, and the offer stays open.
void GameRebornControllor::CompleteMethod(bool completed, const std::string& advertiser) {
    Log::Info("UI", "Closed rewarded from: " + advertiser + " -> Completed " + (completed ? "True" : "False"));
    if (completed) RebornCall("Success");
}
