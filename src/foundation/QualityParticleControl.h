#pragma once
// On an effect object: on Low devices, each activation switches off this
// object if it emits particles and every descendant that does.
#include "platform/core/Component.h"

class QualityParticleControl : public Component {
public:
    void OnEnable() override;
};
