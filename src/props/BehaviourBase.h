#pragma once
// Base of the projectiles, traps and car-borne effects that props put into the
// world: a pooled object of "ItemPool", bound to the car that used the prop,
// that hits cars through their PropControl and blows traffic away. Every
// behaviour runs on physics steps of unpaused race and starts each use from a
// clean state (Clean), whatever its last use left.
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "props/PropType.h"

class CarMove;
class Collider;
class PropControl;
class SpawnPool;

class BehaviourBase : public Component {
public:
    BehaviourBase() { executionOrder = 15; }  // after the cars moved this step

    SpawnPool* itemPool = nullptr;
    PropControl* selfPropControl = nullptr;  // the owner
    PropControl* propControl = nullptr;      // the racing car last hit

    // Takes the pool and binds the owner; called before each launch or show.
    void Init(PropControl* owner);
    // Back to the pool (destroyed when it came from none), unbound.
    void Recycle();
    // Forgets every trace of the last use; Init calls it.
    virtual void Clean() {}

    // The car a contact or an overlap belongs to, or null.
    static CarMove* CarOf(const Collider* collider);
    // The racing car's prop holder, null for traffic (and non-cars).
    static PropControl* RacerOf(const CarMove* car);
    // Every car whose volume touches the sphere, in a list reused by every call.
    static const std::vector<CarMove*>& CarsNear(Vector3 centre, float radius);
    // Gives the blast queries' shared lists their room (race set-up).
    static void ReserveQueries();

protected:
    bool OwnerIsPlayer() const;
    // A traffic car blown off the road; it pays its coins when the player caused it.
    void BlowAway(CarMove* traffic) const;
    // A car-borne prop touching `other`: a rival takes `hit` (with the hit tip of
    // `type` when the owner is the player), a running traffic car is blown away.
    // Returns that traffic car, or null.
    CarMove* StrikeOnContact(Collider* other, void (PropControl::*hit)(), PropType type);
    // Whether the race is paused now (behaviours freeze with it).
    static bool Paused();
    // The owner's car, or null.
    CarMove* OwnerCar() const;
};
