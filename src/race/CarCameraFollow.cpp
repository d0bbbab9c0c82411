/*
 * Times the camera shake with one named coroutine; a new ActiveShake stops the running one, so its
 * time and strength replace the old.
 */
#include "race/CarCameraFollow.h"

#include "platform/core/Time.h"

void CarCameraFollow::ActiveShake(float time, float value) {
    shakeValue = value;
    shakeTime = time;
    StopCoroutine("ShakeCamera");
    StartCoroutine("ShakeCamera", IEShake());
}

Coroutine CarCameraFollow::IEShake() {
    shakeFlag = true;
    while (shakeTime > 0) {
        shakeTime -= Time::smoothDeltaTime();
        co_await NextFrame();
    }
    shakeFlag = false;
}
