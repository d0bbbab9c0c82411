#pragma once
// The grown car's hit zone: riding under the car for the mushroom's time, it
// stuns the racers it touches and blows traffic away.
#include "props/BehaviourBase.h"

class MushroomBehaviour : public BehaviourBase {
public:
    float waitTime = 0;  // seconds left
    CarMove* normalCar = nullptr;

    void Launch(float skillTime);

    void Clean() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider* other) override;
};
