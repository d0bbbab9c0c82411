/*
 * Assembles a small race by hand in a session with a fixed seed, so that tests can look at it from
 * the player's chase camera. The constructor starts the session and registers the looks, which
 * must come before the building step asks for roads and cars. Building then goes in a fixed order:
 * camera, road, managers, racers, traffic, one frame, camera placement. Later steps lean on
 * earlier ones, as the race length is read from the finished road and the camera is placed from
 * the first racer.
 */
#include "race/presentation/looks/LooksRaceScene.h"

#include "data/RoadData.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "race/flow/CarManager.h"
#include "race/cars/CarMove.h"
#include "race/flow/GameData.h"
#include "race/road/RoadPathManager.h"

namespace {
GameSessionOptions LooksSession() {
    GameSessionOptions o;
    o.resourcesPath = MK_SHIPPED_RESOURCES;
    o.seed = 12345;
    o.withLooks = true;
    return o;
}
}  // namespace

LooksRaceScene::LooksRaceScene() : session(LooksSession()) {
    RaceLooks::RegisterAll();
}

void LooksRaceScene::Build(int roadId, const std::string& roadModel, const std::string& scene, bool running) {
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    camera = camObject->AddComponent<Camera>();
    camera->farClipPlane = 1000;

    GameObject* roadObject = GameObject::Create("RoadPath");
    // The object stays inactive while its fields are filled in, otherwise the builder would wake
    // without knowing which road and scene to build.
    roadObject->SetActive(false);
    road = roadObject->AddComponent<RoadPathManager>();
    road->isTest = true;
    road->pathId = roadId;
    road->pathModelName = roadModel;
    road->sceneName = scene;
    roadObject->SetActive(true);  // wakes the builder: centre line, road and scenery

    GameObject* manager = GameObject::Create("Manager");
    data = manager->AddComponent<GameData>();
    // The race is three road lengths long. pathLen has its value only once the road has been woken
    // above.
    manager->AddComponent<CarManager>()->totalPathLen = road->pathLen * 3;

    const int models[] = {101, 201, 301, 401, 501};
    const float grid[][2] = {{0, 0}, {14, -9}, {14, 9}, {28, -18}, {28, 18}};
    // Index 0 becomes the player, which is why the front of racers is the player elsewhere.
    for (int i = 0; i < 5; ++i) {
        auto car = RaceLooks::BuildRacingCar("Car" + std::to_string(models[i]), models[i],
                                             i == 0 ? CarType::PlayerCar : CarType::OpponentCar);
        // The grid's first column is a distance along the road: the player starts at 12 and the
        // last row at 40, well short of the traffic, which starts at 80, 115, 150 and 185.
        car.carMove->startPosLen = grid[i][0] + 12;
        car.carMove->xOffset = grid[i][1];
        car.carMove->StartRun();
        racers.push_back(car);
    }
    const char* trafficNames[] = {"NormalCar1", "NormalCar5", "NormalNPCCar2", "NormalCar3"};
    for (int i = 0; i < 4; ++i) {
        CarMove* car = RaceLooks::BuildTrafficCar(trafficNames[i]);
        car->startPosLen = 80.0f + 35.0f * static_cast<float>(i);
        car->xOffset = i % 2 ? -13.5f : 13.5f;
        car->StartRun();
        traffic.push_back(car);
    }
    data->SetIsPause(!running);
    // A frame of zero length lets the engine update the new objects before the camera reads the
    // player's transform.
    Engine::Get().Frame(0);
    PlaceChaseCamera();
}

void LooksRaceScene::PlaceChaseCamera(float distance, float height, float pitch) {
    Transform* target = racers.front().carMove->transform();
    Vector3 dir = target->forward();
    // Flattened so that a sloping road changes neither the distance behind the car nor the tilt,
    // which comes from the pitch argument alone.
    dir.y = 0;
    dir = dir.normalized();
    const Vector3 pos = target->position() - dir * distance + Vector3{0, height, 0};
    camera->transform()->SetPosition(pos);
    const Quaternion look = Quaternion::LookRotation(dir);
    camera->transform()->SetRotation(Quaternion::Euler(pitch, look.eulerAngles().y, 0));
}
