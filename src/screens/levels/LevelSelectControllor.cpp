/*
 * Builds the level map from the position resource and the player's progress, scrolls it to a
 * level, and moves the cursor along the road with the arrow keys. Init finds the layout's nodes,
 * installs the hook that centres a focused button and then builds the buttons; Show scrolls to the
 * current level and schedules DelayedEnter, which may open the level information. The hook and
 * LateUpdate share focusedLevel_, the level under the cursor. items_ holds the buttons in level
 * order, and the buttons' object names also carry the level number, which the scrolling relies on.
 */
#include "screens/levels/LevelSelectControllor.h"

#include <algorithm>

#include "audio/AudioManger.h"
#include "data/DataError.h"
#include "data/GameLevelData.h"
#include "data/LevelData.h"
#include "foundation/GlobalConst.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/pools/SpawnPool.h"
#include "platform/resources/Prefabs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollArea.h"
#include "platform/ui/UISprite.h"
#include "profile/PlayerData.h"
#include "race/scenes/RaceHooks.h"
#include "screens/levels/LevelInfoControllor.h"
#include "screens/levels/LevelItemJsonData.h"
#include "screens/levels/LevelMapLook.h"
#include "screens/levels/LevelSelectItem.h"
#include "screens/menu/PropertyDisplayControllor.h"
#include "ui/modules/BGManager.h"
#include "ui/modules/ModuleManager.h"
#include "ui/modules/PublicSceneObject.h"
#include "ui/modules/UIModuleSeams.h"
#include "ui/widgets/UIEffects.h"

namespace {
using M = UISceneModuleType;

void Sound(SoundName s) {
    if (AudioManger* audio = AudioManger::Instance()) audio->PlaySound(s);
}

// The pool the buttons come from; made here when the scene has none yet.
SpawnPool* ItemsPool(Transform* owner) {
    // The pool is created under the owner's parent, beside the map rather than inside it. The
    // result may be null, or a pool without the template when the prefab does not exist; BuildMap
    // copes with both.
    SpawnPool* pool = PoolManager::Get("UIItemsPool");
    if (!pool) pool = PoolManager::Create("UIItemsPool", owner->parent());
    if (pool && !pool->HasTemplate("LevelItem") && Prefabs::Exists("UI/Layouts/LevelSelectItem"))
        pool->AddTemplate("LevelItem", "UI/Layouts/LevelSelectItem");
    return pool;
}
}  // namespace

// The order matters: BuildMap works on the scroll area and containers looked up here, so it has to
// run after the lookups.
void LevelSelectControllor::Init() {
    Instance = this;
    Transform* root = transform();
    if (Transform* t = root->Find("ScrollArea")) scrollArea = t->gameObject()->GetComponent<UIScrollArea>();
    ItemContainer = root->Find("ScrollArea/Content");
    LevelItemContainer = root->Find("ScrollArea/Content/LevelItems");
    if (Transform* t = root->Find("DianJiPS")) DianJiPS = t->gameObject();
    // A path that is not in the layout, or a node without a UIButton, is passed over, so a layout
    // may leave out some of the gift buttons.
    auto hook = [root](const char* path, std::function<void()> onClick) {
        if (Transform* t = root->Find(path))
            if (auto* b = t->gameObject()->GetComponent<UIButton>()) b->AddEventListener(std::move(onClick));
    };
    hook("BackButton", [this] { BackOnClick(); });
    hook("Gifts/NewPlayerGift", [this] { NewPlayerGiftOnClick(); });
    hook("Gifts/ThreeStarGift", [this] { RewardGift3StarBtnOnClick(); });
    hook("Gifts/FourStarGift", [this] { RewardGift4StarBtnOnClick(); });
    hook("Gifts/PassGift", [this] { RewardGift5StarBtnOnClick(); });
    // The cursor moving onto a level button scrolls the map to it.
    UIModuleSeams::levelMapCentreOn = [](UIButton* button) {
        // Laying out the grid and setting the focus below may call this hook again; the flag makes
        // such a nested call return at once instead of recursing. The hook reads Instance and
        // captures nothing, so it holds no pointer to a map that is gone.
        static bool refocusing = false;
        LevelSelectControllor* map = Instance;
        if (refocusing || !map || !button || !map->gameObject()->activeInHierarchy()) return false;
        // Cleared before the search, so that focus on a button outside the level buttons leaves 0,
        // which LateUpdate takes as being off the road.
        map->focusedLevel_ = 0;
        // The focused button may sit below the node that carries the LevelSelectItem, so the
        // search climbs through its parents.
        for (Transform* t = button->transform(); t; t = t->parent())
            if (auto* item = t->gameObject()->GetComponent<LevelSelectItem>()) {
                map->focusedLevel_ = item->levelId;
                map->SetCenterPosition(item->transform());
                // The buttons moved: the cursor's grid is laid out again around the
                // focused button, which keeps the cursor (laying out clears it).
                if (PublicSceneObject* shared = PublicSceneObject::Existing()) {
                    refocusing = true;
                    shared->PlaceBtnToGrid(true);
                    shared->focusPoint.SetCurrentFocusItem(button);
                    refocusing = false;
                }
                return true;
            }
        return false;
    };
    BuildMap();
    UIBoxBase::Init();
}

void LevelSelectControllor::OnDestroy() {
    // Only the map that is still the current Instance clears the hook; if a newer map has taken
    // over, its hook stays in place.
    if (Instance == this) {
        Instance = nullptr;
        UIModuleSeams::levelMapCentreOn = nullptr;
    }
}

// Recreates all buttons from the profile and the position resource. Buttons are split by index
// against CurChallengeLevel: with 3, levels 1 and 2 are passed, level 3 is current and level 4
// onwards is locked. Old buttons go back to the pool first, so calling it again does not leave
// doubles.
void LevelSelectControllor::BuildMap() {
    bMainInterfaceEnter = true;
    PlayerData& profile = PlayerData::Instance();
    const int maxLevel = GlobalConst::MaxLevel();
    // In this pay version every level opens once the first four are passed.
    if (PlayerData::Hooks::PayVersionType && PlayerData::Hooks::PayVersionType() == PlayerData::kGuangDianPayVersion) {
        const int c = profile.GetCurrentChallengeLevel();
        // With c at 5, levels 5 to the last get a star state of 0 and the last becomes the current
        // one. The test against maxLevel keeps this from running again afterwards, which would
        // wipe stars earned since.
        if (c >= 5 && c < maxLevel) {
            for (int level = c; level <= maxLevel; ++level) profile.SetLevelStarState(level, 0);
            profile.SetCurrentChallengeLevel(maxLevel);
        }
    }
    CurChallengeLevel = profile.GetCurrentChallengeLevel();
    const std::vector<int> stars = profile.GetLevelStarState().value_or(std::vector<int>{});

    std::vector<Vector3> places;
    // A bad or missing resource is logged and leaves places empty: the map then has no buttons and
    // no dots, and the total reads "0/0".
    try {
        places = LevelItemJsonData::Load();
    } catch (const DataError& e) {
        Log::Error("UI", std::string("level map: ") + e.what());
    }
    if (scrollArea) {
        scrollArea->horizontal = true;
        scrollArea->visibleLength = kVisibleLength;
        scrollArea->contentLength = kContentLength;
    }
    SpawnPool* pool = LevelItemContainer ? ItemsPool(transform()) : nullptr;
    for (LevelSelectItem* old : items_)
        if (pool && old) pool->Despawn(old->transform());
    items_.clear();
    // Without a pool or container the map stays empty; items_ is already cleared, so Item returns
    // null for every level.
    if (!pool) return;

    const int n = static_cast<int>(places.size());
    // The current level cannot go beyond the last one, so the last level counts as passed only
    // when the star list has an entry for it too. Without this it would keep the look of the
    // current level.
    const bool lastPassed = CurChallengeLevel == maxLevel && static_cast<int>(stars.size()) >= maxLevel;
    for (int i = 0; i < n; ++i) {
        const int level = i + 1;
        Transform* t = pool->Spawn("LevelItem", LevelItemContainer);
        // Breaking off rather than skipping keeps items_[level - 1] the button of that level,
        // which Item depends on.
        if (!t) break;
        // SetCenterPosition finds the button by this exact name, so the two must change together.
        t->gameObject()->SetName("LevelItem" + std::to_string(level));
        t->gameObject()->SetActive(true);
        t->SetLocalPosition(places[static_cast<size_t>(i)]);
        t->SetLocalScale({1, 1, 1});
        auto* item = t->gameObject()->GetComponent<LevelSelectItem>();
        // The prefab may come without the component; it is then added to the spawned object.
        if (!item) item = t->gameObject()->AddComponent<LevelSelectItem>();
        items_.push_back(item);
        item->SetLevelText(level);
        item->HideLevelPS();
        LevelMapLook::SetIcons(*item, level);

        const bool passed = i < CurChallengeLevel - 1 || (lastPassed && level == maxLevel);
        if (passed) {
            if (i >= static_cast<int>(stars.size())) {
                Log::Error("UI", "star State");
                continue;
            }
            // From 3 stars up the button takes the three-star plate and its icon is hidden; with
            // fewer it keeps the icon on the passed plate.
            const int k = stars[static_cast<size_t>(i)];
            if (item->IconImage) item->IconImage->SetSpriteName(k >= 3 ? kThreeStarPlate : kPassedPlate);
            if (item->IconHeadImage) item->IconHeadImage->gameObject()->SetActive(k < 3);
            if (item->IconHeadGrayImage) item->IconHeadGrayImage->gameObject()->SetActive(false);
            item->SetLockFlag(false);
            item->SetButtonEnable(true);
            item->ShowStar(true);
            item->SetStarCount(k);
        } else if (i == CurChallengeLevel - 1) {
            if (item->IconHeadGrayImage) item->IconHeadGrayImage->gameObject()->SetActive(false);
            if (item->IconHeadImage) item->IconHeadImage->gameObject()->SetActive(true);
            if (item->IconImage) item->IconImage->SetSpriteName(kCurrentPlate);
            item->SetLockFlag(false);
            item->SetButtonEnable(true);
            item->ShowStar(false);
            item->ShowLevelPS();
        } else {
            if (item->IconHeadImage) item->IconHeadImage->gameObject()->SetActive(false);
            if (item->IconHeadGrayImage) item->IconHeadGrayImage->gameObject()->SetActive(true);
            if (item->IconImage) item->IconImage->SetSpriteName(kLockedPlate);
            item->SetLockFlag(true);
            item->SetButtonEnable(false);
            item->ShowStar(false);
        }
    }
    LevelMapLook::DrawPath(*this, places, CurChallengeLevel);
    int earned = 0;
    // Each level adds between 0 and 3, whatever the profile holds: stars of 3, 2 and 5 on a map of
    // 10 levels give "8/30". Entries beyond the number of buttons are not counted.
    for (int i = 0; i < std::min(n, static_cast<int>(stars.size())); ++i) earned += std::clamp(stars[static_cast<size_t>(i)], 0, 3);
    if (Transform* t = transform()->Find("StarTotal/Text"))
        if (auto* label = t->gameObject()->GetComponent<UILabel>())
            label->SetText(std::to_string(earned) + "/" + std::to_string(3 * n));
}

// Levels count from 1 and the vector from 0. Any level outside the built range gives null, which
// LateUpdate uses to notice both ends of the road.
LevelSelectItem* LevelSelectControllor::Item(int level) const {
    return level >= 1 && level <= ItemCount() ? items_[static_cast<size_t>(level - 1)] : nullptr;
}

// The largest shift is 7900 - 800 = 7100: x = 3000 gives 3000, x = 7500 gives 7100 and x = -40
// gives 0.
float LevelSelectControllor::ShiftFor(float x) {
    if (x < 0) return 0;
    return std::min(x, kContentLength - kVisibleLength);
}

// A null button, or one without a LevelSelectItem, means the current level. The target is looked
// up by name, and nothing scrolls when no such button exists.
void LevelSelectControllor::SetCenterPosition(Transform* button) {
    int level = CurChallengeLevel;
    if (button) {
        if (auto* item = button->gameObject()->GetComponent<LevelSelectItem>()) level = item->levelId;
    }
    Transform* found = LevelItemContainer ? LevelItemContainer->Find("LevelItem" + std::to_string(level)) : nullptr;
    if (!found) return;
    // The layout offsets the buttons' layer so that this puts the button near the
    // screen's left, with the levels ahead of it in view.
    const float shift = ShiftFor(found->localPosition().x);
    // Without a scroll area the content node is moved by hand; scrolling forward means moving it
    // left, hence the minus sign.
    if (scrollArea)
        scrollArea->SetOffset(shift);
    else if (ItemContainer)
        ItemContainer->SetLocalPosition({-shift, 0, 0});
}

void LevelSelectControllor::PlayDianJiPS(Vector3 worldPosition) {
    if (!DianJiPS) return;
    Transform* burst = DianJiPS->transform();
    burst->SetPosition(worldPosition);
    DianJiPS->SetActive(true);
    // A quick flash that swells and is gone.
    Tweens::KillTarget(burst);
    burst->SetLocalScale({0.4f, 0.4f, 1});
    // The callback captures the burst object itself, so it does not need the map's this pointer
    // when the tween ends.
    GameObject* go = DianJiPS;
    Tweens::Scale(burst, Vector3{1.5f, 1.5f, 1}, 0.35f)->SetEase(Ease::OutQuad)->OnComplete([go] { go->SetActive(false); });
}

void LevelSelectControllor::LateUpdate() {
    // Left and right walk the road from level to level; the cursor's own grid
    // search would cut across the bends to whatever lies in the same row.
    const int from = lastFocusedLevel_;
    lastFocusedLevel_ = focusedLevel_;
    if (!manager || manager->curBoxType != UISceneModuleType::LevelSelect) return;
    const bool left = Input::GetKeyDown(KeyCode::LeftArrow), right = Input::GetKeyDown(KeyCode::RightArrow);
    PublicSceneObject* shared = PublicSceneObject::Existing();
    // Neither arrow or both at once means no step.
    if (left == right || !shared) return;
    LevelSelectItem* target = nullptr;
    if (from > 0) {
        target = Item(from + (left ? -1 : 1));
        // At either end of the road, or in front of a locked level, the focus goes back to the
        // level it came from, undoing any jump the grid search made.
        if (!target || target->lockFlag) target = Item(from);
    } else {
        // The first arrow off the road (nothing under the cursor, or the back
        // button or a button of the property bar) lands on the level to play:
        // sideways the grid would only walk the bar's buttons.
        target = Item(CurChallengeLevel);
    }
    if (!target || !target->button()) return;
    shared->focusPoint.SetCurrentFocusItem(target->button());
    // Setting the focus can change focusedLevel_ through the levelMapCentreOn hook, so it is read
    // again; otherwise the next frame's step would start from the wrong level.
    lastFocusedLevel_ = focusedLevel_;
}

// Puts the map in place of the main interface, which is switched off together with the background;
// Hide brings both back. The model index is the selected model's hundreds less one, so 305 gives
// 2, and anything below 200 gives 0.
void LevelSelectControllor::Show() {
    if (PropertyDisplayControllor* bar = PropertyDisplayControllor::Instance) bar->ChangeLayer();
    UIBoxBase::Show();
    transform()->SetLocalPosition(GlobalConst::ShowPos);
    if (manager)
        if (Transform* menu = manager->Module(M::MainInterface)) menu->gameObject()->SetActive(false);
    if (BGManager* bg = BGManager::Instance) bg->Hide();
    // The information shows the hero the player picked (the menu's shown one, or
    // after a race the one raced with), whoever opened the map.
    if (LevelInfoControllor* info = LevelInfoControllor::Instance)
        info->modelIndex = std::max(PlayerData::Instance().GetSelectedModel() / 100 - 1, 0);
    SetCenterPosition(nullptr);
    // Cancelling first leaves a single pending call when the map is shown twice in quick
    // succession.
    CancelInvoke("DelayedEnter");
    Invoke("DelayedEnter", 0.1f, [this] { DelayedEnter(); });
}

// Runs shortly after Show. When ShowModuleType is LevelInfo, or the current level is 4 or higher,
// the entry is only counted in enterLevelSelectTimes. Otherwise, on levels 1 to 3, the information
// pop-up is filled for the current level and opened.
void LevelSelectControllor::DelayedEnter() {
    if ((static_cast<M>(GlobalConst::ShowModuleType) == M::LevelInfo || CurChallengeLevel >= 4) && bMainInterfaceEnter) {
        ++enterLevelSelectTimes;
        return;
    }
    // The first levels lead the player straight into the next race's information.
    if (LevelInfoControllor* info = LevelInfoControllor::Instance) {
        // The pop-up gets its level before it is shown, so it does not open on an earlier level's
        // data.
        info->InitData(PlayerData::Instance().GetCurrentChallengeLevel());
        if (manager) manager->ShowModule(M::LevelInfo);
    }
}

void LevelSelectControllor::Hide() {
    // Without this, closing the map within the 0.1 second delay would still let the information
    // pop-up open over the menu.
    CancelInvoke("DelayedEnter");
    gameObject()->SetActive(false);
    transform()->SetLocalPosition(GlobalConst::TopHidePos);
    if (manager)
        if (Transform* menu = manager->Module(M::MainInterface)) menu->gameObject()->SetActive(true);
    if (BGManager* bg = BGManager::Instance) bg->Show();
    if (manager) manager->HideModule(moduleType);
    if (PropertyDisplayControllor* bar = PropertyDisplayControllor::Instance) bar->ChangeLayer();
}

void LevelSelectControllor::Back() {
    Sound(SoundName::ButtonClick);
    Hide();
}

void LevelSelectControllor::BackOnClick() { Back(); }

// Shared by the four gift buttons: opens the given module and reports the event. The list
// alternates names and values; the State value marks a pop-up opened by hand. The event is sent
// even when there is no manager to show the module.
void LevelSelectControllor::GiftButton(UISceneModuleType module, const char* event) {
    Sound(SoundName::ButtonClick);
    if (manager) manager->ShowModule(module);
    RaceHooks::Analytics(event, {"State", "手动弹出", "Level", std::to_string(PlayerData::Instance().GetSelectedLevel())});
}

void LevelSelectControllor::NewPlayerGiftOnClick() { GiftButton(M::NewPlayerGift, "Gift_NewPlayerGet"); }
void LevelSelectControllor::RewardGift3StarBtnOnClick() { GiftButton(M::ThreeStar, "Gift_3Start"); }
void LevelSelectControllor::RewardGift4StarBtnOnClick() { GiftButton(M::FourStar, "Gift_4Star"); }
void LevelSelectControllor::RewardGift5StarBtnOnClick() { GiftButton(M::PassGift, "Gift_5Start"); }
