#pragma once
// The one movement model of every car: a distance along the road loop plus a
// lateral offset, placed on the road every physics step. Speed approaches the
// top speed per step (not scaled by the step length), lane changes ease
// sideways with a drift yaw, car contacts push cars apart and trade speed, and
// props can flip, spin or stun a car or blast a traffic car off the road.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "race/cars/CarType.h"

class PropControl;
class CarParticleControl;
class AnimatorManager;
class MechaAnimatorManager;
class RoadPathManager;
class Rigidbody;
class BoxCollider;
class Component;

class CarMove : public Component {
public:
    CarMove() { executionOrder = 10; }  // after the racer manager, before projectiles

    int carId = 0;
    bool isPlayer = false;
    bool isDebug = false;
    bool applyStartPos = false;
    Transform* carTransform = nullptr;  // the visible model
    float startPosLen = 0;
    float xOffset = 0;  // positive: left of the driving direction
    CarType carType = CarType::NormalCar;
    float explodeSpeed = 10;
    PropControl* propCon = nullptr;
    CarParticleControl* carParticleCon = nullptr;
    AnimatorManager* animManager = nullptr;
    MechaAnimatorManager* mechaAnimManager = nullptr;
    float speed = 1;            // path units per second
    float acceleration = 0.1f;  // speed gained per physics step
    float maxSpeed = 30;
    float origMaxSpeed = 30;
    bool isFinish = false;
    float runningTime = 0;  // seconds until finishing
    float moveLen = 0;      // distance along the loop, laps added up
    bool isTurnLeft = false;
    bool isTurnRight = false;
    float yMaxRotate = 0;  // wheel steering yaw, -45..45
    bool isRunning = false;
    int circleCount = 0;
    float minXOffset = -18;
    float maxXOffset = 18;
    RoadPathManager* roadPath = nullptr;
    Transform* selfTrans = nullptr;
    const std::vector<Vector3>* pointList = nullptr;
    const std::vector<Vector3>* origPointList = nullptr;
    Vector3 prePos;
    Rigidbody* rigidBody = nullptr;
    bool isLefting = false;
    bool isRighting = false;
    float leftRightChange = 0.6f;  // lateral step requested per step while steering
    float changeAngle = 0;         // drift yaw, degrees
    float maxChangeAngle = 40;
    Vector3 forwarCenterPos, curCenterPos, preCenterPos;
    float turnSpeed = 20;  // degrees per second
    float turnSpeedAcc = 3;
    float turnSpeedMin = 30;
    float turnSpeedMax = 100;
    Vector3 curCenterMoveDir;
    Vector3 carMoveDir = Vector3::forward();
    Quaternion curMoveQua;
    bool isPreShowDriftingEffect = false;
    CarMove* otherCar = nullptr;
    bool isChangeXOffset = false;
    float targetOffset = 0;
    float targetOffsetEnd = 0;
    float changeSpeed = 0;
    float changeSpeedAcc = 1;
    float maxChangeSpeed = 25;
    float minChangeSpeed = 5;
    float explodeChangeSpeed = 35;
    bool isLockChange = false;
    bool isChangeSpeedUp = false;
    float maxChangeSpeedUp = 25;
    float maxChangeSpeedDown = 10;
    Vector3 origPos, origVec;
    bool isCarExplode = false;
    bool isSliping = false;
    bool isLighting = false;
    float vertigoTime = 0;

    static constexpr float rotateTimeScale = 8;
    static constexpr float speedUpLimit = 75;
    // The stops props deal: a flip in the air, a spin on a peel (15 and 30
    // degrees a frame at 60 frames a second), and a blasted traffic car's flight.
    static constexpr float kFlipSeconds = 0.4f;
    static constexpr float kFlipDegreesPerSecond = 900;
    static constexpr float kSlipSeconds = 0.2f;
    static constexpr float kSlipDegreesPerSecond = 1800;
    static constexpr float kBlastWatchSeconds = 2.0f;

    void SetDataById(int id);
    void StartRun();
    float SetMaxSpeed();
    void ChangeOffsetTo(float target, bool isLock);
    bool IsInvincible() const;
    void ExplodeCar();
    void CarExplode();
    void CarSlip();
    void CarLighting(float skillTime);
    void CarVertigo(float skillTime);
    // Ends the flip, slip, stun and blast watch at once, without their end
    // actions (a recycled or deactivated car starts with none).
    void StopTimedStates();
    // Whether any of them is counting.
    bool AnyTimedState() const { return explodeLeft_ > 0 || slipLeft_ > 0 || vertigoOn_ || watchLeft_ > 0; }

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter(Collider* other) override;
    void OnDisable() override { StopTimedStates(); }
    // How far `other` is ahead of this car along the loop (negative: behind),
    // the shorter way round, so that whole laps driven do not count.
    float DistanceAheadInLap(const CarMove& other) const;

private:
    Vector3 RoadPoint(float len, float offset) const;
    void Move(float step);
    void UpdateLaneChange(float step);
    void ShowDriftEffect();
    void HideDriftEffect();
    void PlaceAtStart();
    void SetFacing(Vector3 direction, float yaw);
    // The flip, slip, stun and blast watch count unpaused physics steps, so a
    // pause freezes them and a race replays step for step.
    void StepTimedStates(float step);

    float explodeLeft_ = 0;  // seconds of the flip left
    float slipLeft_ = 0;
    bool vertigoOn_ = false;  // counting vertigoTime down
    float watchLeft_ = 0;     // a blasted traffic car's flight left
    float blastHeight_ = 0;
};
