/*
 * Turns one wheel in each physics step of a running race, in proportion to its car's speed, and
 * writes the angles to its transform.
 */
#include "race/cars/PlayerWheelsRotation.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "race/cars/CarMove.h"
#include "race/flow/GameData.h"

void PlayerWheelsRotation::Awake() {
    mTran = transform();
    // A car assigned beforehand is kept; the parents are searched only when there is none.
    if (!runCar) runCar = gameObject()->GetComponentInParent<CarMove>();
}

void PlayerWheelsRotation::FixedUpdate() {
    if (!GameData::IsRunning() || !runCar) return;
    const float step = Time::fixedDeltaTime();
    clamSpeed = Mathf::Clamp(runCar->speed, 0.0f, 20.0f);
    // At speed 20, rotateDeltaX 100 and a step of 0.02 s this adds 40 degrees.
    rotateX += clamSpeed * rotateDeltaX * step;
    rotateZ += clamSpeed * rotateDeltaZ * step * 0.5f;
    if (rotateX >= 360) rotateX -= 360;
    if (rotateZ >= 360) rotateZ -= 360;
    rotateY = Mathf::Lerp(0, runCar->yMaxRotate * rotateYPercent, step * rotateDeltaY);
    if (rotation)
        mTran->SetLocalEulerAngles({0, 90, rotateZ});
    else
        mTran->SetLocalEulerAngles({rotateX, rotateY, rotateZ});
}
