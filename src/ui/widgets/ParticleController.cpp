/*
 * Spawns a pooled effect, restarts its particles at the requested place and starts a timed
 * coroutine that gives it back. Awake prepares the pool and its templates, so it has to run before
 * PlayEffect can show anything. live_ holds the effects that are out and playing_ counts them. If
 * the controller is hidden, OnDisable stops the effects and sets abandoned_, and the next Update
 * or PlayEffect returns them in place of the lost timers.
 */
#include "ui/widgets/ParticleController.h"

#include "platform/core/GameObject.h"
#include "platform/pools/SpawnPool.h"
#include "ui/widgets/EffectQuality.h"
#include "ui/widgets/SceneParticleController.h"
#include "ui/widgets/UIEffects.h"

// The text doubles as the template key in the pool, so Awake and PlayEffect must both get it from
// here.
std::string_view ParticleController::Name(ParticleType type) {
    switch (type) {
        case ParticleType::ButtonClick: return "ButtonClick";
        case ParticleType::LevelUpgrade: return "LevelUpgrade";
        case ParticleType::SelectPlayer: return "SelectPlayer";
    }
    return "";
}

void ParticleController::Awake() {
    Instance = this;
    if (!particlePool) particlePool = PoolManager::Get(kPoolName);
    if (!particlePool) particlePool = PoolManager::Create(kPoolName, transform());
    for (ParticleType t : {ParticleType::ButtonClick, ParticleType::LevelUpgrade, ParticleType::SelectPlayer}) {
        const std::string name(Name(t));
        if (particlePool->HasTemplate(name)) continue;
        // Copied so that the factory does not depend on this controller, which a pool found by
        // name may outlive. Later changes to the two fields do not reach templates already added.
        const int layer = effectLayer, order = sortingOrder;
        particlePool->AddTemplate(name, [name, layer, order](Transform* parent) {
            GameObject* go = GameObject::Create(name, parent);
            go->SetLayer(layer);
            UIEffects::Apply(go, name, order);
            return go;
        });
    }
}

void ParticleController::OnDestroy() {
    // A newer controller may have taken over Instance, and its entry must survive this one's end.
    if (Instance == this) Instance = nullptr;
}

Transform* ParticleController::PlayEffect(ParticleType particleType, Vector3 position) {
    // Comes first so that leftovers are back and playing_ is zero before the new effect is
    // counted.
    if (abandoned_) ReturnAbandoned();
    if (EffectQuality::IsLow() || !particlePool) return nullptr;
    Transform* t = particlePool->Spawn(Name(particleType), transform());
    if (!t) return nullptr;
    t->SetPosition(position);
    PlayEffectTree(t->gameObject());
    ++playing_;
    live_.emplace_back(t->gameObject());
    StartCoroutine(Life(Ref<GameObject>(t->gameObject())));
    return t;
}

// The Ref turns null if the effect is destroyed during the wait, and ReturnToPool still runs to
// correct the count.
Coroutine ParticleController::Life(Ref<GameObject> effect) {
    co_await WaitForSeconds(kLifeSeconds);
    ReturnToPool(effect.get());
}

void ParticleController::ReturnToPool(GameObject* effect) {
    // Dead entries (effects destroyed with a parent) are dropped on the way.
    std::erase_if(live_, [effect](const Ref<GameObject>& r) { return !r || r.get() == effect; });
    // Lowered before the null check, because a destroyed effect was counted too when it was
    // played.
    --playing_;
    if (!effect) return;
    ResetEffect(effect);
    // Skips an effect that the pool no longer counts as spawned, so it is not handed back twice.
    if (particlePool && particlePool->IsSpawned(effect->transform())) particlePool->Despawn(effect->transform());
}

void ParticleController::OnDisable() {
    for (const Ref<GameObject>& r : live_) ResetEffect(r.get());
    abandoned_ = !live_.empty();
}

void ParticleController::Update() {
    if (abandoned_) ReturnAbandoned();
}

void ParticleController::ReturnAbandoned() {
    abandoned_ = false;
    std::vector<Ref<GameObject>> out;
    // Empties live_ before the first Despawn, so the member list is not being walked while objects
    // are switched off. The particles were already cleared in OnDisable.
    out.swap(live_);
    for (const Ref<GameObject>& r : out) {
        GameObject* go = r.get();
        if (go && particlePool && particlePool->IsSpawned(go->transform())) particlePool->Despawn(go->transform());
    }
    playing_ = 0;
}
