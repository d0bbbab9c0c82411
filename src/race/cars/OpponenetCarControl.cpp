/*
 * Makes an opponent change lanes, either because rays find a car ahead or because a random wait
 * has run out. Both paths end in ChangeOffsetRand, which picks a free side and passes a target to
 * CarMove; the movement itself happens there. Init must run before the checks do anything, and the
 * car's id must be set before Init, since the top speed is drawn from it.
 */
#include "race/cars/OpponenetCarControl.h"

#include "data/ModelData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "props/PropControl.h"
#include "race/cars/CarMove.h"
#include "race/presentation/CarParticleControl.h"
#include "race/flow/GameData.h"

namespace {
int ItemCarMask() {
    // Looked up once, at the first ray, and kept from then on.
    static const int mask = 1 << LayerMask::NameToLayer("ItemCar");
    return mask;
}
}  // namespace

void OpponenetCarControl::Init() {
    selfTrans = transform();
    carMove = GetComponent<CarMove>();
    propCon = GetComponent<PropControl>();
    carParticleCon = GetComponent<CarParticleControl>();
    if (carParticleCon) carParticleCon->Init();
    initialised_ = true;
    DrawForm();
    // Stopping the old loop first keeps a second Init from leaving two lane-change timers running.
    StopCoroutine("IEChangeLane");
    if (gameObject()->activeInHierarchy()) StartCoroutine("IEChangeLane", IEChangeLane());
    if (carMove) carMove->StartRun();
}

void OpponenetCarControl::DrawForm() {
    form = 1;
    // Only a racer from the character table has a figure to vary; the factor
    // always applies to that figure, so a second Init does not compound it.
    if (!carMove || carMove->isPlayer || !ModelData::Instance().HasRow(carMove->carId)) return;
    // A spread of 0.1 gives a factor between 0.9 and 1.1, so a table speed of 30 becomes 27 to 33.
    // Both speed fields get it, so boosts scale the varied speed.
    if (formSpread > 0) form = 1 + Random::Range(-formSpread, formSpread);
    carMove->maxSpeed = carMove->origMaxSpeed = ModelData::Instance().GetOppRunSpeed(carMove->carId) * form;
}

void OpponenetCarControl::FixedUpdate() {
    if (!initialised_ || !carMove || !GameData::IsRunning()) return;
    CheckForwadCar();
}

// A positive side means right here, the opposite of xOffset, where positive is left.
bool OpponenetCarControl::CarAhead(const CarMove* car, Vector3 direction, float length, float side,
                                   Vector3 upOffset) {
    const Transform* t = car->transform();
    Vector3 origin = t->position() + upOffset + t->right() * side;
    return Physics::Raycast(origin, direction, length, ItemCarMask());
}

void OpponenetCarControl::CheckForwadCar() {
    // Casts rays on every fourth call only, and leaves a lane change in progress to finish.
    if (++checkForwarCount % 4 != 0) return;
    if (carMove->isChangeXOffset) return;
    const Vector3 forward = selfTrans->forward();
    // Two rays, one to each side of the middle, catch a car that is only partly in the way.
    bool left = CarAhead(carMove, forward, kForwardRayLength, -kRaySideShift, rayCheckUpOffset);
    bool right = CarAhead(carMove, forward, kForwardRayLength, kRaySideShift, rayCheckUpOffset);
    if (left || right) ChangeOffsetRand();
}

void OpponenetCarControl::ChangeOffsetRand(float /*changeSpeed*/) {
    if (!carMove) return;
    const Vector3 right = selfTrans->right();
    bool rightBlocked = CarAhead(carMove, right, kSideRayLength, 0, rayCheckUpOffset);
    bool leftBlocked = CarAhead(carMove, -right, kSideRayLength, 0, rayCheckUpOffset);
    // With 3 drawn, the right side blocked and xOffset at 4, the target is 7. If both sides are
    // blocked the shift stays 0 and the car keeps its lane.
    const int n = Random::Range(2, 5);
    float shift = 0;
    if (!leftBlocked && !rightBlocked)
        shift = Random::value() <= 0.5f ? -static_cast<float>(n) : static_cast<float>(n);
    else if (rightBlocked && !leftBlocked)
        shift = static_cast<float>(n);  // to the left
    else if (leftBlocked && !rightBlocked)
        shift = -static_cast<float>(n);
    if (isDebug)
        Log::Info("Race", std::string("checkOffsetRand ") + (leftBlocked ? "True" : "False") + " " +
                              (rightBlocked ? "True" : "False"));
    // Not locked, so a collision push can still override it; ChangeOffsetTo keeps the target on
    // the road.
    if (shift != 0) carMove->ChangeOffsetTo(carMove->xOffset + shift, false);
}

// The first random change comes 9 seconds after the start at the earliest. A turn that falls in a
// pause or during another change is dropped, and a new wait is drawn.
Coroutine OpponenetCarControl::IEChangeLane() {
    co_await WaitForSeconds(6);
    while (true) {
        co_await WaitForSeconds(Random::Range(3.0f, 6.0f));
        if (carMove && !carMove->isChangeXOffset && GameData::IsRunning()) ChangeOffsetRand();
    }
}
