/*
 * Turns the plain driving race into one whose cars can use props, and moves it on by hand.
 * BuildProps has to come first: it makes the race, hooks the racers into the manager, fills in the
 * effect times and runs each racer's Init, and Place, Live and SetPaused work on what it left.
 * Steps then runs whole engine frames, so a test decides how much time passes.
 */
#include "props/PropsTestBed.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/pools/SpawnPool.h"
#include "props/PropItems.h"
#include "race/flow/CarManager.h"
#include "race/flow/GameData.h"
#include "race/road/RoadPathManager.h"

void PropsTestBed::SetUp() {
    DrivingTestBed::SetUp();
    // The same value goes to Frame in Steps, so a fixed step and a frame are equally long.
    Time::SetFixedDeltaTime(kStep);
}

void PropsTestBed::BuildProps(int trafficCount, bool drive) {
    BuildRace(1, trafficCount);
    cars = CarManager::Instance;
    cars->carMoveList = racers;
    cars->propConList.clear();
    for (CarMove* car : racers) {
        cars->propConList.push_back(car->propCon);
        // A kart and a robot under each car, as the racer manager spawns them.
        Transform* kart = GameObject::Create("Kart", car->transform())->transform();
        Transform* robot = GameObject::Create("Robot", car->transform())->transform();
        robot->gameObject()->SetActive(false);
        // Both models are added in racer order, the order carMoveList and propConList have too.
        cars->carModelList.push_back(kart);
        cars->mechaModelList.push_back(robot);
    }
    PropItems::EnsureItemPool();
    data->SpeedUpTime = kSpeedUp;
    data->SpeedAddTime = kSpeedAdd;
    data->ShieldTime = kShield;
    data->ShapeTime = kShape;
    data->MushroomTime = kMushroom;
    data->FireBallTime = kFireBall;
    data->GloveTime = kGlove;
    data->CuttleFishTime = kInk;
    data->MissileVertigoTime = data->MushroomVertigoTime = data->GlovesVertigoTime = data->LightingVertigoTime =
        data->SpeedUpLightingVertigoTime = data->TurtleShellVertigoTime = data->MineVertigoTime = kStun;
    for (CarMove* car : racers) {
        // Init runs once the lists, the pool and the times are all in place.
        car->propCon->Init();
        if (!drive) {
            car->speed = 0;
            car->acceleration = 0;
        }
    }
    for (CarMove* car : traffic)
        if (!drive) {
            car->speed = 0;
            car->acceleration = 0;
        }
}

void PropsTestBed::Steps(int count) {
    for (int i = 0; i < count; ++i) Engine::Get().Frame(kStep);
}

int PropsTestBed::Live(const char* templateName) const {
    SpawnPool* pool = PropItems::ItemPool();
    return pool ? pool->SpawnedCount(templateName) : 0;
}

void PropsTestBed::Place(CarMove* car, float len, float offset) {
    car->moveLen = len;
    car->xOffset = offset;
    car->transform()->SetPosition(road->GetPointByLen(len, offset));
    // Looking at a point 2 further on at the same offset turns the car along the road.
    car->transform()->LookAt(road->GetPointByLen(len + 2, offset));
}

void PropsTestBed::SetPaused(bool paused) {
    data->SetIsPause(paused);
}
