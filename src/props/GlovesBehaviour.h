#pragma once
// Boxing gloves on the owner's car for the gloves' time: they punch the racers
// they touch (a stun) and blow traffic away.
#include "props/BehaviourBase.h"

class Transform;

class GlovesBehaviour : public BehaviourBase {
public:
    Transform* leftGloveAnim = nullptr;   // the two punching parts
    Transform* rightGloveAnim = nullptr;
    float waitTime = 0;  // seconds left
    CarMove* normalCar = nullptr;

    static constexpr float kPunchSeconds = 0.4f;  // one jab of a glove

    // Shows the gloves (again) for `skillTime`; a second show restarts the time.
    void Show(float skillTime);
    void Hide();

    void Clean() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter(Collider* other) override;

private:
    void Punch(CarMove* hitCar);
    float animClock_ = 0;
};
