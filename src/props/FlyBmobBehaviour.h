#pragma once
// One bomb of a fly-bomb rain: it flies straight from its start to a road point
// ahead in flyTime and blasts the running cars within 20 there.
#include "props/BehaviourBase.h"

class FlyBmobBehaviour : public BehaviourBase {
public:
    bool isFlying = false;
    Vector3 startPos, endPos;
    float flyTime = 1.0f;   // seconds
    float startTime = 0;    // seconds of unpaused flight so far
    float effectRadius = 20;
    CarMove* normalCar = nullptr;

    void Launch(Vector3 from, Vector3 to);
    void Explode();

    void Clean() override;
    void FixedUpdate() override;
};
