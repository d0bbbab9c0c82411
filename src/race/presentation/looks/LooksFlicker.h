#pragma once
// Redraws an overlay or bolt at random every `interval` seconds: a new turn
// about its local z (and y for bolts), a new scale and, now and then, a blank
// frame, so speed lines stream and lightning crackles without animation data.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

class LooksFlicker : public Component {
public:
    float interval = 0.05f;     // seconds between redraws
    float blankChance = 0.15f;  // chance that a redraw hides the renderers
    float scaleJitter = 0.15f;  // +- fraction
    float turnDegrees = 25;     // +- about z
    bool turnAboutY = false;    // bolts turn about their own height

    void Start() override;
    void Update() override;
    std::string TypeName() const override { return "LooksFlicker"; }

private:
    float NextValue();  // [0, 1)
    Vector3 restScale_{1, 1, 1};
    float left_ = 0;
    uint32_t state_ = 0x2545F491u;
};
