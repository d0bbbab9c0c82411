/*
 * Runs the pause menu of a race. Init connects the three buttons, and Show puts the panel in place
 * and pauses the GameController. Continuing goes through Back to Hide, which does not resume the
 * race itself but opens the GameResume module. Restarting and leaving go to EndOfRaceFlow without
 * calling Hide here, so neither opens the countdown.
 */
#include "screens/ending/GamePauseControllor.h"

#include "foundation/GlobalConst.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIButton.h"
#include "profile/PlayerData.h"
#include "race/flow/GameController.h"
#include "race/scenes/RaceHooks.h"
#include "screens/ending/EndOfRaceFlow.h"
#include "ui/modules/ModuleManager.h"

void GamePauseControllor::Init() {
    Instance = this;
    Transform* root = transform();
    if (auto* b = EndOfRaceFlow::Find<UIButton>(root, "Panel/ContinueBtn")) b->AddEventListener([this] { ContinueBtnOnClick(); });
    if (auto* b = EndOfRaceFlow::Find<UIButton>(root, "Panel/RestartBtn")) b->AddEventListener([this] { RestartBtnOnClick(); });
    if (auto* b = EndOfRaceFlow::Find<UIButton>(root, "Panel/BackMainUIBtn"))
        b->AddEventListener([this] { BackMainUIBtnOnClick(); });
    UIBoxBase::Init();
}

void GamePauseControllor::OnDestroy() {
    // Clears the pointer only while it still names this object, so destroying an older menu late
    // cannot wipe out a newer one's registration.
    if (Instance == this) Instance = nullptr;
}

void GamePauseControllor::Show() {
    UIBoxBase::Show();
    transform()->SetLocalPosition(GlobalConst::ShowPos);
    // Without a controller the menu still opens and nothing is paused.
    if (GameController* controller = GameController::Instance) controller->PauseGame();
}

void GamePauseControllor::Hide() {
    gameObject()->SetActive(false);
    transform()->SetLocalPosition(GlobalConst::LeftHidePos);
    if (manager) {
        manager->HideModule(moduleType);
        manager->ShowModule(UISceneModuleType::GameResume);
    }
}

void GamePauseControllor::Back() {
    EndOfRaceFlow::PlaySound(SoundName::ButtonClick);
    Hide();
}

void GamePauseControllor::ContinueBtnOnClick() {
    // The menu advert hook of the full game runs here (no adverts yet).
    Back();
}

void GamePauseControllor::RestartBtnOnClick() {
    EndOfRaceFlow::PlaySound(SoundName::ButtonClick);
    EndOfRaceFlow::RestartForStrength(kNoStrengthGift);
}

void GamePauseControllor::BackMainUIBtnOnClick() {
    EndOfRaceFlow::PlaySound(SoundName::ButtonClick);
    PlayerData& profile = PlayerData::Instance();
    // Mode and level are read from the profile and reported before LoadMenu starts leaving the
    // race.
    RaceHooks::Analytics("Level_Quit", {"关卡模式", profile.GetGameMode(), "选择关卡",
                                        "Level_" + std::to_string(profile.GetSelectedLevel())});
    EndOfRaceFlow::LoadMenu(UISceneModuleType::MainInterface);
}
