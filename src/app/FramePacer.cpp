#include "app/FramePacer.h"

double FramePacer::WaitBeforeNextFrame(double now, int framesPerSecond) {
    if (framesPerSecond <= 0) {
        nextStart_ = -1;
        return 0;
    }
    const double period = 1.0 / framesPerSecond;
    // The first frame, or a new target: the schedule starts from this frame's end.
    if (nextStart_ < 0 || framesPerSecond != rate_) {
        rate_ = framesPerSecond;
        nextStart_ = now;
        return 0;
    }
    nextStart_ += period;
    if (nextStart_ <= now) {
        nextStart_ = now;
        return 0;
    }
    return nextStart_ - now;
}
