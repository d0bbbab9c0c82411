#include "race/scenes/RaceScenes.h"

#include <algorithm>

#include "data/GameLevelData.h"
#include "data/LevelData.h"
#include "data/MissionData.h"
#include "data/ModelData.h"
#include "data/PropConfigData.h"
#include "data/RewardData.h"
#include "data/RoadData.h"
#include "data/WuJingScenepathData.h"
#include "foundation/TimeManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/pools/SpawnPool.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/resources/Prefabs.h"
#include "race/cars/AutoplayDriver.h"
#include "race/presentation/CameraEffect.h"
#include "race/cars/CarAssembly.h"
#include "race/presentation/CarCameraFollow.h"
#include "race/flow/CarManager.h"
#include "race/cars/CarMove.h"
#include "race/scenes/EventLayerController.h"
#include "race/flow/GameController.h"
#include "race/flow/GameData.h"
#include "race/scenes/MenuSceneSeam.h"
#include "race/flow/MissionBoard.h"
#include "race/cars/OpponenetCarControl.h"
#include "race/cars/PlayerCarControl.h"
#include "race/scenes/RaceUISeam.h"
#include "race/scenes/RoadContent.h"
#include "race/road/RoadPathManager.h"
#include "race/scenes/UITouchCamera.h"
#include "race/presentation/looks/RaceLooks.h"

namespace {
// The start grid: the player in the middle at the line, the opponents staggered
// ahead of it in their lanes (slot offsets -18, -9, 9, 18).
constexpr float kPlayerStart = 0;
constexpr float kSlotStart[4] = {6, 12, 12, 6};

void AddUI(bool raceScene) {
    if (RaceScenes::buildSceneUI) {
        RaceScenes::buildSceneUI(raceScene);
        return;
    }
    GameObject* ui = GameObject::Create("UI Root");
    ui->AddComponent<UITouchCamera>();
    ui->AddComponent<EventLayerController>();
    GameObject::Create("DialogCamera1", ui->transform())->AddComponent<UITouchCamera>();
    if (raceScene)
        ui->AddComponent<RaceUISeam>();
    else
        ui->AddComponent<MenuSceneSeam>();
}
// The pools the race spawns its looks from, filled with the generated templates.
void AddLookPools() {
    RaceLooks::RegisterAll();  // idempotent; the templates stay current with the tables
    GameObject* pools = GameObject::Create("Pools");
    RaceLooks::FillCharactersPool(*PoolManager::Create("CharactersPool", pools->transform()));
    RaceLooks::FillCarParticlePool(*PoolManager::Create("CarParticlePool", pools->transform()));
    RaceLooks::FillSceneParticlePool(*PoolManager::Create("SceneParticlePool", pools->transform()));
    RaceLooks::FillItemPool(*PoolManager::Create("ItemPool", pools->transform()));
}

constexpr float kViewDistance = 400;

// The race camera: the chase view, the boost blur and the two overlays under it.
void AddRaceCamera() {
    GameObject* camObject = GameObject::Create("Main Camera");
    auto* follow = camObject->AddComponent<CarCameraFollow>();
    if (!RaceScenes::withLooks) return;
    camObject->SetTag("MainCamera");
    auto* camera = camObject->AddComponent<Camera>();
    camera->fieldOfView = 60;
    // The view ends at 400: the software rasterisers of small machines keep
    // their frame rate, and the fog closes before the cut so nothing pops in.
    camera->farClipPlane = kViewDistance;
    RenderSettings::fogEndDistance = std::min(RenderSettings::fogEndDistance, kViewDistance * 0.95f);
    RenderSettings::fogStartDistance =
        std::min(RenderSettings::fogStartDistance, RenderSettings::fogEndDistance * 0.4f);
    camObject->AddComponent<CameraEffect>();
    // The normal view: the wide view of the big forms tweens back to it.
    follow->angle = 10;
    follow->distance = -12.1f;
    follow->height = 6.55f;
    follow->SpeedUpEffectGO = Prefabs::Instantiate("Overlays/SpeedUpEffect", camObject->transform());
    follow->LightingEffectGO = Prefabs::Instantiate("Overlays/LightingEffect", camObject->transform());
    for (GameObject* overlay : {follow->SpeedUpEffectGO, follow->LightingEffectGO})
        if (overlay) overlay->SetActive(false);
}

}  // namespace

void RaceScenes::BuildGameScene() {
    // Tests build the scene without its preload; the set-up then starts here.
    if (!GameController::SettingUp()) GameController::BeginSetUp();
    if (withLooks) AddLookPools();
    GameObject* controller = GameObject::Create("GameController");
    controller->AddComponent<GameData>();
    controller->AddComponent<GameController>();
    controller->AddComponent<TimeManager>();
    TimeManager::isPaused = [] { return GameData::Instance && GameData::Instance->IsPause(); };

    // The road first: the cars take their places on it when they start.
    // Made inactive so that its models are chosen before it wakes and builds.
    GameObject* roadObject = GameObject::Create("RoadPath");
    roadObject->SetActive(false);
    roadObject->AddComponent<RoadPathManager>()->withModels = withLooks;
    roadObject->SetActive(true);
    AddRaceCamera();

    GameObject* cars = GameObject::Create("Car");
    CarMove* player = CarAssembly::Build("PlayerCar", 101, CarType::PlayerCar, cars->transform());
    player->startPosLen = kPlayerStart;
    player->gameObject()->AddComponent<PlayerCarControl>();
    if (autoplay) player->gameObject()->AddComponent<AutoplayDriver>();

    GameObject* manager = GameObject::Create("Manager");
    auto* referee = manager->AddComponent<CarManager>();
    referee->playerCarTrans = player->transform();
    for (size_t i = 0; i < referee->opponentCarTrans.size(); ++i) {
        CarMove* car = CarAssembly::Build("OpponentCar" + std::to_string(i + 1), 101, CarType::OpponentCar,
                                          cars->transform());
        car->startPosLen = kSlotStart[i];
        car->gameObject()->AddComponent<OpponenetCarControl>();
        referee->opponentCarTrans[i] = car->transform();
    }
    // The road's pick-ups and traffic, headless too: they change the race.
    RoadContent::Lay(cars->transform());
    auto* board = manager->AddComponent<MissionBoard>();
    GameObject* rows = GameObject::Create("MissionRows", manager->transform());
    for (int i = 0; i < 3; ++i) {
        GameObject* row = GameObject::Create("Mission" + std::to_string(i + 1), rows->transform());
        GameObject::Create("Complete", row->transform())->SetActive(false);
        row->SetActive(false);
        board->tranMissionList.push_back(row->transform());
    }
    AddUI(true);
}

void RaceScenes::BuildUIScene() {
    AddUI(false);
}

void RaceScenes::Register() {
    // The tables a race reads are loaded while the loading page counts, one
    // group per frame, so that the build itself stays short. (Two groups: the
    // scene loader's progress fraction reaches its switch point exactly only for
    // step counts whose 0.9 x n / n rounds back to 0.9.)
    std::vector<std::function<void()>> racePreload{
        [] {
            GameController::BeginSetUp();
            GameLevelData::Instance();
            LevelData::Instance();
        },
        [] {
            ModelData::Instance();
            PropConfigData::Instance();
            MissionData::Instance();
            RoadData::Instance();
            WuJingScenepathData::Instance();
            RewardData::Instance();
        },
    };
    // An error raised while a race is set up stops that race (GameController).
    Engine::Get().exceptionObserver = GameController::TakeSetUpError;
    SceneManager::Register("GameScene", SceneDefinition{std::move(racePreload), BuildGameScene});
    SceneManager::Register("UIScene", SceneDefinition{{}, BuildUIScene});
}
