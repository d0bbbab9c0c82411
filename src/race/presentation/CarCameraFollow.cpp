#include "race/presentation/CarCameraFollow.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/tween/Ease.h"
#include "props/PropControl.h"
#include "race/cars/CarMove.h"
#include "race/flow/GameController.h"
#include "race/cars/PlayerCarControl.h"
#include "race/scenes/RaceHooks.h"

namespace {
// The circle's degree conversion is kept as tuned: with 3.14 the swing ends a
// hair short of straight behind, which the follow step then eases away.
constexpr float kDegToRadAsTuned = 3.14f / 180.0f;
constexpr float kTurnPerSecond = 50;
constexpr float kTurnTotal = 180;
}  // namespace

void CarCameraFollow::Awake() {
    Instance = this;
    // The race flow starts the swing and waits for it before the countdown.
    GameController::cameraFlyAround = [this](std::function<void()> onEnd) {
        // Stored before the swing starts, because ShowStartAnim calls it straight away when there
        // is no car.
        onStartAnimEnd = std::move(onEnd);
        ShowStartAnim();
    };
}

void CarCameraFollow::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
        GameController::cameraFlyAround = nullptr;
    }
}

void CarCameraFollow::Start() {
    // Until the swing starts the camera already looks at the grid.
    if (FindTarget()) SetupStartPos();
}

// Searched again on each call while something is unset, so a car that appears late is still picked
// up.
bool CarCameraFollow::FindTarget() {
    if (!target)
        if (PlayerCarControl* player = PlayerCarControl::Instance) target = player->transform();
    if (!target) return false;
    if (!carMove) carMove = target->gameObject()->GetComponent<CarMove>();
    if (!propCon) propCon = target->gameObject()->GetComponent<PropControl>();
    return true;
}

void CarCameraFollow::FixedUpdate() {
    if (isStartAnim) {
        StartAnimStep();
        return;
    }
    // The cars take their grid places after the camera's Start: until the swing
    // is asked for, the idle camera keeps to the grid view instead of staying
    // behind the world's origin (inside the scenery).
    if (!isStartRun && !startAnimAsked_) SetupStartPos();
    if (!isStartRun) return;
    FollowStep();
}

void CarCameraFollow::FollowStep() {
    if (!FindTarget()) return;
    if (carMove && (carMove->isSliping || carMove->isLighting || carMove->isCarExplode)) return;
    const Vector3 d = carMove ? carMove->curCenterMoveDir : target->forward();
    // Without a direction there is nothing to look along, so the camera snaps to its place behind
    // the car's facing.
    if (d == Vector3::zero()) {
        SetupStartPos();
        return;
    }
    Transform* self = transform();
    targetVec = d.normalized();
    targetVec.y = 0;
    // The distance is negative, which puts the point behind the car. Height is dropped after
    // normalising, so on a slope the camera sits nearer: a direction of (0, 0.6, 0.8) at distance
    // -10 gives 8 units behind.
    targetPos = target->position() + targetVec * distance;
    targetPos.y = target->position().y + height;
    // At 0.02 s a step, a followSpeed of 20 closes 0.4 of the gap and the 10 of a boost only 0.2,
    // so a boosting car pulls further ahead of the camera.
    posCamera = Vector3::Lerp(self->position(), targetPos, Time::smoothDeltaTime() * followSpeed);
    self->SetPosition(posCamera);
    if (shakeFlag) {
        // The jolt is sideways and really moves the camera; the next step eases from the shaken
        // position back towards the target.
        posCamera = posCamera + self->right() * Random::Range(-shakeValue, shakeValue);
        self->SetPosition(posCamera);
    }
    playerQua = Quaternion::LookRotation(d);
    const Vector3 e = playerQua.eulerAngles();
    // Pitch comes from the tuned angle alone, so hills turn the view but do not tilt it up or
    // down.
    rotateCamera = Quaternion::Euler(angle, e.y, e.z);
    self->SetRotation(Quaternion::Lerp(self->rotation(), rotateCamera, Time::smoothDeltaTime() * 5));
}

void CarCameraFollow::SetupStartPos() {
    if (!FindTarget()) return;
    Vector3 forward = target->forward();
    forward.y = 0;
    if (forward == Vector3::zero()) forward = Vector3::forward();
    targetVec = forward;
    targetPos = target->position() + targetVec * distance;
    targetPos.y = target->position().y + height;
    transform()->SetPosition(targetPos);
    const Vector3 e = Quaternion::LookRotation(forward).eulerAngles();
    transform()->SetRotation(Quaternion::Euler(angle, e.y, e.z));
}

float CarCameraFollow::StartAngleFor(float yaw) {
    // For yaws from 0 to 360, headings within 10 degrees of either end or of 180 get 90 added and
    // the others 90 taken off, then the sum is cut to a multiple of ten. Yaw 0 gives 90, yaw 90
    // gives 0 and yaw 270 gives 180. The result is an angle on the x-z circle, and for these
    // headings it lies ahead of the car, so half a turn ends behind it.
    const float a = std::fmod(yaw, 180.0f);
    const float side = std::fabs(a - 90) > 80 ? 90.0f : -90.0f;
    return 10 * std::trunc((yaw + side) / 10);
}

float CarCameraFollow::GetPositionX(float angleDegrees) const {
    return center.x + r * std::cos(angleDegrees * kDegToRadAsTuned);
}

float CarCameraFollow::GetPositionZ(float angleDegrees) const {
    return center.z + r * std::sin(angleDegrees * kDegToRadAsTuned);
}

void CarCameraFollow::ShowStartAnim() {
    if (!FindTarget()) {
        Log::Warning("Camera", "no player car to fly around; the countdown follows at once");
        isStartRun = true;
        if (auto done = std::exchange(onStartAnimEnd, nullptr))
            done();
        else
            RaceHooks::ShowModule(UISceneModuleType::GameSkill);
        return;
    }
    startAnimAsked_ = true;
    r = std::fabs(distance);
    const Vector3 t = target->position();
    center = {t.x, t.y + height, t.z};
    startAngle = StartAngleFor(target->eulerAngles().y);
    // The swing starts 10 above the road the car stands on (the tuned 10 was
    // meant over a road at height 0; taken as a world height it starts under
    // every raised start line, inside the bridge).
    sHeight = t.y + 10;
    sAngle = 20;
    xHeight = sHeight - center.y;
    xAngle = 20 - angle;
    turnAngle = 0;
    curAngle = startAngle;
    percent = 0;
    transform()->SetPosition({GetPositionX(curAngle), sHeight, GetPositionZ(curAngle)});
    transform()->SetEulerAngles({sAngle, 270 - curAngle, 0});
    StopCoroutine("IEStartAnim");
    StartCoroutine("IEStartAnim", IEStartAnim());
}

Coroutine CarCameraFollow::IEStartAnim() {
    co_await WaitForSeconds(0.2f);
    isStartAnim = true;
}

void CarCameraFollow::StartAnimStep() {
    // Half a turn at 50 degrees a second takes 3.6 s. The cap makes the last step land on exactly
    // 180, which the end test relies on.
    turnAngle = std::min(turnAngle + Time::fixedDeltaTime() * kTurnPerSecond, kTurnTotal);
    curAngle = startAngle + turnAngle;
    percent = std::min(turnAngle / kTurnTotal, 1.0f);
    cHeight = sHeight - xHeight * percent;
    cAngle = sAngle - xAngle * percent;
    transform()->SetPosition({GetPositionX(curAngle), cHeight, GetPositionZ(curAngle)});
    transform()->SetEulerAngles({cAngle, 270 - curAngle, 0});
    if (turnAngle < kTurnTotal) return;
    isStartAnim = false;
    isStartRun = true;
    // The callback is taken out of the member before it is called, so it runs once and may store a
    // new one.
    if (auto done = std::exchange(onStartAnimEnd, nullptr))
        done();
    else
        RaceHooks::ShowModule(UISceneModuleType::GameSkill);
}

void CarCameraFollow::TweenField(float& field, const char* id, float to, float duration) {
    // A newer view change of the same field replaces the one under way, so two
    // changes never fight over one value. The camera eases its own few fields
    // (a boost changes them several times a race; a tween object each time
    // would allocate in the race step).
    (void)id;
    ViewTween* slot = nullptr;
    for (ViewTween& v : viewTweens_)
        if (v.field == &field || (!slot && !v.field)) slot = &v;
    if (!slot) return;  // one slot per field; more fields than slots is a fault caught by the tests
    *slot = {&field, field, to, duration, 0, true};
    if (duration <= 0) {
        field = to;
        slot->on = false;
    }
}

void CarCameraFollow::Update() {
    StepShake();
    const float dt = Time::deltaTime();
    for (ViewTween& v : viewTweens_) {
        if (!v.on) continue;
        v.elapsed += dt;
        const float t = std::min(v.elapsed / v.duration, 1.0f);
        *v.field = v.from + (v.to - v.from) * Easing::Evaluate(Easing::kDefault, t);
        if (t >= 1) v.on = false;
    }
}

void CarCameraFollow::SetSpeedUp(bool isSpeedUp) {
    if (isSpeedUp)
        TweenField(followSpeed, "CameraFollowSpeed", 10, 0.2f);
    else
        TweenField(followSpeed, "CameraFollowSpeed", 20, 1.0f);
}

void CarCameraFollow::SetChangeBig(bool isChangeBig) {
    TweenField(angle, "CameraAngle", isChangeBig ? 15.0f : 10.0f, 0.3f);
    TweenField(distance, "CameraDistance", isChangeBig ? -15.1f : -12.1f, 0.3f);
    TweenField(height, "CameraHeight", isChangeBig ? 10.55f : 6.55f, 0.3f);
}

void CarCameraFollow::ActiveShake(float time, float value) {
    // A shake restarts with the new time; its first frame counts at once, then
    // one smoothed frame each frame until the time is used up. Counted here
    // rather than in a timed step, whose frame a hit would allocate mid-race.
    shakeValue = value;
    shakeTime = time;
    shakeFlag = true;
    shakeFrame_ = Time::frameCount();
    if (shakeTime > 0) shakeTime -= Time::smoothDeltaTime();
}

void CarCameraFollow::StepShake() {
    if (!shakeFlag || shakeFrame_ == Time::frameCount()) return;
    if (shakeTime > 0)
        shakeTime -= Time::smoothDeltaTime();
    else
        shakeFlag = false;
}

void CarCameraFollow::SetSpeedUpEffect(bool isShow) {
    // Recorded before the object is looked at, so the state is right even with no overlay to
    // switch.
    speedUpEffectShown = isShow;
    if (SpeedUpEffectGO && SpeedUpEffectGO->activeSelf() != isShow) SpeedUpEffectGO->SetActive(isShow);
}

void CarCameraFollow::SetLightingEffect(bool isShow) {
    lightingEffectShown = isShow;
    if (LightingEffectGO && LightingEffectGO->activeSelf() != isShow) LightingEffectGO->SetActive(isShow);
}
