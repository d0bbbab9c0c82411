#pragma once
// Spins and steers one visible wheel from its car's speed and steering yaw.
#include "platform/core/Component.h"

class CarMove;

class PlayerWheelsRotation : public Component {
public:
    CarMove* runCar = nullptr;
    float rotateYPercent = 1;
    float rotateDeltaY = 10;
    float rotateDeltaX = 100;
    float rotateDeltaZ = 100;
    Transform* mTran = nullptr;
    float rotateX = 0, rotateY = 0, rotateZ = 0;  // degrees
    float clamSpeed = 0;    // the car's speed limited to 0..20
    bool rotation = false;  // mounted sideways

    PlayerWheelsRotation() { executionOrder = 20; }  // after the cars have moved
    void Awake() override;
    void FixedUpdate() override;
};
