/*
 * Checks how a single car moves and how two cars react to touching, on a plain loop built in code
 * instead of a full race. The fixture publishes the road and creates the shared race state, and
 * each test then makes its own cars with MakeCar. Movement tests advance the engine in fixed
 * steps, while contact tests call OnTriggerEnter directly on one car, so their results do not
 * depend on the physics finding the overlap. The expected numbers are tied to the step of 0.02
 * seconds.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "props/PropControl.h"
#include "race/flow/CarManager.h"
#include "race/cars/CarMove.h"
#include "race/presentation/CarParticleControl.h"
#include "race/flow/GameData.h"
#include "race/cars/NormalCarItem.h"
#include "race/road/RoadPathManager.h"
#include "race/scenes/GameSession.h"
#include "support/EngineFixture.h"

namespace {
// A long rectangular loop, a running race state and a referee far away.
class CarMoveTest : public EngineFixture {
protected:
    RoadPathManager* road = nullptr;
    GameData* data = nullptr;

    // The shipped tables and default profile (contacts read the sound setting),
    // a private data folder; everything is put back in TearDown.
    std::optional<GameSession> session;

    void SetUp() override {
        EngineFixture::SetUp();
        GameSessionOptions options;
        options.resourcesPath = MK_SHIPPED_RESOURCES;
        options.profileKey = "12345678";
        session.emplace(options);
        GameObject* roadObject = GameObject::Create("RoadPath");
        // The object is switched off before the component is added; the path is then built from
        // points and Instance set by hand, so that the cars made later find this loop.
        roadObject->SetActive(false);
        road = roadObject->AddComponent<RoadPathManager>();
        road->isTest = true;
        road->BuildFromPoints({{0, 0, 0}, {0, 0, 1000}, {-400, 0, 1000}, {-400, 0, 0}});
        RoadPathManager::Instance = road;
        GameObject* manager = GameObject::Create("Manager");
        data = manager->AddComponent<GameData>();
        // Cars stand still while the race is paused, so without this line the movement tests would
        // see no change.
        data->SetIsPause(false);
        // A race distance of 1e9 keeps the finish out of reach, even for the tests that place a
        // car several laps along.
        manager->AddComponent<CarManager>()->totalPathLen = 1e9f;
    }
    void TearDown() override {
        // The session is closed before the engine it was opened on, the reverse of the order in
        // SetUp.
        session.reset();
        EngineFixture::TearDown();
    }

    // Builds a car with the parts the contact code works with. The type, start place and offset
    // are filled in before StartRun, so the car sets off with them. The player flag goes to both
    // the prop part and the car, and the two must agree.
    CarMove* MakeCar(const std::string& name, CarType type, float startLen, float offset, bool player = false) {
        GameObject* o = GameObject::Create(name);
        o->SetTag("ItemCar");
        o->AddComponent<BoxCollider>()->SetSize({2, 1.5f, 4});
        o->AddComponent<Rigidbody>();
        auto* prop = o->AddComponent<PropControl>();
        prop->isPlayer = player;
        o->AddComponent<CarParticleControl>()->Init();
        auto* car = o->AddComponent<CarMove>();
        car->carType = type;
        car->isPlayer = player;
        car->startPosLen = startLen;
        car->xOffset = offset;
        car->StartRun();
        return car;
    }
    void Steps(int n) { RunFrames(n, 0.02f); }
};

TEST_F(CarMoveTest, SpeedApproachesTheTopSpeedPerStepAndBrakesAtThreeTimesTheRate) {
    CarMove* car = MakeCar("Car", CarType::OpponentCar, 10, 0);
    // A frame of zero length lets Start run without moving the car, so that the loop below counts
    // driving steps only.
    RunFrames(1, 0.0f);  // Start, no step
    int steps = 0;
    while (car->speed < 30 && steps < 1000) {
        Steps(1);
        ++steps;
    }
    // The exact count pins the acceleration: a changed rate, or a step lost or gained at the
    // start, shows up here.
    EXPECT_EQ(steps, 290);
    EXPECT_FLOAT_EQ(car->speed, 30.0f);
    // 75 is above the car's top speed, so it brakes by 0.3 a step: 74.7 after one step and 71.7
    // after ten more.
    car->speed = 75;
    Steps(1);
    EXPECT_NEAR(car->speed, 74.7f, 1e-4f);
    Steps(10);
    EXPECT_NEAR(car->speed, 71.7f, 1e-3f);
}

TEST_F(CarMoveTest, SteeringStopsHalfAUnitInsideTheLimits) {
    // Left is the side of growing offsets. The limit is 18, so at 17.5 a left turn must move
    // neither the car nor its wheels.
    CarMove* car = MakeCar("Car", CarType::PlayerCar, 10, 17.5f, true);
    car->isTurnLeft = true;
    Steps(5);
    EXPECT_FALSE(car->isChangeXOffset);
    EXPECT_FLOAT_EQ(car->xOffset, 17.5f);
    EXPECT_FLOAT_EQ(car->yMaxRotate, 0.0f);
    // Holding right from there slides the car and turns the wheels.
    car->isTurnLeft = false;
    car->isTurnRight = true;
    Steps(5);
    EXPECT_LT(car->xOffset, 17.5f);
    EXPECT_FLOAT_EQ(car->yMaxRotate, 25.0f);
}

TEST_F(CarMoveTest, ReleasedSteeringSettlesTheWheelYaw) {
    struct Case {
        float start;
        std::vector<float> tail;  // the last values seen
    };
    // Both tails fit a change of 3 a step towards zero. From 45 the yaw lands on 0 after 15 steps
    // and stays; from 40 it reaches 1 after 13 steps, overshoots to -2 and then swings between the
    // two.
    const Case cases[] = {{40, {1, -2, 1, -2}}, {45, {0, 0, 0, 0}}};
    for (const Case& c : cases) {
        CarMove* car = MakeCar("Car" + std::to_string(int(c.start)), CarType::OpponentCar, 10, 0);
        car->yMaxRotate = c.start;
        std::vector<float> seen;
        for (int i = 0; i < 30; ++i) {
            Steps(1);
            seen.push_back(car->yMaxRotate);
        }
        std::vector<float> tail(seen.end() - 4, seen.end());
        EXPECT_EQ(tail, c.tail) << "from " << c.start;
        // The next car starts at the same place, so this one is removed first.
        GameObject::Destroy(car->gameObject());
    }
}

TEST_F(CarMoveTest, ALockedPushCannotBeReplacedUntilItEnds) {
    CarMove* car = MakeCar("Car", CarType::OpponentCar, 10, 0);
    // The second argument locks the push: the later request for 10 is dropped, and the target
    // stays at -2 until the move has ended.
    car->ChangeOffsetTo(-2, true);
    car->ChangeOffsetTo(10, false);
    EXPECT_FLOAT_EQ(car->targetOffset, -2.0f);
    EXPECT_TRUE(car->isLockChange);
    Steps(40);
    EXPECT_FALSE(car->isChangeXOffset);
    EXPECT_NEAR(car->xOffset, -2.04f, 0.75f);  // within one step of the end point
    car->ChangeOffsetTo(3, false);
    EXPECT_FLOAT_EQ(car->targetOffset, 3.0f);
    // Targets beyond the limits are clamped.
    car->ChangeOffsetTo(40, false);
    // No step runs between the requests for 3 and 40, so this also shows that an unlocked move can
    // be replaced while under way.
    EXPECT_FLOAT_EQ(car->targetOffset, 18.0f);
    EXPECT_FLOAT_EQ(car->targetOffsetEnd, 18.0f);
}

TEST_F(CarMoveTest, SideContactPushesApartAndEqualOffsetsDoNothing) {
    CarMove* a = MakeCar("A", CarType::OpponentCar, 100, 0);
    CarMove* b = MakeCar("B", CarType::OpponentCar, 100.5f, 0);
    a->OnTriggerEnter(b->GetComponent<BoxCollider>());
    // With equal offsets there is no side to push towards. Once b sits at +1, a is pushed the
    // other way, to -2.
    EXPECT_FALSE(a->isChangeXOffset);
    b->xOffset = 1;
    a->OnTriggerEnter(b->GetComponent<BoxCollider>());
    EXPECT_TRUE(a->isLockChange);
    EXPECT_FLOAT_EQ(a->targetOffset, -2.0f);
    // An invincible neighbour pushes harder.
    CarMove* c = MakeCar("C", CarType::OpponentCar, 200, 0);
    CarMove* d = MakeCar("D", CarType::OpponentCar, 200, -1);
    d->propCon->isShield = true;
    c->OnTriggerEnter(d->GetComponent<BoxCollider>());
    // The neighbour is on the negative side this time, so the push is positive, and its shield
    // makes it 3.3 instead of 2.
    EXPECT_FLOAT_EQ(c->targetOffset, 3.3f);
}

TEST_F(CarMoveTest, RamAtFullSpeedBlastsTrafficElseBounces) {
    CarMove* player = MakeCar("Player", CarType::PlayerCar, 100, 0, true);
    CarMove* traffic = MakeCar("Traffic", CarType::NormalCar, 103, 0);
    auto* item = traffic->gameObject()->AddComponent<NormalCarItem>();
    item->carMove = traffic;
    item->addCoin = 15;
    data->curMulti = 2;
    // Speed equal to maxSpeed is what makes this a ram. The player keeps 0.8 of its 40, which is
    // 32, and the 15 coins count double through curMulti, giving 30.
    player->speed = player->maxSpeed = 40;
    player->OnTriggerEnter(traffic->GetComponent<BoxCollider>());
    EXPECT_FLOAT_EQ(player->speed, 32.0f);
    EXPECT_FALSE(traffic->isRunning);
    // A body that is no longer kinematic is moved by the physics, so the blasted car can be thrown
    // about.
    EXPECT_FALSE(traffic->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_EQ(data->crashCarCount(), 1);
    EXPECT_EQ(data->curCoin(), 30);

    CarMove* player2 = MakeCar("Player2", CarType::PlayerCar, 500, 0, true);
    CarMove* traffic2 = MakeCar("Traffic2", CarType::NormalCar, 503, 1);
    player2->maxSpeed = 40;
    // One below the top speed is already too slow for a blast. The traffic gains 20 on its 10, and
    // the player drops to 0.6 of 30, which is 18.
    player2->speed = 39;
    traffic2->speed = 10;
    player2->OnTriggerEnter(traffic2->GetComponent<BoxCollider>());
    EXPECT_TRUE(traffic2->isRunning);
    EXPECT_FLOAT_EQ(traffic2->speed, 30.0f);
    EXPECT_FLOAT_EQ(player2->speed, 18.0f);  // 0.6 of the other's new speed
    EXPECT_FLOAT_EQ(player2->targetOffset, -2.0f);
    EXPECT_EQ(data->crashCount(), 1);
}

// Contacts compare places on the road, not distances driven: a car a lap down
// but just ahead on the road is the car ahead.
TEST_F(CarMoveTest, ContactsCompareThePlaceInTheLapNotTheLapsDriven) {
    const float L = road->pathLen;
    struct Case {
        const char* name;
        float playerLen, trafficLen;
        bool blasted;  // a rear contact at full speed, else a side contact
    };
    // Only the remainder within the lap counts. L + 200 against 203 puts the traffic 3 ahead, a
    // rear contact; 400 against L + 397 puts it 3 behind, a side contact. Across the line, L - 1
    // against L + 2 is again 3 ahead.
    const Case cases[] = {
        {"traffic just ahead, a lap down", L + 200, 203, true},
        {"traffic just ahead, two laps down", 2 * L + 300, 303, true},
        {"traffic a lap up, just behind", 400, L + 397, false},
        {"traffic a lap up, just ahead", 600, L + 603, true},
        {"traffic side by side, a lap down", L + 800, 800.5f, false},
        {"across the line: player before it, traffic after it", L - 1, L + 2, true},
        {"across the line: player after it, traffic before it", 1, -2, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CarMove* player = MakeCar("Player" + std::to_string(n), CarType::PlayerCar, 0, 0, true);
        // The traffic sits at offset 1 because equal offsets would give no sideways push to check.
        CarMove* traffic = MakeCar("Traffic" + std::to_string(n), CarType::NormalCar, 0, 1);
        ++n;
        player->moveLen = c.playerLen;
        traffic->moveLen = c.trafficLen;
        // The player is at full speed in every case, so the places alone decide between a blast
        // and a side contact.
        player->speed = player->maxSpeed = 40;
        traffic->speed = 10;
        player->OnTriggerEnter(traffic->GetComponent<BoxCollider>());
        EXPECT_EQ(!traffic->isRunning, c.blasted);
        EXPECT_FLOAT_EQ(traffic->speed, 10.0f);  // never the +20 of a bounce
        if (!c.blasted) {
            EXPECT_TRUE(player->isLockChange);  // pushed sideways
            EXPECT_FLOAT_EQ(player->speed, 40.0f);
        }
    }
}

TEST_F(CarMoveTest, AtMostOneLapCountsPerStep) {
    CarMove* car = MakeCar("Car", CarType::OpponentCar, 0, 0);
    car->moveLen = road->pathLen * 2.5f;  // two laps passed at once
    Steps(1);
    // Two and a half laps are already driven, yet the count rises by one a step: 2, then 3, and it
    // stays there because the third lap is unfinished.
    EXPECT_EQ(car->circleCount, 2);
    Steps(1);
    EXPECT_EQ(car->circleCount, 3);
    Steps(1);
    EXPECT_EQ(car->circleCount, 3);
}

TEST_F(CarMoveTest, FlipSpinAndStunStopTheCarAndRestartItFromZero) {
    struct Case {
        const char* name;
        void (*hit)(CarMove*);
        // A pointer to the state's own flag lets one loop check that the hit sets it and that the
        // restart clears it.
        bool CarMove::*flag;
        float stoppedSeconds;  // how long the state lasts
    };
    const Case cases[] = {
        {"flip", [](CarMove* c) { c->CarExplode(); }, &CarMove::isCarExplode, 0.4f},
        {"spin", [](CarMove* c) { c->CarSlip(); }, &CarMove::isSliping, 0.2f},
        {"stun", [](CarMove* c) { c->CarVertigo(1.0f); }, &CarMove::isLighting, 1.0f},
    };
    for (const Case& c : cases) {
        CarMove* car = MakeCar(c.name, CarType::OpponentCar, 50, 0);
        car->speed = 25;
        Vector3 before = car->transform()->position();
        c.hit(car);
        EXPECT_EQ(car->speed, 0.0f) << c.name;
        EXPECT_FALSE(car->isRunning) << c.name;
        EXPECT_TRUE(car->*c.flag) << c.name;
        int steps = 0;
        // The cap of 500 steps, ten seconds, ends the loop if a car never restarts.
        while (!car->isRunning && steps < 500) {
            Steps(1);
            ++steps;
            if (!car->isRunning) {
                EXPECT_EQ(car->speed, 0.0f) << c.name;
            }
        }
        // The tolerance is just over two steps of 0.02 seconds, since the state can only end on a
        // step.
        EXPECT_NEAR(steps * 0.02f, c.stoppedSeconds, 0.041f) << c.name;
        EXPECT_FALSE(car->*c.flag) << c.name;
        Steps(1);
        // The acceleration is an amount per step, so one step from rest gives exactly that speed;
        // any speed kept from before the hit would show.
        EXPECT_NEAR(car->speed, car->acceleration, 1e-5f) << c.name;  // accelerating again from 0
        EXPECT_LT(Vector3::Distance(car->transform()->position(), before), 2.0f) << c.name;
        GameObject::Destroy(car->gameObject());
        Steps(1);
    }
}

TEST_F(CarMoveTest, PausedRaceFreezesTheCars) {
    CarMove* car = MakeCar("Car", CarType::OpponentCar, 10, 0);
    data->SetIsPause(true);
    Steps(20);
    EXPECT_FLOAT_EQ(car->moveLen, 10.0f);
    EXPECT_FLOAT_EQ(car->runningTime, 0.0f);
    data->SetIsPause(false);
    Steps(20);
    EXPECT_GT(car->moveLen, 10.0f);
    // Only the 20 steps after the pause count: 20 times 0.02 is 0.4 seconds.
    EXPECT_NEAR(car->runningTime, 0.4f, 1e-4f);
}
}  // namespace
