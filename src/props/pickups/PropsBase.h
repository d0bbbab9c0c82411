#pragma once
// A pick-up that a car collects: switched off when taken, drawn to the player by
// the magnet (UseAbsorbAnim), and paying its prop-table coins (AddValueByID).
#include "platform/core/GameObject.h"
#include "props/pickups/ItemBase.h"

class Transform;

class PropsBase : public ItemBase {
public:
    bool isCanBeAbsorb = true;
    bool isUseAbsorbing = false;

    static constexpr float kAbsorbRate = 10;        // fraction of the gap per second of frame time
    static constexpr float kAbsorbReach = 0.8f;     // close enough to count as arrived
    static constexpr float kAbsorbSeconds = 0.3f;   // the pull gives up after this
    static inline const Vector3 kAbsorbOffset{0, 1.5f, 2.0f};  // above and ahead of the target, world axes

    void Init() override;
    // Back to the template's state: not being drawn, absorbable again.
    virtual void Reset();
    void ResetForSpawn() override {
        ItemBase::ResetForSpawn();
        Reset();
    }
    // Starts drawing the pick-up to `target` after `delay` seconds; `offsetZ` is unused.
    void UseAbsorbAnim(Transform* target, float delay, float offsetZ);
    // The race's coins grow by the coin multiplier times the prop table's AddCoin of `id`.
    void AddValueByID();
    void Prepare() override;
    int addCoin() const { return addCoin_; }
    // Waiting out the delay before the pull starts.
    bool AbsorbPending() const { return absorbPending_; }

    void Update() override;

protected:
    // The first step of every collection: the pool taken, the object switched off.
    void TakeOff();
    // A pick-up lying still needs no frame calls: the component is enabled only
    // while it has something to do each frame (a pull, a box's return, a spin).
    void SetFrameWork(bool busy) {
        if (enabled() != busy) SetEnabled(busy);
    }

private:
    Ref<GameObject> absorbTarget_;
    bool absorbPending_ = false;
    float absorbDelay_ = 0;
    float absorbElapsed_ = 0;
    int addCoin_ = 0;
};
