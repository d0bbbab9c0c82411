/*
 * Connects looks that are built in code to the names the rest of the race asks for. The name
 * collectors merge the level tables, the looks documents and some fixed names into lists without
 * duplicates, and RegisterAll turns each entry into a path with a builder that runs when the path
 * is instantiated. The pool fillers pair a bare name with the same prefixed path, so a prefix
 * changed in one place must change in the other. BuildRacingCar and BuildTrafficCar sit on top and
 * join a physics car to its visible model.
 */
#include "race/presentation/looks/RaceLooks.h"

#include <algorithm>
#include <set>

#include "data/GameLevelData.h"
#include "data/ItemTemplates.h"
#include "data/ModelData.h"
#include "data/WuJingScenepathData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/pools/SpawnPool.h"
#include "platform/resources/Prefabs.h"
#include "race/cars/CarAssembly.h"
#include "race/cars/CarMove.h"
#include "race/presentation/CarParticleType.h"
#include "race/cars/PlayerWheelsRotation.h"
#include "race/presentation/looks/CarModelBuilder.h"
#include "race/presentation/looks/EffectBuilder.h"
#include "race/presentation/looks/EnvironmentBuilder.h"
#include "race/presentation/looks/LooksKit.h"
#include "race/presentation/looks/LooksTheme.h"
#include "race/presentation/looks/PickupModelBuilder.h"
#include "race/presentation/looks/RoadModelBuilder.h"

namespace {
// Keeps the order of first appearance, so table names come before the extras added later. Blank
// cells are dropped here, which keeps bare paths such as "Road/" from being registered.
void AddUnique(std::vector<std::string>& v, const std::string& s) {
    if (!s.empty() && std::find(v.begin(), v.end(), s) == v.end()) v.push_back(s);
}

// Table reads that must not stop the registration when a table is broken.
template <class F>
void Guarded(const char* what, F&& f) {
    // The callers fill lists captured by reference, so names read before the exception stay in the
    // list and the code after the guarded block still runs.
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error("Looks", std::string("reading ") + what + " for the looks: " + e.what());
    }
}

bool IsTraffic(const ItemTemplate& t) {
    return t.type == EditItemType::Traffic;
}

// Every path registered, so that UnregisterAll removes exactly these whatever
// the tables say by then.
std::set<std::string>& Registered() {
    static std::set<std::string> paths;
    return paths;
}

void Register(const std::string& path, Prefabs::Builder b) {
    // Every registration in this file goes through here; a direct call to Prefabs::Register would
    // leave a template that UnregisterAll does not know about. The set holds a repeated path once.
    Prefabs::Register(path, std::move(b));
    Registered().insert(path);
}
}  // namespace

namespace RaceLooks {
void UnregisterAll() {
    for (const std::string& path : Registered()) Prefabs::Unregister(path);
    // Clearing the record lets a later RegisterAll start afresh and stops a second call from
    // unregistering the same paths again.
    Registered().clear();
}

std::vector<std::string> RoadModelNames() {
    std::vector<std::string> out;
    Guarded("GameLevelData", [&] {
        auto& t = GameLevelData::Instance();
        for (const std::string& key : t.RowKeys()) AddUnique(out, t.GetProperty("RoadModelName", key));
    });
    Guarded("WuJingScenepathData", [&] {
        auto& t = WuJingScenepathData::Instance();
        for (const std::string& key : t.RowKeys()) AddUnique(out, t.GetProperty("PathModelName", key));
    });
    for (const auto& [k, v] : LooksKit::Document("Roads").items())
        if (k != "default") AddUnique(out, k);
    return out;
}

std::vector<std::string> SceneNames() {
    std::vector<std::string> out;
    Guarded("GameLevelData", [&] {
        auto& t = GameLevelData::Instance();
        for (const std::string& key : t.RowKeys()) AddUnique(out, t.GetProperty("SceneType", key));
    });
    Guarded("WuJingScenepathData", [&] {
        auto& t = WuJingScenepathData::Instance();
        for (const std::string& key : t.RowKeys()) AddUnique(out, t.GetProperty("SceneName", key));
    });
    for (const std::string& n : LooksTheme::Names()) AddUnique(out, n);
    return out;
}

std::vector<std::string> CharacterModelNames() {
    std::vector<std::string> out;
    Guarded("ModelData", [&] {
        auto& t = ModelData::Instance();
        for (const std::string& key : t.RowKeys()) {
            // One row can give two names, a kart and a robot, and rows may share a model;
            // AddUnique reduces the repeats to one template.
            AddUnique(out, t.GetProperty("PrefabName", key));
            AddUnique(out, t.GetProperty("MechaPrefabName", key));
        }
    });
    for (const std::string& n : CarModelBuilder::KartNames()) AddUnique(out, n);
    for (const std::string& n : CarModelBuilder::MechaNames()) AddUnique(out, n);
    return out;
}

std::vector<std::string> EffectNames() {
    std::vector<std::string> out;
    // Walks the enum by number from 0 up to and including AttackExplode, so the values must stay
    // contiguous and a value placed after AttackExplode would get no template. FillCarParticlePool
    // relies on the same bounds.
    for (int i = 0; i <= static_cast<int>(CarParticleType::AttackExplode); ++i)
        AddUnique(out, std::string(CarParticleObjectName(static_cast<CarParticleType>(i))));
    // These names are repeated in FillCarParticlePool and FillSceneParticlePool. A name added only
    // to a pool would point at a path that is not registered from this list.
    for (const char* n :
         {"FX_taihen01", "FX_huohua02", "FX_daodan02_hg", "FX_baozha02_hg", "explosion", "FX_jinbi01_hg"})
        AddUnique(out, n);
    for (const std::string& n : EffectBuilder::Names()) AddUnique(out, n);
    return out;
}

void RegisterAll() {
    // The builders capture their name by value because they run long after the loop variable is
    // gone.
    for (const std::string& road : RoadModelNames())
        Register("Road/" + road, [road](Transform* parent) { return RoadModelBuilder::Build(road, parent); });
    for (const std::string& scene : SceneNames())
        Register("Environment/" + scene,
                 [scene](Transform* parent) { return EnvironmentBuilder::Build(scene, parent); });
    // A model counts as a robot when either the robot looks or the MechaPrefabName column lists
    // it, so a table name without its own look still goes to BuildMecha. A name used as both kart
    // and robot is treated as a robot. Blank cells may enter the set, but CharacterModelNames
    // never yields an empty name to match them.
    const auto mechas = CarModelBuilder::MechaNames();
    std::set<std::string> mechaSet(mechas.begin(), mechas.end());
    Guarded("ModelData", [&] {
        auto& t = ModelData::Instance();
        for (const std::string& key : t.RowKeys()) mechaSet.insert(t.GetProperty("MechaPrefabName", key));
    });
    for (const std::string& model : CharacterModelNames()) {
        const bool mecha = mechaSet.count(model) != 0;
        Register("Characters/" + model, [model, mecha](Transform* parent) {
            return mecha ? CarModelBuilder::BuildMecha(model, parent)
                         : CarModelBuilder::BuildKart(model, parent);
        });
    }
    for (const ItemTemplate& t : ItemTemplates()) {
        const std::string name(t.name);
        if (IsTraffic(t))
            Register("Items/" + name, [name](Transform* parent) {
                CarMove* car = BuildTrafficCar(name, parent);
                // The template must return the object, not its CarMove, and a null car is passed
                // on as a null object.
                return car ? car->gameObject() : nullptr;
            });
        else
            Register("Items/" + name,
                     [name](Transform* parent) { return PickupModelBuilder::Build(name, parent); });
    }
    for (const std::string& fx : EffectNames())
        Register("Effects/" + fx, [fx](Transform* parent) { return EffectBuilder::Build(fx, parent); });
    Register("Overlays/SpeedUpEffect",
             [](Transform* parent) { return EffectBuilder::BuildSpeedLines(parent); });
    Register("Overlays/LightingEffect",
             [](Transform* parent) { return EffectBuilder::BuildLightningOverlay(parent); });
}

void FillCharactersPool(SpawnPool& pool) {
    for (const std::string& m : CharacterModelNames()) pool.AddTemplate(m, "Characters/" + m);
}

void FillCarParticlePool(SpawnPool& pool) {
    for (int i = 0; i <= static_cast<int>(CarParticleType::AttackExplode); ++i) {
        const std::string n(CarParticleObjectName(static_cast<CarParticleType>(i)));
        pool.AddTemplate(n, "Effects/" + n);
    }
    for (const char* n : {"FX_taihen01", "FX_huohua02"}) pool.AddTemplate(n, std::string("Effects/") + n);
}

void FillSceneParticlePool(SpawnPool& pool) {
    for (const char* n : {"FX_daodan02_hg", "FX_baozha02_hg", "explosion", "FX_jinbi01_hg"})
        pool.AddTemplate(n, std::string("Effects/") + n);
}

void FillItemPool(SpawnPool& pool) {
    for (const ItemTemplate& t : ItemTemplates())
        pool.AddTemplate(std::string(t.name), "Items/" + std::string(t.name));
}

RacingCar BuildRacingCar(const std::string& name, int carId, CarType type, Transform* parent,
                         SpawnPool* characterPool) {
    RacingCar out;
    out.carMove = CarAssembly::Build(name, carId, type, parent);
    std::string kart, mecha;
    Guarded("ModelData", [&] {
        // The kart name is assigned before the robot name is read, so a failure on the second read
        // still leaves a usable kart and only the robot missing.
        kart = ModelData::Instance().GetPrefabName(ModelData::GetValidId(carId));
        mecha = ModelData::Instance().GetMechaPrefabName(ModelData::GetValidId(carId));
    });
    Transform* carTrans = out.carMove->transform();
    // Tries the pool first and falls back to a fresh instance when there is no pool, no such
    // template or the spawn returns null. An empty name gives null, which the code below accepts
    // for both models.
    auto spawn = [&](const std::string& model) -> GameObject* {
        if (model.empty()) return nullptr;
        if (characterPool && characterPool->HasTemplate(model))
            if (Transform* t = characterPool->Spawn(model, carTrans)) return t->gameObject();
        return Prefabs::Instantiate("Characters/" + model, carTrans);
    };
    out.carModel = spawn(kart);
    out.mechaModel = spawn(mecha);
    for (GameObject* model : {out.carModel, out.mechaModel}) {
        if (!model) continue;
        // The whole local transform is set, not just the offset, so a pooled model does not keep
        // the placement of its last use. The models end up 1.8 behind the car's origin.
        model->transform()->SetLocalPosition({0, 0, kCarBackOffsetZ});
        model->transform()->SetLocalRotation(Quaternion::identity());
        model->transform()->SetLocalScale(Vector3::one());
    }
    if (out.carModel) {
        out.carMove->carTransform = out.carModel->transform();
        // The wheels hang under the model, not the car object, so they need to be told which car
        // drives them; a pooled model must be pointed at its new car each time.
        for (PlayerWheelsRotation* w : out.carModel->GetComponentsInChildren<PlayerWheelsRotation>(true))
            w->runCar = out.carMove;
    } else {
        Log::Warning("Looks", "car " + name + " (" + std::to_string(carId) + ") has no kart model");
    }
    if (out.mechaModel) out.mechaModel->SetActive(false);
    return out;
}

CarMove* BuildTrafficCar(const std::string& templateName, Transform* parent) {
    CarMove* car = CarAssembly::Build(templateName, 0, CarType::NormalCar, parent);
    // The model is built directly under the car with no pool, and car id 0 is passed because
    // traffic is identified by its template name.
    GameObject* model = CarModelBuilder::BuildTrafficModel(templateName, car->transform());
    car->carTransform = model->transform();
    for (PlayerWheelsRotation* w : model->GetComponentsInChildren<PlayerWheelsRotation>(true))
        w->runCar = car;
    return car;
}
}  // namespace RaceLooks
