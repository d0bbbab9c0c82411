#pragma once
// The race camera: an opening half-circle swing around the player's car, then a
// chase view that eases after the car every physics step. It shakes on hits,
// widens for big forms, loosens during boosts and switches the speed-lines and
// lightning overlays that hang under it. It holds still while the player's car
// spins, flips or is stunned, and catches up smoothly afterwards.
#include <array>
#include <functional>

#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"

class CarMove;
class PropControl;

class CarCameraFollow : public Component {
public:
    static inline CarCameraFollow* Instance = nullptr;

    float angle = 20;        // pitch, degrees
    float distance = -10;    // along the car's travel direction; negative is behind
    float height = 8.5f;     // above the car
    float followSpeed = 20;  // position smoothing, per second
    GameObject* SpeedUpEffectGO = nullptr;
    GameObject* LightingEffectGO = nullptr;
    Transform* target = nullptr;  // the player's car object (found when unset)
    CarMove* carMove = nullptr;
    PropControl* propCon = nullptr;

    Vector3 targetVec, targetPos, posCamera;
    Quaternion playerQua, rotateCamera;
    bool isStartRun = false;
    bool shakeFlag = false;
    float shakeValue = 0;
    float shakeTime = 0;  // seconds left
    bool isStartAnim = false;
    float r = 0;
    Vector3 center;
    float turnAngle = 0, startAngle = 0, curAngle = 0;
    float sHeight = 0, sAngle = 0, xHeight = 0, xAngle = 0, cHeight = 0, cAngle = 0, percent = 0;

    // What the overlays show, kept also without overlay objects (headless races).
    bool speedUpEffectShown = false;
    bool lightingEffectShown = false;
    // Called once when the fly-around lands (the race flow's countdown); unset,
    // the countdown module is shown directly.
    std::function<void()> onStartAnimEnd;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

    void ShowStartAnim();
    void SetSpeedUp(bool isSpeedUp);
    void SetChangeBig(bool isChangeBig);
    void ActiveShake(float time, float value);
    void SetSpeedUpEffect(bool isShow);
    void SetLightingEffect(bool isShow);
    void SetupStartPos();
    float GetPositionX(float angleDegrees) const;
    float GetPositionZ(float angleDegrees) const;

    // The y Euler angle a fly-around starting behind a car facing `yaw` begins at.
    static float StartAngleFor(float yaw);

private:
    bool FindTarget();
    void FollowStep();
    void StartAnimStep();
    void TweenField(float& field, const char* id, float to, float duration);
    Coroutine IEStartAnim();
    void StepShake();

    bool startAnimAsked_ = false;
    int shakeFrame_ = -1;  // the frame the running shake started in
    // The view changes under way: one slot per eased field (follow speed,
    // pitch, distance, height).
    struct ViewTween {
        float* field = nullptr;
        float from = 0, to = 0, duration = 0, elapsed = 0;
        bool on = false;
    };
    std::array<ViewTween, 4> viewTweens_{};
};
