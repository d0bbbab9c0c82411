#pragma once
// On a road object's trigger child (tagged "Item"): a racing car driving into it
// collects the object (its parent's ItemBase); traffic cars collect nothing. The
// player's magnet volume touching it draws a pick-up to the car.
#include "platform/core/Component.h"

class ItemBase;

class ItemTrigger : public Component {
public:
    static constexpr float kMagnetOffsetZ = 1.0f;
    ItemBase* item = nullptr;  // the parent's
    void OnTriggerEnter(Collider* other) override;
};
