#pragma once
// A slow pulse that draws the eye to a button: half a second after the object
// is shown its scale swings between the original and ScaleValue larger, back
// and forth over ScaleDuration, for as long as it stays shown. Off in the
// review pay version and when the player turned breathing effects off.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

class Tween;

class BreathingEffect : public Component {
public:
    Vector3 originalScale{1, 1, 1};
    Vector3 effectedScale{1.1f, 1.1f, 1.1f};
    float ScaleValue = 0.1f;
    float ScaleDuration = 0.8f;

    static constexpr float kStartDelay = 0.5f;
    static constexpr int kShenHePayVersion = 2;
    // Whether pulses may play now; empty reads the pay version hook and the
    // player's breathing switch. The session owner and tests set it.
    static inline std::function<bool()> allowed;
    static bool Allowed();

    bool pulsing() const { return tween_ != nullptr; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "BreathingEffect"; }

private:
    void Begin();
    void Stop();
    bool started_ = false;
    std::shared_ptr<Tween> tween_;
};
