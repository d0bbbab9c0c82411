/*
 * Turns a finished race into profile changes, then presents them in either the level panel or the
 * endless panel. Init() resolves the widgets; Show() calls Commit(), which fills result_ and the
 * old star and level values, and the panel methods draw from those. A won level keeps its buttons
 * off until the star coroutine finishes, while a loss or an endless run enables them at once. The
 * click handlers and Back() check isButtonEnable and leaving_, so a second click can't start
 * another exit.
 */
#include "screens/ending/GameEndingScoreControllor.h"

#include "race/flow/RaceResult.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "data/ItemType.h"
#include "data/LevelData.h"
#include "data/ModelData.h"
#include "data/RewardData.h"
#include "foundation/ConvertTool.h"
#include "foundation/GlobalConst.h"
#include "foundation/QualitySetting.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UIBoxCollider.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRawImage.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "profile/PlayerData.h"
#include "race/flow/CarManager.h"
#include "race/flow/GameController.h"
#include "race/flow/GameData.h"
#include "race/scenes/RaceHooks.h"
#include "race/scenes/RaceUISeam.h"
#include "screens/ending/EndOfRaceFlow.h"
#include "ui/modules/ModuleManager.h"
#include "ui/showcase/HeroShowcase.h"
#include "ui/widgets/UIParticleEffect.h"

namespace {
using EndOfRaceFlow::Find;
using M = UISceneModuleType;

GameObject* ObjectAt(Transform* root, std::string_view path) {
    Transform* t = EndOfRaceFlow::Child(root, path);
    return t ? t->gameObject() : nullptr;
}

void Activate(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}


// The review, play-for-free and broadcast builds have the endless mode open from the start.
bool EndlessLockedInPayVersion(const std::string& version) {
    // The comparison is exact and case-sensitive; any other string, an empty one included, counts
    // as locked.
    return version != "ShenHe" && version != "ChangWan" && version != "GuangDian";
}

GameLevelModel RaceModel() {
    // Without a CarManager the mode counts as Rank, which makes ShowLevel() print the finishing
    // place, not a time.
    return CarManager::Instance ? CarManager::Instance->gameLevelModel : GameLevelModel::Rank;
}
}  // namespace

// Looks up every widget by its path in the prefab and then connects the buttons. A missing widget
// leaves its pointer null, which is why the later methods test each one before use. Renaming a
// child in the prefab means changing its path here too.
void GameEndingScoreControllor::Init() {
    Instance = this;
    Transform* root = transform();
    // The assignment inside the condition is intended: without this panel its whole block is
    // skipped and those fields stay null.
    if ((goLevelMode = ObjectAt(root, "LevelMode"))) {
        Transform* level = goLevelMode->transform();
        LeftContent = EndOfRaceFlow::Child(level, "LeftContent");
        RightContent = EndOfRaceFlow::Child(level, "RightContent");
        tranCharacterParent = EndOfRaceFlow::Child(level, "LeftContent/CharacterParent");
        WinPS = ObjectAt(level, "LeftContent/WinPS");
        Transform* right = RightContent;
        titleSprite = Find<UISprite>(right, "Title");
        starBGLight = ObjectAt(right, "StarBGLight");
        starBGGray = ObjectAt(right, "StarBGGray");
        barLight = ObjectAt(right, "BarLight");
        barGray = ObjectAt(right, "BarGray");
        for (size_t i = 0; i < transArrStarsFront.size(); ++i)
            transArrStarsFront[i] = EndOfRaceFlow::Child(right, "Stars/Star" + std::to_string(i));
        // Slot names count from 0, so the four slots are Prop0 to Prop3, and index i means the
        // same slot in all three arrays.
        for (size_t i = 0; i < tranArrProps.size(); ++i) {
            const std::string slot = "Props/Prop" + std::to_string(i);
            tranArrProps[i] = EndOfRaceFlow::Child(right, slot);
            imageArrPropsIcon[i] = Find<UISprite>(right, slot + "/Icon");
            textPropsCount[i] = Find<UILabel>(right, slot + "/Count");
        }
        textLevelScoreCount = Find<UILabel>(right, "Score/Count");
        textLevelCoinCount = Find<UILabel>(right, "Coin/Count");
        goLevelColorEgg = ObjectAt(right, "ColorEgg");
        textLevelColorEggCount = Find<UILabel>(right, "ColorEgg/Count");
        goLevelModeRestartBtn = Find<UIButton>(right, "Buttons/RestartBtn");
        goNextLevelBtn = Find<UIButton>(right, "Buttons/NextLevelBtn");
        goLevelModeCloseBtn = Find<UIButton>(right, "Buttons/CloseBtn");
        textNextLevelBtn = Find<UILabel>(right, "Buttons/NextLevelBtn/Text");
    }
    if ((goClassicMode = ObjectAt(root, "ClassicMode"))) {
        Transform* classic = goClassicMode->transform();
        textClassDistance = Find<UILabel>(classic, "Panel/Distance/Count");
        textClassBestCaption = Find<UILabel>(classic, "Panel/Distance/Best/Caption");
        textClassBest = Find<UILabel>(classic, "Panel/Distance/Best/Value");
        textClassicCoinCount = Find<UILabel>(classic, "Panel/Coin/Count");
        textClassicJewelCount = Find<UILabel>(classic, "Panel/Jewel/Count");
        goClassColorEgg = ObjectAt(classic, "Panel/ColorEgg");
        textClassicColorEggCount = Find<UILabel>(classic, "Panel/ColorEgg/Count");
        goClassicModeCloseBtn = Find<UIButton>(classic, "Panel/Buttons/CloseBtn");
        goClassicModeRestartBtn = Find<UIButton>(classic, "Panel/Buttons/RestartBtn");
    }
    if (goLevelModeRestartBtn) goLevelModeRestartBtn->AddEventListener([this] { LevelModeRestartOnClick(); });
    if (goNextLevelBtn) goNextLevelBtn->AddEventListener([this] { NextLevelOnClick(); });
    if (goLevelModeCloseBtn) goLevelModeCloseBtn->AddEventListener([this] { CloseOnClick(); });
    if (goClassicModeCloseBtn) goClassicModeCloseBtn->AddEventListener([this] { CloseOnClick(); });
    if (goClassicModeRestartBtn) goClassicModeRestartBtn->AddEventListener([this] { ClassicModeRestartOnClick(); });
    UIBoxBase::Init();
}

// Followed every frame: a window can be resized under the screen.
void GameEndingScoreControllor::LateUpdate() { FitToScreen(); }

// Scales the level panel by canvas width over 1180, held between 0.5 and 1. A canvas 944 wide
// gives 0.8, anything of 590 or less gives 0.5, and a wider canvas than 1180 never enlarges the
// panel.
void GameEndingScoreControllor::FitToScreen() {
    if (!goLevelMode) return;
    UIRoot* root = gameObject()->GetComponentInParent<UIRoot>();
    if (!root) return;
    const float fit = std::clamp(root->canvasSize().x / kLevelPanelSpan, 0.5f, 1.0f);
    // This runs every frame, so the scale is written only when it differs by more than 0.001.
    if (std::fabs(goLevelMode->transform()->localScale().x - fit) > 0.001f)
        goLevelMode->transform()->SetLocalScale({fit, fit, 1});
}

void GameEndingScoreControllor::OnDestroy() {
    // Clears the pointer only if it still refers to this object, so destroying an old screen can't
    // wipe out a newer one's registration.
    if (Instance == this) Instance = nullptr;
}

void GameEndingScoreControllor::Show() {
    UIBoxBase::Show();
    transform()->SetLocalPosition(GlobalConst::ShowPos);
    // Must be read before Commit(), which sets committed_; read afterwards it would be false even
    // on the first show, and onResult would not fire.
    const bool first = !committed_;
    FitToScreen();
    Commit();
    if (result_.endless)
        ShowEndless();
    else
        ShowLevel();
    // Reported once per screen object, after the profile has been updated and the panel filled.
    if (first && RaceUISeam::onResult) RaceUISeam::onResult(result_);
    // Covers a loss or an endless run, whose buttons are already on. A won level sliding in still
    // has them off here, so IEStarEffect() schedules its own automatic leave at the end.
    if (isButtonEnable && RaceUISeam::leaveAfterResult) Invoke("LeaveAfterResult", 1.0f, [this] { CloseOnClick(); });
}

// ---- the commit: once per race, saved at once ----

void GameEndingScoreControllor::Commit() {
    // Showing the screen again must not pay the race twice, so later calls return here and the
    // panels redraw from the stored result_.
    if (committed_) return;
    committed_ = true;
    result_ = RaceResult::FromRace();
    PlayerData& profile = PlayerData::Instance();
    // A table without a positive last level leaves the default of 40 in place.
    if (GlobalConst::MaxLevel() > 0) iMaxLevel = GlobalConst::MaxLevel();
    iCurLevel = profile.GetSelectedLevel();
    // The old challenge level and old star count are captured before CommitLevel() overwrites them
    // in the profile. The lock tip, the star awards and the gift decision all compare against
    // these earlier values.
    iOldChallengeLevel = profile.GetCurrentChallengeLevel();
    iStarCount = result_.stars;
    iOldStarCount = result_.endless ? 0 : profile.GetLevelStarState(iCurLevel);
    if (result_.endless)
        CommitEndless();
    else
        CommitLevel();
    // Nothing waits for the next scene load: a quit right now keeps it all.
    if (!profile.SaveData()) Log::Warning("UI", "the race result could not be saved now; the next save keeps it");
}

void GameEndingScoreControllor::CommitEndless() {
    PlayerData& profile = PlayerData::Instance();
    profile.AddItemNum(ItemType::ColorEgg, result_.eggs);
    profile.AddItemNum(ItemType::Coin, result_.coins);
    // The screen shows the jewels the distance earned; they are paid with the rest.
    profile.AddItemNum(ItemType::Jewel, result_.jewels);
    // The return value picks the caption in ShowEndless(), which reads the best distance from the
    // profile only after this call.
    isNewBest_ = profile.RecordWuJinDistance(result_.distance);
    RaceHooks::Analytics("FinishLevel", {"Level", "0"});
    // The activity score adds up over runs: a stored 300 and a run of 120 give 420.
    if (isOpenGamePlayingActivity)
        profile.SetGamePlayingActivityScore(profile.GetGamePlayingActivityScore() + result_.distance);
    if (isOpenLuckyNumbersActivity) SetLuckyNumberState(profile, result_.distance);
}

// Looks at the last digit alone: 1238 sets the eight state, 41 sets the one state, and 120 sets
// nothing.
void GameEndingScoreControllor::SetLuckyNumberState(PlayerData& profile, int distance) {
    // At most one state per run, by the distance's last digit.
    switch (distance % 10) {
        case 1:
            profile.SetLuckyNumbersOneState(true);
            break;
        case 6:
            profile.SetLuckyNumbersSixState(true);
            break;
        case 8:
            profile.SetLuckyNumbersEightState(true);
            break;
        default:
            break;
    }
}

void GameEndingScoreControllor::CommitLevel() {
    PlayerData& profile = PlayerData::Instance();
    const std::string level = std::to_string(iCurLevel);
    // A lost level records the failure and returns before any earnings, so eggs, coins, missions,
    // rewards and stars are credited on a win only.
    if (!result_.win) {
        profile.SetEachLevelFailCount(1);
        RaceHooks::Analytics("Level_" + level,
                             {"关卡结果", "失败", "星星数目", std::to_string(iStarCount)});
        RaceHooks::Analytics("FailLevel", {"Level", level});
        return;
    }
    profile.AddItemNum(ItemType::ColorEgg, result_.eggs);
    // Only a win on the current challenge level moves it on. With the challenge at 9, replaying
    // level 5 leaves it at 9 and winning level 9 makes it 10; the last level has nothing after it
    // and stays.
    if (iCurLevel == iOldChallengeLevel && iCurLevel < iMaxLevel) profile.SetCurrentChallengeLevel(iCurLevel + 1);
    // Set when this win reaches the level that opens endless mode: with an unlock level of 10,
    // that is a win on level 9 while 9 was the challenge. It compares with iOldChallengeLevel
    // because the line above may already have advanced the profile. Unlock levels of 1 or less
    // never raise the tip.
    showLockTip = iCurLevel == iOldChallengeLevel && iCurLevel == GlobalConst::UnlockWujinLevel() - 1 &&
                  GlobalConst::UnlockWujinLevel() > 1 && EndlessLockedInPayVersion(profile.GetPayVersionType());
    if (!result_.missions.empty()) profile.SetLevelMissionState(iCurLevel, result_.missions);
    profile.AddItemNum(ItemType::Coin, result_.coins);
    if (profile.GetNewPlayerState()) profile.SetNewPlayerToFalse();
    rewards_.clear();
    if (GameData* data = GameData::Instance)
        for (const auto& [type, count] : data->RewardDic)
            if (count > 0) {
                // Crediting and listing happen together, so rewards_ holds exactly the entries
                // paid, and SetProps() can show them without going back to the race data.
                profile.AddItemNum(type, count);
                rewards_.emplace_back(static_cast<int>(type), count);
            }
    // The stars and their awards (the star gift records them in the full game).
    if (iStarCount > iOldStarCount) {
        // Written only for a better result, so a replay with fewer stars can't lower the stored
        // count.
        profile.SetLevelStarState(iCurLevel, iStarCount);
        // Pays each newly reached star once: going from 1 to 3 grants the awards for stars 2 and
        // 3, and repeating 3 grants none. The loop stops at the third star whatever the count
        // says.
        for (int k = iOldStarCount + 1; k <= iStarCount && k <= 3; ++k)
            RaceResult::GrantStarAward(profile, LevelData::Instance().GetLevelAwardStar(k, iCurLevel));
    }
    profile.SetEachLevelFailCount(0);
    RaceHooks::Analytics("Level_" + level, {"关卡结果", "胜利", "星星数目", std::to_string(iStarCount)});
    RaceHooks::Analytics("FinishLevel", {"Level", level});
}

// ---- the panels ----

void GameEndingScoreControllor::ShowEndless() {
    Activate(goLevelMode, false);
    Activate(goClassicMode, true);
    // The different delays make the jewels start counting 0.2 seconds after the coins.
    RollUp(textClassicCoinCount, result_.coins, 0.2f);
    RollUp(textClassicJewelCount, result_.jewels, 0.4f);
    if (textClassDistance) textClassDistance->SetText(std::to_string(result_.distance) + " m");
    // The best run so far, this one counted; a record says so.
    if (textClassBestCaption) textClassBestCaption->SetText(isNewBest_ ? "NEW BEST!" : "BEST");
    if (textClassBest)
        textClassBest->SetText(std::to_string(PlayerData::Instance().GetWuJinBestDistance()) + " m");
    Activate(goClassColorEgg, result_.eggs >= 1);
    if (textClassicColorEggCount) textClassicColorEggCount->SetText("x" + std::to_string(result_.eggs));
    EndOfRaceFlow::PlaySound(SoundName::Win);
    // No star sequence follows in this mode, so the buttons work while the numbers are still
    // rolling.
    SetButtonEnable(true);
}

void GameEndingScoreControllor::ShowLevel() {
    Activate(goClassicMode, false);
    Activate(goLevelMode, true);
    const bool win = result_.win;
    const GameLevelModel model = RaceModel();
    // The figure depends on both mode and outcome. A won time-limit race and a lost weed-out race
    // show the race time, cut to whole seconds so 75.9 reads 75(s); other combinations show the
    // rank.
    const bool seconds = (win && model == GameLevelModel::LimitTime) || (!win && model == GameLevelModel::Weedout);
    if (textLevelScoreCount)
        textLevelScoreCount->SetText(seconds ? std::to_string(static_cast<int>(result_.raceTime)) + "(s)"
                                             : "Rank " + std::to_string(result_.rank));
    Activate(goLevelColorEgg, false);
    if (textLevelColorEggCount && result_.eggs > 0) textLevelColorEggCount->SetText("x" + std::to_string(result_.eggs));
    Activate(starBGLight, win);
    Activate(starBGGray, !win);
    Activate(barLight, win);
    Activate(barGray, !win);
    Activate(WinPS, win);
    if (titleSprite) {
        titleSprite->SetSpriteName(win ? "text_crosslevel" : "again_word");
        titleSprite->MakePixelPerfect();
    }
    if (textNextLevelBtn) textNextLevelBtn->SetText(win ? "Next level" : "Level info");
    // The stars start hidden because IEStarEffect() reveals the earned ones; a lost level never
    // starts it and shows none.
    for (Transform* star : transArrStarsFront)
        if (star) star->gameObject()->SetActive(false);
    ShowCharacter();
    SetProps();
    if (win) {
        // Buttons and back key stay off during the slide and the stars, so the player can't leave
        // before the coroutine decides about the gift screen.
        SetButtonEnable(false);
        if (LeftContent) {
            // The half is put at its hidden position first, since the tween moves it from wherever
            // it stands to the origin.
            LeftContent->SetLocalPosition(GlobalConst::LeftHidePos);
            Tweens::LocalMove(LeftContent, {0, 0, 0}, GlobalConst::PlayTime)->SetEase(Ease::OutBack);
        }
        if (RightContent) {
            RightContent->SetLocalPosition(GlobalConst::RightHidePos);
            // The stars belong to the right half, so their coroutine starts only when that half
            // has arrived.
            Tweens::LocalMove(RightContent, {0, 0, 0}, GlobalConst::PlayTime)
                ->SetEase(Ease::OutBack)
                ->OnComplete([this] { StartCoroutine("IEStarEffect", IEStarEffect()); });
        } else {
            // With no right half there is no slide to complete, so the coroutine starts directly;
            // without it the buttons would stay off.
            StartCoroutine("IEStarEffect", IEStarEffect());
        }
        RollUp(textLevelCoinCount, result_.coins, GlobalConst::PlayTime);
        EndOfRaceFlow::PlaySound(SoundName::Win);
    } else {
        // A loss has no slide, so both halves are placed at their final position straight away.
        if (LeftContent) LeftContent->SetLocalPosition({0, 0, 0});
        if (RightContent) RightContent->SetLocalPosition({0, 0, 0});
        if (textLevelCoinCount) textLevelCoinCount->SetText("0");
        EndOfRaceFlow::PlaySound(SoundName::Lose);
        SetButtonEnable(true);
    }
}

void GameEndingScoreControllor::SetProps() {
    // A loss shows no rewards, and every slot is then hidden by the loop below.
    const size_t shown = result_.win ? rewards_.size() : 0;
    for (size_t i = 0; i < tranArrProps.size(); ++i) {
        if (!tranArrProps[i]) continue;
        tranArrProps[i]->gameObject()->SetActive(i < shown);
        // Keeps the index into rewards_ valid when there are fewer entries than slots. The loop
        // itself ends at the four slots, so a longer list displays its first four.
        if (i >= shown) continue;
        const auto [type, count] = rewards_[i];
        // Only types from Apple to Ganoderma get an icon by name; another type keeps the sprite
        // already in the slot, and its count is still written.
        if (imageArrPropsIcon[i] && type >= static_cast<int>(ItemType::Apple) &&
            type <= static_cast<int>(ItemType::Ganoderma))
            imageArrPropsIcon[i]->SetSpriteName(RewardData::Instance().GetIconName(type));
        if (textPropsCount[i]) textPropsCount[i]->SetText("x" + std::to_string(count));
    }
}

void GameEndingScoreControllor::ShowCharacter() {
    // The selected hero stands on the podium: its 3-D model filmed on the
    // showcase's render layer, or its portrait where nothing films it.
    if (!tranCharacterParent) return;
    const int model = ModelData::GetValidId(PlayerData::Instance().GetSelectedModel());
    // Built on the first level result and reused when the screen is shown again, so only the hero
    // in it is set anew.
    if (!showcase_) {
        // Wide and low: the kart fills the width and stands on the podium.
        showcase_ = HeroShowcase::Create(tranCharacterParent, {450, 290}, "Character");
        // In front of the rays and the podium, under the name plate.
        if (UIRawImage* image = showcase_->image()) image->sortingOrder = 32;
    }
    showcase_->transform()->SetLocalPosition({0, -52, 0});
    showcase_->SetModels({PlayerData::Instance().GetSelectedModel()});
    showcase_->gameObject()->SetActive(true);
    showcase_->ShowIndex(0, true);
    // The portrait is hidden only if the showcase both draws and has a model; if either is
    // missing, the flat picture stands in.
    const bool filmed = showcase_->draws() && showcase_->hasModels();
    if (UISprite* portrait = Find<UISprite>(tranCharacterParent, "Portrait")) {
        const std::string& icon = ModelData::Instance().GetRoleIcon(model);
        // An empty icon name leaves the portrait's current sprite alone.
        if (!icon.empty()) portrait->SetSpriteName(icon);
        portrait->gameObject()->SetActive(!filmed);
    }
    EndOfRaceFlow::SetText(tranCharacterParent, "NamePlate/Name", ModelData::Instance().GetName(model));
}

// Counts a label up from 0, taking 0.4 seconds plus 0.02 per unit, at most 1.2: a count of 10
// takes 0.6 seconds, and 40 or more takes the full 1.2. The label reads 0 during the delay, and a
// count of zero or less stays there.
void GameEndingScoreControllor::RollUp(UILabel* label, int to, float delay) {
    if (!label) return;
    label->SetText("0");
    if (to <= 0) return;
    const float seconds = std::min(1.2f, 0.4f + 0.02f * static_cast<float>(to));
    Tweens::Value(0, static_cast<float>(to), seconds, [label](float v) {
        // Rounding to the nearest whole number keeps fractions off the label and lets the last
        // step land on the exact count.
        label->SetText(std::to_string(static_cast<int>(std::lround(v))));
    }, label)->SetDelay(delay)->SetEase(Ease::OutQuad)->SetId("EndingRollUp");
}

// Reveals the earned stars one after another, then decides whether the buttons return at once or
// the gift screen comes first. Each star holds the sequence for 0.7 seconds, so three take about
// 2.1.
Coroutine GameEndingScoreControllor::IEStarEffect() {
    for (Transform* star : transArrStarsFront)
        if (star) star->gameObject()->SetActive(false);
    for (size_t i = 0; i < transArrStarsFront.size(); ++i) {
        Transform* star = transArrStarsFront[i];
        // Stars not earned are skipped without a wait: with a count of 2, indexes 0 and 1 play and
        // index 2 stays hidden.
        if (!star || static_cast<int>(i) >= iStarCount || !result_.win) continue;
        // The star appears at 1.8 times its size, holds for 0.2 seconds, then shrinks to normal
        // size.
        star->SetLocalScale({1.8f, 1.8f, 1});
        star->gameObject()->SetActive(true);
        co_await WaitForSeconds(0.2f);
        Tweens::Kill("StarEffectTween");
        Tweens::Scale(star, Vector3{1, 1, 1}, 0.3f)->SetEase(Ease::InOutBack)->SetId("StarEffectTween");
        EndOfRaceFlow::PlaySound(SoundName::Star);
        if (Transform* fx = star->Find("UI_XingXing"))
            if (UIParticleEffect* effect = fx->gameObject()->GetComponent<UIParticleEffect>()) effect->Play();
        // Longer than the 0.3 second shrink, so one star has settled before the next appears.
        co_await WaitForSeconds(0.5f);
    }
    if (QualitySetting::IsHighQuality() && iStarCount > 0) co_await WaitForSeconds(0.5f);
    // No new star and no pass gift state for this level means there is nothing to present. The
    // comparison needs the star count from before the commit, as the profile already holds the new
    // one.
    if (iStarCount <= iOldStarCount && !LevelData::Instance().GetPassGameGiftState(iCurLevel)) {
        SetButtonEnable(true);
    } else if (manager && manager->Controller(M::GamePassedGfit)) {
        manager->ShowModule(M::GamePassedGfit);  // it enables the buttons when it closes
    } else {
        // No star gift yet: the buttons come back at once.
        SetButtonEnable(true);
    }
    // If the gift screen was opened, the buttons are still off here, so no automatic leave is
    // scheduled underneath it.
    if (isButtonEnable && RaceUISeam::leaveAfterResult) Invoke("LeaveAfterResult", 1.0f, [this] { CloseOnClick(); });
}

// Switches three things together: the flag the handlers test, the back key, and the colliders of
// both panels' buttons. Changing one alone would let input through by another route or leave a
// button dead.
void GameEndingScoreControllor::SetButtonEnable(bool enable) {
    isButtonEnable = enable;
    EndOfRaceFlow::SetBackKey(enable);
    for (UIButton* b : {goLevelModeRestartBtn, goNextLevelBtn, goLevelModeCloseBtn, goClassicModeCloseBtn,
                        goClassicModeRestartBtn})
        if (b)
            if (UIBoxCollider* box = b->GetComponent<UIBoxCollider>()) box->SetEnabled(enable);
}

// ---- leaving ----

void GameEndingScoreControllor::CloseOnClick() {
    if (!isButtonEnable || leaving_) return;
    EndOfRaceFlow::PlaySound(SoundName::CloseBtClick);
    Activate(goLevelMode, false);
    // A pending lock tip takes priority over the usual destination, here and in the restart and
    // next-level handlers.
    Leave(showLockTip ? M::LockTip : M::MainInterface, false);
}

void GameEndingScoreControllor::LevelModeRestartOnClick() {
    if (!isButtonEnable || leaving_) return;
    EndOfRaceFlow::PlaySound(SoundName::ButtonClick);
    // With the lock tip due, the restart argument is false, so this button opens the tip in the
    // menus and spends no strength.
    Leave(showLockTip ? M::LockTip : M::MainInterface, !showLockTip);
}

void GameEndingScoreControllor::NextLevelOnClick() {
    if (!isButtonEnable || leaving_) return;
    EndOfRaceFlow::PlaySound(SoundName::ButtonClick);
    // Used after a win and after a loss alike; the level info screen is the target both times,
    // only the button's text differs.
    Leave(showLockTip ? M::LockTip : M::LevelInfo, false);
}

void GameEndingScoreControllor::ClassicModeRestartOnClick() {
    if (!isButtonEnable || leaving_) return;
    EndOfRaceFlow::PlaySound(SoundName::ButtonClick);
    // Also disarms a waiting automatic leave, because CloseOnClick() returns as soon as leaving_
    // is set.
    leaving_ = true;
    if (GameController* controller = GameController::Instance) controller->RestartGame();
}

void GameEndingScoreControllor::Back() {
    if (!isButtonEnable || leaving_) return;
    EndOfRaceFlow::PlaySound(SoundName::CloseBtClick);
    // Set before the load begins, so neither another key press nor the timed CloseOnClick() can
    // request a second one.
    leaving_ = true;
    EndOfRaceFlow::LoadMenu(M::MainInterface);
}

void GameEndingScoreControllor::RestartCall() { PayRestart(); }

void GameEndingScoreControllor::PayRestart() {
    // Takes the payment's outcome: true blocks further clicks while the race restarts, and false
    // leaves the screen usable so the player can choose another button after the offer.
    leaving_ = EndOfRaceFlow::RestartForStrength(kNoStrengthGift);
}

void GameEndingScoreControllor::Leave(UISceneModuleType target, bool restart) {
    // The upgrade-to-top offer after a lost level would open here and the
    // leave would wait for it to close; it is not built, so it counts as closed.
    CancelInvoke("LeaveAfterResult");
    // The timed leave is already cancelled at this point, so a restart refused for lack of
    // strength keeps the screen open under the offer.
    if (restart) {
        PayRestart();
        return;
    }
    leaving_ = true;
    EndOfRaceFlow::LoadMenu(target);
}

void GameEndingScoreControllor::Hide() {
    // The showcase is made only by ShowCharacter() on the level panel, so it is still null after
    // an endless run.
    if (showcase_ && !result_.endless) showcase_->ShowIndex(-1);
    transform()->SetLocalPosition(GlobalConst::LeftHidePos);
    gameObject()->SetActive(false);
    if (manager) manager->HideModule(moduleType);
}
