#pragma once
// A homing missile: it follows the road towards its target's lane, homes in on
// the target once within 20, and explodes on the target (or, without one, on
// the first traffic car); without a hit it is gone after maxLen.
#include "platform/core/Object.h"
#include "props/BehaviourBase.h"

class CarMove;
class Transform;

class MissileBehaviour : public BehaviourBase {
public:
    float xOffset = 0;
    float moveLen = 0;
    float speed = 1;          // path units per second
    float acceleration = 2;   // added once per physics step
    float maxSpeed = 200;
    bool isFlying = false;
    Transform* selfTrans = nullptr;
    float maxLen = 300;
    float startLen = 0;
    float targetDistance = -1;  // -1: no target
    CarMove* targetCarMove = nullptr;
    float mOffset = 0;
    float effectRadius = 5;
    CarMove* normalCar = nullptr;

    static constexpr float kHomingRange = 20;

    void Launch(float pathLen, float offset, CarMove* target, float launchOffset);
    void Explode();

    void Clean() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider* other) override;
    void OnDisable() override { ReleaseTarget(); }

private:
    void FollowRoad(float step);
    // The target's count of missiles coming at it (autoplay raises a shield).
    void ReleaseTarget();
    Ref<PropControl> warned_;  // may end before the missile (scene teardown)
};
