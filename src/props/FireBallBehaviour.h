#pragma once
// Fire balls circling the owner's car for the fire ball time: racers they touch
// lose half their speed, traffic is blown away.
#include <vector>

#include "props/BehaviourBase.h"

class Transform;

class FireBallBehaviour : public BehaviourBase {
public:
    float rotateSpeed = 6;  // degrees per frame
    std::vector<Transform*> fireTransList;  // the fire ball parts
    Transform* selfTrans = nullptr;
    float waitTime = 0;
    CarMove* normalCar = nullptr;

    void Show(float skillTime);
    void Hide();

    void Clean() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter(Collider* other) override;
};
