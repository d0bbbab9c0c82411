#pragma once
// A prop box: the car that touches it gets a prop (fixed by `propId`, else drawn
// by the chance columns of the player or the opponents); the box hides and
// comes back after 3 s of unpaused race time, so it can be taken again.
#include "props/pickups/PropsBase.h"

class CarParticleControl;

class RandomProp : public PropsBase {
public:
    static constexpr float kReturnSeconds = 3.0f;
    static constexpr float kParticleSeconds = 2.0f;

    CarParticleControl* carParticleCon = nullptr;  // of the car that took it last
    int propId = 0;                                // 0: drawn at random

    RandomProp() { isCanBeAbsorb = false; }
    void Init() override;
    void Reset() override;
    void GetItem(PropControl* propCon) override;
    void Update() override;
    bool taken() const { return returnIn_ > 0; }
    bool ContactWanted() const override { return !taken(); }

private:
    void ShowChildren(bool show);
    float returnIn_ = 0;  // seconds of unpaused time until the box shows again; 0: showing
};
