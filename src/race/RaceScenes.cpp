#include "race/RaceScenes.h"

#include "data/GameLevelData.h"
#include "data/LevelData.h"
#include "data/MissionData.h"
#include "data/ModelData.h"
#include "data/PropConfigData.h"
#include "data/RewardData.h"
#include "data/RoadData.h"
#include "data/WuJingScenepathData.h"
#include "foundation/TimeManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "race/AutoplayDriver.h"
#include "race/CarAssembly.h"
#include "race/CarCameraFollow.h"
#include "race/CarManager.h"
#include "race/CarMove.h"
#include "race/EventLayerController.h"
#include "race/GameController.h"
#include "race/GameData.h"
#include "race/MenuSceneSeam.h"
#include "race/MissionBoard.h"
#include "race/OpponenetCarControl.h"
#include "race/PlayerCarControl.h"
#include "race/RaceUISeam.h"
#include "race/RoadPathManager.h"
#include "race/UITouchCamera.h"

namespace {
// The start grid: the player in the middle at the line, the opponents staggered
// ahead of it in their lanes (slot offsets -18, -9, 9, 18).
constexpr float kPlayerStart = 0;
constexpr float kSlotStart[4] = {6, 12, 12, 6};

void AddUI(bool raceScene) {
    GameObject* ui = GameObject::Create("UI Root");
    ui->AddComponent<UITouchCamera>();
    ui->AddComponent<EventLayerController>();
    GameObject::Create("DialogCamera1", ui->transform())->AddComponent<UITouchCamera>();
    if (raceScene)
        ui->AddComponent<RaceUISeam>();
    else
        ui->AddComponent<MenuSceneSeam>();
}
}  // namespace

void RaceScenes::BuildGameScene() {
    GameObject* controller = GameObject::Create("GameController");
    controller->AddComponent<GameData>();
    controller->AddComponent<GameController>();
    controller->AddComponent<TimeManager>();
    TimeManager::isPaused = [] { return GameData::Instance && GameData::Instance->IsPause(); };

    // The road first: the cars take their places on it when they start.
    GameObject::Create("RoadPath")->AddComponent<RoadPathManager>();
    GameObject::Create("Main Camera")->AddComponent<CarCameraFollow>();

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
    SceneManager::Register("GameScene", SceneDefinition{std::move(racePreload), BuildGameScene});
    SceneManager::Register("UIScene", SceneDefinition{{}, BuildUIScene});
}
