/*
 * Runs two timed states on the fields of PropControl, each by its own clock. A speed-up waits in
 * speedUps_ until Step has counted it down, while the robot form is a coroutine on the roster that
 * counts frames itself. In both, the prop's flag marks a running state, so a repeated request only
 * resets the time left. Both also change that flag before they call SetMaxSpeed on the car.
 */
#include "props/InterimPropTimers.h"

#include <string>

#include "foundation/IDTool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "props/PropControl.h"
#include "race/cars/CarMove.h"
#include "race/flow/CarManager.h"
#include "race/flow/GameData.h"
#include "race/presentation/AnimatorManager.h"
#include "race/presentation/CameraEffect.h"
#include "race/presentation/CarCameraFollow.h"
#include "race/presentation/CarParticleControl.h"
#include "race/presentation/MechaAnimatorManager.h"
#include "race/scenes/RaceHooks.h"

void InterimPropTimers::StartSpeedUp(PropControl* prop, float seconds) {
    if (!prop) return;
    // An installed hook takes over the whole request, so this call then adds nothing to speedUps_
    // for Step to count.
    if (RaceHooks::startSpeedUp) {
        RaceHooks::startSpeedUp(prop, seconds);
        return;
    }
    // The time is set, not added: asking for 3 seconds with 1 left gives 3, not 4. The return
    // below keeps a running prop from entering the list twice, which would make Step subtract from
    // it twice per call.
    prop->speedUpTime = seconds;
    if (prop->isSpeedUp) return;
    prop->isSpeedUp = true;
    speedUps_.push_back(prop);
    if (CarMove* car = prop->carMove) {
        ShowSpeedUp(car, true);
        car->speed = car->SetMaxSpeed();
        const float stun = GameData::Instance ? GameData::Instance->SpeedUpLightingVertigoTime : 0;
        for (CarMove* other : roster_.carMoveList)
            if (other != car && other->gameObject()->activeInHierarchy()) other->CarLighting(stun);
        if (car->isPlayer)
            if (GameData* data = GameData::Instance) data->SetSpeeedUpCount(data->speeedUpCount() + 1);
    }
}

void InterimPropTimers::Step(float step) {
    for (size_t i = 0; i < speedUps_.size();) {
        PropControl* prop = speedUps_[i];
        prop->speedUpTime -= step;
        if (prop->speedUpTime > 0) {
            ++i;
            continue;
        }
        prop->isSpeedUp = false;
        if (prop->carMove) {
            prop->carMove->SetMaxSpeed();
            ShowSpeedUp(prop->carMove, false);
        }
        // Erasing moves the next prop into slot i, so i stays put here. If slot 0 of three runs
        // out, the old slot 1 is handled next, again at i = 0.
        speedUps_.erase(speedUps_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// The camera and blur react only for the player's car; particles and animation serve any car that
// has them. The particle starts without auto-stop, so each call with true needs a later one with
// false.
void InterimPropTimers::ShowSpeedUp(CarMove* car, bool on) {
    if (car->isPlayer) {
        if (CarCameraFollow* camera = CarCameraFollow::Instance) camera->SetSpeedUp(on);
        if (CameraEffect* blur = CameraEffect::Instance) on ? blur->StartEffect() : blur->StopEffect();
    }
    if (CarParticleControl* fx = car->carParticleCon) {
        if (on)
            fx->PlayParticle(CarParticleType::SpeedUp, false, 0);
        else
            fx->StopParticle(CarParticleType::SpeedUp);
    }
    if (AnimatorManager* anim = car->animManager) on ? anim->SpeedUp() : anim->SpeedUpBack();
}

void InterimPropTimers::StartShapeShift(PropControl* prop, float seconds) {
    if (!prop || !prop->carMove) return;
    prop->shapeShftTime = seconds;
    if (prop->isShapeShift) return;
    const size_t i = roster_.IndexOf(prop->carMove);
    if (i >= roster_.mechaModelList.size() || !roster_.mechaModelList[i] || !roster_.carModelList[i]) {
        Log::Error("Race", "no robot model for car " + prop->carMove->gameObject()->name());
        return;
    }
    // The index in the name, as in ShapeShift2, keeps the routines of different cars apart.
    roster_.StartCoroutine("ShapeShift" + std::to_string(i), IEShapeShift(prop, i));
}

Coroutine InterimPropTimers::IEShapeShift(PropControl* prop, size_t index) {
    CarMove* car = prop->carMove;
    const bool player = car->isPlayer;
    Transform* kart = roster_.carModelList[index];
    Transform* mecha = roster_.mechaModelList[index];
    mecha->gameObject()->SetActive(true);
    kart->gameObject()->SetActive(false);
    if (MechaAnimatorManager* anim = car->mechaAnimManager) {
        anim->Init();
        anim->Open();
    }
    prop->isShapeShift = true;
    car->speed = car->origMaxSpeed;
    car->SetMaxSpeed();
    CarParticleControl* fx = car->carParticleCon;
    roster_.Invoke("ShapeShiftOpen" + std::to_string(index), 0.8f, [fx, player] {
        if (fx) {
            fx->PlayParticle(CarParticleType::ShapeSpeedUp, false, 0);
            fx->PlayParticle(CarParticleType::AttackExplode, true, 2.0f);
        }
        if (CarCameraFollow* camera = CarCameraFollow::Instance; camera && player) {
            camera->SetChangeBig(true);
            camera->ActiveShake(0.5f, 1.0f);
        }
    });
    // The time is read afresh each frame, so a new StartShapeShift call during this loop prolongs
    // the form. Paused frames take nothing off; without GameData every frame counts.
    while (prop->shapeShftTime > 0) {
        co_await NextFrame();
        if (!GameData::Instance || !GameData::Instance->IsPause()) prop->shapeShftTime -= Time::deltaTime();
    }
    // Back to the car: the robot's last blow, then the kart returns.
    const int type = IDTool::GetModelType(car->carId);
    if (fx && (type == 1 || type == 4 || type == 5)) fx->PlayParticle(CarParticleType::Attack, true, 3.0f);
    if (fx && type == 3) fx->PlayParticle(CarParticleType::AttackNolu, true, 3.0f);
    if (MechaAnimatorManager* anim = car->mechaAnimManager) anim->Attack();
    // The robot stays visible, with isShapeShift still set, while the blow plays. A 5-second form
    // thus lasts about 6.8 seconds for type 1 and about 6 for type 5.
    co_await WaitForSeconds(type == 1 || type == 3 || type == 4 ? 1.8f : 1.0f);
    if (fx) {
        fx->StopParticle(CarParticleType::ShapeSpeedUp);
        fx->PlayParticle(CarParticleType::AttackExplode, true, 2.0f);
    }
    if (CarCameraFollow* camera = CarCameraFollow::Instance; camera && player) {
        camera->SetChangeBig(false);
        camera->ActiveShake(0.5f, 1.0f);
    }
    prop->isShapeShift = false;
    mecha->gameObject()->SetActive(false);
    kart->gameObject()->SetActive(true);
    if (AnimatorManager* anim = car->animManager) anim->Setting();
    car->SetMaxSpeed();
}
