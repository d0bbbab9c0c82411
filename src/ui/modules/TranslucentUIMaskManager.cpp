/*
 * Picks the sheet that lies behind a pop-up and applies it. Init finds the two sheets and measures
 * the screen, so it has to run before Show. Show looks the module type up in BackdropOf, stores
 * the result in the mask, colour, layer and sorting order fields, then pushes those fields to the
 * sheets, with Fade animating the colour. The fields outlive the call, which is how a type without
 * a backdrop of its own keeps the previous one.
 */
#include "ui/modules/TranslucentUIMaskManager.h"

#include "foundation/QualitySetting.h"
#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UISprite.h"

namespace {
using M = UISceneModuleType;
using B = TranslucentUIMaskManager::Backdrop;
constexpr float kReferenceAspect = 1.6666666f;

// The tier indexes both tables unchecked, so it must be 0 to 3. Tier 2, for example, gives layer
// 13 and sorting order 60.
B Tier(MaskType mask, int tier) {
    static constexpr int kLayer[] = {11, 12, 13, 14};
    static constexpr int kOrder[] = {20, 40, 60, 80};
    return {mask, false, kLayer[tier], kOrder[tier], false};
}
// The zero layer and order are fillers: for a clear backdrop Show sets the order to 0 itself and
// leaves the layer alone. The ImageBG mask means the picture sheet is the one that fades while the
// dark sheet is switched off.
B Clear() { return {MaskType::ImageBG, true, 0, 0, false}; }
}  // namespace

// The switch has no default, so a type that is not listed falls through to the final nullopt and
// is treated like the three that leave the backdrop unchanged.
std::optional<B> TranslucentUIMaskManager::BackdropOf(UISceneModuleType type) {
    constexpr MaskType I = MaskType::ImageBG, K = MaskType::BlackBG, Both = MaskType::Both;
    switch (type) {
        case M::DayTask:
        case M::PassReward:
        case M::HintInGame:
            return std::nullopt;
        case M::MainInterface:
        case M::LevelSelect:
        case M::PropertyDisplay:
        case M::GamePlayerUI:
        case M::GameResume:
        case M::GameSkill:
            return Clear();
        case M::CharacterDetail: {
            B b = Tier(I, 1);
            b.mirrored = true;
            return b;
        }
        case M::LevelInfo: {
            B b = Tier(I, 0);
            b.mirrored = true;
            return b;
        }
        case M::Activity:
        case M::Setting:
        case M::ExitGame:
        case M::LockTip:
        case M::Complain:
        case M::SignIn:
        case M::DailyMission:
        case M::GameEndingScore:
            return Tier(I, 0);
        case M::DoubleCoin:
        case M::ZorvanFamily:
        case M::ThreeStar:
        case M::FourStar:
        case M::PassGift:
        case M::LevelGift:
        case M::ProtectShield:
        case M::GamePause:
        case M::GameRank:
        case M::GameReborn:
            return Tier(K, 0);
        case M::Turnplate:
        case M::SmashEgg:
        case M::ConvertCenter:
        case M::ExchangeActivity:
        case M::ExchangeCode:
        case M::Achievement:
        case M::LuckyNumbers:
        case M::GamePlayingActivity:
        case M::ClearanceRedPaper:
            return Tier(I, 1);
        case M::SignInReward:
            return Tier(Both, 1);
        case M::Shop:
        case M::Strength:
        case M::ZorvanZhaohuan:
        case M::HuaFeiDisplay:
        case M::HistoricHuaFeiDisplay:
        case M::PhoneNumberInput:
            return Tier(I, 2);
        case M::OneKeyToFullLevel:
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
            return Tier(Both, 2);
        case M::PlayerLevel:
            return Tier(I, 3);
        case M::ShopSecondSure:
        case M::GiftPackage:
        case M::UIGuide:
            return Tier(Both, 3);
    }
    return std::nullopt;
}

// For positive sizes the result is never below 1, so the picture only grows. 1920 by 1080 has
// ratio 1.778 and gives about 1.067; 1024 by 768 has ratio 1.333 and gives 1.25. A height of zero
// counts as the reference aspect and gives 1.
float TranslucentUIMaskManager::DiffScreenScale(float width, float height) {
    const float r = height > 0 ? width / height : kReferenceAspect;
    return r >= kReferenceAspect ? r / kReferenceAspect : kReferenceAspect / r;
}

// Sheets already assigned are kept; otherwise they are looked up by child name. Both start
// inactive until Show turns on the ones it needs, and a sheet that is not found stays null, which
// the other methods check for.
void TranslucentUIMaskManager::Init() {
    Instance = this;
    gameObject()->SetActive(true);
    if (!blackBg)
        if (Transform* t = transform()->Find("BlackBG")) blackBg = t->gameObject();
    if (!imgBG)
        if (Transform* t = transform()->Find("ImageBG")) imgBG = t->gameObject();
    if (blackBg) {
        blackBg->SetActive(false);
        blackRenderer = blackBg->GetComponent<UISprite>();
    }
    if (imgBG) {
        imgBG->SetActive(false);
        imgRenderer = imgBG->GetComponent<UISprite>();
    }
    transform()->SetLocalPosition({0, 0, 0});
    // Measured once here; Show reuses the stored value and does not read the screen again.
    diffScreenScale = DiffScreenScale(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

void TranslucentUIMaskManager::Fade(UISprite* sheet, const char* tweenName, float showTime) {
    // Killed before anything else so that an older fade under the same name cannot keep writing
    // its colour over the new one.
    Tweens::Kill(tweenName);
    if (!sheet) return;
    // Below high quality the backdrop takes its colour at once, like the panels.
    if (showTime <= 0 || !QualitySetting::IsHighQuality()) {
        sheet->color = color;
        return;
    }
    // The tween may outlive the sheet, so its callbacks hold a Ref and test it on each use.
    Ref<UISprite> ref = sheet;
    Tweens::ColorTo([ref] { return ref ? ref->color : Color(); },
                    [ref](Color c) {
                        if (UISprite* s = ref.get()) s->color = c;
                    },
                    color, showTime, sheet->gameObject())
        ->SetId(tweenName);
}

// Show(Shop) stores the picture mask, showColor, layer 13 and order 60. A following
// Show(MainInterface) stores hideColor and order 0 but keeps layer 13, so the picture fades out on
// the layer it was on.
void TranslucentUIMaskManager::Show(UISceneModuleType dialogType, float showTime) {
    const std::optional<Backdrop> backdrop = BackdropOf(dialogType);
    // With no backdrop the fields keep their values, and the code below applies them again.
    if (backdrop) {
        maskType = backdrop->mask;
        if (backdrop->clear) {
            color = hideColor;
            sortingOrder = 0;
        } else {
            color = showColor;
            layer = backdrop->layer;
            sortingOrder = backdrop->sortingOrder;
        }
    }
    const bool dark = maskType == MaskType::BlackBG || maskType == MaskType::Both;
    const bool picture = maskType == MaskType::ImageBG || maskType == MaskType::Both;
    if (blackBg) blackBg->SetActive(dark);
    if (imgBG) imgBG->SetActive(picture);
    // With Both, the two sheets are active but the dark one alone gets the new order, colour and
    // layer; the picture keeps those it last had.
    if (maskType == MaskType::ImageBG) {
        if (imgRenderer) imgRenderer->sortingOrder = sortingOrder;
        Fade(imgRenderer, "ImageBgTween", showTime);
        if (imgBG) imgBG->SetLayer(layer);
    } else {
        if (blackRenderer) blackRenderer->sortingOrder = sortingOrder;
        Fade(blackRenderer, "BlackBgTween", showTime);
        if (blackBg) blackBg->SetLayer(layer);
    }
    leftScale = {diffScreenScale, diffScreenScale, 0};
    rightScale = {-diffScreenScale, diffScreenScale, 0};
    // Worked out on each call, so the picture turns back as soon as another type is shown.
    const bool mirrored = dialogType == UISceneModuleType::CharacterDetail || dialogType == UISceneModuleType::LevelInfo;
    if (imgBG) imgBG->transform()->SetLocalScale(mirrored ? rightScale : leftScale);
}

// Moves the dark sheet without touching the stored layer, so the next Show that uses the dark
// sheet puts the stored one back.
void TranslucentUIMaskManager::SetLayer(int renderLayer) {
    if (blackBg) blackBg->SetLayer(renderLayer);
}

// The test protects a newer instance whose Init has already taken over the pointer.
void TranslucentUIMaskManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}
