#pragma once
// A UI particle look placed by a layout ({"type": "UIParticleEffect",
// "effect": "Stars", "sortingOrder": 4}); the systems are set up when the
// layout builds the object. Looping looks play on their own; Play starts a
// one-shot look again.
#include <string>

#include "platform/core/Component.h"

class UIParticleEffect : public Component {
public:
    std::string effect;
    void Play();
    void Stop();
    std::string TypeName() const override { return "UIParticleEffect"; }
};
