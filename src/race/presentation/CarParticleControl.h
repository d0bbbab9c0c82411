#pragma once
// A racing car's effects: pooled effect objects from "CarParticlePool", at most
// one live per CarParticleType (a second play of a live type does nothing;
// timed ones end on their own), and the drift's skid trails and sparks, one of
// each per wheel, made once the car's model and wheels are in place.
#include <array>
#include <map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "race/presentation/CarParticleType.h"

class CarMove;
class GameObject;
class ParticleSystem;
class SpawnPool;

class CarParticleControl : public Component {
public:
    static constexpr const char* kTraceName = "FX_taihen01";
    static constexpr const char* kSparkName = "FX_huohua02";

    SpawnPool* carParticlePool = nullptr;
    GameObject* particleTran = nullptr;  // the effect last spawned or stopped
    ParticleSystem* particlePS = nullptr;
    CarMove* carMove = nullptr;
    int carId = 0;
    std::vector<Ref<GameObject>> traceList;  // one per wheel, in wheel order
    std::vector<Ref<GameObject>> sparkList;
    bool isShowRunEffect = false;  // the skid trails are shown
    bool isShowSpark = false;
    Vector3 sparkDirection;
    Vector3 traceDirection;
    // Trails and sparks sit this far from each wheel, by character type 1 to 5.
    std::array<Vector3, 5> effectOfsetVec{};

    void Start() override;
    void OnDestroy() override;

    void Init();
    // With autoStop the effect ends after waitTime seconds (only that play:
    // a later play of the same type keeps running).
    void PlayParticle(CarParticleType particleType, bool autoStop, float waitTime);
    void StopParticle(CarParticleType particleType);
    bool IsPlaying(CarParticleType particleType) const { return particleTable.count(particleType) != 0; }
    // The live effect of a type, or null.
    GameObject* Effect(CarParticleType particleType) const;

    // Trails and sparks point along `direction` when it is not zero.
    void ShowTrace(Vector3 direction = Vector3::zero());
    void HideTrace();
    void ShowSpark(Vector3 direction = Vector3::zero());
    void HideSpark();
    void LoadCarRunParticle();

private:
    struct Live {
        Ref<GameObject> effect;
        int serial = 0;
    };
    std::map<CarParticleType, Live> particleTable;
    bool initialised_ = false;
    int playSerial_ = 0;
};
