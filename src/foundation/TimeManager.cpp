/*
 * Adds up frame time while the race is not paused, and publishes the newest instance through
 * Instance.
 */
#include "foundation/TimeManager.h"

#include "platform/core/Time.h"

TimeManager::TimeManager() {
    Instance = this;
}

TimeManager::~TimeManager() {
    // An older clock destroyed after a newer one was constructed must not clear the newer one's
    // pointer.
    if (Instance == this) Instance = nullptr;
}

void TimeManager::Update() {
    if (isPaused && isPaused()) return;
    _realTotaleTime += Time::deltaTime();
}
