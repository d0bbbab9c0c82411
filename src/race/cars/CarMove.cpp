/*
 * Drives every car as a distance along the road plus a sideways offset. Each physics step advances
 * moveLen, looks up the road there to place and turn the car, then eases xOffset towards its
 * target, so a sideways move shows on the following step. StartRun has to come first, because it
 * fetches the road and sets the car running. Steering and contacts request a sideways move through
 * ChangeOffsetTo, while flips, slips and stuns clear isRunning and start a countdown that
 * StepTimedStates uses to set the car going again.
 */
#include "race/cars/CarMove.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioManger.h"
#include "data/ModelData.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "props/PropControl.h"
#include "race/presentation/CarCameraFollow.h"
#include "race/flow/CarManager.h"
#include "race/presentation/CarParticleControl.h"
#include "race/flow/GameData.h"
#include "race/cars/NormalCarItem.h"
#include "race/scenes/RaceHooks.h"
#include "race/road/RoadPathManager.h"

namespace {
void PlayRaceSound(SoundName sound) {
    if (AudioManger* audio = AudioManger::Instance()) audio->PlaySound(sound);
}
}  // namespace

void CarMove::Awake() {
    selfTrans = transform();
    if (!carTransform) carTransform = transform();
}

// Writes the top speed to both fields: FixedUpdate steers speed towards maxSpeed, while
// SetMaxSpeed rebuilds maxSpeed from origMaxSpeed. Calling this during a boost drops the boost
// factor until SetMaxSpeed runs again.
void CarMove::SetDataById(int id) {
    carId = id;
    auto& models = ModelData::Instance();
    if (isPlayer) {
        maxSpeed = origMaxSpeed = models.GetRunSpeed(id);
        acceleration = models.GetAcceleration(id);
    } else {
        maxSpeed = origMaxSpeed = models.GetOppRunSpeed(id);
        acceleration = models.GetOppAcceleration(id);
    }
}

Vector3 CarMove::RoadPoint(float len, float offset) const {
    return roadPath ? roadPath->GetPointByLen(len, offset) : Vector3::zero();
}

// Adds the drift yaw to the heading's own yaw and keeps its pitch and roll, so a drifting car
// still follows the slope.
void CarMove::SetFacing(Vector3 direction, float yaw) {
    Vector3 e = Quaternion::LookRotation(direction).eulerAngles();
    curMoveQua = Quaternion::Euler(e.x, e.y + yaw, e.z);
    selfTrans->SetRotation(curMoveQua);
}

// Starts from startPosLen at the current xOffset, so both must be set before the call. Speed and
// the timed states are left as they are.
void CarMove::StartRun() {
    if (!selfTrans) selfTrans = transform();
    if (!propCon) propCon = GetComponent<PropControl>();
    if (!carParticleCon) carParticleCon = GetComponent<CarParticleControl>();
    rigidBody = GetComponent<Rigidbody>();
    // Contacts arrive through OnTriggerEnter only; with a trigger box and a kinematic body,
    // physics does not shove the car off the position that Move gives it.
    if (auto* box = GetComponent<BoxCollider>()) box->SetIsTrigger(true);
    roadPath = RoadPathManager::Instance;
    if (roadPath) {
        pointList = &roadPath->smoothPointList;
        origPointList = &roadPath->origPointList;
    }
    moveLen = startPosLen;
    isRunning = true;
    // Counts the lap being driven, not laps completed: Move raises it to 2 once moveLen passes one
    // pathLen.
    circleCount = 1;
    if (rigidBody) {
        rigidBody->SetIsKinematic(true);
        rigidBody->SetUseGravity(false);
    }
    PlaceAtStart();
}

// Takes the facing from a second point 2 units further on in the same lane. prePos is set as well,
// since the first Move measures its heading from it.
void CarMove::PlaceAtStart() {
    Vector3 first = RoadPoint(startPosLen, xOffset);
    Vector3 second = RoadPoint(startPosLen + 2, xOffset);
    selfTrans->SetPosition(first);
    selfTrans->LookAt(second);
    prePos = preCenterPos = first;
    curCenterPos = second;
    curCenterMoveDir = second - first;
}

void CarMove::Update() {
    // A one-time request to show the car at startPosLen. moveLen is untouched, so a car that is
    // already driving returns to its own distance on the next Move.
    if (applyStartPos) {
        applyStartPos = false;
        if (!roadPath) roadPath = RoadPathManager::Instance;
        PlaceAtStart();
    }
}

void CarMove::FixedUpdate() {
    if (!GameData::IsRunning()) return;
    const float step = Time::fixedDeltaTime();
    CarManager* referee = CarManager::Instance;
    // Finishing freezes runningTime but does not stop the car. Before that the clock also runs
    // while the car is flipped or stunned, because this comes ahead of the early return.
    if (referee && moveLen >= referee->totalPathLen)
        isFinish = true;
    else if (!isFinish)
        runningTime += step;
    // A stop that ends this step lets the car drive from the next one.
    const bool stopped = !isRunning;
    // Must come before the return below: these countdowns are what set isRunning again, so a
    // stopped car would otherwise stay stopped.
    if (AnyTimedState()) StepTimedStates(step);
    if (stopped || !isRunning) return;

    // Right lowers xOffset, since positive is left. Each step asks for a target slightly beyond
    // the present offset, so holding the turn keeps the lane change alive; within half a unit of
    // the limit no more is asked.
    if (isTurnRight) {
        if (xOffset > minXOffset + 0.5f) {
            ChangeOffsetTo(xOffset - leftRightChange, false);
            if (yMaxRotate < 45) yMaxRotate += 5;
        }
    } else if (isTurnLeft) {
        if (xOffset < maxXOffset - 0.5f) {
            ChangeOffsetTo(xOffset + leftRightChange, false);
            if (yMaxRotate > -45) yMaxRotate -= 5;
        }
    } else if (yMaxRotate > 0) {
        yMaxRotate -= 3;
    } else if (yMaxRotate < 0) {
        yMaxRotate += 3;
    }

    // Both branches land exactly on maxSpeed, which the full-speed test in OnTriggerEnter relies
    // on. Excess speed drains three times as fast as it builds: with an acceleration of 0.1,
    // falling from 75 to 30 takes about 150 steps.
    if (speed <= maxSpeed)
        speed = std::min(speed + acceleration, maxSpeed);
    else
        speed = std::max(speed - 3 * acceleration, maxSpeed);

    Move(step);
    UpdateLaneChange(step);
}

void CarMove::Move(float step) {
    moveLen += speed * step;
    // The lane point and the centre line here and 25 ahead: one road lookup each.
    Vector3 here, ahead;
    if (roadPath) {
        roadPath->GetPointsByLen(moveLen, xOffset, curCenterPos, here);
        roadPath->GetPointsByLen(moveLen + 25, xOffset, forwarCenterPos, ahead);
    } else {
        curCenterPos = forwarCenterPos = Vector3::zero();
    }
    selfTrans->SetPosition(here);
    curCenterMoveDir = forwarCenterPos - curCenterPos;
    // The heading runs from the previous step's position to the lane point 25 ahead, which smooths
    // the road's corners. prePos may therefore be overwritten only after this line.
    carMoveDir = (ahead - prePos).normalized();
    prePos = selfTrans->position();

    const float turn = turnSpeed * step;
    // The yaw builds only in the first phase of a lane change and unwinds in the second. It turns
    // faster the longer it lasts, as turnSpeed gains turnSpeedAcc each step up to turnSpeedMax.
    if (isChangeXOffset && isChangeSpeedUp) {
        changeAngle += isLefting ? -turn : turn;
        changeAngle = Mathf::Clamp(changeAngle, -maxChangeAngle, maxChangeAngle);
        turnSpeed = std::min(turnSpeed + turnSpeedAcc, turnSpeedMax);
        SetFacing(carMoveDir, changeAngle);
        if (isPlayer) ShowDriftEffect();
    } else if (std::fabs(changeAngle) <= turn) {
        // Less than one step's turn is left, so the yaw snaps to zero instead of swinging past it,
        // and the next drift starts again from the slow turn rate.
        changeAngle = 0;
        turnSpeed = turnSpeedMin;
        Vector3 f = Vector3::Lerp(selfTrans->forward(), carMoveDir, step * rotateTimeScale);
        // Blending two nearly opposite directions can give almost a zero vector, which has no
        // heading; the old rotation is then kept.
        if (f.sqrMagnitude() > 1e-8f) selfTrans->SetForward(f);
        curMoveQua = selfTrans->rotation();
    } else {
        changeAngle += changeAngle > 0 ? -turn : turn;
        changeAngle = Mathf::Clamp(changeAngle, -maxChangeAngle, maxChangeAngle);
        SetFacing(carMoveDir, changeAngle);
        if (isPlayer) HideDriftEffect();
    }

    if (roadPath && moveLen > roadPath->pathLen * static_cast<float>(circleCount)) ++circleCount;
}

void CarMove::ChangeOffsetTo(float target, bool isLock) {
    if (isLockChange && isChangeXOffset) return;
    isChangeXOffset = true;
    targetOffset = Mathf::Clamp(target, minXOffset, maxXOffset);
    float end = target > xOffset ? targetOffset + 0.04f : targetOffset - 0.04f;
    targetOffsetEnd = Mathf::Clamp(end, minXOffset, maxXOffset);
    isLockChange = isLock;
    isChangeSpeedUp = true;
}

// Works in two phases: gain sideways speed until targetOffset is within one step's travel, then
// slow down until targetOffsetEnd is. Ending the change also releases the lock and zeroes
// changeSpeed, so the next one starts gently.
void CarMove::UpdateLaneChange(float step) {
    if (!isChangeXOffset) return;
    // Chosen anew each step, so a car that drops below 45 in the middle of a change has its
    // sideways speed cut to the lower cap at once.
    maxChangeSpeed = speed >= 45 ? maxChangeSpeedUp : maxChangeSpeedDown;
    if (isChangeSpeedUp) {
        if (std::fabs(targetOffset - xOffset) <= changeSpeed * step) isChangeSpeedUp = false;
    } else if (std::fabs(targetOffsetEnd - xOffset) <= changeSpeed * step) {
        isChangeXOffset = isLockChange = isLefting = isRighting = false;
        changeSpeed = 0;
        return;
    }
    // A collision push moves at one fixed speed in both phases and ignores the caps.
    if (isLockChange)
        changeSpeed = explodeChangeSpeed;
    else if (isChangeSpeedUp)
        changeSpeed = std::min(changeSpeed + changeSpeedAcc, maxChangeSpeed);
    else
        changeSpeed = std::max(changeSpeed - changeSpeedAcc, minChangeSpeed);
    // Only the current direction is flagged, so the drift yaw follows a reversal.
    if (xOffset >= targetOffsetEnd) {
        xOffset -= changeSpeed * step;
        isRighting = true;
        isLefting = false;
    } else {
        xOffset += changeSpeed * step;
        isLefting = true;
        isRighting = false;
    }
    // A whole step past the end point could leave the road: the limits hold.
    xOffset = Mathf::Clamp(xOffset, minXOffset, maxXOffset);
}

// The effects come in two stages. With maxChangeAngle at 40, sparks show above 15 degrees, and the
// trace, drift sound and camera effect above 30.
void CarMove::ShowDriftEffect() {
    if (std::fabs(changeAngle) <= 15 || isSliping || isCarExplode) return;
    if (carParticleCon) carParticleCon->ShowSpark(curCenterMoveDir);
    if (std::fabs(changeAngle) > maxChangeAngle - 10) {
        if (carParticleCon) carParticleCon->ShowTrace(-curCenterMoveDir);
        if (!propCon || !propCon->isShapeShift) {
            if (AudioManger* audio = AudioManger::Instance()) audio->PlayDriftSound(SoundName::Drifting);
            if (CarCameraFollow* camera = CarCameraFollow::Instance) camera->SetSpeedUpEffect(true);
        }
    }
}

void CarMove::HideDriftEffect() {
    if (carParticleCon) {
        carParticleCon->HideSpark();
        carParticleCon->HideTrace();
    }
    if (AudioManger* audio = AudioManger::Instance()) audio->StopDriftSound(SoundName::Drifting);
    // The camera effect is shared with the speed props, so the end of a drift must not switch it
    // off while one of them is still active.
    bool boosted = propCon && (propCon->isSpeedUp || propCon->isSpeedAdd);
    if (!boosted)
        if (CarCameraFollow* camera = CarCameraFollow::Instance) camera->SetSpeedUpEffect(false);
}

// Call this after a prop flag changes. The first matching flag decides and factors do not
// multiply: from 30, isSpeedUp gives 75 and the others 45. Starting from origMaxSpeed keeps
// repeated calls from compounding, and speed itself follows gradually in FixedUpdate.
float CarMove::SetMaxSpeed() {
    float factor = 1;
    if (propCon && propCon->isSpeedUp)
        factor = 2.5f;
    else if (propCon && (propCon->isShapeShift || propCon->isSpeedAdd))
        factor = 1.5f;
    else if (propCon && propCon->isMushroom)
        factor = 1.5f;
    maxSpeed = origMaxSpeed * factor;
    if (isPlayer)
        if (CarCameraFollow* camera = CarCameraFollow::Instance) camera->SetSpeedUpEffect(maxSpeed > origMaxSpeed);
    return maxSpeed;
}

// isSpeedAdd is left out on purpose of the rule: it raises the top speed in SetMaxSpeed but gives
// no protection in a collision.
bool CarMove::IsInvincible() const {
    return propCon && (propCon->isShapeShift || propCon->isMushroom || propCon->isSpeedUp || propCon->isShield);
}

void CarMove::OnTriggerEnter(Collider* other) {
    if (!isRunning || !other || !other->CompareTag("ItemCar")) return;
    CarMove* o = other->gameObject()->GetComponent<CarMove>();
    // The box may sit on another object than the CarMove, so the object that owns its rigid body
    // is tried next.
    if (!o) {
        if (Rigidbody* body = other->attachedRigidbody()) o = body->gameObject()->GetComponent<CarMove>();
    }
    if (!o || o == this) return;
    otherCar = o;
    const Vector3 pos = selfTrans->position();

    // Negative distances land here too, so a car struck from behind takes this branch while the
    // one that struck it takes the branch below. At 100 and 103, the first car sees 3 and the
    // second sees -3.
    if (DistanceAheadInLap(*o) <= 1) {
        // Side by side: pushed apart sideways, harder by an invincible car.
        float push = o->IsInvincible() ? 3.3f : 2.0f;
        Vector3 sparkAt;
        // The push goes away from the other car and the spark appears on the side facing it. Equal
        // offsets give no side to choose, so nothing happens.
        if (xOffset < o->xOffset) {
            ChangeOffsetTo(xOffset - push, true);
            sparkAt = pos - selfTrans->right() * 1.8f;
        } else if (xOffset > o->xOffset) {
            ChangeOffsetTo(xOffset + push, true);
            sparkAt = pos + selfTrans->right() * 1.8f;
        } else {
            return;
        }
        RaceHooks::PlaySceneParticle("explosion", sparkAt + selfTrans->up(), selfTrans, 0);
        return;
    }

    // This car ran into the one ahead.
    bool blasted = false;
    // Only traffic cars can be blasted. An invincible car loses no speed by it; any other must be
    // within 0.1 of its top speed and pays a fifth of its speed, 30 becoming 24.
    if (o->carType == CarType::NormalCar && IsInvincible()) {
        o->ExplodeCar();
        blasted = true;
    } else if (o->carType == CarType::NormalCar && std::fabs(speed - maxSpeed) < 0.1f) {
        o->ExplodeCar();
        speed *= 0.8f;
        blasted = true;
    }
    if (blasted) {
        if (isPlayer) {
            PlayRaceSound(SoundName::CarCrashFly);
            if (GameData* data = GameData::Instance) data->SetCrashCarCount(data->crashCarCount() + 1);
            if (auto* item = o->GetComponent<NormalCarItem>()) item->AddCoinByID();
        }
    } else {
        // The order matters, because this car's new speed is taken from the raised one: a car
        // ahead at 20 goes to 40 and this one to 24. Any excess over the top speed drains away in
        // FixedUpdate.
        o->speed += 20;
        if (!IsInvincible()) speed = 0.6f * o->speed;
        ChangeOffsetTo(xOffset >= o->xOffset ? xOffset + 2 : xOffset - 2, true);
        if (isPlayer)
            if (GameData* data = GameData::Instance) data->SetCrashCount(data->crashCount() + 1);
        if (isPlayer || o->isPlayer) PlayRaceSound(SoundName::CarCrash);
    }
    RaceHooks::PlaySceneParticle("explosion", pos + selfTrans->forward() * 3 + selfTrans->up(), selfTrans, 0);
}

// On a lap of 1000, with this car at 990 and the other at 2010, the raw difference is 10 - 990 =
// -980, and adding one lap gives 20 ahead. Without a road there is no lap to wrap, so the plain
// difference is used.
float CarMove::DistanceAheadInLap(const CarMove& other) const {
    const float lap = roadPath ? roadPath->pathLen : 0.0f;
    if (!(lap > 0)) return other.moveLen - moveLen;
    // Positions within the lap first: a difference of two long distances would
    // lose the few metres that matter here.
    float d = std::fmod(std::fmod(other.moveLen, lap) - std::fmod(moveLen, lap), lap);  // in (-lap, lap)
    if (d > lap / 2) d -= lap;
    if (d < -lap / 2) d += lap;
    return d;
}

// Hands the car over to physics: clearing isRunning stops Move from putting it back on the road,
// and the body must stop being kinematic before forces can move it. The watch in StepTimedStates
// later removes the car.
void CarMove::ExplodeCar() {
    isRunning = false;
    if (!rigidBody) rigidBody = GetComponent<Rigidbody>();
    if (rigidBody) {
        rigidBody->SetIsKinematic(false);
        rigidBody->SetUseGravity(true);
        rigidBody->SetMass(100);
        Vector3 forward = selfTrans->forward();
        rigidBody->AddExplosionForce(30, selfTrans->position() + forward, 2, 3, ForceMode::VelocityChange);
        rigidBody->AddForce(forward * 70, ForceMode::VelocityChange);
    }
    if (gameObject()->activeInHierarchy()) {
        blastHeight_ = selfTrans->position().y;
        watchLeft_ = kBlastWatchSeconds;
    }
}

// Lifts the car and starts a full flip: 0.4 seconds at 900 degrees per second is one turn. moveLen
// does not change, so the car lands where it was hit and accelerates from zero.
void CarMove::CarExplode() {
    if (!gameObject()->activeInHierarchy()) return;
    speed = 0;
    if (explodeLeft_ <= 0) {  // a second blast mid-flip keeps the first landing place
        origPos = selfTrans->position();
        origVec = selfTrans->forward();
    }
    isRunning = false;
    isCarExplode = true;
    selfTrans->SetPosition(origPos + Vector3::up() * (isPlayer ? 5.0f : 8.0f));
    selfTrans->SetForward(origVec);
    explodeLeft_ = kFlipSeconds;
    if (carParticleCon) {
        carParticleCon->HideSpark();
        carParticleCon->HideTrace();
    }
    if (isPlayer)
        if (CarCameraFollow* camera = CarCameraFollow::Instance) camera->ActiveShake(0.5f, 1.0f);
}

// Only the model in carTransform spins, one full turn of 0.2 seconds at 1800 degrees per second.
void CarMove::CarSlip() {
    if (!gameObject()->activeInHierarchy()) return;
    speed = 0;
    isRunning = false;
    isSliping = true;
    slipLeft_ = kSlipSeconds;
    if (carParticleCon) {
        carParticleCon->HideSpark();
        carParticleCon->HideTrace();
    }
}

void CarMove::CarLighting(float skillTime) {
    if (!gameObject()->activeInHierarchy()) return;
    if (carParticleCon) carParticleCon->PlayParticle(CarParticleType::Lighting, true, 2.0f);
    CarVertigo(skillTime);
}

// A new stun replaces the time left on an earlier one instead of adding to it. With a time of zero
// or less the car may drive on at once, but it has still lost its speed and the effects still
// play.
void CarMove::CarVertigo(float skillTime) {
    if (isPlayer) PlayRaceSound(SoundName::Stun);
    vertigoTime = skillTime;
    speed = 0;
    isRunning = false;
    isLighting = true;
    if (carParticleCon) carParticleCon->PlayParticle(CarParticleType::Vertigo, true, 1.5f);
    vertigoOn_ = vertigoTime > 0;
    if (!vertigoOn_) {
        isRunning = true;
        isLighting = false;
    }
}

// Leaves isRunning and the state flags alone, so whoever reuses the car must reset them, as
// NormalCarItem::ResetForSpawn does.
void CarMove::StopTimedStates() {
    explodeLeft_ = slipLeft_ = watchLeft_ = 0;
    vertigoOn_ = false;
}

void CarMove::StepTimedStates(float step) {
    if (explodeLeft_ > 0) {
        selfTrans->Rotate(Vector3::right(), kFlipDegreesPerSecond * step, Space::Self);
        explodeLeft_ -= step;
        if (explodeLeft_ <= 0) {
            explodeLeft_ = 0;
            // Restoring the saved place and heading removes the lift and whatever the last
            // rotation step turned too far.
            selfTrans->SetPosition(origPos);
            selfTrans->SetForward(origVec);
            isRunning = true;
            isCarExplode = false;
        }
    }
    if (slipLeft_ > 0) {
        if (carTransform) carTransform->Rotate(Vector3::up(), kSlipDegreesPerSecond * step, Space::Self);
        slipLeft_ -= step;
        if (slipLeft_ <= 0) {
            slipLeft_ = 0;
            if (carTransform) carTransform->SetLocalRotation(Quaternion::identity());
            isRunning = true;
            isSliping = false;
        }
    }
    if (vertigoOn_) {
        vertigoTime -= step;
        if (vertigoTime <= 0) {
            vertigoOn_ = false;
            isRunning = true;
            isLighting = false;
        }
    }
    if (watchLeft_ > 0) {
        // A blasted traffic car is gone once it falls below the road or flies
        // far up, or after its flight time.
        watchLeft_ -= step;
        const float y = selfTrans->position().y;
        // A car blasted at height 2 counts as gone below 2 or above 42. In those cases its body
        // stays under physics until ResetForSpawn; only a timed-out flight makes it kinematic
        // here.
        const bool away = y < blastHeight_ || y > blastHeight_ + 40;
        if (away || watchLeft_ <= 0) {
            const bool timedOut = !away;
            watchLeft_ = 0;
            gameObject()->SetActive(false);
            if (timedOut && rigidBody) {
                rigidBody->SetIsKinematic(true);
                rigidBody->SetUseGravity(false);
            }
        }
    }
}
