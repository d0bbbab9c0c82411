/*
 * Runs two groups of pooled effects on a car. Timed or held particles go through PlayParticle and
 * StopParticle, with at most one live per type in particleTable; these need Init first. Wheel
 * trails and sparks are spawned once, shortly after Start, and from then on only switched on, off
 * and turned. Whether they should show is kept in flags apart from the lists, so a request made
 * before loading is not lost.
 */
#include "race/presentation/CarParticleControl.h"

#include <string>

#include "foundation/IDTool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/pools/SpawnPool.h"
#include "platform/render/ParticleSystem.h"
#include "race/flow/CarManager.h"
#include "race/cars/CarMove.h"
#include "race/cars/PlayerWheelsRotation.h"

namespace {
constexpr const char* kPoolName = "CarParticlePool";
constexpr float kTallRobotLift = 4.5f;  // the boost flames of the tall robots sit higher

void Point(const std::vector<Ref<GameObject>>& list, Vector3 direction) {
    // A zero vector gives no facing, so the effects keep the one they had.
    if (direction == Vector3::zero()) return;
    for (const Ref<GameObject>& fx : list)
        if (GameObject* o = fx.get()) o->transform()->SetForward(direction);
}

void SetAll(const std::vector<Ref<GameObject>>& list, bool active) {
    // Entries whose object is gone are skipped, and objects already in the wanted state are left
    // untouched.
    for (const Ref<GameObject>& fx : list)
        if (GameObject* o = fx.get(); o && o->activeSelf() != active) o->SetActive(active);
}
}  // namespace

void CarParticleControl::Start() {
    if (!carParticlePool) carParticlePool = PoolManager::Get(kPoolName);
    if (!carMove) carMove = GetComponent<CarMove>();
    // One wheel offset for each character type from 1 to 5, in that order; LoadCarRunParticle
    // indexes it with type - 1.
    effectOfsetVec = {Vector3{0, -0.56f, -0.28f}, Vector3{0, -0.45f, -0.2f}, Vector3{0, -0.8f, -0.4f},
                      Vector3{0, -0.7f, -0.35f}, Vector3{0, 0, 0}};
    // The racer manager puts the model and its wheels in place in the same frame.
    Invoke("LoadCarRunParticle", 0.1f, [this] { LoadCarRunParticle(); });
}

void CarParticleControl::OnDestroy() {
    particleTable.clear();
    traceList.clear();
    sparkList.clear();
}

void CarParticleControl::Init() {
    carParticlePool = PoolManager::Get(kPoolName);
    if (!carMove) carMove = GetComponent<CarMove>();
    particleTable.clear();
    initialised_ = true;
}

GameObject* CarParticleControl::Effect(CarParticleType particleType) const {
    auto it = particleTable.find(particleType);
    return it == particleTable.end() ? nullptr : it->second.effect.get();
}

void CarParticleControl::PlayParticle(CarParticleType particleType, bool autoStop, float waitTime) {
    if (!initialised_) {
        Log::Error("Effects", gameObject()->name() + ": PlayParticle before Init");
        return;
    }
    // A running effect is left as it is: a second call neither restarts it nor extends its time.
    if (particleTable.count(particleType)) return;
    if (!carMove) carMove = GetComponent<CarMove>();
    if (!carParticlePool) carParticlePool = PoolManager::Get(kPoolName);
    if (!carParticlePool) {
        // A race without looks (headless, tests) has no effect objects to show.
        static bool warned = false;
        if (!warned) Log::Warning("Effects", "no CarParticlePool: car effects are not shown");
        warned = true;
        return;
    }
    const std::string name(CarParticleObjectName(particleType));
    Transform* self = transform();
    Transform* fx = carParticlePool->Spawn(name, self->parent());
    if (!fx) return;
    const float scale = self->localScale().x;
    // The scale is given while the effect is still a sibling of the car, before it becomes its
    // child. Local position and rotation follow the change of parent because they are relative to
    // it.
    fx->SetLocalScale({scale, scale, scale});
    fx->SetParent(self, true);
    Vector3 offset = CarManager::Instance ? CarManager::Instance->carBackOffset : Vector3{0, 0, -1.8f};
    const int type = carMove ? IDTool::GetModelType(carMove->carId) : 0;
    // Only the boost flames of types 2 and 5 are raised, so an offset height of 0 becomes 4.5 for
    // them.
    if (particleType == CarParticleType::ShapeSpeedUp && (type == 2 || type == 5)) offset.y += kTallRobotLift;
    fx->SetLocalPosition(offset);
    fx->SetLocalRotation(Quaternion::identity());
    particleTran = fx->gameObject();
    particleTran->SetActive(true);
    particlePS = particleTran->GetComponent<ParticleSystem>();
    if (particlePS) particlePS->Play();
    // Tells this play apart from later ones of the same type. Say play 3 is stopped by hand and
    // the type starts again as play 4: the timer of play 3 then finds serial 4 and leaves the new
    // effect running. Init does not reset the counter, so old timers cannot match after it either.
    const int serial = ++playSerial_;
    particleTable[particleType] = Live{Ref<GameObject>(particleTran), serial};
    if (autoStop) {
        Invoke("StopParticle" + std::to_string(static_cast<int>(particleType)) + "_" + std::to_string(serial),
               waitTime, [this, particleType, serial] {
                   auto it = particleTable.find(particleType);
                   if (it != particleTable.end() && it->second.serial == serial) StopParticle(particleType);
               });
    }
}

void CarParticleControl::StopParticle(CarParticleType particleType) {
    auto it = particleTable.find(particleType);
    if (it == particleTable.end()) return;
    GameObject* fx = it->second.effect.get();
    // Erased before the object is checked, so the type can be played again even when its effect
    // has vanished.
    particleTable.erase(it);
    if (!fx) return;  // gone with its scene
    particleTran = fx;
    particlePS = fx->GetComponent<ParticleSystem>();
    if (particlePS) particlePS->Stop();
    fx->SetActive(false);
    // Only an effect the pool still counts as spawned is handed back.
    if (carParticlePool && carParticlePool->IsSpawned(fx->transform()))
        carParticlePool->Despawn(fx->transform());
}

void CarParticleControl::LoadCarRunParticle() {
    if (!carMove) carMove = GetComponent<CarMove>();
    // Only racing cars leave trails and sparks; traffic carries none.
    if (!carMove || carMove->carType == CarType::NormalCar) return;
    carId = carMove->carId;
    if (!carParticlePool) carParticlePool = PoolManager::Get(kPoolName);
    std::vector<PlayerWheelsRotation*> wheels =
        gameObject()->GetComponentsInChildren<PlayerWheelsRotation>(true);
    // The effects are laid out for exactly four wheels; with another count, no pool or no car
    // transform none are loaded.
    if (wheels.size() != 4 || !carParticlePool || !carMove->carTransform) return;
    const int type = IDTool::GetModelType(carId);
    // Keeps the index into the offset table within its five entries.
    if (type < 1 || type > 5) {
        Log::Error("Effects", gameObject()->name() + ": wheel effects need a character type 1 to 5, not " +
                                  std::to_string(type));
        return;
    }
    const Vector3 o = effectOfsetVec[static_cast<size_t>(type - 1)];
    auto load = [&](const char* name, std::vector<Ref<GameObject>>& list) {
        list.clear();
        for (PlayerWheelsRotation* wheel : wheels) {
            // Spawned under the car's transform and not under the wheel, so the effect travels
            // with the car without spinning with the wheel.
            Transform* fx = carParticlePool->Spawn(name, carMove->carTransform);
            if (!fx) continue;
            // Stays hidden until a Show call or the flags checked below switch it on.
            fx->gameObject()->SetActive(false);
            list.emplace_back(fx->gameObject());
            // The offset is added in world space to where the wheel is at this moment.
            fx->SetPosition(wheel->transform()->position() + o);
        }
    };
    load(kTraceName, traceList);
    load(kSparkName, sparkList);
    // ShowTrace or ShowSpark may have been called while the lists were still empty; their flags
    // are honoured here.
    if (isShowRunEffect) SetAll(traceList, true);
    if (isShowSpark) SetAll(sparkList, true);
}

void CarParticleControl::ShowTrace(Vector3 direction) {
    isShowRunEffect = true;
    traceDirection = direction;
    SetAll(traceList, true);
    // Turned after being switched on, and a zero direction leaves the trails showing with their
    // earlier facing.
    Point(traceList, direction);
}

void CarParticleControl::HideTrace() {
    isShowRunEffect = false;
    SetAll(traceList, false);
}

void CarParticleControl::ShowSpark(Vector3 direction) {
    isShowSpark = true;
    sparkDirection = direction;
    SetAll(sparkList, true);
    Point(sparkList, direction);
}

void CarParticleControl::HideSpark() {
    // Clearing the flag matters before loading too: the sparks then stay dark when they are
    // spawned.
    isShowSpark = false;
    SetAll(sparkList, false);
}
