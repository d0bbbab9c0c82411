/*
 * Shows one level with its missions and drops beside a browsable row of heroes, and starts the
 * race from there. InitData fills the level half, while BuildShowcase prepares one id per hero
 * type in modelAllStateIds, the list that the buttons, the showcase and the start all read through
 * modelIndex. Browsing moves that index, and buying or upgrading a hero returns through the
 * profile's model event to UpgradeModel. StartOnClick takes the strength, writes the choice to the
 * profile and loads the race once the icon has flown. Show and Hide slide the two halves in and
 * out.
 */
#include "screens/levels/LevelInfoControllor.h"

#include <algorithm>
#include <cctype>

#include "audio/AudioManger.h"
#include "data/GameLevelData.h"
#include "data/LevelData.h"
#include "data/MissionData.h"
#include "data/MissionType.h"
#include "data/ModelData.h"
#include "data/RewardData.h"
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
#include "race/presentation/AnimatorManager.h"
#include "race/scenes/EventLayerController.h"
#include "race/scenes/LoadingPage.h"
#include "race/scenes/RaceHooks.h"
#include "screens/levels/ScreenSlide.h"
#include "screens/levels/TaskItem.h"
#include "screens/menu/MenuUI.h"
#include "screens/menu/PropertyDisplayControllor.h"
#include "screens/menu/ToolController.h"
#include "ui/modules/ModuleManager.h"
#include "ui/modules/PublicSceneObject.h"
#include "ui/showcase/HeroShowcase.h"
#include "ui/widgets/PagePoint.h"

namespace {
using M = UISceneModuleType;

void Sound(SoundName s) {
    if (AudioManger* audio = AudioManger::Instance()) audio->PlaySound(s);
}

std::string Replace(std::string text, std::string_view what, const std::string& with) {
    // The search continues behind the inserted text, so a replacement that contains the searched
    // text cannot loop forever. "Collect N" with "20" becomes "Collect 20".
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}
}  // namespace

void LevelInfoControllor::Init() {
    Instance = this;
    Transform* root = transform();
    TaskContainer = root->Find("Left/TaskContainer");
    DropContainer = root->Find("Left/DropContainer");
    IconImageTran = root->Find("FlyIcon");
    LevelText = MenuUI::Find<UILabel>(root, "Left/Title/LevelText");
    StartButton = MenuUI::Find<UIButton>(root, "Right/StartButton");
    ZaohuanButton = MenuUI::Find<UIButton>(root, "Right/ZaohuanButton");
    LeftContent = root->Find("Left");
    RightContent = root->Find("Right");
    LeftButton = MenuUI::Find<UIButton>(root, "Right/LeftBtn");
    RightButton = MenuUI::Find<UIButton>(root, "Right/RightBtn");
    ModelContainer = root->Find("Right/Stage");
    pagePoint = MenuUI::Find<PagePoint>(root, "Right/PagePoint");
    CoinGroup = root->Find("Right/ZaohuanButton/CoinType");
    JewelGroup = root->Find("Right/ZaohuanButton/JewelType");
    ZaohuanCountText = MenuUI::Find<UILabel>(root, "Right/ZaohuanButton/Badge/Count");
    if (Transform* t = root->Find("EventMask")) EventMask = t->gameObject();
    if (Transform* t = root->Find("Right/StartButton/OnClickParticle")) OnClickParticle = t->gameObject();
    // The icon's place and size in the layout are kept as the end of the flight that StartOnClick
    // plays. It stays hidden until then.
    if (IconImageTran) {
        downPos = {};
        iconPlacedPos_ = IconImageTran->localPosition();
        iconPlacedScale_ = IconImageTran->localScale();
        IconImageTran->gameObject()->SetActive(false);
    }
    if (EventMask) EventMask->SetActive(false);

    MenuUI::OnClick(root, "Left/CloseButton", [this] { BackOnClick(); });
    if (StartButton) StartButton->AddEventListener([this] { StartOnClick(); });
    if (ZaohuanButton) ZaohuanButton->AddEventListener([this] { ZaohuanOnClick(); });
    if (LeftButton) LeftButton->AddEventListener([this] { LeftOnClick(); });
    if (RightButton) RightButton->AddEventListener([this] { RightOnClick(); });
    // The press stores where the swipe began and the release measures from there, so both
    // listeners belong on the same area.
    if (auto* area = MenuUI::Find<UIButton>(root, "Right/SlideArea")) {
        area->AddPressListener([this](Vector2 p) { SlideOnDown(p); });
        area->AddReleaseListener([this](Vector2 p) { SlideOnUp(p); });
    }

    root->SetLocalPosition(GlobalConst::ShowPos);
    // The root stands at its show position while both halves wait outside the screen, which leaves
    // Show only the halves to move.
    if (LeftContent) LeftContent->SetLocalPosition(GlobalConst::LeftHidePos);
    if (RightContent) RightContent->SetLocalPosition(GlobalConst::RightHidePos);
    BuildShowcase();
    // The returned handle is kept so that OnDestroy can remove the listener, which captures this
    // object.
    modelChangeListener_ = PlayerData::Instance().UpdateModelChangeEvent.Add([this](int id) { UpgradeModel(id); });
    // After a race the loading page hands over the character and the level to show.
    LoadingPage::setLevelInfoModelIndex = [](int index) {
        // Looks up Instance when called, so a call after the screen is gone does nothing. The
        // index is stored unchecked here, and Show clamps it before use.
        if (LevelInfoControllor* info = Instance) info->modelIndex = index;
    };
    LoadingPage::initLevelInfo = [](int level) {
        if (LevelInfoControllor* info = Instance) info->InitData(level);
    };
    UIBoxBase::Init();
}

void LevelInfoControllor::OnDestroy() {
    if (Instance != this) return;
    Instance = nullptr;
    PlayerData::Instance().UpdateModelChangeEvent.Remove(modelChangeListener_);
    // These hooks are shared statics, so only the current instance clears them.
    LoadingPage::setLevelInfoModelIndex = nullptr;
    LoadingPage::initLevelInfo = nullptr;
}

void LevelInfoControllor::BuildShowcase() {
    const ModelData& models = ModelData::Instance();
    PlayerData& profile = PlayerData::Instance();
    // A profile without a stored model list counts as owning no heroes.
    playerModelStateIds = profile.GetModelState().value_or(std::vector<int>{});
    modelCount = models.GetUseModelDataCount();
    modelAllStateIds.assign(static_cast<size_t>(std::max(modelCount, 0)), 0);
    for (int t = 1; t <= modelCount; ++t) {
        // Each type gets its owned id, or its type times 100 as a mark for not owned. Owned ids
        // 103 and 201 with three types give 103, 201 and 300. The rest of the class reads a
        // remainder of 0 as not owned.
        auto owned = std::find_if(playerModelStateIds.begin(), playerModelStateIds.end(),
                                  [t](int id) { return id / 100 == t; });
        modelAllStateIds[static_cast<size_t>(t - 1)] = owned != playerModelStateIds.end() ? *owned : 100 * t;
    }
    // The guided race lends the fifth hero at its top level.
    if (GlobalConst::LeftRoleGuideEnabled() && modelCount > 4) modelAllStateIds[4] = kLentModel;
    // The showcase is created only once. Its size comes from the stage sprite, or is 430 by 360
    // when the stage has none.
    if (ModelContainer && !showcase) {
        Vector2 size{430, 360};
        if (auto* sprite = ModelContainer->gameObject()->GetComponent<UISprite>()) size = {sprite->width, sprite->height};
        showcase = HeroShowcase::Create(ModelContainer, size, "Showcase");
        // Over the panel's art, under the arrows.
        if (UIRawImage* image = showcase->image())
            if (auto* stage = ModelContainer->gameObject()->GetComponent<UISprite>()) image->sortingOrder = stage->sortingOrder;
    }
    if (showcase) showcase->SetModels(modelAllStateIds);
    modelIndex = 0;
    if (pagePoint) pagePoint->Init(modelCount, 0, true);
}

// Rows are numbered from 1. A row object that lacks the TaskItem component gets one here, while a
// missing container or row gives null, which callers must check.
TaskItem* LevelInfoControllor::Task(int k) const {
    if (!TaskContainer) return nullptr;
    Transform* t = TaskContainer->Find("TaskItem" + std::to_string(k));
    if (!t) return nullptr;
    auto* item = t->gameObject()->GetComponent<TaskItem>();
    return item ? item : t->gameObject()->AddComponent<TaskItem>();
}

// Gives an empty string when the container or the slot's icon does not exist.
std::string LevelInfoControllor::DropIconName(int k) const {
    if (!DropContainer) return {};
    auto* sprite = MenuUI::Find<UISprite>(DropContainer, "DropItem" + std::to_string(k) + "/IconImage");
    return sprite ? sprite->spriteName() : std::string();
}

void LevelInfoControllor::InitData(int level) {
    levelId = level;
    if (LevelText) LevelText->SetText("Race " + std::to_string(level));
    const LevelData& levels = LevelData::Instance();
    const MissionData& missions = MissionData::Instance();
    // A missing list becomes an empty one, so an unknown level leads to the error entries below
    // and its rows keep their earlier text.
    const std::vector<int> ids = levels.GetMissionIdList(level).value_or(std::vector<int>{});
    const std::vector<int> nums = levels.GetMissionNumList(level).value_or(std::vector<int>{});
    const std::vector<int> drops = levels.GetDropItemRewardIdList(level).value_or(std::vector<int>{});
    PlayerData& profile = PlayerData::Instance();
    for (int k = 1; k <= 3; ++k) {
        const size_t i = static_cast<size_t>(k - 1);
        if (i < ids.size()) {
            const int missionId = ids[i];
            // The two mission lists are matched by position, and a number missing from the shorter
            // list becomes 0.
            int number = i < nums.size() ? nums[i] : 0;
            // A time-limit mission shows the level's own time, which replaces the number from the
            // mission list.
            if (missions.GetMissionType(missionId) == MissionType::LimitTime)
                number = GameLevelData::Instance().GetUseTime(level);
            if (TaskItem* row = Task(k)) {
                row->SetContentText(Replace(missions.GetDesc(missionId), "N", std::to_string(number)));
                row->SetGetImage(profile.GetLevelMissionState(level, missionId));
            }
        } else {
            Log::Error("UI", "level " + std::to_string(level) + " has no mission " + std::to_string(k));
        }
        // Drops are filled independently of missions, so a slot without a mission can still get
        // its icon. A slot without a drop keeps the icon it had.
        if (i < drops.size() && DropContainer)
            if (auto* icon = MenuUI::Find<UISprite>(DropContainer, "DropItem" + std::to_string(k) + "/IconImage"))
                icon->SetSpriteName(RewardData::Instance().GetIconName(drops[i]));
    }
}

void LevelInfoControllor::SetModelIndex(int index) {
    // An index out of range leaves the current hero selected.
    if (index < 0 || index >= modelCount) return;
    modelIndex = index;
    if (pagePoint) pagePoint->Init(modelCount, modelIndex, false);
    SetButtonData();
    ShowModel(modelIndex, false);
}

void LevelInfoControllor::Show() {
    if (PropertyDisplayControllor* bar = PropertyDisplayControllor::Instance) bar->ChangeLayer();
    UIBoxBase::Show();
    transform()->SetLocalPosition(GlobalConst::ShowPos);
    // Allows StartOnClick to run again, since it sets this flag and does not clear it itself.
    starting_ = false;
    if (EventMask) EventMask->SetActive(false);
    if (IconImageTran) IconImageTran->gameObject()->SetActive(false);
    const int c = PlayerData::Instance().GetCurrentChallengeLevel();
    // The left slide that Hide starts ends by deactivating this object. It has to be stopped here,
    // or it could close the screen that is just opening.
    ScreenSlide::Stop(LeftContent);
    ScreenSlide::Stop(RightContent);
    // The first levels and small devices open at once; the guided levels check no gifts.
    const bool atOnce = !QualitySetting::IsHighQuality() || c == 1 || c == 2 || c == 4;
    if (atOnce) {
        if (LeftContent) LeftContent->SetLocalPosition(LeftShowPos);
        if (RightContent) RightContent->SetLocalPosition(RightShowPos);
        // Challenge levels 2 and 4 skip the gift check altogether. Level 1 and low-quality devices
        // on other levels check straight away, as there is no slide to wait for.
        if (c != 2 && c != 4) DelayCheckGiftBag();
    } else {
        ScreenSlide::To(LeftContent, LeftShowPos);
        // The cursor's grid was laid out while the halves were still outside the
        // screen; once they are in, it is laid out again with their buttons.
        ScreenSlide::To(RightContent, RightShowPos, [] {
            if (PublicSceneObject* shared = PublicSceneObject::Existing()) shared->PlaceBtnToGrid(false);
        });
        // Removes a check left from an earlier showing, so that only one is pending.
        CancelInvoke("DelayCheckGiftBag");
        Invoke("DelayCheckGiftBag", GlobalConst::PlayTime, [this] { DelayCheckGiftBag(); });
    }
    // Corrects an index handed over by the loading page. The inner max keeps the upper bound at 0
    // when there are no heroes, because std::clamp needs a lower bound no greater than the upper.
    modelIndex = std::clamp(modelIndex, 0, std::max(modelCount - 1, 0));
    if (pagePoint) pagePoint->Init(modelCount, modelIndex, false);
    SetButtonData();
    ShowModel(modelIndex, false);
    // The show animation, and once more a few seconds later.
    CancelInvoke("PlayModelAnim");
    // The delay is picked anew for each showing, between 4 and 7 seconds, and Hide cancels the
    // call if the screen closes first.
    Invoke("PlayModelAnim", Random::Range(4.0f, 7.0f), [this] {
        if (showcase) showcase->PlayShowAnimation();
    });
}

// At most one offer opens for each check. When a screen has no controller, its offer reports false
// and the next one gets its turn.
void LevelInfoControllor::DelayCheckGiftBag() {
    PlayerData& profile = PlayerData::Instance();
    auto offer = [this](M type) {
        if (!manager || !manager->Controller(type)) return false;
        manager->ShowModule(type);
        return true;
    };
    // Only the offers whose screens exist are asked; the carrier and pay-version
    // ones belong to builds this game does not make.
    if (profile.GetMonthCardGiftState() && !profile.GetMonthCardGiftRewardsState() && offer(M::MonthCardGiftReward))
        return;
    if (!profile.GetCommonGiftIsBuy() && offer(M::CommonGift)) return;
}

void LevelInfoControllor::SetButtonData() {
    if (modelIndex < 0 || modelIndex >= modelCount) return;
    // An entry holds type and level together: 103 is type 1 at level 3, and 300 is type 3 at level
    // 0, which is not owned. The level decides which of the two large buttons is visible.
    const int e = modelAllStateIds[static_cast<size_t>(modelIndex)];
    modelLevel = e % 100;
    modelType = e / 100;
    SetUpgradeCount();
    const bool owned = modelLevel > 0;
    if (ZaohuanButton) ZaohuanButton->gameObject()->SetActive(!owned);
    if (StartButton) StartButton->gameObject()->SetActive(owned);
    // The price fields below keep their last values for an owned hero. BuyShownModel checks
    // ownership again before it uses them.
    if (owned) return;
    const ModelData& models = ModelData::Instance();
    upgradeType = 0;
    const std::string type = models.GetZhaohuanCostType(e);
    upgradeCount = models.GetZhaohuanCost(e);
    // Every cost type other than "Coin" is shown with the jewel group.
    const bool coin = type == "Coin";
    costType_ = type;
    if (CoinGroup) CoinGroup->gameObject()->SetActive(coin);
    if (JewelGroup) JewelGroup->gameObject()->SetActive(!coin);
    Transform* group = coin ? CoinGroup : JewelGroup;
    if (!group) return;
    std::string icon = type;
    // The sprite name is the type in lower case plus a suffix, so "Coin" gives "coin_icon". The
    // unsigned char parameter matters because tolower is undefined for negative values.
    std::transform(icon.begin(), icon.end(), icon.begin(), [](unsigned char ch) { return std::tolower(ch); });
    if (auto* sprite = MenuUI::Find<UISprite>(group, "Icon")) sprite->SetSpriteName(icon + "_icon");
    MenuUI::SetText(group, "Price", std::to_string(upgradeCount));
}

void LevelInfoControllor::SetUpgradeCount() {
    if (modelIndex < 0 || modelIndex >= modelCount || !ZaohuanCountText) return;
    const int n = ToolController::GetTipCounnt(modelAllStateIds[static_cast<size_t>(modelIndex)]);
    // The badge is the label's parent, so hiding it takes the number along. With a count below 1
    // the old text stays but cannot be seen.
    if (Transform* badge = ZaohuanCountText->transform()->parent()) badge->gameObject()->SetActive(n >= 1);
    if (n >= 1) ZaohuanCountText->SetText(std::to_string(n));
}

void LevelInfoControllor::ShowModel(int index, bool drop) {
    const ModelData& models = ModelData::Instance();
    AudioManger* audio = AudioManger::Instance();
    // Stops the sounds of all the other heroes, so that the one just left does not talk over the
    // one now shown. Without an audio manager the loop has no effect.
    for (int i = 0; i < modelCount; ++i) {
        if (i == index || !audio) continue;
        const std::string& sound = models.GetZorvanSound(ModelData::GetValidId(modelAllStateIds[static_cast<size_t>(i)]));
        if (!sound.empty()) audio->StopSoundByName(sound);
    }
    if (!showcase) return;
    // A newly browsed hero drops onto the turntable.
    showcase->ShowIndex(index, drop);
    if (AnimatorManager* anim = showcase->Anim(index)) anim->Show2();
}

void LevelInfoControllor::Browse(int step) {
    if (modelCount <= 0) return;
    Sound(SoundName::ButtonClick);
    // Adding modelCount keeps the sum from going negative, so browsing wraps both ways. With five
    // heroes, index 0 and step -1 give 4 % 5 = 4, and index 4 and step 1 give 10 % 5 = 0.
    modelIndex = (modelIndex + step + modelCount) % modelCount;
    const std::string& sound =
        ModelData::Instance().GetZorvanSound(ModelData::GetValidId(modelAllStateIds[static_cast<size_t>(modelIndex)]));
    ShowModel(modelIndex, true);
    // The new hero's sound starts after ShowModel has silenced the others.
    if (AudioManger* audio = AudioManger::Instance(); audio && !sound.empty()) audio->PlaySoundByName(sound);
    if (pagePoint) {
        if (step < 0)
            pagePoint->PrePage();
        else
            pagePoint->NextPage();
    }
    SetButtonData();
}

void LevelInfoControllor::LeftOnClick() { Browse(-1); }
void LevelInfoControllor::RightOnClick() { Browse(1); }

void LevelInfoControllor::SlideOnDown(Vector2 position) { downPos = {position.x, position.y, 0}; }

void LevelInfoControllor::SlideOnUp(Vector2 position) {
    upPos = {position.x, position.y, 0};
    // Only the horizontal distance counts. Moving right by more than kSwipeDistance shows the
    // previous hero and moving left the next one, while a shorter move, such as a tap, does
    // nothing.
    const float dx = upPos.x - downPos.x;
    if (dx > kSwipeDistance)
        Browse(-1);
    else if (dx < -kSwipeDistance)
        Browse(1);
}

void LevelInfoControllor::UpgradeModel(int modelId) {
    // Finds the entry by type, so 301 replaces 300 after a purchase and 302 replaces 301 after an
    // upgrade. An id of a type not in the list changes no entry.
    for (int& entry : modelAllStateIds)
        if (entry / 100 == modelId / 100) entry = modelId;
    if (showcase) {
        showcase->SetModels(modelAllStateIds);
        // The event can arrive while this screen is inactive. The models are updated even then,
        // but the shown hero is only set again when the screen is active.
        if (gameObject()->activeInHierarchy()) showcase->ShowIndex(modelIndex);
    }
    SetButtonData();
}

void LevelInfoControllor::ZaohuanOnClick() {
    Sound(SoundName::ButtonClick);
    BuyShownModel();
}

// Also serves as the gift offer's callback, so a purchase that failed for lack of money is tried
// again from the first check. On success the id rises by one, for example from 300 to 301, which
// is level 1.
void LevelInfoControllor::BuyShownModel() {
    if (modelIndex < 0 || modelIndex >= modelCount) return;
    const int e = modelAllStateIds[static_cast<size_t>(modelIndex)];
    // A hero that already has a level is not sold again, so a repeated call cannot charge twice.
    if (e % 100 != 0) return;
    PlayerData& profile = PlayerData::Instance();
    if (costType_ == "Coin" || costType_ == "Jewel") {
        const bool coin = costType_ == "Coin";
        const ItemType item = coin ? ItemType::Coin : ItemType::Jewel;
        // A balance equal to the price is enough. On a shortage the method returns before anything
        // is taken or unlocked.
        if (profile.GetItemNum(item) < upgradeCount) {
            RaceHooks::Analytics(coin ? "Gift_Coin" : "Gift_Jewel",
                                 {"State", "自动弹出", "Level", std::to_string(profile.GetSelectedLevel())});
            MenuUI::ShowGiftOffer(coin ? 6 : 8, coin ? "Not enough coins for this hero yet!" : "Not enough jewels for this hero yet!",
                                  [this] { BuyShownModel(); });
            return;
        }
        // Adding a negative amount takes the price, and this happens before the hero is unlocked.
        profile.AddItemNum(item, -upgradeCount);
    }
    // The profile's event puts the new id into the entry and refreshes the buttons.
    profile.UpdateModelState(e + 1);
    RaceHooks::Analytics("Player_WakeUp", {"Role call", ModelData::Instance().GetName(e)});
}

void LevelInfoControllor::StartOnClick() {
    Sound(SoundName::ButtonClick);
    // One start per showing: the strength goes once, whatever is pressed meanwhile.
    if (starting_) return;
    PlayerData& profile = PlayerData::Instance();
    // Checked before starting_ is set, so a start refused for lack of strength can be pressed
    // again after the player gets more.
    if (profile.GetItemNum(ItemType::Strength) < 1) {
        ShowStrengthOffer();
        return;
    }
    starting_ = true;
    profile.ReduceItemNum(ItemType::Strength, 1);
    profile.SetSelectedLevel(levelId);
    profile.SetGameMode("Level");
    if (OnClickParticle) {
        // Switching the object off and on starts the effect afresh even if it was still active
        // from an earlier start.
        OnClickParticle->SetActive(false);
        OnClickParticle->SetActive(true);
    }
    // Stuck on an early level: the race is offered with the lent top hero.
    const bool testDrive = profile.GetEachLevelFailCount() >= 3 && levelId >= 3 && levelId <= 10 &&
                           profile.GetLevePlayCount() <= levelId && modelCount > 4;
    // For example, on level 5 with a fail count of 3, a play count of 5 and five heroes, every
    // condition holds. The index then becomes 4, the entry that receives the lent id.
    if (testDrive) {
        modelIndex = modelCount - 1;
        modelAllStateIds[4] = kLentModel;
    }
    // Written for both outcomes, so an ordinary start clears the mark of an earlier test drive.
    profile.SetSelectModelIsTestDrive(testDrive);
    profile.SetSelectedModel(modelAllStateIds[static_cast<size_t>(std::clamp(modelIndex, 0, modelCount - 1))]);

    // The race loads only when the icon lands, so the mask goes up and the back key goes off
    // before the flight begins.
    if (EventMask) EventMask->SetActive(true);
    if (PublicSceneObject* shared = PublicSceneObject::Existing()) shared->SetIsReceiveAndroidBackKeyEvent(false);
    if (EventLayerController* layers = EventLayerController::Instance) layers->SetEventLayer(M::MainInterface);
    // The target scene is set before the loading page is told to load. The lambda captures
    // nothing, so it does not depend on this screen when the tween calls it.
    auto load = [] {
        GlobalConst::SceneName = SceneType::GameScene;
        if (LoadingPage* page = LoadingPage::Instance) page->LoadScene();
    };
    // Without an icon there is no tween to finish, so the load has to be called directly.
    if (!IconImageTran) {
        load();
        return;
    }
    IconImageTran->gameObject()->SetActive(true);
    // Ends any tween left on the icon before its start pose is set, because a running one would
    // pull it away from there.
    Tweens::KillTarget(IconImageTran);
    IconImageTran->SetLocalScale({1, 1, 1});
    IconImageTran->SetLocalPosition(IconFlyFrom);
    Tweens::Scale(IconImageTran, iconPlacedScale_, kIconFlySeconds)->SetEase(Ease::Linear);
    // Moving and scaling take the same time, so the icon reaches its layout place and size
    // together, and the end of the move starts the load.
    Tweens::LocalMove(IconImageTran, iconPlacedPos_, kIconFlySeconds)->SetEase(Ease::OutCubic)->OnComplete(load);
}

void LevelInfoControllor::ShowStrengthOffer() {
    // The strength pop-up sells strength; until it exists the gift offer stands in.
    if (manager && manager->Controller(M::Strength)) {
        manager->ShowModule(M::Strength);
        return;
    }
    // Unlike the hero purchase, this passes no callback, so the player has to press start again
    // after taking the offer.
    MenuUI::ShowGiftOffer(5, "Not enough strength for a race!", nullptr);
}

void LevelInfoControllor::Hide() {
    UIBoxBase::Hide();
    // Cancels the delayed calls, so a gift offer cannot pop up after the screen has been closed.
    CancelInvoke("PlayModelAnim");
    CancelInvoke("DelayCheckGiftBag");
    ScreenSlide::Stop(LeftContent);
    ScreenSlide::Stop(RightContent);
    GameObject* self = gameObject();
    // The object must stay active while the halves slide out, so it is deactivated at the end of
    // the left slide. On low quality, or with a half missing, everything is placed and switched
    // off at once.
    if (QualitySetting::IsHighQuality() && LeftContent && RightContent) {
        ScreenSlide::To(LeftContent, GlobalConst::LeftHidePos, [self] { self->SetActive(false); });
        ScreenSlide::To(RightContent, GlobalConst::RightHidePos);
    } else {
        if (LeftContent) LeftContent->SetLocalPosition(GlobalConst::LeftHidePos);
        if (RightContent) RightContent->SetLocalPosition(GlobalConst::RightHidePos);
        self->SetActive(false);
    }
    // The manager is told straight away, even while the halves are still sliding out.
    if (manager) manager->HideModule(moduleType);
    if (PropertyDisplayControllor* bar = PropertyDisplayControllor::Instance) bar->ChangeLayer();
}

void LevelInfoControllor::Back() {
    Sound(SoundName::ButtonClick);
    Hide();
}

// The close button shares the path of Back, so both play the click and hide the screen in the same
// way.
void LevelInfoControllor::BackOnClick() { Back(); }
