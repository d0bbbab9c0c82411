/*
 * Carries out the magnet pull and the coin payment that pick-ups share. UseAbsorbAnim records the
 * target and the delay and enables the component; Update then waits out the delay, moves the
 * object towards the target and ends by calling GetItem. absorbPending_ marks the wait and
 * isUseAbsorbing the pull, one following the other, and both Reset and TakeOff clear them.
 */
#include "props/pickups/PropsBase.h"

#include "data/PropConfigData.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "race/flow/GameData.h"

void PropsBase::Init() {
    ItemBase::Init();
}

void PropsBase::Reset() {
    isCanBeAbsorb = true;
    isUseAbsorbing = false;
    absorbPending_ = false;
    absorbTarget_.reset();
    absorbDelay_ = absorbElapsed_ = 0;
    SetFrameWork(false);
}

void PropsBase::Prepare() {
    addCoin_ = 0;
    if (id == 0) return;
    try {
        addCoin_ = PropConfigData::Instance().GetAddCoin(id);
    } catch (const std::exception& e) {
        // addCoin_ was zeroed first, so an item whose lookup throws stays usable and adds no
        // coins.
        Log::Error("Items", std::string("no coins for item ") + std::to_string(id) + ": " + e.what());
    }
}

void PropsBase::TakeOff() {
    TakePool();
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
    isUseAbsorbing = false;
    absorbPending_ = false;
    SetFrameWork(false);
}

void PropsBase::AddValueByID() {
    if (id == 0) return;
    // With curMulti 2 and addCoin_ 5 the race's coins rise by 10.
    if (GameData* data = GameData::Instance) data->SetCurCoin(data->curCoin() + data->curMulti * addCoin_);
}

void PropsBase::UseAbsorbAnim(Transform* target, float delay, float /*offsetZ*/) {
    if (!isCanBeAbsorb || !gameObject()->activeInHierarchy() || !target) return;
    if (absorbPending_ || isUseAbsorbing) return;  // already on its way
    absorbTarget_ = Ref<GameObject>(target->gameObject());
    absorbDelay_ = delay > 0 ? delay : 0;
    absorbElapsed_ = 0;
    // A zero or negative delay skips the wait, so the next Update already moves the object.
    absorbPending_ = absorbDelay_ > 0;
    isUseAbsorbing = !absorbPending_;
    SetFrameWork(true);
}

void PropsBase::Update() {
    if (!absorbPending_ && !isUseAbsorbing) {
        SetFrameWork(false);
        return;
    }
    const float dt = Time::deltaTime();
    GameObject* target = absorbTarget_.get();
    if (!target) {
        absorbPending_ = isUseAbsorbing = false;
        SetFrameWork(false);
        return;
    }
    if (absorbPending_) {
        absorbDelay_ -= dt;
        // absorbElapsed_ does not grow during the wait, so the delay uses up none of the pull's
        // time limit.
        if (absorbDelay_ > 0) return;
        absorbPending_ = false;
        isUseAbsorbing = true;
    }
    absorbElapsed_ += dt;
    const Vector3 goal = target->transform()->position() + kAbsorbOffset;
    Transform* self = transform();
    // At dt 0.02 the step covers 0.02 * 10 = 0.2 of the remaining gap. From 0.1 s upward the cap
    // at 1 lands on the goal instead of overshooting it.
    const Vector3 at = Vector3::Lerp(self->position(), goal, std::min(1.0f, dt * kAbsorbRate));
    self->SetPosition(at);
    // Running out of time counts as collected too, so a fast target cannot keep the object
    // trailing behind it. No car is passed on this path, so every GetItem override must cope with
    // null.
    if ((goal - at).magnitude() < kAbsorbReach || absorbElapsed_ > kAbsorbSeconds) {
        isUseAbsorbing = false;
        SetFrameWork(false);
        GetItem(nullptr);
    }
}
