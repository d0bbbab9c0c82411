/*
 * Runs the main menu: it shows one hero at a time, sells or upgrades it, starts either game mode
 * and opens the feature modules. The shared state is modelAllStateIds, one entry per hero coded as
 * type * 100 + level, with modelIndex choosing the one shown. Init builds that list from the
 * profile, and Show then selects a hero and fills the buttons from it. A purchase is written to
 * the profile, whose change event comes back through UpgradeModel to refresh the entry, the
 * showcase and the price.
 */
#include "screens/menu/MainInterfaceControllor.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "audio/AudioManger.h"
#include "data/ModelData.h"
#include "foundation/ConvertTool.h"
#include "foundation/GlobalConst.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "profile/PlayerData.h"
#include "race/scenes/LoadingPage.h"
#include "race/scenes/RaceHooks.h"
#include "race/scenes/MenuSceneSeam.h"
#include "screens/character/CharacterDetailControllor.h"
#include "screens/character/ZorvanZhaohuanControllor.h"
#include "screens/levels/LevelInfoControllor.h"
#include "screens/levels/LevelSelectControllor.h"
#include "screens/levels/LockTipControllor.h"
#include "screens/menu/MenuUI.h"
#include "screens/menu/PropertyDisplayControllor.h"
#include "screens/menu/ToolController.h"
#include "ui/modules/ModuleManager.h"
#include "ui/showcase/HeroShowcase.h"
#include "ui/widgets/PagePoint.h"

namespace {
using M = UISceneModuleType;

// The feature buttons and the modules they open; each shows only when its module exists.
struct Feature {
    const char* button;
    M module;
};
// The order here is the order down the screen's left edge. Init wires the clicks from this table
// and SetBtnOnlineControl lays the buttons out from it, so one new row covers both.
constexpr Feature kFeatures[] = {
    {"Features/SettingBtn", M::Setting},         {"Features/ShopBtn", M::Shop},
    {"Features/SignInBtn", M::SignIn},           {"Features/MissionBtn", M::DailyMission},
    {"Features/AchieveBtn", M::Achievement},     {"Features/TurnplateBtn", M::Turnplate},
    {"Features/SmashEggBtn", M::SmashEgg},       {"Features/ConversionBtn", M::ConvertCenter},
    {"Features/ActivityBtn", M::Activity},       {"Features/ExchangeCodeBtn", M::ExchangeCode},
    {"Features/ComplainBtn", M::Complain},       {"Features/MonthCardGiftBtn", M::MonthCardGift},
    {"Features/DiscountGiftBtn", M::DiscountGift}, {"Features/ZorvanFamilyBtn", M::ZorvanFamily},
};

constexpr float kFeatureTop = 200;
// The hero block's width with its arrows, its usual place, and what the edge
// columns take from the screen's width (design units, as in the layout).
constexpr float kHeroSpan = 640;
constexpr float kHeroX = -120;
constexpr float kFeatureColumnRight = 128;
constexpr float kInfoColumnLeft = 406;
// 128 + 406 = 534 units are taken by the edges, so the full 640 of the hero block needs a width of
// at least 1174.
constexpr float kSideColumns = kFeatureColumnRight + kInfoColumnLeft;
constexpr float kFeatureSpacing = 100;

// The description texts mark a line break with '|', which the label needs as a real newline.
std::string JoinLines(const std::string& text) {
    std::string out = text;
    std::replace(out.begin(), out.end(), '|', '\n');
    return out;
}
}  // namespace

// An empty result means "hide the badge" to SetBadge. 0 gives "", 7 gives "7", and 100 gives "99+"
// with the cap or "100" without it.
std::string MainInterfaceControllor::BadgeText(int count, bool capAt99) {
    if (count < 1) return {};
    if (capAt99 && count >= 100) return "99+";
    return std::to_string(count);
}

void MainInterfaceControllor::Init() {
    Instance = this;
    transform()->SetLocalPosition({0, 0, 0});
    // The listener captures this, so its handle is kept for OnDestroy to remove it.
    modelListener_ = PlayerData::Instance().UpdateModelChangeEvent.Add([this](int id) { UpgradeModel(id); });
    Transform* root = transform();
    NameText = MenuUI::Find<UILabel>(root, "Hero/NamePlate/Name");
    DescText = MenuUI::Find<UILabel>(root, "Info/Desc");
    pagePoint = MenuUI::Find<PagePoint>(root, "Hero/PagePoint");
    MenuUI::OnClick(root, "Hero/LeftBtn", [this] { LeftOnClick(); });
    MenuUI::OnClick(root, "Hero/RightBtn", [this] { RightOnClick(); });
    MenuUI::OnClick(root, "Info/ZaohuanBtn", [this] { ZaohuanOnClick(); });
    MenuUI::OnClick(root, "Info/MaxLevelBtn", [this] { MaxLevelOnClick(); });
    MenuUI::OnClick(root, "Buttons/ClassicGameButton", [this] { ClassicGameOnClick(); });
    MenuUI::OnClick(root, "Buttons/LevelGameButton", [this] { LevelGameOnClick(); });
    for (const Feature& f : kFeatures)
        MenuUI::OnClick(root, f.button, [this, type = f.module] { OpenFeature(type); });
    if (auto* area = MenuUI::Find<UIButton>(root, "Hero/SlideArea")) {
        area->AddPressListener([this](Vector2 p) { SlideOnDown(p); });
        area->AddReleaseListener([this](Vector2 p) { SlideOnUp(p); });
    }
    // Runs after the lookups above because it also sets up pagePoint.
    BuildShowcase();
    // The character screen hands back the hero it showed when it closes.
    CharacterDetailControllor::mainMenuSetModelIndex = [this](int index) { SetModelIndex(index); };
    // The month card belongs to one carrier's builds, which this game is not.
    MenuUI::SetActive(root, "Features/MonthCardGiftBtn", false);
    if (AudioManger* audio = AudioManger::Instance()) audio->PlayMusic(MusicName::UIBackground);
    UIBoxBase::Init();
}

void MainInterfaceControllor::OnDestroy() {
    // The callback captures this, so it is cleared along with Instance, but only by the menu that
    // is still registered.
    if (Instance == this) {
        Instance = nullptr;
        CharacterDetailControllor::mainMenuSetModelIndex = nullptr;
    }
    // Outside the test above, since each menu adds its own listener in Init and has to remove it
    // even after another menu took over Instance.
    PlayerData::Instance().UpdateModelChangeEvent.Remove(modelListener_);
}

void MainInterfaceControllor::OnEnable() {
    // The automatic gift offers count entries here once they exist.
}

// Gives every hero type from 1 to modelCount an entry, at index type - 1. An owned hero keeps its
// stored id and the others get level 0: with three types and only 203 owned, the list is 100, 203,
// 300. A profile without any model state counts as owning none.
void MainInterfaceControllor::BuildShowcase() {
    const ModelData& models = ModelData::Instance();
    playerModelStateIds = PlayerData::Instance().GetModelState().value_or(std::vector<int>{});
    modelCount = models.GetUseModelDataCount();
    modelAllStateIds.assign(static_cast<size_t>(modelCount), 0);
    for (int t = 1; t <= modelCount; ++t) {
        auto owned = std::find_if(playerModelStateIds.begin(), playerModelStateIds.end(),
                                  [t](int id) { return id / 100 == t; });
        modelAllStateIds[static_cast<size_t>(t - 1)] = owned != playerModelStateIds.end() ? *owned : 100 * t;
    }
    if (Transform* holder = MenuUI::Child(transform(), "Hero/Stage")) {
        Vector2 size{460, 440};  // the stage's picture, design units
        if (auto* sprite = holder->gameObject()->GetComponent<UISprite>()) size = {sprite->width, sprite->height};
        showcase = HeroShowcase::Create(holder, size, "Showcase");
        showcase->SetModels(modelAllStateIds);
    }
    modelIndex = 0;
    if (pagePoint) pagePoint->Init(modelCount, 0, true);
}

// InitAnim comes before the page points and the button data because it sets the modelIndex that
// both read.
void MainInterfaceControllor::Show() {
    if (PropertyDisplayControllor* bar = PropertyDisplayControllor::Instance) bar->ChangeLayer();
    UIBoxBase::Show();
    transform()->SetLocalPosition(GlobalConst::ShowPos);
    // The first-run guide's steps on this screen start here once the guide exists.
    InitAnim();
    if (pagePoint) pagePoint->Init(modelCount, modelIndex, false);
    SetButtonData();
    SetBtnOnlineControl();
    // A race planned from the command line starts from here.
    if (MenuSceneSeam* seam = MenuSceneSeam::Instance) seam->ShowModule(M::MainInterface);
}

void MainInterfaceControllor::InitAnim() {
    SetRandomModel();
    ShowOnly(modelIndex, false);
}

// Picks the hero selected in the profile; nothing is drawn at random. A stored id of 305 gives 305
// / 100 - 1 = index 2, while 0 would give -1 and is clamped to the first hero. The indexes of
// heroes at level 0 are collected in DisableModelIndexList.
void MainInterfaceControllor::SetRandomModel() {
    DisableModelIndexList.clear();
    for (int i = 0; i < modelCount; ++i)
        if (modelAllStateIds[static_cast<size_t>(i)] % 100 == 0) DisableModelIndexList.push_back(i);
    modelIndex = std::clamp(PlayerData::Instance().GetSelectedModel() / 100 - 1, 0, std::max(modelCount - 1, 0));
    // The gift offers may ask for an unowned hero to be shown; they do not exist yet.
}

// Silences the other heroes before starting the shown one's sound, so quick turning does not pile
// voices up. The sound played comes from shownEntry, which reads modelIndex, so callers must set
// modelIndex to the same index first.
void MainInterfaceControllor::ShowOnly(int index, bool drop) {
    const ModelData& models = ModelData::Instance();
    AudioManger* audio = AudioManger::Instance();
    for (int i = 0; i < modelCount; ++i) {
        const std::string& sound = models.GetZorvanSound(ModelData::GetValidId(modelAllStateIds[static_cast<size_t>(i)]));
        if (audio && !sound.empty() && i != index) audio->StopSoundByName(sound);
    }
    if (showcase) showcase->ShowIndex(index, drop);
    if (index >= 0 && index < modelCount && audio) {
        const std::string& sound = models.GetZorvanSound(shownEntry());
        if (!sound.empty()) audio->PlaySoundByName(sound);
    }
}

// 0 stands for "no hero shown", which cannot clash with a real entry because those start at 100.
int MainInterfaceControllor::shownEntry() const {
    return modelIndex >= 0 && modelIndex < modelCount ? modelAllStateIds[static_cast<size_t>(modelIndex)] : 0;
}

// Refreshes all that depends on the shown hero and stores the price in upgradeType and
// upgradeCount. UpgradeModelEvent charges those stored values, so this must run after each change
// of hero or level.
void MainInterfaceControllor::SetButtonData() {
    const int e = shownEntry();
    if (e == 0) return;
    const ModelData& models = ModelData::Instance();
    Transform* root = transform();
    maxLevel = models.GetMaxLevel(e);
    modelLevel = e % 100;
    if (DescText) DescText->SetText(JoinLines(models.GetDesc(e)));
    SetUpgradeCount();
    const std::string& name = models.GetName(e);
    const bool atMax = modelLevel >= maxLevel;
    if (NameText) NameText->SetText(modelLevel == 0 ? name : name + " Lvl" + std::to_string(modelLevel));
    MenuUI::SetActive(root, "Info/ZaohuanBtn", !atMax);
    MenuUI::SetActive(root, "Info/MaxLevelBtn", atMax);
    // There is no next level to price at the maximum. The stored price keeps its old value then,
    // and UpgradeModelEvent tests the maximum itself.
    if (atMax) return;
    // A level-0 id reads its level-1 row: the purchase price.
    const int priced = modelLevel == 0 ? e : e + 1;
    // The row read is that of the level being bought: hero 203 is priced from 204, but an unowned
    // 200 from 200 itself.
    upgradeType = models.GetUpgradeCostType(priced);
    upgradeCount = models.GetUpgradeCost(priced);
    const bool coin = upgradeType == "Coin";
    MenuUI::SetActive(root, "Info/ZaohuanBtn/CoinType", coin);
    MenuUI::SetActive(root, "Info/ZaohuanBtn/JewelType", !coin);
    const std::string group = coin ? "Info/ZaohuanBtn/CoinType" : "Info/ZaohuanBtn/JewelType";
    std::string icon = upgradeType;
    // tolower is undefined for negative values, hence the unsigned char. "Coin" becomes the sprite
    // name "coin_icon".
    std::transform(icon.begin(), icon.end(), icon.begin(), [](unsigned char c) { return std::tolower(c); });
    if (auto* sprite = MenuUI::Find<UISprite>(root, group + "/Icon")) sprite->SetSpriteName(icon + "_icon");
    MenuUI::SetText(root, group + "/Price", std::to_string(upgradeCount));
    MenuUI::SetText(root, group + "/Text", modelLevel == 0 ? "Buy" : "Up");
}

void MainInterfaceControllor::SetUpgradeCount() {
    const int e = shownEntry();
    if (e == 0) return;
    SetBadge("UpgradeCount", ToolController::GetTipCounnt(e));
}

// A name that is not in the table changes nothing, and neither does a badge whose plate the layout
// lacks.
void MainInterfaceControllor::SetBadge(const char* name, int count) {
    // Each badge is a plate on its button (hidden below 1) holding a "Count" label.
    static constexpr std::pair<std::string_view, const char*> kPlates[] = {
        {"UpgradeCount", "Info/ZaohuanBtn/Badge"},          {"AchievementCount", "Features/AchieveBtn/Badge"},
        {"TaskCount", "Features/MissionBtn/Badge"},         {"ConvertCount", "Features/ConversionBtn/Badge"},
        {"TurnplateCount", "Features/TurnplateBtn/Badge"},  {"ExchangeActivityCount", "Features/ActivityBtn/Badge"},
        {"SmashEggCount", "Features/SmashEggBtn/Badge"},
    };
    const std::string_view badge(name);
    for (const auto& [key, path] : kPlates) {
        if (key != badge) continue;
        Transform* plate = transform()->Find(path);
        if (!plate) return;
        // Only the turnplate badge is shortened to "99+"; the others show the full number.
        const std::string text = BadgeText(count, badge == "TurnplateCount");
        plate->gameObject()->SetActive(!text.empty());
        MenuUI::SetText(plate, "Count", text);
        return;
    }
}

// Entries match by hero type, so 204 replaces 203, and a first purchase of 201 replaces 200.
void MainInterfaceControllor::UpgradeModel(int modelId) {
    for (int& entry : modelAllStateIds)
        if (entry / 100 == modelId / 100) entry = modelId;
    if (showcase) showcase->SetModels(modelAllStateIds);
    // The showcase is turned back only if the new models left it on another hero, so an unchanged
    // hero is not shown afresh.
    if (showcase && showcase->shownIndex() != modelIndex) showcase->ShowIndex(modelIndex);
    SetButtonData();
}

// An index outside the list is ignored and the current hero stays. Unlike Turn, this places the
// page points directly instead of paging them by one.
void MainInterfaceControllor::SetModelIndex(int index) {
    if (index < 0 || index >= modelCount) return;
    modelIndex = index;
    if (pagePoint) pagePoint->Init(modelCount, modelIndex, false);
    SetButtonData();
    ShowOnly(modelIndex, false);
}

void MainInterfaceControllor::Turn(int step) {
    if (modelCount <= 0) return;
    MenuUI::PlaySound(SoundName::ButtonClick);
    // Adding modelCount keeps the left side of % from going negative: with 5 heroes, stepping left
    // from 0 gives (0 - 1 + 5) % 5 = 4. The page points move by a single page, so step has to be
    // -1 or 1.
    modelIndex = (modelIndex + step + modelCount) % modelCount;
    ShowOnly(modelIndex, true);
    if (pagePoint) {
        if (step < 0)
            pagePoint->PrePage();
        else
            pagePoint->NextPage();
    }
    SetButtonData();
    MenuUI::PlayEffect(transform(), "Hero/ChangeEffect");
}

void MainInterfaceControllor::LeftOnClick() { TurnToLeft(); }
void MainInterfaceControllor::RightOnClick() { TurnToRight(); }

// The distance is measured from where the press began. A drag to the right brings the hero on the
// left, as if the row were pulled along, and a move of kSwipeDistance or less turns nothing.
void MainInterfaceControllor::SlideOnUp(Vector2 position) {
    upPos = position;
    const float dx = upPos.x - downPos.x;
    if (dx > kSwipeDistance)
        TurnToLeft();
    else if (dx < -kSwipeDistance)
        TurnToRight();
}

// A hero not owned yet is bought straight from this button, even if the character screen exists.
void MainInterfaceControllor::ZaohuanOnClick() {
    MenuUI::PlaySound(SoundName::ButtonClick);
    if (!shownOwned()) {
        UpgradeModelEvent();
        return;
    }
    // The character screen takes the upgrades; without it the button buys the next level here.
    if (manager && manager->Controller(M::CharacterDetail)) {
        // The character screen is given the hero before it opens, so that it starts on the one
        // shown here.
        if (CharacterDetailControllor* detail = CharacterDetailControllor::Instance) detail->SetModelIndex(modelIndex);
        manager->ShowModule(M::CharacterDetail);
        return;
    }
    UpgradeModelEvent();
}

// Buys the next level of the shown hero, which for an unowned one is level 1. The test against the
// maximum is repeated here because calls also come from ShowSummoningOffer and from the gift
// offer's callback.
void MainInterfaceControllor::UpgradeModelEvent() {
    const int e = shownEntry();
    if (e == 0 || e % 100 >= ModelData::Instance().GetMaxLevel(e)) return;
    PlayerData& profile = PlayerData::Instance();
    const std::string level = std::to_string(profile.GetSelectedLevel());
    if (upgradeType == "Coin" || upgradeType == "Jewel") {
        const bool coin = upgradeType == "Coin";
        const ItemType item = coin ? ItemType::Coin : ItemType::Jewel;
        // With too little money nothing is changed. The offer gets this same method as its
        // callback, so a retry checks the level and the balance again before charging.
        if (profile.GetItemNum(item) < upgradeCount) {
            MenuUI::ShowGiftOffer(coin ? 6 : 8, coin ? "Not enough coins for this hero yet!" : "Not enough jewels for this hero yet!",
                                  [this] { UpgradeModelEvent(); });
            return;
        }
        // The payment has to precede UpdateModelState: its event runs SetButtonData, which
        // overwrites upgradeCount with the price of the following level.
        profile.AddItemNum(item, -upgradeCount);
    }
    // Stored through the profile, whose event refreshes the entry and the buttons.
    profile.UpdateModelState(e + 1);
    MenuUI::PlayEffect(transform(), "Hero/UpgradeEffect");
    RaceHooks::Analytics("Player_WakeUp", {"Role call", ModelData::Instance().GetName(e)});
}

// The summoning module is filled with the shown hero before it opens.
void MainInterfaceControllor::ShowSummoningOffer() {
    if (manager && manager->Controller(M::ZorvanZhaohuan)) {
        if (ZorvanZhaohuanControllor* offer = ZorvanZhaohuanControllor::Instance) offer->InitData(shownEntry());
        manager->ShowModule(M::ZorvanZhaohuan);
        return;
    }
    // No summoning offer yet: the hero's own buy button does the same.
    UpgradeModelEvent();
}

// Starts the endless mode after two checks: the shown hero must be owned, and the player's
// challenge level must have reached UnlockWujinLevel. Failing the first leads to an offer and
// failing the second to the lock tip; the profile's mode and selected hero are left alone in both
// cases.
void MainInterfaceControllor::ClassicGameOnClick() {
    MenuUI::PlaySound(SoundName::ButtonClick);
    MenuUI::PlayEffect(transform(), "Buttons/ClassicGameButton/Effect");
    if (!shownOwned()) {
        ShowSummoningOffer();
        return;
    }
    PlayerData& profile = PlayerData::Instance();
    if (profile.GetCurrentChallengeLevel() < GlobalConst::UnlockWujinLevel()) {
        if (LockTipControllor* tip = LockTipControllor::Instance) {
            tip->InitData(LockTipType::LockTip);
            if (manager) manager->ShowModule(M::LockTip);
        }
        return;
    }
    profile.SetGameMode("WuJin");
    profile.SetSelectedModel(shownEntry());
    profile.SetSelectModelIsTestDrive(false);
    // The mode and the hero are saved before the scene change begins, so the choice is already
    // stored when the race loads.
    profile.SaveData();
    GlobalConst::SceneName = SceneType::GameScene;
    if (LoadingPage* page = LoadingPage::Instance) page->LoadScene();
}

// Opens the map instead of starting a race, so neither the game mode nor the selected hero is
// written to the profile here. The map and the level information get their values before the map
// is shown.
void MainInterfaceControllor::LevelGameOnClick() {
    MenuUI::PlaySound(SoundName::ButtonClick);
    MenuUI::PlayEffect(transform(), "Buttons/LevelGameButton/Effect");
    if (!shownOwned()) {
        ShowSummoningOffer();
        return;
    }
    if (LevelSelectControllor* map = LevelSelectControllor::Instance) map->bMainInterfaceEnter = true;
    // The level information shows the hero the menu showed.
    if (LevelInfoControllor* info = LevelInfoControllor::Instance) info->modelIndex = modelIndex;
    if (manager) manager->ShowModule(M::LevelSelect);
}

void MainInterfaceControllor::OpenFeature(UISceneModuleType type) {
    MenuUI::PlaySound(SoundName::ButtonClick);
    // A tap on a feature whose module does not exist plays the click and does nothing else.
    if (manager && manager->Controller(type)) manager->ShowModule(type);
}

// Shows the features that have a module and restacks them, then updates the lock on the endless
// mode's button. It can be repeated freely since positions are worked out from the top each time.
void MainInterfaceControllor::SetBtnOnlineControl() {
    // The visible feature buttons stack down the left edge from the top, no gaps.
    float y = kFeatureTop;
    for (const Feature& f : kFeatures) {
        Transform* button = transform()->Find(f.button);
        if (!button) continue;
        const bool shown = manager && manager->Controller(f.module) && f.module != M::MonthCardGift;
        button->gameObject()->SetActive(shown);
        if (!shown) continue;
        button->SetLocalPosition({0, y, 0});
        // Only a visible button uses up a place: if the second feature is hidden, the first sits
        // at 200 and the third at 100.
        y -= kFeatureSpacing;
    }
    // Stays false while modules are still being created, which makes Update lay the column out
    // again later.
    featuresForAllModules_ = manager && manager->created();
    MenuUI::SetActive(transform(), "Buttons/ClassicGameButton/Lock",
                      PlayerData::Instance().GetCurrentChallengeLevel() < GlobalConst::UnlockWujinLevel());
}

void MainInterfaceControllor::LateUpdate() {
    // On narrow screens the hero block shrinks to the room between the feature
    // column and the information column (both pinned to the edges).
    auto* rt = GetComponent<RectTransform>();
    Transform* hero = transform()->Find("Hero");
    if (!rt || !hero) return;
    const float width = rt->size().x;
    const float room = width - kSideColumns;
    // A width of 1000 leaves 466, so the scale is 466 / 640, about 0.73. From 1174 up it is 1, and
    // from 854 down it stays at 0.5.
    const float scale = std::clamp(room / kHeroSpan, 0.5f, 1.0f);
    // This runs every frame, so the hero's transform is written only when the scale has really
    // moved.
    if (std::fabs(scale - heroScale_) < 0.001f) return;
    heroScale_ = scale;
    hero->SetLocalScale({scale, scale, 1});
    // Both edges are measured from the screen's centre. At a width of 1000 they are -372 and 94,
    // so the shrunken block is centred at -139; at full scale it keeps its usual place.
    const float left = -width / 2 + kFeatureColumnRight, right = width / 2 - kInfoColumnLeft;
    hero->SetLocalPosition({scale < 1 ? (left + right) / 2 : kHeroX, hero->localPosition().y, 0});
}

void MainInterfaceControllor::Update() {
    // The scene's modules arrive one per frame after this one: the feature
    // column is laid out again once they all exist.
    if (!featuresForAllModules_ && manager && manager->created()) SetBtnOnlineControl();
}

// The main menu does not close on the back key: it asks about quitting, if that module exists.
void MainInterfaceControllor::Back() {
    MenuUI::PlaySound(SoundName::ButtonClick);
    if (manager && manager->Controller(M::ExitGame)) manager->ShowModule(M::ExitGame);
}

// Goes away at once without a slide, and is parked above the screen until Show moves it back.
void MainInterfaceControllor::Hide() {
    gameObject()->SetActive(false);
    transform()->SetLocalPosition(GlobalConst::TopHidePos);
    if (manager) manager->HideModule(moduleType);
    if (PropertyDisplayControllor* bar = PropertyDisplayControllor::Instance) bar->ChangeLayer();
}
