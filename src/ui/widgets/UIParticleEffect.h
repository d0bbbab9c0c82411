#pragma once
// A UI particle look placed by a layout ({"type": "UIParticleEffect",
// "effect": "Stars", "sortingOrder": 4}); the systems are set up when the
// layout builds the object. Looping looks play on their own; Play starts a
// one-shot look again.
// Looping looks are set to play on enable, so they come back when shown again.
#include <string>

#include "platform/core/Component.h"

class UIParticleEffect : public Component {
public:
    std::string effect;
    // Looping looks start this far into their life each time they are shown,
    // so a screen never opens on an empty effect.
    float prewarm = 1.5f;
    void Play();
    void Stop();
    void OnEnable() override;
    std::string TypeName() const override { return "UIParticleEffect"; }
};
