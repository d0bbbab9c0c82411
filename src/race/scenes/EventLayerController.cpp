/*
 * Decides which screen layer may receive touches. A UI module is mapped to an EventLayer by
 * LayerOf, the layer to a bit mask by MaskOf, and SetEventLayer writes that mask to the main
 * camera and the two dialog cameras. Init must have found the cameras first, as those still null
 * are skipped.
 */
#include "race/scenes/EventLayerController.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UICamera.h"
#include "race/scenes/UITouchCamera.h"

// Fills only the pointers that are still empty, so cameras assigned beforehand are kept and the
// call can be repeated.
void EventLayerController::Init() {
    if (!UICamera) UICamera = GetComponent<UITouchCamera>();
    // The leading :: is needed because the member named UICamera hides the class of the same name;
    // that member holds the UITouchCamera.
    if (!uiCamera) uiCamera = GetComponent<::UICamera>();
    if (!DialogCamera1 || !dialogUICamera1) {
        // CameraObj is a scratch variable for the lookups. If the object is not found, the dialog
        // pointers stay null.
        CameraObj = GameObject::Find("DialogCamera1");
        if (CameraObj && !DialogCamera1) DialogCamera1 = CameraObj->GetComponent<UITouchCamera>();
        if (CameraObj && !dialogUICamera1) dialogUICamera1 = CameraObj->GetComponent<::UICamera>();
    }
    if (!DialogCamera2 || !dialogUICamera2) {
        CameraObj = GameObject::Find("DialogCamera2");
        if (CameraObj && !DialogCamera2) DialogCamera2 = CameraObj->GetComponent<UITouchCamera>();
        if (CameraObj && !dialogUICamera2) dialogUICamera2 = CameraObj->GetComponent<::UICamera>();
    }
    CameraObj = nullptr;
}

int EventLayerController::MaskOf(EventLayer layer) {
    switch (layer) {
        case EventLayer::Nothing:
            return 0;
        case EventLayer::EveryThing:
            // All bits set, so no layer is filtered out.
            return ~0;
        case EventLayer::UI:
            // A mask has one bit per layer number: layer 5 gives 32, and layer 11 below gives
            // 2048.
            return 1 << 5;
        case EventLayer::FirstDialog:
            return 1 << 11;
        case EventLayer::SecondDialog:
            return 1 << 12;
        case EventLayer::ThirdDialog:
            return 1 << 13;
        case EventLayer::FourthDialog:
            return 1 << 14;
        case EventLayer::Guide:
            return 1 << 17;
    }
    // Reached for a value outside the enum, which is treated like Nothing.
    return 0;
}

// The mask replaces the old one on all the cameras and is not merged with it. Going from UI to
// FirstDialog changes 32 to 2048, so the screen underneath stops receiving touches.
void EventLayerController::SetEventLayer(EventLayer layer) {
    const int mask = MaskOf(layer);
    // A missing camera is skipped: a scene may have fewer dialog cameras.
    for (UITouchCamera* camera : {UICamera, DialogCamera1, DialogCamera2})
        if (camera) camera->eventReceiveMask = mask;
    for (::UICamera* camera : {uiCamera, dialogUICamera1, dialogUICamera2})
        if (camera) camera->SetEventReceiveMask(mask);
}

void EventLayerController::SetEventLayer(UISceneModuleType module) {
    // A module without a layer leaves the current masks untouched.
    if (auto layer = LayerOf(module)) SetEventLayer(*layer);
}

// Null and EventLayer::Nothing mean different things: null keeps whatever layer is active, while
// Nothing sets the mask to 0 and turns touches off. A new module needs a case here, or showing it
// will not move the touch layer.
std::optional<EventLayer> EventLayerController::LayerOf(UISceneModuleType module) {
    using M = UISceneModuleType;
    switch (module) {
        // The base screens share the UI layer; the groups below stand for dialogs that can open on
        // top of them, in rising order.
        case M::MainInterface:
        case M::LevelSelect:
        case M::GamePlayerUI:
            return EventLayer::UI;
        case M::Activity:
        case M::LevelInfo:
        case M::DoubleCoin:
        case M::Setting:
        case M::ExitGame:
        case M::LockTip:
        case M::Complain:
        case M::SignIn:
        case M::ZorvanFamily:
        case M::DayTask:
        case M::DailyMission:
        case M::ThreeStar:
        case M::FourStar:
        case M::PassGift:
        case M::LevelGift:
        case M::ProtectShield:
        case M::GamePause:
        case M::GameRank:
        case M::GameReborn:
        case M::GameEndingScore:
            return EventLayer::FirstDialog;
        case M::CharacterDetail:
        case M::Turnplate:
        case M::SmashEgg:
        case M::ConvertCenter:
        case M::ExchangeActivity:
        case M::ExchangeCode:
        case M::Achievement:
        case M::LuckyNumbers:
        case M::GamePlayingActivity:
        case M::ClearanceRedPaper:
        case M::SignInReward:
            return EventLayer::SecondDialog;
        case M::Shop:
        case M::Strength:
        case M::ZorvanZhaohuan:
        case M::OneKeyToFullLevel:
        case M::HuaFeiDisplay:
        case M::HistoricHuaFeiDisplay:
        case M::PhoneNumberInput:
        case M::ExchangeCodeReward:
        case M::TurnplateAward:
        case M::DailyMissionReward:
        case M::AwardItemBox:
        case M::CommonGift:
        case M::CommonGiftAward:
        case M::NewPlayerGift:
        case M::DiscountGift:
        case M::MonthCardGift:
        case M::MonthCardGiftReward:
        case M::GamePassedGfit:
        case M::RemoveAds:
            return EventLayer::ThirdDialog;
        case M::ShopSecondSure:
        case M::PlayerLevel:
        case M::GiftPackage:
            return EventLayer::FourthDialog;
        case M::HintInGame:
        case M::GameResume:
        case M::GameSkill:
            // While one of these is up, the cameras' masks accept no layer at all.
            return EventLayer::Nothing;
        case M::UIGuide:
            return EventLayer::Guide;
        case M::PropertyDisplay:
        case M::PassReward:
            // Showing these changes nothing: the screen that was accepting touches goes on doing
            // so.
            return std::nullopt;
    }
    // Modules not listed above behave like the two that keep the current layer.
    return std::nullopt;
}
