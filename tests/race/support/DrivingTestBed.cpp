/*
 * Sets up a drivable race without scenes or menus and advances it one fixed step at a time. SetUp
 * opens the session, BuildRace then makes the road, the managers and the cars, and Step sets the
 * steering before running a frame. BuildRace has to come before Step, which uses `player` and
 * `racers`.
 */
#include "race/support/DrivingTestBed.h"

#include "data/DataTables.h"
#include "data/RoadData.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "race/cars/CarAssembly.h"
#include "race/flow/CarManager.h"
#include "race/flow/GameData.h"
#include "race/road/RoadPathManager.h"


void DrivingTestBed::SetUp() {
    EngineFixture::SetUp();
    GameSessionOptions options;
    options.resourcesPath = MK_SHIPPED_RESOURCES;
    options.profileKey = "12345678";
    options.seed = 12345;
    session_.emplace(options);
}

void DrivingTestBed::TearDown() {
    // The session ends before the engine fixture under it, the reverse of SetUp.
    session_.reset();
    EngineFixture::TearDown();
}

CarMove* DrivingTestBed::MakeCar(int modelId, CarType type, float startLen, float offset) {
    // Traffic shares one name whatever its modelId; a racer's name carries the id, as in "Car101".
    CarMove* car = CarAssembly::Build(type == CarType::NormalCar ? "NormalCar" : "Car" + std::to_string(modelId),
                                      modelId, type);
    car->startPosLen = startLen;
    car->xOffset = offset;
    car->StartRun();
    return car;
}

void DrivingTestBed::BuildRace(int roadId, int trafficCount) {
    GameObject* roadObject = GameObject::Create("RoadPath");
    // The object stays inactive; the road is built by the direct BuildFromPoints call below and
    // Instance is assigned by hand.
    roadObject->SetActive(false);
    road = roadObject->AddComponent<RoadPathManager>();
    road->isTest = true;
    road->pathId = roadId;
    road->BuildFromPoints(RoadData::Instance().GetPointList(roadId));
    RoadPathManager::Instance = road;

    GameObject* manager = GameObject::Create("Manager");
    data = manager->AddComponent<GameData>();
    manager->AddComponent<CarManager>()->totalPathLen = road->pathLen * 3;

    // A two-row grid: the player at the back in the middle.
    const int models[] = {101, 201, 301, 401, 501};
    // Each pair is start length and sideways offset, in the order of `models`: car 201 starts 12
    // along the road at offset -6.
    const float grid[][2] = {{0, 0}, {12, -6}, {12, 6}, {24, -3}, {24, 3}};
    for (int i = 0; i < 5; ++i) {
        CarMove* car = MakeCar(models[i], i == 0 ? CarType::PlayerCar : CarType::OpponentCar, grid[i][0],
                               grid[i][1]);
        racers.push_back(car);
    }
    player = racers.front();
    for (int i = 0; i < trafficCount; ++i) {
        // Spreads traffic from 10% of the road to short of 95%: four cars stand at 0.1, 0.3125,
        // 0.525 and 0.7375 of its length. With a count of 0 the loop never runs, so nothing is
        // divided by zero.
        float at = road->pathLen * (0.1f + 0.85f * static_cast<float>(i) / static_cast<float>(trafficCount));
        traffic.push_back(MakeCar(0, CarType::NormalCar, at, Random::Range(-12.0f, 12.0f)));
    }
    data->SetIsPause(false);
    Engine::Get().Frame(0);  // Start everything before the first step
}

void DrivingTestBed::Step(int step) {
    // The player weaves: hold left, coast, hold right, coast, in 3-second beats.
    int beat = (step / 150) % 4;
    // Steps 0-149 turn left, 300-449 turn right, the stretches between coast, and step 600 starts
    // over.
    player->isTurnLeft = beat == 0;
    player->isTurnRight = beat == 2;
    // Opponents change lanes now and then, as their controls will.
    if (step % 97 == 0) {
        for (size_t i = 1; i < racers.size(); ++i) {
            CarMove* car = racers[i];
            // A car still changing lanes is left to finish, and no random number is drawn for it.
            if (!car->isChangeXOffset) car->ChangeOffsetTo(car->xOffset + Random::Range(-4.0f, 4.0f), false);
        }
    }
    Engine::Get().Frame(Time::fixedDeltaTime());
}
