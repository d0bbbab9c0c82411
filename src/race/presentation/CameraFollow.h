#pragma once
// Keeps a scene object (a light, a backdrop) at its starting horizontal offset
// from a target, easing after it each frame; its own height stays.
#include "platform/core/Component.h"

class CameraFollow : public Component {
public:
    Transform* target = nullptr;
    float XOffset = 0;
    float ZOffset = 0;

    void Start() override;
    void Update() override;
    std::string TypeName() const override { return "CameraFollow"; }
};
