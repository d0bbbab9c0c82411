/*
 * Leads the race from loading to its end by setting GameData's pause flag and choosing which
 * module is shown. BeginSetUp opens a span in which TakeSetUpError keeps the first error;
 * StartFromLoading closes it and either goes back to the menus or moves on to the countdown.
 * Later, Dead and Reborn stop and resume the race, while FinishGame shows a hint whose callback,
 * AfterWinEffect, picks the closing page.
 */
#include "race/flow/GameController.h"

#include "audio/AudioManger.h"
#include "foundation/GlobalConst.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "profile/PlayerData.h"
#include "race/presentation/AnimatorManager.h"
#include "race/flow/CarManager.h"
#include "race/cars/CarMove.h"
#include "race/scenes/EventLayerController.h"
#include "race/flow/GameData.h"
#include "race/scenes/LoadingPage.h"
#include "race/flow/MissionBoard.h"
#include "race/cars/PlayerCarControl.h"
#include "race/scenes/RaceHooks.h"
#include "race/road/RoadPathManager.h"

namespace {
void BlockInput() {
    if (EventLayerController* layers = EventLayerController::Instance)
        layers->SetEventLayer(EventLayer::Nothing);
}
}  // namespace

void GameController::Start() {
    if (GameData* data = GameData::Instance) data->Init();
    // Raised only after the data's Init, so whoever waits for the flag finds the data set up.
    GlobalConst::IsReady = true;
}

void GameController::BeginSetUp() {
    setUpError.clear();
    settingUp_ = true;
}

// Returns true only for the error it takes: the first one between BeginSetUp and StartFromLoading.
// It goes to onSetUpFailed if that is set, otherwise to the log.
bool GameController::TakeSetUpError(const std::string& where, const std::string& what) {
    if (!settingUp_ || SetUpFailed()) return false;  // later errors are logged as usual
    setUpError = what;
    if (onSetUpFailed)
        onSetUpFailed(setUpError);
    else
        Log::Error("Race", "the race cannot start: " + what + " (in " + where + ")");
    return true;
}

void GameController::StartFromLoading() {
    // Closed before the check, so an error raised from here on can no longer be taken as a set-up
    // failure.
    settingUp_ = false;
    if (SetUpFailed()) {
        // Nothing of this race may run: back to the menus, the profile as it was.
        GlobalConst::ShowModuleType = static_cast<int>(UISceneModuleType::MainInterface);
        GlobalConst::SceneName = SceneType::UIScene;
        if (LoadingPage* page = LoadingPage::Instance) page->LoadScene();
        return;
    }
    PlayerData& profile = PlayerData::Instance();
    // Endless races are reported as level 0.
    int level = profile.IsWuJinGameMode() ? 0 : profile.GetSelectedLevel();
    RaceHooks::Analytics("StartLevel", {std::to_string(level)});
    BlockInput();
    auto countdown = [] { RaceHooks::ShowModule(UISceneModuleType::GameSkill); };
    if (cameraFlyAround)
        cameraFlyAround(countdown);
    else
        countdown();
}

void GameController::StartGo() {
    // Keeps a race whose set-up failed paused, even if the countdown still calls this.
    if (SetUpFailed()) return;
    if (GameData* data = GameData::Instance) data->SetIsPause(false);
}

void GameController::PauseGame() {
    if (GameData* data = GameData::Instance) data->SetIsPause(true);
    if (AudioManger* audio = AudioManger::Instance()) {
        audio->PauseMusic();
        audio->PauseSound();
    }
}

void GameController::ResumeGame() {
    if (GameData* data = GameData::Instance) data->SetIsPause(false);
    if (AudioManger* audio = AudioManger::Instance()) {
        audio->UnPauseMusic();
        audio->UnPauseSound();
    }
}

void GameController::FinishGame(bool isWin) {
    if (CarManager* cars = CarManager::Instance) cars->SetFinalRank();
    if (GameData* data = GameData::Instance) data->IsWin = isWin;
    if (RaceHooks::setSpawnerActive) RaceHooks::setSpawnerActive(false);
    // Null when there is no player's car or its model has no Animator, hence the checks before Win
    // and Fail.
    AnimatorManager* anim = PlayerCarControl::Instance && PlayerCarControl::Instance->carMove
                                ? PlayerCarControl::Instance->carMove->animManager
                                : nullptr;
    if (isWin) {
        if (MissionBoard* board = MissionBoard::Instance) board->CheckMission();
        if (anim) anim->Win();
        hintType = kHintWin;
    } else {
        if (anim) anim->Fail();
        hintType = kHintFail;
    }
    // Set before the hint module is requested, so the way onward is in place when it appears.
    hintCallback = [this] { AfterWinEffect(); };
    RaceHooks::ShowModule(UISceneModuleType::HintInGame);
}

void GameController::Dead() {
    GameData* data = GameData::Instance;
    if (!data || data->IsPause()) return;  // a time-out is reported once
    // Also serves as the guard above: a second call finds the race paused and returns.
    data->SetIsPause(true);
    Tweens::PauseAll();
    BlockInput();
    // Input is blocked at once, but the revive page comes 0.7 seconds later.
    Invoke("ShowReborn", 0.7f, [] { RaceHooks::ShowModule(UISceneModuleType::GameReborn); });
    PlayerData& profile = PlayerData::Instance();
    RaceHooks::Analytics(
        "Dead", {"选择模式", profile.GetGameMode(), "选择关卡", std::to_string(profile.GetSelectedLevel())});
    if (AudioManger* audio = AudioManger::Instance()) audio->PlaySound(SoundName::ZorvanDeath);
}

void GameController::Reborn() {
    // Undoes the stop made by Dead, then revives the racers and the referee, and the mission last.
    Tweens::PlayAll();
    if (GameData* data = GameData::Instance) data->SetIsPause(false);
    if (CarManager* cars = CarManager::Instance) cars->Reborn();
    // A revived time-limit mission measures the new limit.
    if (MissionBoard* board = MissionBoard::Instance) board->MissionReborn();
}

void GameController::AfterWinEffect() {
    // An endless race skips the ranking page and goes straight to the final score.
    if (PlayerData::Instance().IsWuJinGameMode())
        ShowEndGame();
    else
        RaceHooks::ShowModule(UISceneModuleType::GameRank);
}

void GameController::ShowEndGame() {
    if (GameData* data = GameData::Instance) data->SetIsPause(true);
    RaceHooks::ShowModule(UISceneModuleType::GameEndingScore);
    // The scene is cleared 0.8 seconds after the score page is requested, not together with it.
    Invoke("Hide3DObject", 0.8f, [this] { Hide3DObject(); });
}

void GameController::Hide3DObject() {
    if (RoadPathManager* road = RoadPathManager::Instance) road->DestoryResource();
    // A name that is not found is passed over.
    for (const char* name : {"Car", "Manager"})
        if (GameObject* o = GameObject::Find(name)) o->SetActive(false);
}

void GameController::RestartGame() {
    PlayerData& profile = PlayerData::Instance();
    // The hook is asked in endless mode too, though its answer counts only in level mode.
    bool giftWaits = foreseeDoubleCoinGift && foreseeDoubleCoinGift();
    // Level select comes up only when a gift waits and the player has not entered level select
    // yet; otherwise the race scene is loaded again.
    if (!profile.IsWuJinGameMode() && giftWaits && !levelSelectEntered) {
        GlobalConst::ShowModuleType = static_cast<int>(UISceneModuleType::LevelSelect);
        GlobalConst::SceneName = SceneType::UIScene;
    } else {
        GlobalConst::SceneName = SceneType::GameScene;
    }
    // The target scene must be set before this call, as it is in both branches.
    if (LoadingPage* page = LoadingPage::Instance) page->LoadScene();
}
