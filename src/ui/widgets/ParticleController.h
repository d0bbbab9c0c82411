#pragma once
// Plays the UI's one-shot effects from the pool "UIParticlePool" at a UI
// position; each goes back to the pool, stopped and cleared, after 3 s.
// Nothing plays on a Low tier device. The pool gets the built-in looks for
// any effect it has no template for.
#include <string>
#include <string_view>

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
    void OnDestroy() override;
    std::string TypeName() const override { return "ParticleController"; }

private:
    Coroutine Life(Ref<GameObject> effect);
    int playing_ = 0;
};
