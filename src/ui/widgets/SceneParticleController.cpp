/*
 * Runs one-shot particle effects out of a shared pool. PlayParticle takes an effect from the pool,
 * clears it, counts it and starts a Life coroutine, which plays it and later hands it to
 * ReturnToPool. OnDisable only silences the live effects and raises a flag; the next Update or
 * PlayParticle then gives them back through ReturnAbandoned. The live list and the particle count
 * are shared by both ways back.
 */
#include "ui/widgets/SceneParticleController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/pools/SpawnPool.h"
#include "platform/render/ParticleSystem.h"
#include "ui/widgets/EffectQuality.h"

void ResetEffect(GameObject* effect) {
    if (!effect) return;
    for (ParticleSystem* ps : effect->GetComponentsInChildren<ParticleSystem>(true))
        ps->Stop(false, ParticleStopBehavior::StopEmittingAndClear);
}

void PlayEffectTree(GameObject* effect) {
    if (!effect) return;
    // The walk already visits the children, so each Stop and Play acts on its own system alone.
    for (ParticleSystem* ps : effect->GetComponentsInChildren<ParticleSystem>(false)) {
        ps->Stop(false, ParticleStopBehavior::StopEmittingAndClear);
        ps->Play(false);
    }
}

void SceneParticleController::Awake() {
    Instance = this;
    // A pool assigned beforehand wins, then one already registered under the name; a new one is
    // created only when both are absent.
    if (!particelPool) particelPool = PoolManager::Get(kPoolName);
    if (!particelPool) particelPool = PoolManager::Create(kPoolName, transform());
}

void SceneParticleController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

Transform* SceneParticleController::PlayParticle(std::string_view particeName, Vector3 pos, Transform* parentTran,
                                                 float delay) {
    // Must come before the cap check, because it resets the count that check reads.
    if (abandoned_) ReturnAbandoned();
    // With 12 alive a thirteenth still starts (12 > 12 is false); with 13 alive the next is
    // refused.
    if (EffectQuality::IsLow() && particleCount > kLowTierCap) return nullptr;
    if (!particelPool) return nullptr;
    if (!particelPool->HasTemplate(particeName)) {
        // A race without looks (headless) fills no effects at all: nothing to
        // report. A filled pool missing one effect is a content fault, told once.
        if (!particelPool->TemplateNames().empty() && reportedMissing_.emplace(particeName).second)
            Log::Error("Effects", "no scene effect \"" + std::string(particeName) + "\" in " + kPoolName);
        return nullptr;
    }
    Transform* t = particelPool->Spawn(particeName, parentTran ? parentTran : transform());
    if (!t) return nullptr;
    t->SetPosition(pos);
    // Nothing shows before the delay, whatever the effect plays on enable.
    ResetEffect(t->gameObject());
    ++particleCount;
    live_.emplace_back(t->gameObject());
    // The effect is counted and listed before its coroutine starts, so ReturnToPool has an entry
    // to undo.
    StartCoroutine(Life(Ref<GameObject>(t->gameObject()), delay));
    return t;
}

Coroutine SceneParticleController::Life(Ref<GameObject> effect, float delay) {
    if (delay > 0) co_await WaitForSeconds(delay);
    if (effect) PlayEffectTree(effect.get());
    co_await WaitForSeconds(delay + kLifeAfterDelay);
    ReturnToPool(effect.get());
}

void SceneParticleController::ReturnToPool(GameObject* effect) {
    // Dead entries (effects destroyed with a parent) are dropped on the way.
    std::erase_if(live_, [effect](const Ref<GameObject>& r) { return !r || r.get() == effect; });
    // Counts down even when the effect was destroyed, since its start was counted too.
    --particleCount;
    if (!effect) return;
    ResetEffect(effect);
    if (particelPool && particelPool->IsSpawned(effect->transform())) particelPool->Despawn(effect->transform());
}

void SceneParticleController::OnDisable() {
    for (const Ref<GameObject>& r : live_) ResetEffect(r.get());
    abandoned_ = !live_.empty();
}

void SceneParticleController::Update() {
    if (abandoned_) ReturnAbandoned();
}

void SceneParticleController::ReturnAbandoned() {
    abandoned_ = false;
    std::vector<Ref<GameObject>> out;
    // Emptying the list first means no returned effect stays listed as live.
    out.swap(live_);
    for (const Ref<GameObject>& r : out) {
        GameObject* go = r.get();
        if (go && particelPool && particelPool->IsSpawned(go->transform())) particelPool->Despawn(go->transform());
    }
    particleCount = 0;
}
