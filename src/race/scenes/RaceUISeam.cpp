#include "race/scenes/RaceUISeam.h"

#include "foundation/GlobalConst.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "race/presentation/AnimatorManager.h"
#include "race/flow/CarManager.h"
#include "race/cars/CarMove.h"
#include "race/scenes/EventLayerController.h"
#include "race/flow/GameController.h"
#include "race/flow/GameData.h"
#include "race/scenes/LoadingPage.h"
#include "race/cars/PlayerCarControl.h"
#include "props/PropControl.h"
#include "race/scenes/RaceHooks.h"

namespace {
// The flow's module requests while the stand-in takes them; a named type so
// that the stand-in can tell whether a module manager has taken them over.
struct SeamRoute {
    RaceUISeam* seam;
    void operator()(UISceneModuleType m) const { seam->ShowModule(m); }
};
bool RoutedHere() { return RaceHooks::showModule.target<SeamRoute>() != nullptr; }
}  // namespace

void RaceUISeam::Awake() {
    Instance = this;
    RaceHooks::showModule = SeamRoute{this};
}

void RaceUISeam::Start() {
    // Under a module manager the scene's UI is ready when its modules are made,
    // and the manager says so; alone, the stand-in is all the UI there is.
    if (!RoutedHere()) return;
    if (EventLayerController* layers = EventLayerController::Instance) layers->Init();
    GlobalConst::IsUIReady = true;
}

void RaceUISeam::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
        if (RoutedHere()) RaceHooks::showModule = nullptr;
    }
}

bool RaceUISeam::ShowModule(UISceneModuleType module) {
    using M = UISceneModuleType;
    switch (module) {
        case M::GamePlayerUI:
        case M::GameSkill:
        case M::HintInGame:
        case M::GameRank:
        case M::GameReborn:
        case M::GameEndingScore:
            break;
        default:
            return false;
    }
    shown.push_back(module);
    curBoxType = module;
    if (EventLayerController* layers = EventLayerController::Instance) layers->SetEventLayer(module);
    GameController* controller = GameController::Instance;
    switch (module) {
        case M::GamePlayerUI:
            SetPlaying(true);
            break;
        case M::GameSkill:
            StopCoroutine("IECountdown");
            StartCoroutine("IECountdown", IECountdown());
            break;
        case M::HintInGame:
            Invoke("CloseBanner", bannerSeconds, [] {
                if (GameController* c = GameController::Instance; c && c->hintCallback) c->hintCallback();
            });
            break;
        case M::GameRank:
            Invoke("CloseRank", rankScreenSeconds, [] {
                if (GameController* c = GameController::Instance) c->ShowEndGame();
            });
            break;
        case M::GameReborn:
            ++revivesOffered;
            if (acceptRevive && acceptRevive()) {
                if (controller) controller->Reborn();
                ShowModule(M::GamePlayerUI);
            } else {
                ShowModule(M::GameEndingScore);
            }
            break;
        case M::GameEndingScore:
            SetPlaying(false);
            result = RaceResult::FromRace();
            result.Commit();
            if (onResult) onResult(result);
            if (leaveAfterResult) {
                Invoke("Leave", 1.0f, [] {
                    GlobalConst::ShowModuleType = static_cast<int>(UISceneModuleType::MainInterface);
                    GlobalConst::SceneName = SceneType::UIScene;
                    if (LoadingPage* page = LoadingPage::Instance) page->LoadScene();
                });
            }
            break;
        default:
            break;
    }
    return true;
}

Coroutine RaceUISeam::IECountdown() {
    co_await WaitForSeconds(countdownSeconds);
    if (GameController* controller = GameController::Instance) controller->StartGo();
    ShowModule(UISceneModuleType::GamePlayerUI);
}

void RaceUISeam::SetPlaying(bool playing) {
    playing_ = playing;
    if (PlayerCarControl* player = PlayerCarControl::Instance) player->steerByKeys = playing;
}

void RaceUISeam::Update() {
    if (!playing_) return;
    PlayerCarControl* player = PlayerCarControl::Instance;
    if (!player || !player->carMove) return;
    CarMove* car = player->carMove;
    // The race display's prop button, while the stand-in stands for the display
    // (the display's own keys take Space once it is shown instead).
    if (GameData::IsRunning() && (Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::JoystickButton0)))
        if (PropControl* prop = car->propCon) prop->UseCurProp();
    // The driver leans into each steer and back, whoever steers.
    if (AnimatorManager* anim = car->animManager) {
        if (car->isTurnLeft != leanLeft_) car->isTurnLeft ? anim->LeftMove() : anim->LeftMoveBack();
        if (car->isTurnRight != leanRight_) car->isTurnRight ? anim->RightMove() : anim->RightMoveBack();
    }
    leanLeft_ = car->isTurnLeft;
    leanRight_ = car->isTurnRight;
}
