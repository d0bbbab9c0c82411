// One physics step of a busy race: 5 racing cars, 40 traffic cars and 150
// trigger pick-ups, every car moved by game code before the step as the car
// movement does. Budget: under 0.3 ms per step.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/EngineSession.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace {
// Two benchmarks share the trigger boxes that MakeCar builds. The step benchmark writes new
// transforms for all cars and then calls PhysicsSystem::FixedStep directly, so no engine frame is
// part of its timing. The ray benchmark leaves its cars standing and casts four short rays per
// pass from one fixed point.
constexpr float kTrackLength = 900;  // pick-ups are laid over this stretch, cars wrap round it

// Gives every car a receiver for trigger enters, so that the cost of delivering them belongs to
// the step.
class CountEnters : public Component {
public:
    void OnTriggerEnter(Collider*) override { ++enters; }
    int enters = 0;
};

struct Car {
    Transform* transform;
    float speed;  // units per step
};

// The body is kinematic and without gravity because the benchmark loop owns the car's position and
// writes it through the transform.
GameObject* MakeCar(const char* name, Vector3 at) {
    GameObject* car = GameObject::Create(name);
    car->SetTag("ItemCar");
    // BM_RaycastCarLayer builds its mask from this same layer name, so the two must change
    // together.
    car->SetLayer(LayerMask::NameToLayer("ItemCar"));
    car->transform()->SetPosition(at);
    auto* body = car->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto* box = car->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    // Half the height of 1.5, so the box stands on the car's origin and reaches from y 0 to 1.5.
    box->SetCenter({0, 0.75f, 0});
    box->SetSize({2, 1.5f, 4});
    car->AddComponent<CountEnters>();
    return car;
}

void BM_PhysicsStepRace(benchmark::State& state) {
    EngineSession session;  // a clean engine, put back at the end
    PhysicsSystem::Install();
    PhysicsSystem& physics = PhysicsSystem::Get();
    std::vector<Car> cars;
    for (int i = 0; i < 5; ++i) {
        GameObject* car =
            MakeCar("Racer", {-3.0f + 1.5f * static_cast<float>(i), 0, 4.0f * static_cast<float>(i)});
        if (i == 0) {  // the player's magnet volume
            GameObject* magnet = GameObject::Create("MagnetCheck", car->transform());
            auto* volume = magnet->AddComponent<BoxCollider>();
            volume->SetIsTrigger(true);
            // Reaches 10 units each way. Pick-ups are 6 apart along z, so three or four of them
            // overlap it at a time.
            volume->SetSize({20, 5, 20});
        }
        cars.push_back({car->transform(), 0.9f + 0.05f * static_cast<float>(i)});
    }
    for (int i = 0; i < 40; ++i) {
        // Four lanes, at x -4.5, -1.5, 1.5 and 4.5.
        const float lane = static_cast<float>(i % 4) * 3.0f - 4.5f;
        GameObject* car = MakeCar("Traffic", {lane, 0, 20.0f * static_cast<float>(i)});
        // 0.4 to 0.46 per step against 0.9 to 1.1 for the racers, so racers keep overtaking
        // traffic and overlaps begin and end during the run.
        cars.push_back({car->transform(), 0.4f + 0.01f * static_cast<float>(i % 7)});
    }
    for (int i = 0; i < 150; ++i) {
        GameObject* item = GameObject::Create("Coin");
        // The last pick-up lies at z 149 * 6 = 894, just inside kTrackLength.
        item->transform()->SetPosition(
            {static_cast<float>(i % 5) * 2.0f - 4.0f, 0.5f, 6.0f * static_cast<float>(i)});
        GameObject* volume = GameObject::Create("Volume", item->transform());
        volume->SetTag("Item");
        auto* box = volume->AddComponent<BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize({1, 1, 1});
    }
    for (auto _ : state) {
        for (Car& car : cars) {
            Vector3 p = car.transform->position();
            p.z += car.speed;
            // Subtracting keeps the overshoot: 900.3 becomes 0.3. Once is enough, as no car moves
            // more than 1.1 per step.
            if (p.z > kTrackLength) p.z -= kTrackLength;
            car.transform->SetPosition(p);
        }
        physics.FixedStep(0.02f);
    }
    state.counters["colliders"] = physics.colliderCount();
    state.counters["contacts"] = static_cast<double>(physics.contactCount());
}
BENCHMARK(BM_PhysicsStepRace)->Unit(benchmark::kMicrosecond);

// The opponents' look-ahead: two forward rays and two side rays against the car layer.
void BM_RaycastCarLayer(benchmark::State& state) {
    EngineSession session;
    for (int i = 0; i < 45; ++i)
        MakeCar("Car", {static_cast<float>(i % 4) * 3.0f - 4.5f, 0, 10.0f * static_cast<float>(i)});
    const int mask = LayerMask::GetMask({"ItemCar"});
    int hits = 0;
    for (auto _ : state) {
        // Car 10 stands at x 1.5, z 100, so its box begins 0.5 to the right of this point, while
        // no box lies within 5 to the left.
        const Vector3 origin{0, 0.8f, 100};
        hits += Physics::Raycast(origin + Vector3{-0.7f, 0, 0}, Vector3::forward(), 10, mask);
        hits += Physics::Raycast(origin + Vector3{0.7f, 0, 0}, Vector3::forward(), 10, mask);
        hits += Physics::Raycast(origin, Vector3::right(), 5, mask);
        hits += Physics::Raycast(origin, Vector3::left(), 5, mask);
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_RaycastCarLayer)->Unit(benchmark::kMicrosecond);
}  // namespace
