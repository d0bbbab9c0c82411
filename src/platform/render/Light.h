#pragma once
// A directional light: it shines along its object's forward. The renderer uses
// the brightest active one.
#include "platform/core/Component.h"
#include "platform/math/Color.h"

enum class LightType { Directional };

class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1.0f;

    void OnEnable() override;
    void OnDisable() override;
    std::string TypeName() const override { return "Light"; }
};
