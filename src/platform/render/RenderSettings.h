#pragma once
// Scene-wide look: fog, ambient light and the sky colour that "Skybox" cameras clear to.
#include "platform/math/Color.h"

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

class RenderSettings {
public:
    static inline bool fog = false;
    static inline FogMode fogMode = FogMode::ExponentialSquared;
    static inline Color fogColor{0.5f, 0.5f, 0.5f, 1};
    static inline float fogDensity = 0.01f;
    static inline float fogStartDistance = 0;
    static inline float fogEndDistance = 300;
    static inline Color ambientLight{0.21f, 0.23f, 0.26f, 1};
    static inline Color skyColor{0.39f, 0.62f, 0.86f, 1};

    // Back to the values above (engine reset, scene change by the caller).
    static void Reset();
};
