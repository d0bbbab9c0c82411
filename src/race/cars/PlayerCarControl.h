#pragma once
// Connects the player's car to its prop and effect controllers, announces laps
// and gives the race display its progress fraction.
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

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
    void FixedUpdate() override;

    void Init();
    // -1 in an elimination race (no finish line); otherwise the fraction of the
    // race (endless: of the current segment) driven.
    float GetPathPercent() const;
};
