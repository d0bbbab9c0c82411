/*
 * Flies a mine above its owner and down again, then blasts the cars around the landing point.
 * Launch starts the flight, FixedUpdate moves it in two legs told apart by isFlyingUp, and Explode
 * deals the hits and recycles it. The place on the road is read anew from the owner each step, so
 * the mine keeps up with a moving car.
 */
#include "props/MineBehaviour.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "props/PropControl.h"
#include "props/PropSound.h"
#include "race/cars/CarMove.h"
#include "race/presentation/CarCameraFollow.h"
#include "race/cars/PlayerCarControl.h"
#include "race/road/RoadPathManager.h"
#include "race/scenes/RaceHooks.h"

void MineBehaviour::Clean() {
    xOffset = moveLen = maxHeight = roadHeight = 0;
    targetCarMove = normalCar = nullptr;
    targetPos = Vector3::zero();
    isFlying = isFlyingUp = false;
    ShowParts(true);
}

void MineBehaviour::ShowParts(bool shown) {
    partsShown_ = shown;
    Transform* self = transform();
    for (int i = 0; i < self->childCount(); ++i) self->GetChild(i)->gameObject()->SetActive(shown);
}

void MineBehaviour::Launch(float pathLen, float offset, CarMove* owner) {
    selfTrans = transform();
    if (!owner || !RoadPathManager::Instance) {
        Recycle();
        return;
    }
    xOffset = offset;
    moveLen = pathLen;
    targetCarMove = owner;
    isFlying = isFlyingUp = true;
    // The top is fixed here, 50 above the owner's height at launch, and does not follow later
    // hills.
    maxHeight = owner->transform()->position().y + kRise;
    selfTrans->SetPosition(owner->transform()->position());
}

void MineBehaviour::FixedUpdate() {
    if (!isFlying || Paused()) return;
    RoadPathManager* road = RoadPathManager::Instance;
    if (!road || !targetCarMove) return;
    const float step = Time::fixedDeltaTime();
    Vector3 pos = selfTrans->position();
    // The parts are hidden in the top 15 units, which covers the 50 unit jump forward when the
    // fall begins. With the owner at height 0 they vanish at 35 going up and return at 35 coming
    // down.
    if (isFlyingUp) {
        moveLen = targetCarMove->moveLen;
        const Vector3 p = road->GetPointByLen(moveLen, xOffset);
        pos = {p.x, pos.y + upSpeed * step, p.z};
        if (pos.y >= maxHeight - kHideBelowTop && partsShown_) ShowParts(false);
    } else {
        moveLen = targetCarMove->moveLen + kDropAhead;
        const Vector3 p = road->GetPointByLen(moveLen, xOffset);
        roadHeight = p.y;
        pos = {p.x, pos.y - upSpeed * step, p.z};
        if (pos.y <= maxHeight - kHideBelowTop && !partsShown_) ShowParts(true);
    }
    selfTrans->SetPosition(pos);
    // Tested on the way down alone, since roadHeight is not read from the road until the fall.
    if (!isFlyingUp && pos.y <= roadHeight) {
        Explode();
        return;
    }
    if (pos.y >= maxHeight) isFlyingUp = false;
}

void MineBehaviour::Explode() {
    isFlying = false;
    const Vector3 p = selfTrans->position();
    const Vector3 at{p.x, roadHeight, p.z};
    RaceHooks::PlaySceneParticle("FX_baozha02_hg", at + Vector3::up() * 1.5f, nullptr, 0);
    CarMove* owner = targetCarMove;
    if (PlayerCarControl* player = PlayerCarControl::Instance; player && player->carMove && owner) {
        // The camera shakes when the player is level with the owner or less than 45 ahead along
        // the road, and the owner is within 50 of the blast.
        const float ahead = player->carMove->moveLen - owner->moveLen;
        if (ahead >= 0 && ahead < 45 && Vector3::Distance(at, owner->transform()->position()) < 50)
            if (CarCameraFollow* camera = CarCameraFollow::Instance) camera->ActiveShake(0.5f, 1.0f);
    }
    for (CarMove* car : CarsNear(at, effectRadius)) {
        if (PropControl* racer = RacerOf(car)) {
            propControl = racer;
            racer->MineHit();
            if (OwnerIsPlayer()) RaceHooks::ShowPropHit(PropType::Mine);
        } else if (car->carType == CarType::NormalCar) {
            BlowAway(car);
        }
    }
    if (OwnerIsPlayer()) PropSound::Play(SoundName::MissileExplode);
    Recycle();
}
