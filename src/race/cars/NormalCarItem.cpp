/*
 * Runs a traffic car through its reuse as a road item: Prepare looks up its payout, ResetForSpawn
 * clears the last drive, InitNormalCarPos places and starts it, and AddCoinByID pays when the
 * player blasts it. The reset has to precede the placing, because it clears the running flag and
 * the distance that StartRun sets.
 */
#include "race/cars/NormalCarItem.h"

#include "data/PropConfigData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"
#include "props/pickups/DropItemManage.h"
#include "race/cars/CarAssembly.h"
#include "race/cars/CarMove.h"
#include "race/flow/GameData.h"

// The payout is cleared first, so an id of 0 or a failed lookup leaves a car worth nothing instead
// of one with its former value.
void NormalCarItem::Prepare() {
    addCoin = 0;
    if (id == 0) return;
    try {
        addCoin = PropConfigData::Instance().GetAddCoin(id);
    } catch (const std::exception& e) {
        Log::Error("Items", "no coins for traffic car " + std::to_string(id) + ": " + e.what());
    }
}

void NormalCarItem::Init() {
    ItemBase::Init();
    carMove = GetComponent<CarMove>();
}

void NormalCarItem::ResetForSpawn() {
    ItemBase::ResetForSpawn();
    CarMove* car = carMove ? carMove : GetComponent<CarMove>();
    if (!car) return;
    car->StopTimedStates();  // flip, slip, stun and the blasted car's watch
    car->speed = 1;
    // From speed 1, gaining 0.2 a step, the car reaches 16 after about 75 steps.
    car->maxSpeed = car->origMaxSpeed = CarAssembly::kTrafficTopSpeed;
    car->acceleration = CarAssembly::kTrafficAcceleration;
    car->isFinish = false;
    car->runningTime = 0;
    car->moveLen = 0;
    car->circleCount = 0;
    car->isRunning = false;
    car->isTurnLeft = car->isTurnRight = false;
    car->yMaxRotate = 0;
    car->isLefting = car->isRighting = false;
    car->changeAngle = 0;
    car->turnSpeed = 20;
    car->isPreShowDriftingEffect = false;
    car->otherCar = nullptr;
    car->isChangeXOffset = car->isLockChange = car->isChangeSpeedUp = false;
    car->targetOffset = car->targetOffsetEnd = 0;
    car->changeSpeed = 0;
    car->maxChangeSpeed = 25;
    car->isCarExplode = car->isSliping = car->isLighting = false;
    car->vertigoTime = 0;
    car->carMoveDir = Vector3::forward();
    // When the model is the car's own object, its rotation is the car's facing, which StartRun
    // sets.
    if (car->carTransform && car->carTransform != car->transform())
        car->carTransform->SetLocalRotation(Quaternion::identity());
    // Undoes ExplodeCar, whose blast may have left the body falling with speed and spin.
    if (Rigidbody* body = car->GetComponent<Rigidbody>()) {
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        body->SetVelocity(Vector3::zero());
        body->SetAngularVelocity(Vector3::zero());
    }
}

void NormalCarItem::InitNormalCarPos(float moveLen, float xOffset) {
    if (!carMove) carMove = GetComponent<CarMove>();
    if (!carMove) return;
    // Both values must be in place before StartRun, which copies the distance into moveLen and
    // positions the car; activating it last makes it appear already on its spot.
    carMove->startPosLen = moveLen;
    carMove->xOffset = xOffset;
    carMove->StartRun();
    gameObject()->SetActive(true);
}

void NormalCarItem::AddCoinByID() {
    // The multiplier applies to the total only: with addCoin 5 and curMulti 2 the total grows by
    // 10, while DropCoin receives 5.
    if (GameData* data = GameData::Instance) data->SetCurCoin(data->curCoin() + data->curMulti * addCoin);
    if (DropItemManage* drop = DropItemManage::Instance) drop->DropCoin(transform()->position(), addCoin);
}
