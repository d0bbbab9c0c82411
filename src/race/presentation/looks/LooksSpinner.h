#pragma once
// Turns its object at a constant rate and, optionally, bobs it up and down:
// coins, prop boxes, the shield bubble, the stun stars.
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

class LooksSpinner : public Component {
public:
    Vector3 degreesPerSecond{0, 90, 0};
    float bobHeight = 0;  // metres, peak to rest
    float bobPeriod = 1;  // seconds

    void Start() override;
    void Update() override;
    std::string TypeName() const override { return "LooksSpinner"; }

private:
    Vector3 rest_;
    float time_ = 0;
};
