#pragma once
// A turtle shell shot along the road in its lane (it never changes lane): the
// first car it meets, racer or traffic, takes the hit; past maxLen it is gone.
#include "props/BehaviourBase.h"
#include "props/PropType.h"

class Transform;

enum class ShellType { Green = 0, Red = 1 };

class TurtleShellBehaviour : public BehaviourBase {
public:
    ShellType shellType = ShellType::Green;  // set by the pooled template
    float xOffset = 0;
    float moveLen = 0;
    float speed = 1;
    Transform* shellTrans = nullptr;  // the spinning model part
    bool isFlying = false;
    Transform* selfTrans = nullptr;
    float maxLen = 400;
    float startLen = 0;
    float maxSpeed = 0;
    float acceleration = 2;  // added once per physics step
    CarMove* normalCar = nullptr;

    static constexpr float kSpinDegreesPerSecond = 360;  // half a turn in 0.5 s

    void Launch(float pathLen, float offset, float topSpeed);

    void Clean() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider* other) override;

private:
    PropType HitType() const { return shellType == ShellType::Red ? PropType::RedTurtleShell : PropType::GreenTurtleShell; }
};
