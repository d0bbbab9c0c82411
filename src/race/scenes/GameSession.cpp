#include "race/scenes/GameSession.h"

#include <utility>
#include <vector>

#include "data/DataTables.h"
#include "data/LevelData.h"
#include "foundation/FileTool.h"
#include "foundation/GlobalConst.h"
#include "foundation/TimeManager.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/tween/TweenSystem.h"
#include "profile/DesCode.h"
#include "profile/PlayerData.h"
#include "profile/ProfileSeams.h"
#include "race/cars/PlayerCarControl.h"
#include "race/flow/CarManager.h"
#include "race/flow/CreateOpponetCarManager.h"
#include "race/flow/GameController.h"
#include "race/flow/GameData.h"
#include "race/flow/MissionBoard.h"
#include "race/presentation/ActorCameraController1.h"
#include "race/presentation/CameraEffect.h"
#include "race/presentation/CarCameraFollow.h"
#include "race/presentation/looks/LooksKit.h"
#include "race/presentation/looks/RaceLooks.h"
#include "race/road/RoadPathManager.h"
#include "race/scenes/EventLayerController.h"
#include "race/scenes/HeadlessRace.h"
#include "race/scenes/LoadingPage.h"
#include "race/scenes/MenuSceneSeam.h"
#include "race/scenes/RaceHooks.h"
#include "race/scenes/RaceScenes.h"
#include "race/scenes/RaceUISeam.h"
#include "race/scenes/RoadContent.h"

namespace {
std::vector<std::pair<std::string, std::function<void()>>>& ResetHooks() {
    static std::vector<std::pair<std::string, std::function<void()>>> hooks;
    return hooks;
}

EngineSessionOptions EngineOptions(const GameSessionOptions& o) {
    EngineSessionOptions e;
    e.resourcesPath = o.resourcesPath;
    e.dataPath = o.dataPath;
    e.seed = o.seed;
    return e;
}
}  // namespace

GameSession::GameSession(GameSessionOptions options) : engine_(EngineOptions(options)) {
    ResetGlobals();
    if (!options.profileKey.empty()) PlayerPrefs::SetString(DesCode::kPasswordPrefsKey, options.profileKey);
    DataTables::InstallSeams();
    ProfileSeams::Install();
    PhysicsSystem::Install();
    TweenSystem::Install();
    if (options.audio) {
        AudioSystem::Open(*options.audio);
        ownsAudio_ = true;
    }
    RaceScenes::withLooks = options.withLooks;
    RaceScenes::autoplay = options.autoplay;
    RaceScenes::Register();
}

GameSession::~GameSession() {
    ResetGlobals();
    if (ownsAudio_) AudioSystem::Close();
    // engine_ goes last: the paths and preferences of the run before this one.
}

void GameSession::ResetGlobals() {
    // The world first, while the hooks its OnDestroy calls use are still set.
    EngineSession::ResetEngineState();
    for (const auto& [name, reset] : ResetHooks()) reset();

    // Scene components' Instance pointers (each clears its own on destroy; a
    // component never destroyed, e.g. made outside a scene, must not survive).
    CarCameraFollow::Instance = nullptr;
    ActorCameraController1::Instance = nullptr;
    CameraEffect::Instance = nullptr;
    CarManager::Instance = nullptr;
    CreateOpponetCarManager::Instance = nullptr;
    GameController::Instance = nullptr;
    MissionBoard::Instance = nullptr;
    GameData::Instance = nullptr;
    PlayerCarControl::Instance = nullptr;
    RoadPathManager::Instance = nullptr;
    MenuSceneSeam::Instance = nullptr;
    LoadingPage::Instance = nullptr;
    EventLayerController::Instance = nullptr;
    RaceUISeam::Instance = nullptr;
    TimeManager::Instance = nullptr;

    // Race hooks and flags.
    RaceHooks::Reset();
    RoadContent::ResetGlobals();
    GameController::cameraFlyAround = nullptr;
    GameController::foreseeDoubleCoinGift = nullptr;
    GameController::levelSelectEntered = false;
    GameController::ResetSetUp();
    MenuSceneSeam::nextRace = nullptr;
    MenuSceneSeam::onIdle = nullptr;
    LoadingPage::setLevelInfoModelIndex = nullptr;
    LoadingPage::initLevelInfo = nullptr;
    LoadingPage::prepareLockTip = nullptr;
    LoadingPage::listenBackKey = nullptr;
    LoadingPage::hasScreen = nullptr;
    RaceUISeam::acceptRevive = nullptr;
    RaceUISeam::onResult = nullptr;
    RaceUISeam::leaveAfterResult = false;
    RoadPathManager::chooseRoad = nullptr;
    RaceScenes::autoplay = false;
    RaceScenes::withLooks = false;
    RaceScenes::buildSceneUI = nullptr;
    HeadlessRace::results.clear();
    HeadlessRace::failure.clear();
    // The looks' templates are registered by path for the whole process; a
    // session without looks must not find the last one's.
    RaceLooks::UnregisterAll();
    LooksKit::ReloadDocuments();  // parsed from this session's resources

    // The profile: its store and the hooks into later features.
    PlayerData::DestroyInstanceForTests();
    PlayerData::Hooks::Reset();

    // Tables and the values the lower layers read through hooks.
    DataTables::UnloadAll();
    LevelData::giftSeams = {};
    TimeManager::isPaused = nullptr;
    FileTool::platformDataPath = nullptr;
    GlobalConst::ResetForTests();
    GlobalConst::seams = {};
}

void GameSession::AddResetHook(const std::string& name, std::function<void()> reset) {
    for (auto& [existing, hook] : ResetHooks())
        if (existing == name) {
            hook = std::move(reset);
            return;
        }
    ResetHooks().emplace_back(name, std::move(reset));
}
