/*
 * Puts the clocks, counters and settings back to their initial values, discarding a changed time
 * scale.
 */
#include "platform/core/Time.h"

void Time::Reset() {
    deltaTime_ = unscaledDeltaTime_ = smoothDeltaTime_ = 0;
    fixedDeltaTime_ = 0.02f;
    time_ = fixedTime_ = unscaledTime_ = realtime_ = 0;
    frameCount_ = 0;
    fixedStepCount_ = 0;
    timeScale_ = 1;
    maximumDeltaTime_ = 1.0f / 3.0f;
    inFixedTimeStep_ = false;
}
