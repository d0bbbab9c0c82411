#pragma once
// Connects the player's car to its prop and effect controllers, announces laps,
// gives the race display its progress fraction and, while the race display lets
// it, steers the car by the arrows, A/D or a gamepad (unless a driver does).
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

class CarMove;
class PropControl;
class CarParticleControl;

class PlayerCarControl : public Component {
public:
    static inline PlayerCarControl* Instance = nullptr;

    CarMove* carMove = nullptr;
    PropControl* propCon = nullptr;
    CarParticleControl* carParticleCon = nullptr;
    int testProp = 0;  // a PropType value to try out (authoring)
    Vector3 prePos, curPos;
    int preCircleCount = 1;  // the last lap announced
    // The race display is up: the keys steer. Off, the steering is left alone.
    bool steerByKeys = false;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
    void FixedUpdate() override;
    void Update() override;

    void Init();
    // -1 in an elimination race (no finish line); otherwise the fraction of the
    // race (endless: of the current segment) driven.
    float GetPathPercent() const;

private:
    static constexpr float kStickDeadZone = 0.3f;
};
