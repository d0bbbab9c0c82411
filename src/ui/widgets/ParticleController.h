#pragma once
// Plays the UI's one-shot effects from the pool "UIParticlePool" at a UI
// position; each goes back to the pool, stopped and cleared, after 3 s.
// Nothing plays on a Low tier device. The pool gets the built-in looks for
// any effect it has no template for.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

class SpawnPool;

class ParticleController : public Component {
public:
    enum class ParticleType { ButtonClick = 0, LevelUpgrade = 1, SelectPlayer = 2 };
    static std::string_view Name(ParticleType type);

    static inline ParticleController* Instance = nullptr;
    static constexpr const char* kPoolName = "UIParticlePool";
    static constexpr float kLifeSeconds = 3;

    SpawnPool* particlePool = nullptr;
    int sortingOrder = 50;  // above the screens' widgets
    int effectLayer = 5;    // the UI layer

    // The effect's object (under this controller), or null on Low or without a template.
    Transform* PlayEffect(ParticleType particleType, Vector3 position);
    int playing() const { return playing_; }

    void Awake() override;
    // Hidden, its timed returns end with it: the live effects stop at once and
    // go back to the pool at its next frame or play (never while a tree is
    // being switched on or off).
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "ParticleController"; }

private:
    void ReturnToPool(GameObject* effect);
    void ReturnAbandoned();
    bool abandoned_ = false;
    std::vector<Ref<GameObject>> live_;  // effects out of the pool
    Coroutine Life(Ref<GameObject> effect);
    int playing_ = 0;
};
