/*
 * Runs one car's props: GetProp holds one, UseCurProp starts it, and the hit methods decide what a
 * rival's prop does to this car. A timed state has a flag, a seconds-left field and a StepTimer
 * switch; its Start sets them and its End undoes the effects. FixedUpdate advances the timers
 * through StepTimers while the race runs. Launchers take items from the pool and give them an
 * owner with Init before starting them. Opponents use a held prop by themselves after a random
 * delay, while the player's car adds sound, camera and race display.
 */
#include "props/PropControl.h"

#include <cmath>
#include <exception>

#include "audio/AudioManger.h"
#include "data/ModelData.h"
#include "data/PropConfigData.h"
#include "foundation/IDTool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/pools/SpawnPool.h"
#include "platform/render/Renderer.h"
#include "props/FireBallBehaviour.h"
#include "props/FlyBmobBehaviour.h"
#include "props/GlovesBehaviour.h"
#include "props/LightingBehaviour.h"
#include "props/MagnetCheck.h"
#include "props/MineBehaviour.h"
#include "props/MissileBehaviour.h"
#include "props/MushroomBehaviour.h"
#include "props/PropItems.h"
#include "props/PropSound.h"
#include "props/BananaBehaviour.h"
#include "props/TurtleShellBehaviour.h"
#include "race/cars/CarMove.h"
#include "race/flow/CarManager.h"
#include "race/flow/GameData.h"
#include "race/presentation/AnimatorManager.h"
#include "race/presentation/CameraEffect.h"
#include "race/presentation/CarCameraFollow.h"
#include "race/presentation/CarParticleControl.h"
#include "race/presentation/MechaAnimatorManager.h"
#include "race/road/RoadPathManager.h"
#include "race/scenes/RaceHooks.h"

namespace {
constexpr float kBlinkLeg = 0.3f;  // colorA from 1 to 0 (or back)
constexpr int kBlinkLegs = 6;      // ends at 1
constexpr float kShapeOpenDelay = 0.8f;
// The first stage equals LightingBehaviour::kGrowSeconds, so the flash comes as the column reaches
// full height; the strike follows 1 s after the use.
constexpr float kLightingStage = 0.5f;  // column, then flash, then strike
constexpr float kAutoUseMin = 0.5f, kAutoUseMax = 2.5f;

GameData* Data() {
    return GameData::Instance;
}

// Reads a duration through a member pointer. Without GameData it gives 0, which the timed Start
// methods take as a state that ends at once.
float DataTime(float GameData::*field) {
    GameData* data = Data();
    return data ? data->*field : 0;
}

// A table read that fails (a missing row or file) costs the look, not the race.
template <class F>
void Guarded(const char* what, F&& f) {
    // Whatever f was to assign keeps its earlier value when the read throws, so callers set a
    // fallback first.
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error("Props", std::string("reading ") + what + ": " + e.what());
    }
}

CarCameraFollow* RaceCamera() {
    return CarCameraFollow::Instance;
}
}  // namespace

// ---- set-up ---------------------------------------------------------------

void PropControl::Init() {
    // Set before the work, so Init runs once although Start, UsePropByType and SpawnItem each call
    // it on demand.
    inited_ = true;
    // Props hang their items on the car (fire balls, gloves, the lightning, the
    // magnet's volume): their first use mid-race must not grow the child list.
    constexpr size_t kAttachRoom = 8;
    gameObject()->ReserveChildren(static_cast<size_t>(transform()->childCount()) + kAttachRoom);
    PropSound::PreloadAll();
    // Only looked up: the scene makes and fills the pool; a bare race gets one
    // on its first launch.
    itemPool = PropItems::ItemPool();
    // References that are already set are kept; the particle control falls back to the one held by
    // the car.
    if (!carMove) carMove = GetComponent<CarMove>();
    if (!carParticleControl) carParticleControl = GetComponent<CarParticleControl>();
    if (carMove && !carParticleControl) carParticleControl = carMove->carParticleCon;
    // Just the player's car gets a magnet volume here, and one already under the car is reused.
    if (isPlayer && !magnetCheckGO) {
        if (Transform* found = transform()->Find("MagnetCheck"))
            magnetCheckGO = found->gameObject();
        else
            magnetCheckGO = MagnetCheck::Create(this)->gameObject();
    }
}

void PropControl::Start() {
    if (!inited_) Init();
}

// Looks up the car body and the robot in the roster's two model lists, which share the car's
// index. The result is kept once both are found; until then each call tries again.
bool PropControl::FindModels() {
    if (carTrans && shapeShiftTrans) return true;
    CarManager* roster = CarManager::Instance;
    if (!roster || !carMove) return false;
    const size_t i = roster->IndexOf(carMove);
    // An index past the end of a list leaves that model as it was instead of reading out of range.
    if (i < roster->carModelList.size()) carTrans = roster->carModelList[i];
    if (i < roster->mechaModelList.size()) shapeShiftTrans = roster->mechaModelList[i];
    return carTrans && shapeShiftTrans;
}

// ---- holding and using ----------------------------------------------------

void PropControl::GetProp(int propId) {
    // A new prop replaces the held one without using it.
    curHavePropId = propId;
    if (isPlayer) {
        static const std::string none;
        const std::string* icon = &none;  // the table's own text: no copy in the step
        // If the lookup fails the pointer stays on none, which is static and so still valid for
        // the call below.
        Guarded("the prop icon", [&] { icon = &PropConfigData::Instance().GetIconName(propId); });
        RaceHooks::SetPropIcon(*icon);
        return;
    }
    // Another prop picked up before the use draws a fresh delay, between 0.5 and 2.5 s.
    autoUse_.on = true;
    autoUse_.left = Random::Range(kAutoUseMin, kAutoUseMax);
}

void PropControl::UseCurProp() {
    // Zero stands for an empty hand.
    if (curHavePropId == 0) return;
    const auto type = static_cast<PropType>(curHavePropId);
    // Emptied before the prop starts, so a repeated call cannot use it twice.
    curHavePropId = 0;
    if (isPlayer) RaceHooks::SetPropIcon("");
    UsePropByType(type);
}

// Starts a prop whether or not it was held, with its duration read from GameData at this moment.
// The player's use is counted after the switch even when the prop found no target or had no
// effect.
void PropControl::UsePropByType(PropType propType) {
    if (!inited_) Init();
    switch (propType) {
        case PropType::SpeedUp: StartSpeedUp(DataTime(&GameData::SpeedUpTime)); break;
        case PropType::FlyBmob: StartFlyBomb(3); break;
        case PropType::Shield: StartShield(DataTime(&GameData::ShieldTime)); break;
        case PropType::ShapeShift: StartShapeShift(DataTime(&GameData::ShapeTime)); break;
        case PropType::Missile: StartMissile(1); break;
        case PropType::BananaPeel: StartBananaPeel(); break;
        case PropType::Mushroom: StartMushroom(DataTime(&GameData::MushroomTime)); break;
        case PropType::FireBall: StartFireBall(DataTime(&GameData::FireBallTime)); break;
        case PropType::Mine: StartMine(); break;
        case PropType::Gloves: StartGloves(); break;
        case PropType::CuttleFish: StartCuttleFish(); break;
        case PropType::GreenTurtleShell: StartGreenTurtleShell(); break;
        case PropType::RedTurtleShell: StartRedTurtleShell(); break;
        case PropType::Lighting: StartLighting(); break;
        case PropType::SpeedAdd: StartSpeedAdd(DataTime(&GameData::SpeedAddTime)); break;
        default: break;  // still a use
    }
    if (!isPlayer) return;
    RaceHooks::DailyMissionCheck(0, 1);
    if (GameData* data = Data()) data->SetItemUseCount(data->itemUseCount() + 1);
}

// ---- timed states ---------------------------------------------------------

void PropControl::ShowBoost(bool on, bool lockButtons) {
    // Shared by both boosts; the full speed-up also locks the prop buttons, while the lesser one
    // leaves them free.
    if (isPlayer) {
        if (lockButtons) RaceHooks::SetPropLock(on);
        if (on) PropSound::Play(SoundName::SpeedUp);
        if (CarCameraFollow* camera = RaceCamera()) camera->SetSpeedUp(on);
        if (CameraEffect* blur = CameraEffect::Instance) on ? blur->StartEffect() : blur->StopEffect();
    }
    if (carParticleControl) {
        if (on)
            carParticleControl->PlayParticle(CarParticleType::SpeedUp, false, 0);
        else
            carParticleControl->StopParticle(CarParticleType::SpeedUp);
    }
    if (carMove && carMove->animManager) on ? carMove->animManager->SpeedUp() : carMove->animManager->SpeedUpBack();
    // On the way in the speed jumps to the limit that SetMaxSpeed returns. On the way out the
    // speed is not touched here.
    if (on && carMove) carMove->speed = carMove->SetMaxSpeed();
}

// A second use during the boost just replaces the time left; the sounds, the stun and the player's
// count are not repeated.
void PropControl::StartSpeedUp(float lastTime) {
    speedUpTime = lastTime;
    if (isSpeedUp) return;
    if (isSpeedAdd) {  // the stronger boost takes over, without the lesser one's end
        isSpeedAdd = false;
        speedAdd_.on = false;
    }
    isSpeedUp = true;
    speedUp_.on = true;
    ShowBoost(true, true);
    // The stun goes straight to each active rival's CarMove, not through LightingHit, so TakeHit
    // is not asked and no shield is spent.
    if (CarManager* roster = CarManager::Instance) {
        const float stun = DataTime(&GameData::SpeedUpLightingVertigoTime);
        for (CarMove* other : roster->carMoveList)
            if (other && other != carMove && other->gameObject()->activeInHierarchy()) other->CarLighting(stun);
    }
    if (isPlayer)
        if (GameData* data = Data()) data->SetSpeeedUpCount(data->speeedUpCount() + 1);
    // With no duration the state still starts in full and then ends here, which keeps start and
    // end effects paired. The switch goes off first so that StepTimers does not end it again.
    if (speedUpTime <= 0) {
        speedUp_.on = false;
        EndSpeedUp();
    }
}

// Reached from the timer or straight from a start without duration; the flag falls before the
// car's limit is set again.
void PropControl::EndSpeedUp() {
    isSpeedUp = false;
    if (carMove) carMove->SetMaxSpeed();
    ShowBoost(false, true);
}

// A repeat renews the time left. While the stronger boost or the robot form runs, a new lesser
// boost does not begin.
void PropControl::StartSpeedAdd(float lastTime) {
    speedAddTime = lastTime;
    if (isSpeedAdd || isSpeedUp || isShapeShift) return;
    isSpeedAdd = true;
    speedAdd_.on = true;
    ShowBoost(true, false);
    if (isPlayer)
        if (GameData* data = Data()) data->SetSpeeedUpCount(data->speeedUpCount() + 1);
    if (speedAddTime <= 0) {
        speedAdd_.on = false;
        EndSpeedAdd();
    }
}

void PropControl::EndSpeedAdd() {
    isSpeedAdd = false;
    if (carMove) carMove->SetMaxSpeed();
    ShowBoost(false, false);
}

// Init makes the volume for the player alone; a car without one still gets the flag, the timer and
// the particles.
void PropControl::StartMagnet(float lastTime) {
    magnetTime = lastTime;
    if (isMagnet) return;
    isMagnet = true;
    magnet_.on = true;
    if (magnetCheckGO) magnetCheckGO->SetActive(true);
    if (carParticleControl) carParticleControl->PlayParticle(CarParticleType::Magnet, false, 0);
    if (magnetTime <= 0) {
        magnet_.on = false;
        EndMagnet();
    }
}

void PropControl::EndMagnet() {
    isMagnet = false;
    if (magnetCheckGO) magnetCheckGO->SetActive(false);
    if (carParticleControl) carParticleControl->StopParticle(CarParticleType::Magnet);
}

// While a shield is up, another one resets its time and does not add a second layer: one hit still
// breaks it.
void PropControl::StartShield(float lastTime) {
    shieldTime = lastTime;
    if (isShield) return;
    isShield = true;
    shield_.on = true;
    if (carParticleControl) carParticleControl->PlayParticle(CarParticleType::Shield, false, 0);
    if (isPlayer) PropSound::Play(SoundName::Shield);
    if (shieldTime <= 0) {
        shield_.on = false;
        EndShield();
    }
}

// The end by time. A shield broken by a hit goes through StopShield instead.
void PropControl::EndShield() {
    isShield = false;
    if (carParticleControl) carParticleControl->StopParticle(CarParticleType::Shield);
    if (isPlayer) PropSound::Play(SoundName::ShieldBroken);
}

// The end by a hit, called from TakeHit. It comes from outside the countdown, so it must switch
// the timer off itself or EndShield would follow later and play the breaking sound again.
void PropControl::StopShield() {
    shield_.on = false;
    isShield = false;
    if (carParticleControl) carParticleControl->StopParticle(CarParticleType::Shield);
    if (isPlayer) {
        PropSound::Play(SoundName::ShieldBroken);
        RaceHooks::HideShieldClippedEffect();
    }
}

// All three axes get the same value, which is why EndMushroom can read the size from x alone.
void PropControl::SetScale(float scale) {
    transform()->SetLocalScale(Vector3::one() * scale);
}

void PropControl::StartMushroom(float lastTime) {
    mushroomTime = lastTime;
    if (isMushroom || isShapeShift) return;
    // A shrink from an earlier mushroom may still be under way; growth starts from exactly 1.
    SetScale(1);
    isMushroom = true;
    mushroom_.on = true;
    scaleFrom_ = 1;
    scaleTo_ = kMushroomScale;
    scaleAnim_ = {true, kScaleSeconds};
    if (carParticleControl) carParticleControl->PlayParticle(CarParticleType::Mushroom, true, 2.0f);
    if (carMove) {
        carMove->speed = carMove->origMaxSpeed;
        carMove->SetMaxSpeed();
    }
    if (Transform* zone = SpawnItem(PropItems::kMushroom)) {
        // As a child with local scale 1 the zone grows and shrinks with the car. Its local
        // position, rotation and scale are reset because a pooled item may bring old ones.
        zone->SetParent(transform(), false);
        zone->SetLocalPosition(Vector3::zero());
        zone->SetLocalRotation(Quaternion::identity());
        zone->SetLocalScale(Vector3::one());
        if (auto* behaviour = zone->gameObject()->GetComponent<MushroomBehaviour>()) {
            // Owner and time are set in the same step: once it has an owner, the zone recycles
            // itself as soon as its waitTime is not above zero.
            behaviour->Init(this);
            behaviour->Launch(lastTime);
        }
    }
    if (isPlayer) {
        PropSound::Play(SoundName::Mushroom);
        if (CarCameraFollow* camera = RaceCamera()) camera->SetChangeBig(true);
    }
    if (mushroomTime <= 0) {
        mushroom_.on = false;
        EndMushroom();
    }
}

void PropControl::EndMushroom() {
    isMushroom = false;
    if (isPlayer)
        if (CarCameraFollow* camera = RaceCamera()) camera->SetChangeBig(false);
    if (carMove) carMove->SetMaxSpeed();
    // Starts from the size reached so far, since the time can run out before the growth is
    // complete, and so avoids a visible jump.
    scaleFrom_ = transform()->localScale().x;
    scaleTo_ = 1;
    scaleAnim_ = {true, kScaleSeconds};
}

// ---- launchers ------------------------------------------------------------

Transform* PropControl::SpawnItem(const char* templateName) {
    // Props can be used before Start has run, so the set-up is made up for here. Callers must
    // expect null when no pool can be had.
    if (!inited_) Init();
    // The cached pool is also replaced when it lacks this template, not just when there is none.
    if (!itemPool || !itemPool->HasTemplate(templateName)) itemPool = PropItems::EnsureItemPool();
    if (!itemPool) {
        Log::Error("Props", std::string("no ItemPool for ") + templateName);
        return nullptr;
    }
    return itemPool->Spawn(templateName);
}

// Matches the exact name and skips inactive children, so an item that has been switched off does
// not count as attached.
Transform* PropControl::FindAttached(const char* name) const {
    Transform* self = transform();
    for (int i = 0; i < self->childCount(); ++i) {
        Transform* child = self->GetChild(i);
        if (child->gameObject()->activeSelf() && child->gameObject()->name() == name) return child;
    }
    return nullptr;
}

// Returns the item already on the car if there is one, so a repeated use renews it instead of
// stacking a second. Otherwise one is spawned and placed behind the car.
Transform* PropControl::AttachBehind(const char* templateName) {
    if (Transform* shown = FindAttached(templateName)) return shown;
    Transform* item = SpawnItem(templateName);
    if (!item) return nullptr;
    // FindAttached goes by name; an item spawned under a different one would not be found at the
    // next use.
    if (item->gameObject()->name() != templateName) item->gameObject()->SetName(templateName);
    item->SetParent(transform(), false);
    // Without a CarManager the item sits 1.8 behind the car's origin.
    const Vector3 back = CarManager::Instance ? CarManager::Instance->carBackOffset : Vector3{0, 0, -1.8f};
    item->SetLocalPosition(back);
    item->SetLocalRotation(Quaternion::identity());
    item->SetLocalScale(Vector3::one());
    return item;
}

void PropControl::StartFireBall(float lastTime) {
    Transform* item = AttachBehind(PropItems::kFireBall);
    auto* fire = item ? item->gameObject()->GetComponent<FireBallBehaviour>() : nullptr;
    if (!fire) return;
    // An item still attached from an earlier use already belongs to this car and goes straight to
    // Show with the new time.
    if (fire->selfPropControl != this) fire->Init(this);
    fire->Show(lastTime);
    if (isPlayer) PropSound::Play(SoundName::FireBall);
}

void PropControl::StartGloves() {
    Transform* item = AttachBehind(PropItems::kGloves);
    auto* gloves = item ? item->gameObject()->GetComponent<GlovesBehaviour>() : nullptr;
    if (!gloves) return;
    if (gloves->selfPropControl != this) gloves->Init(this);
    gloves->Show(DataTime(&GameData::GloveTime));
}

void PropControl::StartMissile(int missileCount) {
    if (!carMove || missileCount <= 0) return;
    // Clears the last volley's targets; a slot left null sends its missile down the road without
    // one.
    missileTargets_.fill(nullptr);
    // The cars ahead come nearest first; the volley goes at the furthest first,
    // so a single missile is meant for the leader.
    if (CarManager* roster = CarManager::Instance) {
        // The loop is bounded by the list and the missile count, not by the array, so it relies on
        // the list being no longer than the size asked for. With cars A, B, C ahead, nearest
        // first, one missile goes to C and two go to C, then B.
        const std::vector<CarMove*>& ahead = roster->GetPreCarList(carMove, static_cast<int>(missileTargets_.size()));
        const int n = static_cast<int>(ahead.size());
        for (int i = 0; i < n && i < missileCount; ++i) missileTargets_[static_cast<size_t>(i)] = ahead[static_cast<size_t>(n - 1 - i)];
    }
    missilesLeft_ = missileCount;
    missileIndex_ = 0;
    // A volley still in progress is dropped; the first missile leaves now and the timer fires the
    // rest.
    missile_.on = false;
    FireMissile();
}

// Fires one missile of the volley and sets the timer for the next. The counters move on even if
// the pool gave no item, so the volley still comes to its end.
void PropControl::FireMissile() {
    if (!carMove || missilesLeft_ <= 0) return;
    CarMove* target =
        missileIndex_ < static_cast<int>(missileTargets_.size()) ? missileTargets_[static_cast<size_t>(missileIndex_)] : nullptr;
    if (Transform* item = SpawnItem(PropItems::kMissile))
        if (auto* missile = item->gameObject()->GetComponent<MissileBehaviour>()) {
            missile->Init(this);
            // The car's lane is passed twice: as the starting lane and as the lane to hold when
            // there is no target.
            missile->Launch(carMove->moveLen + kLaunchAhead, carMove->xOffset, target, carMove->xOffset);
        }
    if (isPlayer) PropSound::Play(SoundName::Shooting);
    ++missileIndex_;
    --missilesLeft_;
    missile_ = {missilesLeft_ > 0, kMissileInterval};
}

// The first volley goes at once and the others follow from the timer, each with targets worked out
// from where the car is by then.
void PropControl::StartFlyBomb(int bombCount) {
    flyBombCount_ = bombCount;
    flyBombVolleysLeft_ = kFlyBombVolleys;
    flyBomb_.on = false;
    FireFlyBombVolley();
    RaceHooks::InsertPropGroup();
}

void PropControl::FireFlyBombVolley() {
    RoadPathManager* road = RoadPathManager::Instance;
    // Losing the car or the road ends the series rather than waiting for them to return.
    if (!carMove || !road || flyBombVolleysLeft_ <= 0) {
        flyBomb_.on = false;
        return;
    }
    const Transform* car = transform();
    // Bombs start 6 behind the car and 6 above it.
    const Vector3 from = car->position() - car->forward() * 6 + Vector3::up() * 6;
    for (int j = 1; j < flyBombCount_; ++j) {
        Transform* item = SpawnItem(PropItems::kFlyBomb);
        auto* bomb = item ? item->gameObject()->GetComponent<FlyBmobBehaviour>() : nullptr;
        if (!bomb) continue;
        bomb->Init(this);
        // For a count of 3, j is 1 and 2, so the bombs land 130 and 160 ahead, each up to 10 to
        // either side of the road's middle line.
        const Vector3 to = road->GetPointByLen(carMove->moveLen + 100 + 30.0f * j, Random::Range(-10.0f, 10.0f));
        bomb->Launch(from, to);
        PropSound::Play(SoundName::Shooting);
    }
    --flyBombVolleysLeft_;
    flyBomb_ = {flyBombVolleysLeft_ > 0, kFlyBombInterval};
}

// Gives the first lane of three that are 6 apart, shifted near the edges so that the spread goes
// inwards. From 0 the shells take -6, 0 and 6; from 14 they take 2, 8 and 14; from -14 they take
// -14, -8 and -2.
float PropControl::RedShellStartOffset(float xOffset) {
    if (xOffset < -12) return xOffset;
    if (xOffset > 12) return xOffset - 12;
    return xOffset - 6;
}

void PropControl::StartGreenTurtleShell() {
    if (!carMove) return;
    if (Transform* item = SpawnItem(PropItems::kGreenShell))
        if (auto* shell = item->gameObject()->GetComponent<TurtleShellBehaviour>()) {
            shell->Init(this);
            // Taken from the car's top speed and not its present one, so a slowed car shoots just
            // as fast.
            shell->Launch(carMove->moveLen + kLaunchAhead, carMove->xOffset, carMove->maxSpeed * kShellSpeedFactor);
        }
    if (isPlayer) PropSound::Play(SoundName::ShellShoot);
}

void PropControl::StartRedTurtleShell() {
    if (!carMove) return;
    const float x0 = RedShellStartOffset(carMove->xOffset);
    for (int i = 0; i < 3; ++i) {
        Transform* item = SpawnItem(PropItems::kRedShell);
        auto* shell = item ? item->gameObject()->GetComponent<TurtleShellBehaviour>() : nullptr;
        // A shell that cannot be had is skipped and the others keep their lanes.
        if (!shell) continue;
        shell->Init(this);
        shell->Launch(carMove->moveLen + kLaunchAhead, x0 + 6.0f * i, carMove->maxSpeed * kShellSpeedFactor);
    }
    if (isPlayer) PropSound::Play(SoundName::ShellShoot);
}

// Needs no CarMove: the peel is placed at the car's own position.
void PropControl::StartBananaPeel() {
    if (Transform* item = SpawnItem(PropItems::kBanana))
        if (auto* peel = item->gameObject()->GetComponent<BananaBehaviour>()) {
            peel->Init(this);
            peel->Place(transform()->position());
        }
}

void PropControl::StartMine() {
    if (!carMove) return;
    if (Transform* item = SpawnItem(PropItems::kMine))
        if (auto* mine = item->gameObject()->GetComponent<MineBehaviour>()) {
            mine->Init(this);
            item->SetPosition(transform()->position());
            mine->Launch(carMove->moveLen, carMove->xOffset, carMove);
        }
}

void PropControl::StartLighting() {
    if (Transform* item = AttachBehind(PropItems::kLighting))
        if (auto* column = item->gameObject()->GetComponent<LightingBehaviour>()) {
            column->Init(this);
            column->Show();
        }
    // A second use before the strike starts the sequence over and drops the pending strike. The
    // timers run even if no column could be shown.
    lightingStrike_.on = false;
    lightingFlash_ = {true, kLightingStage};
}

void PropControl::StartCuttleFish() {
    CarManager* roster = CarManager::Instance;
    if (!roster || !carMove) return;
    CarMove* nearest = roster->GetNearestCar(carMove);
    // The target must have its own PropControl, since the hit is decided there, including its
    // shield.
    if (!nearest || !nearest->propCon) return;
    nearest->propCon->CuttleFishHit();
    if (isPlayer) RaceHooks::ShowPropHit(PropType::CuttleFish);
}

// ---- robot form -----------------------------------------------------------

void PropControl::StartShapeShift(float lastTime) {
    // A repeat in robot form changes the time and leaves the models and effects alone.
    shapeShftTime = lastTime;
    if (isShapeShift) return;
    // Both models are needed, as the swap below uses the two pointers unchecked.
    if (!carMove || !FindModels()) {
        Log::Error("Props", "no robot model for car " + gameObject()->name());
        return;
    }
    // EndMushroom is not used here because it would shrink the car over kScaleSeconds, while the
    // robot has to stand at scale 1 now.
    if (isMushroom) {  // the robot takes over from a growth at once
        mushroom_.on = false;
        scaleAnim_.on = false;
        SetScale(1);
        isMushroom = false;
    }
    for (const char* attached : {PropItems::kGloves, PropItems::kFireBall}) {
        Transform* item = FindAttached(attached);
        if (!item) continue;
        // Both behaviours are looked for on each item, and the one that is absent is skipped.
        if (auto* gloves = item->gameObject()->GetComponent<GlovesBehaviour>()) gloves->Hide();
        if (auto* fire = item->gameObject()->GetComponent<FireBallBehaviour>()) fire->Hide();
    }
    shapeShiftTrans->gameObject()->SetActive(true);
    carTrans->gameObject()->SetActive(false);
    if (MechaAnimatorManager* anim = carMove->mechaAnimManager) {
        anim->Init();
        anim->Open();
    }
    isShapeShift = true;
    carMove->speed = carMove->origMaxSpeed;
    carMove->SetMaxSpeed();
    // The burst, the sound and the camera change wait 0.8 s for this timer. A return left over
    // from before is cancelled so that it cannot end the new form.
    shapeOpen_ = {true, kShapeOpenDelay};
    shapeBack_.on = false;
    // This switch counts shapeShftTime, not its own left value.
    shapeCountdown_.on = true;
    if (isPlayer) {
        std::string sound;
        Guarded("the change sound", [&] { sound = ModelData::Instance().GetChangeSound(ModelData::GetValidId(carMove->carId)); });
        if (AudioManger* audio = AudioManger::Instance(); audio && !sound.empty()) {
            audio->PlaySoundByName(sound);
            audio->StopDriftSound(SoundName::Drifting);
        }
        // Stays locked until FinishToCar releases it, thus also through the closing attack.
        RaceHooks::SetPropLock(true);
        RaceHooks::InsertPropGroup();
    }
    // Even without a duration the way back goes through ChangeToCar, so the closing attack and its
    // delay still take place.
    if (shapeShftTime <= 0) {
        shapeCountdown_.on = false;
        ChangeToCar();
    }
}

// First half of the way back: the robot makes its closing attack and shapeBack_ waits for it. The
// car is still in robot form until FinishToCar.
void PropControl::ChangeToCar() {
    if (!carMove) return;
    // StepShapeShift does not turn this off itself; left on, the attack would start again at each
    // step.
    shapeCountdown_.on = false;
    const int type = IDTool::GetModelType(carMove->carId);
    if (carParticleControl) {
        if (type == 1 || type == 4 || type == 5) carParticleControl->PlayParticle(CarParticleType::Attack, true, 3.0f);
        if (type == 3) carParticleControl->PlayParticle(CarParticleType::AttackNolu, true, 3.0f);
    }
    if (MechaAnimatorManager* anim = carMove->mechaAnimManager) anim->Attack();
    // The wait depends on the model type: 1.8 s for types 1, 3 and 4, otherwise 1 s.
    shapeBack_ = {true, type == 1 || type == 3 || type == 4 ? 1.8f : 1.0f};
}

// Second half of the way back, run when shapeBack_ is over: swaps the models again and releases
// the player's prop buttons.
void PropControl::FinishToCar() {
    if (carParticleControl) {
        carParticleControl->StopParticle(CarParticleType::ShapeSpeedUp);
        carParticleControl->PlayParticle(CarParticleType::AttackExplode, true, 2.0f);
    }
    if (isPlayer) {
        PropSound::Play(SoundName::ShapeShift);
        RaceHooks::SetPropLock(false);
        if (CarCameraFollow* camera = RaceCamera()) {
            camera->SetChangeBig(false);
            camera->ActiveShake(0.5f, 1.0f);
        }
    }
    // From here on hits count again and an opponent's held prop resumes its delay.
    isShapeShift = false;
    if (shapeShiftTrans) shapeShiftTrans->gameObject()->SetActive(false);
    if (carTrans) carTrans->gameObject()->SetActive(true);
    if (carMove) {
        if (carMove->animManager) carMove->animManager->Setting();
        carMove->SetMaxSpeed();
    }
}

void PropControl::StepShapeShift(float step) {
    if (shapeOpen_.on && (shapeOpen_.left -= step) <= 0) {
        shapeOpen_.on = false;
        if (carParticleControl) {
            carParticleControl->PlayParticle(CarParticleType::ShapeSpeedUp, false, 0);
            carParticleControl->PlayParticle(CarParticleType::AttackExplode, true, 2.0f);
        }
        if (isPlayer) {
            PropSound::Play(SoundName::ShapeShift);
            if (CarCameraFollow* camera = RaceCamera()) {
                camera->SetChangeBig(true);
                camera->ActiveShake(0.5f, 1.0f);
            }
        }
    }
    // ChangeToCar may arm shapeBack_ here, and the check below then takes this same step off its
    // wait.
    if (shapeCountdown_.on && (shapeShftTime -= step) <= 0) ChangeToCar();
    if (shapeBack_.on && (shapeBack_.left -= step) <= 0) {
        shapeBack_.on = false;
        FinishToCar();
    }
}

// ---- hits -----------------------------------------------------------------

bool PropControl::TakeHit(bool guardInvincible) {
    // Returns true when the hit should take effect. Invincibility, speed-up and robot form come
    // first, so a hit they turn away leaves the shield whole; otherwise a shield is spent in place
    // of the hit. Fire balls and cuttlefish pass false and so get through invincibility.
    if ((guardInvincible && isInvincible) || isSpeedUp || isShapeShift) return false;
    if (isShield) {
        StopShield();
        return false;
    }
    return true;
}

void PropControl::CountBeHit() {
    if (!isPlayer) return;
    if (GameData* data = Data()) data->SetBeHitCount(data->beHitCount() + 1);
}

// The pattern most hits share: ask TakeHit, act on the car, give the player sound and notice,
// count, then start invincibility so that the next blast does not land at once.
void PropControl::MissileHit() {
    if (!TakeHit(true)) return;
    if (carMove) carMove->CarExplode();
    if (isPlayer) {
        PropSound::Play(SoundName::Bomb);
        RaceHooks::ShowPropBeHit(PropType::Missile);
    }
    CountBeHit();
    StartInvincible();
}

void PropControl::FlyBombHit() {
    if (!TakeHit(true)) return;
    if (carMove) carMove->CarExplode();
    if (isPlayer) RaceHooks::ShowPropBeHit(PropType::FlyBmob);
    CountBeHit();
    StartInvincible();
}

void PropControl::MineHit() {
    Log::Info("Props", "MineHit");
    if (!TakeHit(true)) return;
    if (carMove) carMove->CarExplode();
    if (isPlayer) {
        PropSound::Play(SoundName::Bomb);
        RaceHooks::ShowPropBeHit(PropType::Mine);
    }
    CountBeHit();
    StartInvincible();
}

void PropControl::TurtleShellHit() {
    if (!TakeHit(true)) return;
    if (carMove) carMove->CarExplode();
    if (isPlayer) PropSound::Play(SoundName::ShellHit);
    CountBeHit();
    StartInvincible();
}

void PropControl::SlipHit() {
    if (!TakeHit(true)) return;
    // A peel makes the car slip instead of exploding; the rest follows MissileHit.
    if (carMove) carMove->CarSlip();
    if (isPlayer) {
        PropSound::Play(SoundName::BananaSlip);
        RaceHooks::ShowPropBeHit(PropType::BananaPeel);
    }
    CountBeHit();
    StartInvincible();
}

// MushroomBehaviour hands this method to StrikeOnContact as a member pointer, so its signature has
// to match that parameter.
void PropControl::MushroomHit() {
    if (!TakeHit(true)) return;
    if (carMove) carMove->CarVertigo(DataTime(&GameData::MushroomVertigoTime));
    if (isPlayer) RaceHooks::ShowPropBeHit(PropType::Mushroom);
    CountBeHit();
    StartInvincible();
}

void PropControl::GlovesHit() {
    if (!TakeHit(true)) return;
    if (carMove) carMove->CarVertigo(DataTime(&GameData::GlovesVertigoTime));
    if (isPlayer) {
        PropSound::Play(SoundName::Bang);
        RaceHooks::ShowPropBeHit(PropType::Gloves);
    }
    CountBeHit();
    StartInvincible();
}

// Called by the striking car's StepTimers for each other active racer, so each one's own shield or
// invincibility decides.
void PropControl::LightingHit() {
    if (!TakeHit(true)) return;
    if (carMove) carMove->CarLighting(DataTime(&GameData::LightingVertigoTime));
    if (isPlayer) {
        PropSound::Play(SoundName::Lighting);
        RaceHooks::ShowPropBeHit(PropType::Lighting);
    }
    CountBeHit();
    StartInvincible();
}

void PropControl::FireBallHit() {
    if (!TakeHit(false)) return;
    // No invincibility follows, so further hits add up: a speed of 100 falls to 50, then 25.
    if (carMove) carMove->speed *= 0.5f;
    if (isPlayer) RaceHooks::ShowPropBeHit(PropType::FireBall);
    CountBeHit();
}

void PropControl::CuttleFishHit() {
    Log::Info("Props", "CuttleFishHit");
    if (!TakeHit(false)) return;
    // The effect differs by car: the player gets ink on the screen for a time, an opponent loses
    // half its speed. Neither is made invincible.
    if (isPlayer) {
        RaceHooks::SetInk(true);
        cuttleFishTime = DataTime(&GameData::CuttleFishTime);
        ink_.on = true;
        PropSound::Play(SoundName::CuttleFish);
        RaceHooks::ShowPropBeHit(PropType::CuttleFish);
        // With no duration the ink is taken off again here, because the timer is off and would not
        // do it.
        if (cuttleFishTime <= 0) {
            ink_.on = false;
            RaceHooks::SetInk(false);
        }
    } else if (carMove) {
        carMove->speed *= 0.5f;
    }
    CountBeHit();
}

// ---- invincibility --------------------------------------------------------

void PropControl::StartInvincible() {
    if (!gameObject()->activeInHierarchy()) return;
    invincibleTime = kInvincibleTime;
    invincible_.on = false;
    blinkClock_ = -1;
    // Protection holds from this moment, but its time is not counted until the delay is over, so
    // it lasts kInvincibleDelay plus kInvincibleTime.
    isInvincible = true;
    invincibleDelay_ = {true, kInvincibleDelay};
}

void PropControl::FindCarMaterials() {
    // Marked first, so the search is made once even when the car turns out to have no model or
    // materials.
    materialsFound_ = true;
    FindModels();
    carMeshRenderer.clear();
    carMaterials.clear();
    if (!carTrans) return;
    carMeshRenderer = carTrans->gameObject()->GetComponentsInChildren<Renderer>(true);
    // Renderers without a material are left out, so WriteBlinkColor needs no check.
    for (Renderer* r : carMeshRenderer)
        if (Material* m = r->material()) carMaterials.push_back(m);
}

void PropControl::WriteBlinkColor() {
    for (Material* m : carMaterials) m->SetColor("_Color", Color(1, 1, 1, colorA));
}

// Alpha falls over one leg and rises over the next. At 0.15 s the phase is 0.5 and alpha 0.5; at
// 0.3 s alpha is 0; at 0.45 s the phase is 1.5 and alpha is 0.5 again.
void PropControl::StepBlink(float step) {
    if (blinkClock_ < 0) return;
    blinkClock_ += step;
    if (blinkClock_ >= kBlinkLeg * kBlinkLegs) {
        // Ends on exactly 1, whatever the step size, so the car is not left half transparent.
        blinkClock_ = -1;
        colorA = 1;
    } else {
        const float phase = std::fmod(blinkClock_, 2 * kBlinkLeg) / kBlinkLeg;  // 0..2
        colorA = phase < 1 ? 1 - phase : phase - 1;
    }
    WriteBlinkColor();
}

// Runs in two parts: the delay after the hit, then the blinking and the countdown side by side.
// The blink has its own clock and does not depend on invincibleTime.
void PropControl::StepInvincible(float step) {
    if (invincibleDelay_.on && (invincibleDelay_.left -= step) <= 0) {
        invincibleDelay_.on = false;
        if (!materialsFound_) FindCarMaterials();
        colorA = 1;
        blinkClock_ = 0;
        WriteBlinkColor();
        invincible_.on = true;
        if (invincibleTime <= 0) {
            invincible_.on = false;
            isInvincible = false;
        }
        // The first step ends with the car opaque; blinking and countdown begin with the next one.
        return;
    }
    StepBlink(step);
    if (invincible_.on && (invincibleTime -= step) <= 0) {
        invincible_.on = false;
        isInvincible = false;
    }
}

// ---- the step -------------------------------------------------------------

void PropControl::StepScale(float step) {
    if (!scaleAnim_.on) return;
    scaleAnim_.left -= step;
    // Goes from 0 to 1 as the time runs out, so halfway through the size is midway between the two
    // ends. The clamp makes the last step land exactly on scaleTo_.
    const float t = Mathf::Clamp01(1 - scaleAnim_.left / kScaleSeconds);
    SetScale(Mathf::Lerp(scaleFrom_, scaleTo_, t));
    if (scaleAnim_.left <= 0) scaleAnim_.on = false;
}

void PropControl::StepTimers(float step) {
    // Reports true in the one step where a running timer reaches zero. The time is passed
    // separately because the timed states count their own fields, while launchers use the timer's
    // left.
    auto count = [step](StepTimer& timer, float& left) {
        if (!timer.on) return false;
        left -= step;
        if (left > 0) return false;
        // Switched off before the caller acts, so that FireMissile and FireFlyBombVolley can arm
        // the same timer again.
        timer.on = false;
        return true;
    };
    if (count(speedUp_, speedUpTime)) EndSpeedUp();
    if (count(speedAdd_, speedAddTime)) EndSpeedAdd();
    if (count(magnet_, magnetTime)) EndMagnet();
    if (count(shield_, shieldTime)) EndShield();
    if (count(mushroom_, mushroomTime)) EndMushroom();
    if (count(ink_, cuttleFishTime)) RaceHooks::SetInk(false);
    StepInvincible(step);
    StepShapeShift(step);
    // Comes after the mushroom's countdown, so a shrink set up by EndMushroom begins in the same
    // step.
    StepScale(step);
    if (count(missile_, missile_.left)) FireMissile();
    if (count(flyBomb_, flyBomb_.left)) FireFlyBombVolley();
    if (count(lightingFlash_, lightingFlash_.left)) {
        if (CarCameraFollow* camera = RaceCamera()) camera->SetLightingEffect(true);
        // The strike timer is checked right below, so this step already counts towards its wait.
        lightingStrike_ = {true, kLightingStage};
    }
    if (count(lightingStrike_, lightingStrike_.left)) {
        if (CarCameraFollow* camera = RaceCamera()) camera->SetLightingEffect(false);
        if (CarManager* roster = CarManager::Instance)
            for (CarMove* other : roster->carMoveList)
                if (other && other != carMove && other->propCon && other->gameObject()->activeInHierarchy())
                    other->propCon->LightingHit();
        if (isPlayer) RaceHooks::ShowPropHit(PropType::Lighting);
    }
    // An opponent's own use waits out the robot form, then its drawn delay.
    if (autoUse_.on && !isShapeShift && count(autoUse_, autoUse_.left)) UseCurProp();
}

void PropControl::FixedUpdate() {
    // While the race is not running no time passes, so states keep what they had left.
    if (!GameData::IsRunning()) return;
    StepTimers(Time::fixedDeltaTime());
}

// Goes through the same timers as OnDisable; a new StepTimer has to be added to both lists. The
// blink is tested apart because it is a plain clock.
bool PropControl::AnyTimerRunning() const {
    for (const StepTimer* t : {&speedUp_, &speedAdd_, &magnet_, &shield_, &mushroom_, &ink_, &invincibleDelay_,
                               &invincible_, &shapeOpen_, &shapeCountdown_, &shapeBack_, &missile_, &flyBomb_,
                               &lightingFlash_, &lightingStrike_, &autoUse_, &scaleAnim_})
        if (t->on) return true;
    return blinkClock_ >= 0;
}

void PropControl::OnDisable() {
    // Timed steps end with their car, without their end actions.
    for (StepTimer* t : {&speedUp_, &speedAdd_, &magnet_, &shield_, &mushroom_, &ink_, &invincibleDelay_,
                         &invincible_, &shapeOpen_, &shapeCountdown_, &shapeBack_, &missile_, &flyBomb_,
                         &lightingFlash_, &lightingStrike_, &autoUse_, &scaleAnim_})
        t->on = false;
    // The blink and the two volley counters are not StepTimers, so they are reset one by one; with
    // the counters at zero no old volley can go on.
    blinkClock_ = -1;
    missilesLeft_ = 0;
    flyBombVolleysLeft_ = 0;
}
