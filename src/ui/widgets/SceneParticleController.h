#pragma once
// Plays the scene's effects (pick-up sparks, blasts) from the pool
// "SceneParticlePool": an effect waits its delay, plays with its children, and
// goes back to the pool stopped and cleared delay + 2 s later. On a Low tier
// device no new effect starts while more than 12 are alive.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

class SpawnPool;

class SceneParticleController : public Component {
public:
    static inline SceneParticleController* Instance = nullptr;
    static constexpr const char* kPoolName = "SceneParticlePool";
    static constexpr int kLowTierCap = 12;
    static constexpr float kLifeAfterDelay = 2;

    SpawnPool* particelPool = nullptr;
    int particleCount = 0;  // effects alive

    // The effect's object, or null when refused (Low tier over the cap) or
    // the pool has no such effect.
    Transform* PlayParticle(std::string_view particeName, Vector3 pos, Transform* parentTran = nullptr,
                            float delay = 0);

    void Awake() override;
    // Hidden, its timed returns end with it: the live effects stop at once and
    // go back to the pool at its next frame or play (never while a tree is
    // being switched on or off).
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "SceneParticleController"; }

private:
    void ReturnToPool(GameObject* effect);
    void ReturnAbandoned();
    bool abandoned_ = false;
    std::vector<Ref<GameObject>> live_;  // effects out of the pool
    std::set<std::string, std::less<>> reportedMissing_;
    Coroutine Life(Ref<GameObject> effect, float delay);
};

// Stops every particle system on the effect and below it and clears their
// particles, so that the pool hands it out fresh.
void ResetEffect(GameObject* effect);
// Plays every particle system on the effect and below it from a fresh start.
void PlayEffectTree(GameObject* effect);
