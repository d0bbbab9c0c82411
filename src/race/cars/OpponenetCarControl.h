#pragma once
// An opponent's driving: it swerves around cars ahead (two forward rays every
// fourth step) and changes lane at random every few seconds. Each race it also
// has a form: its top speed is its table figure times a factor drawn once at
// Init, so that a level's rivals are not equally fast in every race.
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

class CarMove;
class PropControl;
class CarParticleControl;
class Transform;

class OpponenetCarControl : public Component {
public:
    bool isDebug = false;
    Transform* selfTrans = nullptr;
    CarMove* carMove = nullptr;
    PropControl* propCon = nullptr;
    CarParticleControl* carParticleCon = nullptr;
    Vector3 rayCheckUpOffset{0, 0.8f, 0};  // height of the look-ahead rays
    int checkForwarCount = 0;
    // A rival's form: its top speed this race lies within this share above or
    // below the character table's figure (0: always the table's figure).
    float formSpread = 0.04f;
    float form = 1;  // the factor drawn at the last Init

    static constexpr float kForwardRayLength = 10;
    static constexpr float kSideRayLength = 5;
    static constexpr float kRaySideShift = 0.7f;

    void Init();
    void FixedUpdate() override;
    void CheckForwadCar();
    // The argument is not used; the shift is 2 to 4 away from a blocked side.
    void ChangeOffsetRand(float changeSpeed = 0);

    // Whether a car lies within `length` of `car` along `direction` from the ray
    // height, shifted sideways by `side` (the rays the opponents and the autoplay
    // driver look with).
    static bool CarAhead(const CarMove* car, Vector3 direction, float length, float side = 0,
                         Vector3 upOffset = Vector3{0, 0.8f, 0});

private:
    void DrawForm();
    Coroutine IEChangeLane();
    bool initialised_ = false;
};
