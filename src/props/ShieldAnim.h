#pragma once
// Turns the shield effect about its own sideways axis, every frame.
#include "platform/core/Component.h"

class ShieldAnim : public Component {
public:
    float degreesPerSecond = 150;
    void Update() override;
};
