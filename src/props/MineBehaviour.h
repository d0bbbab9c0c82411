#pragma once
// A mine thrown over its owner: it rises above the owner, then drops 50 ahead
// of where the owner is when it lands, and blasts every car within 20, the
// owner included.
#include "props/BehaviourBase.h"

class CarMove;
class Transform;

class MineBehaviour : public BehaviourBase {
public:
    float xOffset = 0;
    float moveLen = 0;
    float upSpeed = 100;  // height units per second
    CarMove* targetCarMove = nullptr;  // the owner's car
    bool isFlying = false;
    bool isFlyingUp = false;
    Transform* selfTrans = nullptr;
    Vector3 targetPos;
    float maxHeight = 0;
    float roadHeight = 0;
    float effectRadius = 20;
    CarMove* normalCar = nullptr;

    static constexpr float kRise = 50;       // above the owner
    static constexpr float kDropAhead = 50;  // ahead of the owner at landing
    static constexpr float kHideBelowTop = 15;

    void Launch(float pathLen, float offset, CarMove* owner);
    void Explode();

    void Clean() override;
    void FixedUpdate() override;

private:
    void ShowParts(bool shown);
    bool partsShown_ = true;
};
