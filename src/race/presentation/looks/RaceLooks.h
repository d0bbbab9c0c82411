#pragma once
// The one entry point of the race's generated looks. RegisterAll() registers
// every template the race instantiates by name:
//   "Road/<RoadModelName>"      (every road model of GameLevelData and WuJingScenepathData)
//   "Environment/<SceneType>"   (every scene of both tables)
//   "Characters/<PrefabName>", "Characters/<MechaPrefabName>"  (every ModelData row)
//   "Items/<name>"              (every ItemTemplates entry; traffic cars come with
//                                their physics and movement parts)
//   "Effects/<name>"            (every CarParticleType effect, "FX_taihen01",
//                                "FX_huohua02" and the scene effects)
//   "Overlays/SpeedUpEffect", "Overlays/LightingEffect"  (camera overlays)
// and fills the named pools the race spawns from.
#include <string>
#include <vector>

#include "race/cars/CarType.h"

class CarMove;
class GameObject;
class SpawnPool;
class Transform;

namespace RaceLooks {
// Idempotent; the app and the tests call it once after the resources folder is set.
void RegisterAll();
// Removes every template RegisterAll registered (the session's end).
void UnregisterAll();

// Template paths by family, as registered.
std::vector<std::string> RoadModelNames();
std::vector<std::string> SceneNames();
std::vector<std::string> CharacterModelNames();  // karts and robots
std::vector<std::string> EffectNames();

// The pools' templates: "CharactersPool" (karts and robots by model name),
// "CarParticlePool" (car effects, trails, sparks), "SceneParticlePool" (scene
// effects), "ItemPool" (pick-up looks and traffic cars).
void FillCharactersPool(SpawnPool& pool);
void FillCarParticlePool(SpawnPool& pool);
void FillSceneParticlePool(SpawnPool& pool);
void FillItemPool(SpawnPool& pool);

// A complete racing car: the car object of CarAssembly::Build (collider, body,
// prop and effect controllers, CarMove) with the character's kart and robot
// models as children at `backOffset`, the robot hidden. The models come from
// `characterPool` when given, else they are made fresh. carMove->carTransform is
// the kart; its wheels turn with this car.
struct RacingCar {
    CarMove* carMove = nullptr;
    GameObject* carModel = nullptr;
    GameObject* mechaModel = nullptr;
};
RacingCar BuildRacingCar(const std::string& name, int carId, CarType type, Transform* parent = nullptr,
                         SpawnPool* characterPool = nullptr);
// A traffic car ("NormalCar1"...): CarAssembly's NormalCar parts plus its looks.
CarMove* BuildTrafficCar(const std::string& templateName, Transform* parent = nullptr);

inline constexpr float kCarBackOffsetZ = -1.8f;  // the racer manager's carBackOffset
}  // namespace RaceLooks
