#include "platform/physics/PhysicsSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace {
// Writes every trigger message it receives as "receiver kind other".
class TriggerLog : public Component {
public:
    // The list is borrowed from the fixture, so it has to outlive the component.
    explicit TriggerLog(std::vector<std::string>* log) : log_(log) {}
    void OnTriggerEnter(Collider* other) override { Write("enter", other); }
    void OnTriggerStay(Collider* other) override {
        if (logStay) Write("stay", other);
    }
    void OnTriggerExit(Collider* other) override { Write("exit", other); }
    // Off by default, so that tests about entering and leaving are not flooded with one line per
    // step of contact.
    bool logStay = false;

private:
    void Write(const char* kind, Collider* other) {
        // The step number comes first, so a message that is a step late fails the comparison. A
        // full line reads "1 Car enter Coin".
        log_->push_back(std::to_string(Time::fixedStepCount()) + " " + name() + " " + kind + " " +
                        other->name());
    }
    std::vector<std::string>* log_;
};

// Moves its object along z by `speed` per physics step, as the car movement does.
class StepMover : public Component {
public:
    explicit StepMover(float speed) : speed_(speed) {}
    // The move counts in the same step's contact check: a car starting at z -3 with speed 1
    // touches in step 1, not step 2.
    void FixedUpdate() override {
        Vector3 p = transform()->position();
        p.z += speed_;
        transform()->SetPosition(p);
    }

private:
    float speed_;
};

class PhysicsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Comes after the base set-up, which prepares the engine the system is installed into.
        PhysicsSystem::Install();
    }

    // A racing car as the race builds it: kinematic body, trigger box, tag and layer.
    GameObject* MakeCar(const std::string& name, Vector3 position, bool bodyFirst = true) {
        GameObject* car = GameObject::Create(name);
        car->SetTag("ItemCar");
        car->SetLayer(LayerMask::NameToLayer("ItemCar"));
        car->transform()->SetPosition(position);
        // Kept as a lambda so that the body can go on before or after the collider, as bodyFirst
        // asks.
        auto addBody = [&] {
            auto* body = car->AddComponent<Rigidbody>();
            body->SetIsKinematic(true);
            body->SetUseGravity(false);
        };
        if (bodyFirst) addBody();
        auto* box = car->AddComponent<BoxCollider>();
        box->SetIsTrigger(true);
        // The box stands on the object's origin: x -1 to 1, y 0 to 1.5, z -2 to 2. The face
        // positions used in the tests below follow from this.
        box->SetCenter({0, 0.75f, 0});
        box->SetSize({2, 1.5f, 4});
        if (!bodyFirst) addBody();
        // Added after the body and collider but before anything a test adds, so the log hears a
        // message ahead of a handler added later.
        car->AddComponent<TriggerLog>(&log);
        return car;
    }

    // A pick-up: a body-less trigger cube.
    GameObject* MakePickup(const std::string& name, Vector3 position, float size = 1) {
        // The cube is centred on the position, so the default size reaches 0.5 to each side.
        GameObject* item = GameObject::Create(name);
        item->SetTag("Item");
        item->transform()->SetPosition(position);
        auto* box = item->AddComponent<BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize({size, size, size});
        item->AddComponent<TriggerLog>(&log);
        return item;
    }

    // Frames last exactly one physics step of 0.02 s, so n frames give n steps and the step
    // numbers in the expected logs can be written as literals.
    void Steps(int n) { RunFrames(n, 0.02f); }

    std::vector<std::string> log;
};

TEST_F(PhysicsTest, KinematicTriggersMovedTogetherEnterOnBothSidesOnce) {
    // Whichever of body and collider is added first, the collider rides the body.
    for (bool bodyFirst : {true, false}) {
        SCOPED_TRACE(bodyFirst ? "body first" : "collider first");
        // Both rounds share the list, so the second must start empty.
        log.clear();
        GameObject* a = MakeCar("A", {0, 0, 0}, bodyFirst);
        GameObject* b = MakeCar("B", {0, 0, 12}, bodyFirst);
        a->AddComponent<StepMover>(0.5f);
        b->AddComponent<StepMover>(-0.5f);
        // Gap 12 - 4 = 8 closes by 1 per step: touching from the 8th step on.
        Steps(7);
        EXPECT_TRUE(log.empty());
        Steps(1);
        ASSERT_EQ(log.size(), 2u);
        // The step counter keeps running across both rounds, so the expected number is read here
        // instead of being written out.
        const std::string step = std::to_string(Time::fixedStepCount());
        EXPECT_EQ(log[0], step + " A enter B");
        EXPECT_EQ(log[1], step + " B enter A");
        Steps(3);  // still overlapping: no second enter
        EXPECT_EQ(log.size(), 2u);
        // Cars left over from the first round would add contacts to the second.
        GameObject::DestroyImmediate(a);
        GameObject::DestroyImmediate(b);
    }
}

TEST_F(PhysicsTest, StayWhileOverlappingThenExitOnceApart) {
    GameObject* car = MakeCar("Car", {0, 0, -3});
    car->GetComponent<TriggerLog>()->logStay = true;
    car->AddComponent<StepMover>(1.0f);
    MakePickup("Coin", {0, 0.5f, 0})->GetComponent<TriggerLog>()->logStay = true;
    Steps(1);  // z -2: front at 0, coin back face at -0.5: touching
    Steps(4);  // z 2: back at 0 still touches the coin (up to 0.5)
    Steps(1);  // z 3: back at 1: apart
    // A step yields one kind of message per pair: enter on step 1, stay on steps 2 to 5, exit on
    // step 6. The car, created first, is told before the coin each time.
    const std::vector<std::string> expected = {"1 Car enter Coin", "1 Coin enter Car", "2 Car stay Coin",
                                               "2 Coin stay Car",  "3 Car stay Coin",  "3 Coin stay Car",
                                               "4 Car stay Coin",  "4 Coin stay Car",  "5 Car stay Coin",
                                               "5 Coin stay Car",  "6 Car exit Coin",  "6 Coin exit Car"};
    EXPECT_EQ(log, expected);
}

TEST_F(PhysicsTest, TriggerPairsNeedABodyAndATrigger) {
    // Two body-less triggers never meet.
    MakePickup("Coin1", {0, 0, 0});
    // At 0.2 apart the unit cubes clearly overlap, so only the lack of a body keeps them silent.
    MakePickup("Coin2", {0.2f, 0, 0});
    // Two solid volumes on bodies exchange no trigger messages.
    GameObject* solidA = MakeCar("SolidA", {10, 0, 0});
    // One unit apart with a length of 4, these overlap from the start.
    GameObject* solidB = MakeCar("SolidB", {10, 0, 1});
    solidA->GetComponent<BoxCollider>()->SetIsTrigger(false);
    solidB->GetComponent<BoxCollider>()->SetIsTrigger(false);
    Steps(2);
    EXPECT_TRUE(log.empty());
    // Turning one into a trigger makes the pair count.
    solidB->GetComponent<BoxCollider>()->SetIsTrigger(true);
    Steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"3 SolidA enter SolidB", "3 SolidB enter SolidA"}));
}

TEST_F(PhysicsTest, DeactivatedAndDisabledVolumesMakeNoContacts) {
    GameObject* car = MakeCar("Car", {0, 0, 0});
    GameObject* coin = MakePickup("Coin", {0, 0.5f, 5});
    GameObject* gem = MakePickup("Gem", {0, 0.5f, -5});
    // Two ways to take a volume out: switching off the whole object, or just its collider.
    coin->SetActive(false);
    gem->GetComponent<BoxCollider>()->SetEnabled(false);
    Steps(1);
    // The car is placed right on the coin for step 2 and right on the gem for step 3, so either
    // one would report if it still took part.
    car->transform()->SetPosition({0, 0, 5});
    Steps(1);
    car->transform()->SetPosition({0, 0, -5});
    Steps(1);
    EXPECT_TRUE(log.empty());
    // Coming back while overlapping is a fresh enter on the next step.
    gem->GetComponent<BoxCollider>()->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"4 Car enter Gem", "4 Gem enter Car"}));
    // Deactivating the car while touching ends the pair silently; reactivating re-enters.
    log.clear();
    // Step 5 passes without an exit message to either side, and the enter in step 6 shows that the
    // old contact was forgotten.
    car->SetActive(false);
    Steps(1);
    EXPECT_TRUE(log.empty());
    car->SetActive(true);
    Steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"6 Car enter Gem", "6 Gem enter Car"}));
}

TEST_F(PhysicsTest, AHandlerDeactivatingItsPickupStopsFurtherMessagesForIt) {
    // Collecting a coin switches it off inside the car's enter message.
    class Collector : public Component {
    public:
        void OnTriggerEnter(Collider* other) override {
            if (other->CompareTag("Item")) other->gameObject()->SetActive(false);
        }
    };
    GameObject* car = MakeCar("Car", {0, 0, 0});
    car->AddComponent<Collector>();
    MakePickup("Coin", {0, 0.5f, 1});
    Steps(1);
    // The car's own log ran before the collector; the coin, gone, hears nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"1 Car enter Coin"}));
    // No exit follows for the car either, although its partner has vanished.
    Steps(2);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(PhysicsTest, ABodylessChildVolumeReportsToItsBodysObjectToo) {
    GameObject* car = MakeCar("Car", {0, 0, 0});
    GameObject* magnet = GameObject::Create("MagnetCheck", car->transform());
    auto* volume = magnet->AddComponent<BoxCollider>();
    volume->SetIsTrigger(true);
    // Reaches 10 to each side, while the car's own box ends at x 1. The coin spans x 5.5 to 6.5,
    // so only this volume can touch it.
    volume->SetSize({20, 5, 20});
    magnet->AddComponent<TriggerLog>(&log);
    // The child has no body of its own and is attached to the one on its parent. That link is what
    // brings the contact to the car's handlers.
    EXPECT_EQ(volume->attachedRigidbody(), car->GetComponent<Rigidbody>());
    MakePickup("Coin", {6, 0.5f, 0});  // inside the magnet, far from the car's own box
    Steps(1);
    // Three messages for one contact: the child hears it, then the body's object, and the coin
    // hears once, with the child's collider as the other side.
    EXPECT_EQ(log, (std::vector<std::string>{"1 MagnetCheck enter Coin", "1 Car enter Coin",
                                             "1 Coin enter MagnetCheck"}));
}

TEST_F(PhysicsTest, AThrowingHandlerEndsOnlyItsOwnMessage) {
    class Throws : public Component {
    public:
        void OnTriggerEnter(Collider*) override { throw std::runtime_error("bad pick-up"); }
    };
    GameObject* car = GameObject::Create("Car");
    auto* body = car->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    car->AddComponent<BoxCollider>()->SetIsTrigger(true);
    // Added before the log, so the exception comes first and the log line proves that the
    // remaining handlers still run.
    car->AddComponent<Throws>();
    car->AddComponent<TriggerLog>(&log);
    MakePickup("Coin", {0, 0, 0.5f});
    Steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"1 Car enter Coin", "1 Coin enter Car"}));
    // The exception's text goes to the engine log, so the failure is not lost.
    EXPECT_TRUE(LogContains("bad pick-up"));
}

TEST_F(PhysicsTest, RayFromInsideACarSkipsItAndHitsTheCarAhead) {
    const int carMask = LayerMask::GetMask({"ItemCar"});
    GameObject* own = MakeCar("Own", {0, 0, 0});
    GameObject* ahead = MakeCar("Ahead", {0, 0, 7});
    MakeCar("Far", {0, 0, 30});
    // A height of 0.8 lies inside the car's box (y 0 to 1.5), and side offsets of 0.7 stay within
    // its half width of 1. All three rays therefore start inside the own car, which must not be
    // reported.
    const Vector3 origin = own->transform()->position() + Vector3{0, 0.8f, 0};
    const Vector3 right = own->transform()->right();
    for (float side : {-0.7f, 0.0f, 0.7f}) {
        RaycastHit hit;
        // The limit of 10 also leaves out the far car, whose back face is at z 28.
        ASSERT_TRUE(Physics::Raycast(origin + right * side, own->transform()->forward(), hit, 10, carMask))
            << side;
        EXPECT_EQ(hit.collider->gameObject(), ahead);
        EXPECT_NEAR(hit.distance, 5.0f, 1e-4f);  // the car ahead's back face at z 5
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
        EXPECT_EQ(hit.rigidbody(), ahead->GetComponent<Rigidbody>());
    }
    // Sideways and backwards nothing is within 5.
    EXPECT_FALSE(Physics::Raycast(origin, own->transform()->right(), 5, carMask));
    EXPECT_FALSE(Physics::Raycast(origin, -own->transform()->right(), 5, carMask));
    // Rays see where game code put the cars just now.
    ahead->transform()->SetPosition({3, 0, 0});
    RaycastHit side;
    ASSERT_TRUE(Physics::Raycast(origin, own->transform()->right(), side, 5, carMask));
    EXPECT_NEAR(side.distance, 2.0f, 1e-4f);
    // RaycastAll lists every car along the line, nearest first.
    ahead->transform()->SetPosition({0, 0, 7});
    // The range of 100 takes in both cars ahead. The own car is missing from the list because the
    // ray starts inside it.
    auto all = Physics::RaycastAll(origin, Vector3::forward(), 100, carMask);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider->name(), "Ahead");
    EXPECT_EQ(all[1].collider->name(), "Far");
}

TEST_F(PhysicsTest, LayerMasksFilterRaysAndOverlaps) {
    // Layer 9 is given its name here, and the check on bit 9 further down relies on the same
    // index.
    LayerMask::SetLayerName(9, "Road");
    GameObject* car = MakeCar("Car", {0, 0, 5});
    GameObject* wall = MakePickup("Wall", {0, 0.75f, 3});
    wall->SetLayer(LayerMask::NameToLayer("Road"));
    GameObject* hidden = MakePickup("Hidden", {0, 0.75f, 2});
    hidden->SetLayer(LayerMask::kIgnoreRaycastLayer);
    struct Case {
        int mask;
        const char* firstHit;  // null: nothing
    };
    // Along the ray the near faces lie at z 1.5 (Hidden), 2.5 (Wall) and 3 (Car). The expected
    // name is the nearest one the mask lets through, so Hidden wins only when its layer is asked
    // for, which the default mask does not do.
    const Case cases[] = {
        {LayerMask::GetMask({"ItemCar"}), "Car"},
        {LayerMask::GetMask({"Road"}), "Wall"},
        {LayerMask::GetMask({"Road", "ItemCar"}), "Wall"},
        {LayerMask::kDefaultRaycastLayers, "Wall"},
        {LayerMask::kEverything, "Hidden"},
        {LayerMask::GetMask({"UI"}), nullptr},
        {0, nullptr},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool any = Physics::Raycast({0, 0.75f, 0}, Vector3::forward(), hit, 20, c.mask);
        ASSERT_EQ(any, c.firstHit != nullptr) << c.mask;
        if (any) {
            EXPECT_EQ(hit.collider->name(), c.firstHit) << c.mask;
        }
        // The sphere is centred on the wall, so distance cannot rule it out and only the mask
        // decides.
        const auto within = Physics::OverlapSphere({0, 0.75f, 3}, 0.6f, c.mask);
        const bool wallFound =
            std::find(within.begin(), within.end(), wall->GetComponent<Collider>()) != within.end();
        EXPECT_EQ(wallFound, (c.mask & (1 << 9)) != 0) << c.mask;
    }
    // An unknown name adds no bit to the mask and leaves a line in the log.
    EXPECT_EQ(LayerMask::GetMask({"NoSuchLayer"}), 0);
    EXPECT_TRUE(LogContains("NoSuchLayer"));
    EXPECT_FALSE(LayerMask::SetLayerName(10, "Road"));  // names are unique
    // A mask is a 32-bit int with one bit per layer, so 31 is the highest index.
    EXPECT_FALSE(LayerMask::SetLayerName(32, "Beyond"));
    (void)car;
}

TEST_F(PhysicsTest, OverlapSphereFindsTriggersWithinTheRadiusOnly) {
    // Unit coins whose nearest faces lie at 4.9, 5.1 and 19.9 from the blast.
    GameObject* nearCoin = MakePickup("Near", {5.4f, 0, 0});
    MakePickup("Beyond", {0, 0, -5.6f});
    GameObject* wide = MakePickup("Wide", {0, 20.4f, 0});
    GameObject* car = MakeCar("Car", {0, -0.75f, 0});  // the blast centre lies inside it
    const int everything = LayerMask::kEverything;
    auto names = [](const std::vector<Collider*>& found) {
        std::vector<std::string> out;
        for (Collider* c : found) out.push_back(c->name());
        return out;
    };
    // Results come in creation order, not by distance: the car holds the sphere's centre and is
    // still listed last.
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 5, everything)),
              (std::vector<std::string>{"Near", "Car"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 20, everything)),
              (std::vector<std::string>{"Near", "Beyond", "Wide", "Car"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 20, LayerMask::GetMask({"ItemCar"}))),
              (std::vector<std::string>{"Car"}));
    // An inactive object and a disabled collider both drop out of queries at once, without a step.
    nearCoin->SetActive(false);
    wide->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 20, everything)),
              (std::vector<std::string>{"Beyond", "Car"}));
    (void)car;
}

TEST_F(PhysicsTest, ScaledObjectsScaleTheirVolumes) {
    GameObject* car = MakeCar("Car", {0, 0, 0});
    MakePickup("Coin", {0, 0.5f, 3.2f});
    Steps(1);
    EXPECT_TRUE(log.empty());  // front face at 2, coin from 2.7
    // Nothing moves here; the scale alone carries the front face from 2 to 2 * 1.8 = 3.6, past the
    // coin's near face at 2.7.
    car->transform()->SetLocalScale({1.8f, 1.8f, 1.8f});
    Steps(1);  // front face at 3.6
    EXPECT_EQ(log, (std::vector<std::string>{"2 Car enter Coin", "2 Coin enter Car"}));
}

TEST_F(PhysicsTest, BlastedCarFliesUpAndFallsBackUnderGravity) {
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({400, 1, 400});
    // The car is a trigger volume, which is why the ground below never holds it up during the
    // flight.
    GameObject* car = MakeCar("Traffic", {0, 0, 0});
    Steps(1);
    auto* body = car->GetComponent<Rigidbody>();
    const Vector3 forward = car->transform()->forward();
    const float startY = car->transform()->position().y;
    // The blast as the traffic car takes it.
    body->SetIsKinematic(false);
    body->SetUseGravity(true);
    body->SetMass(100);
    // An upward modifier of 3 treats the blast as if it came from 3 lower, at (0, -3, 1). The
    // direction to the body's position is then (0, 3, -1) / sqrt(10), which splits the 30 into
    // about 28.5 up and 9.5 back.
    body->AddExplosionForce(30, car->transform()->position() + forward * 1.0f, 2, 3,
                            ForceMode::VelocityChange);
    // VelocityChange leaves the mass out, so the body simply gains 70 along z and ends at about
    // 60.5 after the blast's backward share.
    body->AddForce(forward * 70, ForceMode::VelocityChange);
    Steps(1);
    // The centre lies inside the car: the push points from 3 below it, straight up and back.
    const float up = 30 * 3 / std::sqrt(10.0f);
    const float back = 30 / std::sqrt(10.0f);
    // One step of gravity, 0.196, has already been taken off.
    EXPECT_NEAR(body->velocity().y, up - 9.81f * 0.02f, 0.01f);
    EXPECT_NEAR(body->velocity().z, 70 - back, 0.01f);
    float top = startY;
    int stepsUp = 0;
    // The cap of 400 steps is 8 s. The flight takes about 5.8 s, so the loop normally ends by the
    // car dropping below its start.
    for (int i = 0; i < 400 && car->transform()->position().y >= startY; ++i) {
        Steps(1);
        const float y = car->transform()->position().y;
        // Only steps that reach a new height count, which makes stepsUp the climbing time in
        // steps.
        if (y > top) {
            top = y;
            ++stepsUp;
        }
    }
    // Apex of v^2 / 2g, about 2.9 s up; its trigger box does not stop it at the ground.
    EXPECT_NEAR(top, up * up / (2 * 9.81f), 0.6f);
    EXPECT_NEAR(stepsUp * 0.02f, up / 9.81f, 0.05f);
    EXPECT_LT(car->transform()->position().y, startY);
    // Back to kinematic: no velocity, stays where it is put.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    car->transform()->SetPosition({0, 0, 0});
    Steps(3);
    EXPECT_EQ(car->transform()->position(), (Vector3{0, 0, 0}));
    EXPECT_EQ(body->velocity(), Vector3::zero());
}

TEST_F(PhysicsTest, ExplosionFadesWithDistanceAndStopsAtItsRadius) {
    struct Case {
        float distanceToFace;
        float expectedSpeed;
    };
    // The speed falls off linearly from the blast to the radius: 20 * (1 - 0.5 / 2) = 15 and 20 *
    // (1 - 1.5 / 2) = 5. At 2.5 the box lies outside the radius of 2 and gets nothing.
    const Case cases[] = {{0.5f, 15}, {1.5f, 5}, {2.5f, 0}};
    for (const Case& c : cases) {
        GameObject* box = GameObject::Create("Box");
        auto* body = box->AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        box->AddComponent<BoxCollider>();  // unit cube: faces 0.5 from the centre
        // The blast sits to the left of the box, at the given distance from its face rather than
        // its centre, so the push goes along +x.
        body->AddExplosionForce(20, {-(0.5f + c.distanceToFace), 0, 0}, 2, 0, ForceMode::VelocityChange);
        Steps(1);
        EXPECT_NEAR(body->velocity().x, c.expectedSpeed, 1e-3f) << c.distanceToFace;
        EXPECT_NEAR(body->velocity().y, 0, 1e-4f);
        // The next case puts a new box in the same place.
        GameObject::DestroyImmediate(box);
    }
}

TEST_F(PhysicsTest, SolidDynamicBoxRestsOnABoxGround) {
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({50, 1, 50});
    GameObject* crate = GameObject::Create("Crate");
    crate->transform()->SetPosition({0, 3, 0});
    crate->AddComponent<BoxCollider>();
    auto* body = crate->AddComponent<Rigidbody>();
    body->SetMass(10);
    // Three seconds are ample: a fall of 2.5 takes about 0.7 s. The unit crate then rests with its
    // centre 0.5 above the ground's top at y 0.
    Steps(150);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.05f);
    EXPECT_NEAR(body->velocity().y, 0, 0.05f);
    // Game code may put a dynamic body somewhere else; it carries on from there.
    crate->transform()->SetPosition({5, 2, 0});
    Steps(1);
    EXPECT_NEAR(crate->transform()->position().x, 5, 1e-3f);
    EXPECT_LT(crate->transform()->position().y, 2);
}

// A scripted little race: cars at different speeds through a row of coins.
std::vector<std::string> RunScriptedRace(
    PhysicsTest* test, std::vector<std::string>& log,
    const std::function<GameObject*(const std::string&, Vector3)>& car,
    const std::function<GameObject*(const std::string&, Vector3)>& pickup) {
    log.clear();
    for (int i = 0; i < 6; ++i) {
        // Cars start in three lanes, x 0, 1.5 and 3, each 4 behind the one before. The rear ones
        // are faster (0.3 to 0.65 per step), so cars also meet each other and not just coins.
        GameObject* c = car("Car" + std::to_string(i), {static_cast<float>(i % 3) * 1.5f, 0, -4.0f * i});
        c->AddComponent<StepMover>(0.3f + 0.07f * i);
        // Even-numbered cars log their stays too, so the order of lasting contacts is compared as
        // well.
        c->GetComponent<TriggerLog>()->logStay = i % 2 == 0;
    }
    for (int k = 0; k < 30; ++k)
        pickup("Coin" + std::to_string(k), {static_cast<float>(k % 4) - 1.5f, 0.5f, 2.0f * k});
    // Frame times of 35 and 15 ms do not match the 20 ms step, so the number of steps per frame
    // varies. The contacts must not be upset by that.
    for (int f = 0; f < 120; ++f) Engine::Get().Frame(f % 3 == 0 ? 0.035f : 0.015f);
    (void)test;
    // Returned as a copy, since the next run clears the shared list.
    return log;
}

TEST_F(PhysicsTest, TheSameScriptedRunGivesTheSameContactsInTheSameOrder) {
    auto car = [this](const std::string& n, Vector3 p) { return MakeCar(n, p); };
    auto pickup = [this](const std::string& n, Vector3 p) { return MakePickup(n, p); };
    const std::vector<std::string> first = RunScriptedRace(this, log, car, pickup);
    // The lines carry step numbers, so the second run can only match if the counter and the
    // objects start over.
    Engine::Get().Reset();
    const std::vector<std::string> second = RunScriptedRace(this, log, car, pickup);
    // Guards against two empty logs passing as equal.
    ASSERT_GT(first.size(), 100u);
    EXPECT_EQ(first, second);
}
}  // namespace

// Queries read the colliders where they are now: every kind of change to a
// collider or to what carries it is seen by a query made right after it, with
// no physics step in between (a cached pose that missed a change would still
// answer at the old place).
TEST_F(PhysicsTest, AQueryRightAfterAChangeSeesTheColliderAtItsNewPlace) {
    struct Case {
        const char* name;
        Vector3 newPlace;  // world centre of the box after the change
        bool oldPlaceEmpty;
        std::function<void(GameObject* holder, GameObject* box, GameObject* elsewhere)> change;
    };
    const std::vector<Case> cases = {
        {"holder SetPosition", {10, 0, 5}, true, [](GameObject* h, GameObject*, GameObject*) {
             h->transform()->SetPosition({10, 0, 0});
         }},
        {"holder SetLocalPosition", {0, 10, 5}, true, [](GameObject* h, GameObject*, GameObject*) {
             h->transform()->SetLocalPosition({0, 10, 0});
         }},
        {"holder Rotate", {0, 0, -5}, true, [](GameObject* h, GameObject*, GameObject*) {
             h->transform()->Rotate({0, 180, 0}, Space::Self);
         }},
        {"holder SetLocalScale", {0, 0, 10}, true, [](GameObject* h, GameObject*, GameObject*) {
             h->transform()->SetLocalScale({2, 2, 2});
         }},
        {"box SetParent to a moved object", {20, 0, 5}, true, [](GameObject*, GameObject* b, GameObject* e) {
             b->transform()->SetParent(e->transform(), false);
         }},
        {"box SetCenter", {0, 0, 9}, true, [](GameObject*, GameObject* b, GameObject*) {
             b->GetComponent<BoxCollider>()->SetCenter({0, 0, 4});
         }},
        {"box SetSize", {0, 0, 9}, false, [](GameObject*, GameObject* b, GameObject*) {
             b->GetComponent<BoxCollider>()->SetSize({1, 1, 9});
         }},
    };
    auto finds = [](Vector3 at) {
        for (Collider* c : Physics::OverlapSphere(at, 0.2f, LayerMask::kEverything))
            if (c->name() == "Box") return true;
        return false;
    };
    auto rayHits = [](Vector3 at) {
        RaycastHit hit;
        return Physics::Raycast(at + Vector3{0, 5, 0}, Vector3{0, -1, 0}, hit, 10, LayerMask::kEverything) &&
               hit.collider && hit.collider->name() == "Box";
    };
    const Vector3 oldPlace{0, 0, 5};
    for (const Case& c : cases) {
        GameObject* holder = GameObject::Create("Holder");
        GameObject* elsewhere = GameObject::Create("Elsewhere");
        elsewhere->transform()->SetPosition({20, 0, 0});
        GameObject* box = MakePickup("Box", {0, 0, 0});
        box->transform()->SetParent(holder->transform(), false);
        box->transform()->SetLocalPosition(oldPlace);
        ASSERT_TRUE(finds(oldPlace)) << c.name;  // the query before the change brings any cache up to date
        c.change(holder, box, elsewhere);
        EXPECT_TRUE(finds(c.newPlace)) << c.name;
        EXPECT_TRUE(rayHits(c.newPlace)) << c.name;
        if (c.oldPlaceEmpty) {
            EXPECT_FALSE(finds(oldPlace)) << c.name;
            EXPECT_FALSE(rayHits(oldPlace)) << c.name;
        }
        // The box is a child of one of the two: both go, and it with them.
        GameObject::DestroyImmediate(holder);
        GameObject::DestroyImmediate(elsewhere);
    }
}

TEST_F(PhysicsTest, AQueryRightAfterDisablingOrEnablingAColliderSeesIt) {
    GameObject* box = MakePickup("Box", {0, 0, 5});
    auto* collider = box->GetComponent<BoxCollider>();
    auto finds = [] { return !Physics::OverlapSphere({0, 0, 5}, 0.2f, LayerMask::kEverything).empty(); };
    ASSERT_TRUE(finds());
    collider->SetEnabled(false);
    EXPECT_FALSE(finds());
    collider->SetEnabled(true);
    EXPECT_TRUE(finds());
    box->SetActive(false);
    EXPECT_FALSE(finds());
    box->SetActive(true);
    EXPECT_TRUE(finds());
}

// A pool's worth of pick-ups put away and taken out again, in several rounds:
// the ones away are seen by no query and touch nothing, wherever they wait;
// the ones out are found at their new places and make their contacts.
TEST_F(PhysicsTest, PutAwayVolumesStayOutOfEveryQueryAndComeBackWhereTheyArePut) {
    std::vector<GameObject*> pool;
    for (int i = 0; i < 120; ++i) pool.push_back(MakePickup("P" + std::to_string(i), {0, 0, 10.0f + 3.0f * i}));
    GameObject* car = MakeCar("Car", {0, 0, -50});
    Steps(1);
    auto countNear = [](Vector3 at) { return Physics::OverlapSphere(at, 0.3f, LayerMask::kEverything).size(); };
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        for (GameObject* p : pool) p->SetActive(false);
        Steps(2);
        // Nothing anywhere along the road, nor far out where put-away volumes may wait.
        EXPECT_TRUE(Physics::RaycastAll({0, 0.5f, 0}, {0, 0, 1}, 1000, LayerMask::kEverything).empty());
        for (float far : {1.0e6f, 1.0e7f, 1.1e7f})
            EXPECT_TRUE(Physics::OverlapSphere({far, far, far}, 1.0e6f, LayerMask::kEverything).empty()) << far;
        // Every other one comes back, further along.
        for (size_t i = 0; i < pool.size(); i += 2) {
            pool[i]->transform()->SetPosition({0, 0, 500.0f + 3.0f * static_cast<float>(i) + 100.0f * round});
            pool[i]->SetActive(true);
        }
        size_t found = 0;
        for (size_t i = 0; i < pool.size(); i += 2) found += countNear(pool[i]->transform()->position());
        EXPECT_EQ(found, pool.size() / 2);
        EXPECT_EQ(countNear({0, 0, 13}), 0u);  // where P1 stood before it was put away
    }
    // The car drives through the last round's row and meets each one out once.
    log.clear();
    car->transform()->SetPosition({0, 0, 480});
    car->AddComponent<StepMover>(1.0f);
    Steps(700);
    int enters = 0;
    for (const std::string& line : log)
        if (line.find(" Car enter P") != std::string::npos) ++enters;
    EXPECT_EQ(enters, static_cast<int>(pool.size() / 2));
}
