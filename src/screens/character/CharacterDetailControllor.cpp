/*
 * Runs the hero detail screen: it browses the heroes, shows the level, stats and skill of the one
 * in view, and spends coins or jewels to raise it. An id is type * 100 + level; modelAllStateIds
 * holds one id per type and modelIndex picks the one in view. Init finds the widgets and fills
 * that list, and Show slides the two halves in and redraws. A purchase only writes the profile,
 * whose change event comes back through UpgradeModel to update the list and the display.
 * SetButtonData stores the price that the next purchase charges, so it must run after each change
 * of hero or level.
 */
#include "screens/character/CharacterDetailControllor.h"

#include <algorithm>
#include <cctype>

#include "audio/AudioManger.h"
#include "data/ModelData.h"
#include "foundation/GlobalConst.h"
#include "foundation/QualitySetting.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRawImage.h"
#include "platform/ui/UISprite.h"
#include "profile/PlayerData.h"
#include "profile/UIGuideType.h"
#include "race/presentation/AnimatorManager.h"
#include "race/scenes/RaceHooks.h"
#include "screens/character/CharacterDetailRules.h"
#include "screens/menu/PropertyDisplayControllor.h"
#include "ui/modules/DialogBox.h"
#include "ui/modules/GameUIManager.h"
#include "ui/modules/ModuleManager.h"
#include "ui/showcase/HeroShowcase.h"
#include "ui/widgets/PagePoint.h"
#include "ui/widgets/ProgressBarNoMask.h"
#include "ui/widgets/UIParticleEffect.h"

namespace {
using M = UISceneModuleType;
using CharacterDetailRules::Stat;

// Where the two halves rest while the screen is open; their hidden places come from GlobalConst.
constexpr Vector3 kLeftShown{-185, 0, 0};
constexpr Vector3 kRightShown{210, 0, 0};
// A drag must go further than this sideways to turn the page; exactly 30 still does nothing.
constexpr float kSwipe = 30;
constexpr int kShowcaseOrder = 52;

// A missing child is logged and gives null, so a layout without some widget still opens. A child
// that exists but lacks the component is not logged here, and the callers test the pointer before
// use.
template <class T>
T* Part(Transform* root, const std::string& path) {
    Transform* t = root->Find(path);
    if (!t) {
        Log::Warning("UI", "CharacterDetail: no child '" + path + "'");
        return nullptr;
    }
    return t->gameObject()->GetComponent<T>();
}

Transform* Node(Transform* root, const std::string& path) {
    Transform* t = root->Find(path);
    if (!t) Log::Warning("UI", "CharacterDetail: no child '" + path + "'");
    return t;
}

std::string Lower(std::string s) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// This helper and the ones below accept null, so the drawing code need not test each widget that
// Part failed to find.
void SetText(UILabel* label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetBar(ProgressBarNoMask* bar, float fraction) {
    if (bar) bar->SetProgress(fraction);
}

void SetActive(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void SetActive(UIButton* button, bool on) {
    if (button) button->gameObject()->SetActive(on);
}
}  // namespace

// With the hooks unset the screen still works: payItemActive counts as true, the gift and
// upgrade-to-maximum offers fall back to the message box, and the other calls are skipped.
void CharacterDetailControllor::ResetHooks() {
    showGiftPackage = nullptr;
    initOneKeyToFull = nullptr;
    payItemActive = nullptr;
    mainMenuSetModelIndex = nullptr;
    refreshRebornTips = nullptr;
    showGuide = nullptr;
    countEnterModelUpgrade = nullptr;
}

void CharacterDetailControllor::Play(SoundName sound) {
    if (AudioManger* audio = AudioManger::Instance()) audio->PlaySound(sound);
}

// The scene is told by the manager's class, so a screen without a manager behaves as in the menus.
bool CharacterDetailControllor::inRaceScene() const {
    return manager ? dynamic_cast<GameUIManager*>(manager) != nullptr : false;
}

// The halves start at their hidden places so that the first Show has somewhere to slide from.
// BuildShowcase must run before the page marker is set up, because it is what sets modelCount.
void CharacterDetailControllor::Init() {
    Instance = this;
    Transform* root = transform();
    transform()->SetLocalPosition(GlobalConst::ShowPos);
    LeftContent = Node(root, "LeftContent");
    RightContent = Node(root, "RightContent");
    if (LeftContent) LeftContent->SetLocalPosition(GlobalConst::LeftHidePos);
    if (RightContent) RightContent->SetLocalPosition(GlobalConst::RightHidePos);
    if (Transform* t = Node(root, "LeftContent/SlideArea")) SlideArea = t->gameObject();
    goLeftButton = Part<UIButton>(root, "LeftContent/LeftButton");
    goRightButton = Part<UIButton>(root, "LeftContent/RightButton");
    goBackButton = Part<UIButton>(root, "BackButton");
    goZaohuanButton = Part<UIButton>(root, "RightContent/ZaohuanButton");
    goMaxLevelButton = Part<UIButton>(root, "RightContent/MaxLevelButton");
    goOneKeyButton = Part<UIButton>(root, "RightContent/OneKeyButton");
    const std::string price = "RightContent/ZaohuanButton/";
    if (Transform* t = Node(root, price + "CoinType")) goCoinType = t->gameObject();
    if (Transform* t = Node(root, price + "JewelType")) goJewelType = t->gameObject();
    coinCostSprite = Part<UISprite>(root, price + "CoinType/CostSprite");
    jewelCostSprite = Part<UISprite>(root, price + "JewelType/CostSprite");
    coinPriceText = Part<UILabel>(root, price + "CoinType/PriceText");
    jewelPriceText = Part<UILabel>(root, price + "JewelType/PriceText");
    coinButtonText = Part<UILabel>(root, price + "CoinType/ButtonText");
    jewelButtonText = Part<UILabel>(root, price + "JewelType/ButtonText");
    ZaohuanCountText = Part<UILabel>(root, price + "Count/Text");
    upgradeBtnParticle = Part<UIParticleEffect>(root, price + "UpgradeBtnPS");
    upgradeParticle = Part<UIParticleEffect>(root, "LeftContent/UpgradePS");
    textTitle = Part<UILabel>(root, "LeftContent/TitlePlate/Title");
    textRunSpeedValue = Part<UILabel>(root, "RightContent/RunSpeed/Value");
    textAccelerationValue = Part<UILabel>(root, "RightContent/Acceleration/Value");
    textShapeTimeValue = Part<UILabel>(root, "RightContent/ShapeTime/Value");
    imageRunSpeedCurLevel = Part<ProgressBarNoMask>(root, "RightContent/RunSpeed/Bar/Cur");
    imageRunSpeedNextLevel = Part<ProgressBarNoMask>(root, "RightContent/RunSpeed/Bar/Next");
    imageAccelerationCurLevel = Part<ProgressBarNoMask>(root, "RightContent/Acceleration/Bar/Cur");
    imageAccelerationNextLevel = Part<ProgressBarNoMask>(root, "RightContent/Acceleration/Bar/Next");
    imageShapeTimeCurLevel = Part<ProgressBarNoMask>(root, "RightContent/ShapeTime/Bar/Cur");
    imageShapeTimeNextLevel = Part<ProgressBarNoMask>(root, "RightContent/ShapeTime/Bar/Next");
    textBuff1Name = Part<UILabel>(root, "RightContent/Skill/Name");
    textBuff1Info = Part<UILabel>(root, "RightContent/Skill/Info");
    enableDesc1Text = Part<UILabel>(root, "RightContent/Skill/Level");
    imageBuff1Icon = Part<UISprite>(root, "RightContent/Skill/Icon");
    pagePoint = Part<PagePoint>(root, "LeftContent/PagePoint");

    if (goBackButton) goBackButton->AddEventListener([this] { BackOnClick(); });
    if (goZaohuanButton) goZaohuanButton->AddEventListener([this] { ZaohuanOnClick(); });
    if (goOneKeyButton) goOneKeyButton->AddEventListener([this] { OneKeyToFullOnClick(); });
    if (goLeftButton) goLeftButton->AddEventListener([this] { LeftOnClick(); });
    if (goRightButton) goRightButton->AddEventListener([this] { RightOnClick(); });
    if (UIButton* slide = SlideArea ? SlideArea->GetComponent<UIButton>() : nullptr) {
        slide->AddPressListener([this](Vector2 p) { SlideOnDown(p); });
        slide->AddReleaseListener([this](Vector2 p) { SlideOnUp(p); });
    }

    // Purchases reach the screen by this event and not by a direct call, so a level changed
    // elsewhere in the profile updates it too.
    profileToken_ = PlayerData::Instance().UpdateModelChangeEvent.Add([this](int id) { UpgradeModel(id); });
    BuildShowcase();
    if (pagePoint) pagePoint->Init(modelCount, 0, true);
    UIBoxBase::Init();
}

void CharacterDetailControllor::OnDestroy() {
    // Cleared only while it still points here, so that destroying an old screen does not
    // unregister a newer one.
    if (Instance == this) Instance = nullptr;
}

// Makes one entry per hero type, owned or not. With three types and owned ids 103 and 201 the list
// becomes 103, 201, 300, where level 0 marks a hero not yet obtained.
void CharacterDetailControllor::BuildShowcase() {
    PlayerData& profile = PlayerData::Instance();
    playerModelStateIds = profile.GetModelState().value_or(std::vector<int>{});
    modelCount = ModelData::Instance().GetUseModelDataCount();
    // A negative count is raised to 0 first; cast straight to size_t it would ask for an enormous
    // list.
    modelAllStateIds.assign(static_cast<size_t>(std::max(modelCount, 0)), 0);
    for (int i = 0; i < modelCount; ++i) {
        const int type = i + 1;
        int entry = 100 * type;
        // The first owned id of the type wins; later ones of the same type are ignored.
        for (int id : playerModelStateIds)
            if (id / 100 == type) {
                entry = id;
                break;
            }
        modelAllStateIds[static_cast<size_t>(i)] = entry;
    }
    modelIndex = 0;
    iCurModelId = modelAllStateIds.empty() ? 0 : modelAllStateIds[0];
    if (Transform* slot = LeftContent ? LeftContent->Find("ShowcaseSlot") : nullptr) {
        showcase = HeroShowcase::Create(slot, {400, 420}, "Showcase");
        // Over the stage and the dialog backdrop, under the arrows.
        if (showcase->image()) showcase->image()->sortingOrder = kShowcaseOrder;
        // This screen plays the show animation itself (on show, once more a few
        // seconds later, on each browse); a browsed hero comes down over 0.3 s.
        showcase->idleAnimations = false;
        showcase->dropSeconds = 0.3f;
        showcase->SetModels(modelAllStateIds);
    }
}

// Moves the selection without redrawing anything. The empty list is turned away first because
// clamp needs its upper bound, modelCount - 1, to be no lower than 0.
void CharacterDetailControllor::SetModelIndex(int index) {
    if (modelAllStateIds.empty()) return;
    modelIndex = std::clamp(index, 0, modelCount - 1);
    iCurModelId = modelAllStateIds[static_cast<size_t>(modelIndex)];
}

// Moves one half to a place and then calls done. A missing half or a move without animation calls
// it before returning, an animated one when the tween completes, so callers must cope with both.
void CharacterDetailControllor::Slide(Transform* half, Vector3 to, bool animate, std::function<void()> done) {
    if (!half) {
        if (done) done();
        return;
    }
    // An earlier slide of this half may still be running, for instance when the screen is closed
    // while opening; left alive, it would pull against the new one.
    Tweens::KillTarget(half);
    if (!animate) {
        half->SetLocalPosition(to);
        if (done) done();
        return;
    }
    auto tween = Tweens::LocalMove(half, to, GlobalConst::PlayTime);
    tween->SetEase(Ease::OutBack);
    if (done) tween->OnComplete(std::move(done));
}

void CharacterDetailControllor::Show() {
    PlayerData& profile = PlayerData::Instance();
    // The property bar moves up to this screen's layer.
    if (PropertyDisplayControllor* bar = PropertyDisplayControllor::Instance) bar->ChangeLayer();
    UIBoxBase::Show();
    // The guide is offered only to a signed-in player at challenge level 3 whose first hero is in
    // view and at level 1, such as id 101.
    const bool guide = GlobalConst::IsSignIn && profile.GetUIGuideState(UIGuideType::CharaterDetailGuide) &&
                       profile.GetCurrentChallengeLevel() == 3 && modelIndex == 0 && !modelAllStateIds.empty() &&
                       modelAllStateIds[0] % 100 == 1;
    if (guide && showGuide) showGuide(static_cast<int>(UIGuideType::CharaterDetailGuide), 4);
    // Under the guide conditions the halves are put in place at once instead of sliding, even on
    // high quality.
    const bool animate = QualitySetting::IsHighQuality() && !guide;
    Slide(LeftContent, kLeftShown, animate);
    Slide(RightContent, kRightShown, animate);

    ShowOnly(modelIndex, false);
    if (pagePoint) pagePoint->Init(modelCount, modelIndex, false);
    SetButtonData();
    Invoke("CountEnterModelUpgrade", GlobalConst::PlayTime, [] {
        if (countEnterModelUpgrade) countEnterModelUpgrade();
    });
    PlayShow2();
    // Repeats the show animation once, 4 to 7 seconds after opening. Hide cancels it by this name,
    // so the two strings must stay the same.
    Invoke("PlayModelAnim", Random::Range(4.0f, 7.0f), [this] { PlayShow2(); });

    // During a race only the current hero can be upgraded, so browsing is switched off, and the
    // property bar is opened here as a module of its own.
    SetBrowsing(!inRaceScene());
    if (inRaceScene() && manager) manager->ShowModule(M::PropertyDisplay);
    Play(SoundName::UpgredeUi);
}

// The swipe area is deactivated outright, while the arrows stay visible but turn grey and stop
// responding.
void CharacterDetailControllor::SetBrowsing(bool on) {
    SetActive(SlideArea, on);
    for (UIButton* arrow : {goLeftButton, goRightButton}) {
        if (!arrow) continue;
        arrow->SetInteractable(on);
        if (Transform* image = arrow->transform()->Find("BtnImage"))
            if (auto* sprite = image->gameObject()->GetComponent<UISprite>())
                sprite->color = on ? Color(1, 1, 1, 1) : Color(0.5f, 0.5f, 0.5f, 1);
    }
}

void CharacterDetailControllor::ShowOnly(int index, bool drop) {
    if (!showcase) return;
    showcase->ShowIndex(index, drop);
}

void CharacterDetailControllor::PlayShow2() {
    if (showcase)
        if (AnimatorManager* anim = showcase->Anim(modelIndex)) anim->Show2();
}

// Splits the id, so 203 is type 2 at level 3, and picks one of three button sets: obtain at level
// 0, maximum reached, or upgrade in between. It also refreshes the level, skill and price fields
// that the click handlers read later.
void CharacterDetailControllor::SetButtonData() {
    if (modelAllStateIds.empty()) return;
    const ModelData& models = ModelData::Instance();
    const int e = modelAllStateIds[static_cast<size_t>(modelIndex)];
    modelLevel = e % 100;
    modelType = e / 100;
    maxLevel = models.GetMaxLevel(e);
    skillLevel = models.GetSkillLevel(e);
    SetModelInfo(e);
    SetUpgradeCount();
    if (modelLevel == 0) {
        SetActive(goMaxLevelButton, false);
        SetActive(goOneKeyButton, false);
        SetActive(goZaohuanButton, true);
        if (goZaohuanButton) goZaohuanButton->transform()->SetLocalPosition({0, -185, 0});
        // A hero at level 0 is priced by its own id, unlike an upgrade.
        ShowPrice(models.GetZhaohuanCostType(e), models.GetZhaohuanCost(e), "Refit");
    } else if (modelLevel >= maxLevel) {
        SetActive(goZaohuanButton, false);
        SetActive(goOneKeyButton, false);
        SetActive(goMaxLevelButton, true);
    } else {
        const bool oneKey = payItemActive ? payItemActive(kOneKeyPayItem) : true;
        SetActive(goZaohuanButton, true);
        SetActive(goOneKeyButton, oneKey);
        // The button moves 75 to the left to make room for the upgrade-to-maximum button, and
        // stays centred when that one is hidden.
        if (goZaohuanButton) goZaohuanButton->transform()->SetLocalPosition({oneKey ? -75.0f : 0.0f, -185, 0});
        SetActive(goMaxLevelButton, false);
        // An upgrade is priced by the id it leads to: a hero at 203 shows the cost stored for 204.
        // The maximum level was handled above, so e + 1 stays within the hero's levels.
        ShowPrice(models.GetUpgradeCostType(e + 1), models.GetUpgradeCost(e + 1), "Buy");
    }
}

// Keeps the type and price for ZaohuanOnClick, so what is shown and what is charged come from the
// same two fields. Any type other than "Coin" is drawn in the jewel group.
void CharacterDetailControllor::ShowPrice(const std::string& type, int price, const char* buttonText) {
    upgradeType = type;
    upgradeCount = price;
    const bool coin = type == "Coin";
    SetActive(goCoinType, coin);
    SetActive(goJewelType, !coin);
    UISprite* sprite = coin ? coinCostSprite : jewelCostSprite;
    // The icon name comes from the type in lower case, so "Coin" gives "coin_icon".
    if (sprite) sprite->SetSpriteName(Lower(type) + "_icon");
    SetText(coin ? coinPriceText : jewelPriceText, std::to_string(price));
    SetText(coin ? coinButtonText : jewelButtonText, buttonText);
}

void CharacterDetailControllor::SetModelInfo(int id) {
    const ModelData& models = ModelData::Instance();
    const int level = id % 100;
    // A hero not yet obtained shows its name alone, without "Lvl.0".
    SetText(textTitle, models.GetName(id) + (level != 0 ? " Lvl." + std::to_string(level) : std::string()));
    const bool top = CharacterDetailRules::AtMaxLevel(id);
    struct Row {
        Stat stat;
        UILabel* text;
        ProgressBarNoMask* cur;
        ProgressBarNoMask* next;
    };
    // The three stats share one path through this table, so a further stat needs only a row and
    // its widgets.
    const Row rows[] = {
        {Stat::RunSpeed, textRunSpeedValue, imageRunSpeedCurLevel, imageRunSpeedNextLevel},
        {Stat::Acceleration, textAccelerationValue, imageAccelerationCurLevel, imageAccelerationNextLevel},
        {Stat::ShapeTime, textShapeTimeValue, imageShapeTimeCurLevel, imageShapeTimeNextLevel},
    };
    for (const Row& r : rows) {
        const CharacterDetailRules::StatFigures f = CharacterDetailRules::Figures(id, r.stat);
        SetText(r.text, CharacterDetailRules::StatText(f, top));
        SetBar(r.cur, f.currentFraction());
        SetBar(r.next, f.nextFraction());
    }
    SetText(textBuff1Name, models.GetLevelSkill(id));
    SetText(textBuff1Info, models.GetLevelSkillDesc(id));
    SetText(enableDesc1Text, "Level：" + std::to_string(models.GetSkillLevel(id)));
    if (imageBuff1Icon) imageBuff1Icon->SetSpriteName(models.GetLevelSkillIcon(id));
}

// Counts the steps the current coins and jewels pay for. The badge is the label's parent, and it
// disappears when not even one step is affordable.
void CharacterDetailControllor::SetUpgradeCount() {
    if (modelAllStateIds.empty()) return;
    PlayerData& profile = PlayerData::Instance();
    const int e = modelAllStateIds[static_cast<size_t>(modelIndex)];
    const int n = CharacterDetailRules::AffordableSteps(e, profile.GetItemNum(ItemType::Coin),
                                                        profile.GetItemNum(ItemType::Jewel));
    if (!ZaohuanCountText) return;
    if (Transform* badge = ZaohuanCountText->transform()->parent()) badge->gameObject()->SetActive(n >= 1);
    ZaohuanCountText->SetText(std::to_string(n));
}

// Reached when the balance is below the price. The analytics event is sent whether or not a gift
// pack can be shown.
void CharacterDetailControllor::OpenGiftPackage(int offer, const char* event) {
    RaceHooks::Analytics(event, {"State", "自动弹出", "Level", std::to_string(PlayerData::Instance().GetSelectedLevel())});
    if (showGiftPackage) {
        showGiftPackage(offer, [this](const std::string& result) {
            // The retry runs the whole purchase again, balance check included, so a pack that
            // still leaves too little leads back here.
            if (result == "Success") ZaohuanOnClick();
        });
        return;
    }
    // Until the gift packs exist the message box says what is missing.
    const bool coins = offer == kNoCoinGift;
    // With a price of 500 coins this reads "Not enough coins: it takes 500 coins."
    const std::string text = "Not enough " + std::string(coins ? "coins" : "jewels") + ": it takes " +
                             std::to_string(upgradeCount) + (coins ? " coins." : " jewels.");
    Log::Info("UI", "gift offer " + std::to_string(offer) + " (stand-in): " + text);
    if (DialogBox* box = DialogBox::Instance) box->ShowDialog(text, 2);
}

// Buys one level at the stored price. Without enough money it offers a gift pack and leaves the
// hero and the balance as they were.
void CharacterDetailControllor::ZaohuanOnClick() {
    Play(SoundName::ButtonClick);
    if (modelAllStateIds.empty()) return;
    PlayerData& profile = PlayerData::Instance();
    if (upgradeType == "Coin" || upgradeType == "Jewel") {
        const ItemType item = upgradeType == "Coin" ? ItemType::Coin : ItemType::Jewel;
        // A balance equal to the price is enough.
        if (profile.GetItemNum(item) < upgradeCount) {
            OpenGiftPackage(item == ItemType::Coin ? kNoCoinGift : kNoJewelGift,
                            item == ItemType::Coin ? "Gift_Coin" : "Gift_Jewel");
            return;
        }
        // Paid before the level is written, so the refresh that follows counts affordable steps
        // from the reduced balance.
        profile.ReduceItemNum(item, upgradeCount);
    }
    // One step covers both cases: 200 becomes 201 when the hero is obtained, and 203 becomes 204
    // on an upgrade.
    const int next = modelAllStateIds[static_cast<size_t>(modelIndex)] + 1;
    iCurModelId = next;
    profile.UpdateModelState(next);  // the profile event refreshes this screen
    // skillLevel and maxLevel are fields that SetButtonData rewrites during the refresh, so moving
    // this above the profile update could change what is compared.
    const std::optional<SoundName> sound = CharacterDetailRules::UpgradeSound(next % 100, skillLevel, maxLevel);
    // -1 records that this step had no sound.
    lastUpgradeSound = sound ? static_cast<int>(*sound) : -1;
    if (sound) Play(*sound);
    if (upgradeParticle) upgradeParticle->Play();
    if (upgradeBtnParticle) upgradeBtnParticle->Play();
    RaceHooks::Analytics("Player_WakeUp", {"Role call", ModelData::Instance().GetName(next)});
}

// Takes the hero's new id from the profile event. Entries are matched by type, so 204 replaces 203
// in its place, and the page in view does not move. The changed hero also becomes the selected one
// in the profile.
void CharacterDetailControllor::UpgradeModel(int modelId) {
    for (size_t i = 0; i < modelAllStateIds.size(); ++i)
        if (modelAllStateIds[i] / 100 == modelId / 100) modelAllStateIds[i] = modelId;
    iCurModelId = modelId;
    PlayerData::Instance().SetSelectedModel(modelId);
    if (showcase) {
        showcase->SetModels(modelAllStateIds);
        // The event can arrive while the screen is closed; the showcase then gets the new list but
        // is not told to show a hero.
        if (gameObject()->activeSelf()) ShowOnly(modelIndex, false);
    }
    SetButtonData();
}

void CharacterDetailControllor::OneKeyToFullOnClick() {
    Play(SoundName::ButtonClick);
    if (modelAllStateIds.empty()) return;
    const int entry = modelAllStateIds[static_cast<size_t>(modelIndex)];
    // The real offer needs both the hook and a module that can show it. The hook gets the hero's
    // id before the module opens.
    if (initOneKeyToFull && manager && manager->Controller(M::OneKeyToFullLevel)) {
        initOneKeyToFull(entry);
        manager->ShowModule(M::OneKeyToFullLevel);
        return;
    }
    // Until the upgrade-to-maximum offer exists the message box names what the
    // remaining upgrades cost in coins and jewels.
    const ModelData& models = ModelData::Instance();
    int coins = 0, jewels = 0;
    // Replaces the level part of the id with the maximum: 203 with a maximum of 5 gives 205, and
    // the loop then adds up 204 and 205.
    const int top = entry - entry % 100 + models.GetMaxLevel(entry);
    for (int id = entry + 1; id <= top; ++id) {
        const std::string& type = models.GetUpgradeCostType(id);
        (type == "Coin" ? coins : jewels) += models.GetUpgradeCost(id);
    }
    std::string cost;
    // A currency that sums to 0 is left out, and " and " appears only when both are needed, as in
    // "300 coins and 20 jewels".
    if (coins) cost = std::to_string(coins) + " coins";
    if (jewels) cost += (cost.empty() ? "" : " and ") + std::to_string(jewels) + " jewels";
    const std::string text = models.GetName(entry) + " Lvl." + std::to_string(top % 100) + ": " + cost + " in all.";
    Log::Info("UI", "upgrade-to-maximum offer (stand-in): " + text);
    if (DialogBox* box = DialogBox::Instance) box->ShowDialog(text, 2.5f);
}

// Steps to a neighbouring hero, going round at both ends. The checks come before the sound, so a
// refused turn is silent.
void CharacterDetailControllor::Turn(int step) {
    if (inRaceScene() || modelCount <= 0) return;
    Play(SoundName::ButtonClick);
    const ModelData& models = ModelData::Instance();
    // Kept before the index moves, because the previous hero's voice has to be stopped by its own
    // name.
    const int old = modelAllStateIds[static_cast<size_t>(modelIndex)];
    // Adding modelCount keeps the left operand from going negative: from index 0 with 5 heroes, a
    // step of -1 gives 4.
    modelIndex = (modelIndex + step + modelCount) % modelCount;
    iCurModelId = modelAllStateIds[static_cast<size_t>(modelIndex)];
    if (AudioManger* audio = AudioManger::Instance()) {
        audio->StopSoundByName(models.GetZorvanSound(old));
        audio->PlaySoundByName(models.GetZorvanSound(iCurModelId));
    }
    ShowOnly(modelIndex, true);
    PlayShow2();
    // The marker moves by one page relative to where it is, so it matches the hero only for steps
    // of -1 and +1.
    if (pagePoint) step < 0 ? pagePoint->PrePage() : pagePoint->NextPage();
    // Must follow the change of index; otherwise the next purchase would charge the previous
    // hero's price.
    SetButtonData();
}

void CharacterDetailControllor::LeftOnClick() { Turn(-1); }
void CharacterDetailControllor::RightOnClick() { Turn(+1); }

void CharacterDetailControllor::SlideOnDown(Vector2 position) { downPos = position; }

// Turns the page by the sideways distance since the press and ignores vertical movement. Dragging
// 40 to the right brings the previous hero, 40 to the left the next.
void CharacterDetailControllor::SlideOnUp(Vector2 position) {
    upPos = position;
    if (inRaceScene()) return;
    const float dx = upPos.x - downPos.x;
    if (dx > kSwipe)
        Turn(-1);
    else if (dx < -kSwipe)
        Turn(+1);
}

void CharacterDetailControllor::Hide() {
    // Without this the repeated show animation could still start after the screen has closed.
    CancelInvoke("PlayModelAnim");
    auto deactivate = [this] { gameObject()->SetActive(false); };
    const bool animate = QualitySetting::IsHighQuality();
    Slide(LeftContent, GlobalConst::LeftHidePos, animate);
    // Only this half carries the deactivation, so the object stays active until the slide ends.
    // Without animation it goes inactive right here, before the manager is told.
    Slide(RightContent, GlobalConst::RightHidePos, animate, deactivate);
    if (!manager) return;
    manager->HideModule(moduleType);
    if (inRaceScene()) {
        manager->HideModule(M::PropertyDisplay);
        if (refreshRebornTips) refreshRebornTips();
    } else {
        // Hands over the page last viewed, so the main menu can follow the browsing done here.
        if (mainMenuSetModelIndex) mainMenuSetModelIndex(modelIndex);
        if (PropertyDisplayControllor* bar = PropertyDisplayControllor::Instance) bar->ChangeLayer();
    }
}

// Closes the screen as the on-screen button does, but with the closing sound instead of the click.
void CharacterDetailControllor::Back() {
    Play(SoundName::CloseBtClick);
    Hide();
}

void CharacterDetailControllor::BackOnClick() {
    Play(SoundName::ButtonClick);
    Hide();
}
