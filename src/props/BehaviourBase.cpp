/*
 * Binds a pooled prop to its owner, turns physics contacts into cars and racers, and applies the
 * hits. Init opens a use and Recycle closes it; between uses selfPropControl is null, which makes
 * StrikeOnContact ignore contacts. The blast query fills lists shared by all callers, so one
 * result must be used up before the next query.
 */
#include "props/BehaviourBase.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/pools/SpawnPool.h"
#include "props/PropControl.h"
#include "props/PropItems.h"
#include "race/cars/CarMove.h"
#include "race/cars/NormalCarItem.h"
#include "race/flow/GameData.h"
#include "race/scenes/RaceHooks.h"
#include "props/PropSound.h"

void BehaviourBase::Init(PropControl* owner) {
    itemPool = PropItems::ItemPool();
    selfPropControl = owner;
    propControl = nullptr;
    // Runs last, so an override of Clean already sees the new owner and pool.
    Clean();
}

void BehaviourBase::Recycle() {
    // Unbinding comes before the despawn, so a contact arriving afterwards finds no owner. An
    // object that its pool does not count as spawned is destroyed instead.
    selfPropControl = nullptr;
    propControl = nullptr;
    Transform* self = transform();
    if (itemPool && itemPool->IsSpawned(self))
        itemPool->Despawn(self);
    else
        GameObject::Destroy(gameObject());
}

CarMove* BehaviourBase::CarOf(const Collider* collider) {
    if (!collider || !collider->CompareTag("ItemCar")) return nullptr;
    if (auto* car = collider->gameObject()->GetComponent<CarMove>()) return car;
    // The tagged collider may sit on a child object without a CarMove; the car is then looked up
    // on the object that holds the rigidbody.
    if (Rigidbody* body = collider->attachedRigidbody()) return body->gameObject()->GetComponent<CarMove>();
    return nullptr;
}

PropControl* BehaviourBase::RacerOf(const CarMove* car) {
    if (!car || car->carType == CarType::NormalCar) return nullptr;
    return car->propCon;
}

namespace {
// The blast queries' lists, shared by every projectile; ReserveQueries gives them
// their room at set-up so the first blast of a race allocates nothing.
std::vector<Collider*>& NearColliders() {
    static std::vector<Collider*> colliders;
    return colliders;
}
std::vector<CarMove*>& NearCars() {
    static std::vector<CarMove*> cars;
    return cars;
}
}  // namespace

void BehaviourBase::ReserveQueries() {
    constexpr size_t kRoom = 128;  // every car of a busy road, racers and traffic
    NearColliders().reserve(kRoom);
    NearCars().reserve(kRoom);
}

const std::vector<CarMove*>& BehaviourBase::CarsNear(Vector3 centre, float radius) {
    std::vector<Collider*>& colliders = NearColliders();
    std::vector<CarMove*>& cars = NearCars();
    // The layer is looked up once, on the first call; a layer index of 9, say, would give the mask
    // 512.
    static const int mask = 1 << LayerMask::NameToLayer("ItemCar");
    Physics::OverlapSphere(centre, radius, colliders, mask);
    cars.clear();
    for (Collider* c : colliders) {
        CarMove* car = CarOf(c);
        bool seen = false;
        // A car with several colliders turns up several times in the overlap. The scan keeps one
        // entry for it, so colliders of cars A, A, B give the list A, B and a blast hits A once.
        for (CarMove* known : cars) seen = seen || known == car;
        if (car && !seen) cars.push_back(car);
    }
    return cars;
}

bool BehaviourBase::OwnerIsPlayer() const {
    return selfPropControl && selfPropControl->isPlayer;
}

CarMove* BehaviourBase::OwnerCar() const {
    return selfPropControl ? selfPropControl->carMove : nullptr;
}

void BehaviourBase::BlowAway(CarMove* traffic) const {
    if (!traffic || !traffic->isRunning) return;
    traffic->ExplodeCar();
    if (OwnerIsPlayer())
        if (auto* coins = traffic->GetComponent<NormalCarItem>()) coins->AddCoinByID();
}

bool BehaviourBase::Paused() {
    return !GameData::IsRunning();
}

CarMove* BehaviourBase::StrikeOnContact(Collider* other, void (PropControl::*hit)(), PropType type) {
    if (!selfPropControl) return nullptr;
    CarMove* car = CarOf(other);
    if (!car) return nullptr;
    if (PropControl* racer = RacerOf(car)) {
        // The prop rides on the owner's car and can touch it, so that contact must not count.
        if (racer == selfPropControl) return nullptr;
        propControl = racer;
        (racer->*hit)();
        if (OwnerIsPlayer()) RaceHooks::ShowPropHit(type);
        return nullptr;
    }
    if (car->carType != CarType::NormalCar || !car->isRunning) return nullptr;
    if (OwnerIsPlayer()) PropSound::Play(SoundName::CarCrashFly);
    BlowAway(car);
    return car;
}
