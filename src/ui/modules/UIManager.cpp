/*
 * Keeps the menu scene's list of modules and hands it to the creation sequence of ModuleManager.
 * Start runs the first-start objects, then the back key listener, then StartCreation, which
 * receives the list from Steps in the order written there. Creates searches that same list, so a
 * type added to Steps is also reported as shown by this scene.
 */
#include "ui/modules/UIManager.h"

namespace {
using M = UISceneModuleType;
}

void UIManager::Awake() {
    Instance = this;
}

void UIManager::OnDestroy() {
    // A newer manager may already have set Instance in its Awake; the check keeps the old one's
    // late destruction from clearing it.
    if (Instance == this) Instance = nullptr;
}

std::vector<ModuleManager::Step> UIManager::Steps() {
    const Canvas U = Canvas::UI, F = Canvas::First, S = Canvas::Second, T = Canvas::Third;
    auto one = [](M type, Canvas canvas, bool displayOnly = false) {
        return Step{{Entry{type, canvas, displayOnly}}, false};
    };
    std::vector<Step> steps = {one(M::MainInterface, U), one(M::LevelSelect, U), one(M::UIGuide, T),
                               one(M::PropertyDisplay, F), one(M::SignIn, S)};
    Step levelInfo = one(M::LevelInfo, F);
    levelInfo.readyAfter = true;
    steps.push_back(levelInfo);
    for (M type : {M::CharacterDetail, M::Activity, M::Shop, M::DoubleCoin, M::Strength, M::NewPlayerGift,
                   M::ThreeStar, M::FourStar, M::PassGift, M::DiscountGift, M::RemoveAds, M::MonthCardGift,
                   M::MonthCardGiftReward})
        steps.push_back(one(type, F));
    for (M type : {M::Setting, M::ZorvanZhaohuan, M::ExitGame, M::OneKeyToFullLevel, M::Complain,
                   M::Turnplate, M::SmashEgg, M::ConvertCenter})
        steps.push_back(one(type, S));
    steps.push_back(one(M::ExchangeActivity, S, true));
    for (M type : {M::LuckyNumbers, M::GamePlayingActivity, M::ClearanceRedPaper, M::Achievement,
                   M::ZorvanFamily, M::DailyMission, M::ShopSecondSure, M::ExchangeCode, M::LockTip})
        steps.push_back(one(type, S));
    steps.push_back(one(M::HuaFeiDisplay, T));
    // Both entries sit in one step and so share one turn of the sequence, while the other steps
    // hold a single entry.
    steps.push_back(Step{{Entry{M::HistoricHuaFeiDisplay, T}, Entry{M::PhoneNumberInput, T}}, false});
    for (M type : {M::GiftPackage, M::SignInReward, M::ExchangeCodeReward, M::TurnplateAward})
        steps.push_back(one(type, T));
    steps.push_back(one(M::AwardItemBox, T, true));
    for (M type : {M::DailyMissionReward, M::GamePassedGfit, M::CommonGift, M::CommonGiftAward})
        steps.push_back(one(type, T));
    return steps;
}

// Needs no live manager, since Steps is static and builds the list afresh on each call.
bool UIManager::Creates(UISceneModuleType type) {
    return StepsHold(Steps(), type);
}

void UIManager::Start() {
    FirstStart(SceneType::UIScene);
    ListenBackKey();
    StartCreation(M::MainInterface, Steps(), false);
}
