#pragma once
// The race camera's controls that the cars use: the shake and the speed-lines
// overlay. The follow step, the fly-around and the views join it with the
// race's visuals.
#include "platform/core/Component.h"

class CarCameraFollow : public Component {
public:
    static inline CarCameraFollow* Instance = nullptr;

    bool shakeFlag = false;
    float shakeValue = 0;
    float shakeTime = 0;  // seconds left
    bool speedUpEffectShown = false;
    bool lightingEffectShown = false;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

    void ActiveShake(float time, float value);
    void SetSpeedUpEffect(bool isShow) { speedUpEffectShown = isShow; }
    void SetLightingEffect(bool isShow) { lightingEffectShown = isShow; }

private:
    Coroutine IEShake();
};
