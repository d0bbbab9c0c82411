#pragma once
// The player car's magnet volume (child "MagnetCheck"): a box trigger that the
// pick-ups notice and fly to the car from; on only while the magnet runs.
#include "platform/core/Component.h"

class BoxCollider;
class PropControl;

enum class MagnetType { Normal = 0, Big = 1 };

class MagnetCheck : public Component {
public:
    BoxCollider* mCollider = nullptr;
    MagnetType magnetType = MagnetType::Normal;
    PropControl* propControl = nullptr;  // the car the pick-ups fly to

    static constexpr float kNormalSide = 20, kBigSide = 30, kHeight = 5;

    void SetMagnetType(MagnetType type);
    // The volume and its body under `car`, switched off.
    static MagnetCheck* Create(PropControl* car);
};
