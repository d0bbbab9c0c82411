#pragma once
// Holds the windowed loop to the frame-rate target: each frame starts one
// period after the one before. A frame that overran starts the next at once
// and the schedule restarts from it, so a slow frame is never paid back with a
// burst of short ones.

class FramePacer {
public:
    // How long to wait, in seconds, before the next frame starts, given the
    // time now (seconds on any steady clock) and the frames per second wanted
    // (0 or less: no cap, never wait). Call once per frame after its work.
    double WaitBeforeNextFrame(double now, int framesPerSecond);

private:
    double nextStart_ = -1;  // when the next frame is due; -1: no frame yet
    int rate_ = 0;
};
