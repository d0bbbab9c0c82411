#pragma once
// A banana peel left on the road: the first racing car over it slips; its owner
// is safe from it for the first 3 s of unpaused race. Traffic passes over it.
#include "props/BehaviourBase.h"

class BananaBehaviour : public BehaviourBase {
public:
    bool isPlayerCanHit = false;  // the owner slips too

    static constexpr float kOwnerSafeSeconds = 3.0f;

    // Puts the peel down at `position` and starts the owner's safe time.
    void Place(Vector3 position);

    void Clean() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider* other) override;

private:
    float safeLeft_ = 0;
};
