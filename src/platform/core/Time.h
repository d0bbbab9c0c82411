#pragma once
// Frame and physics-step time. Inside a physics step deltaTime() is the step
// length and time() the fixed time. The loop owns the values; game code reads them.
#include <cstdint>

class Time {
public:
    static float deltaTime() { return inFixedTimeStep_ ? fixedDeltaTime_ : deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float smoothDeltaTime() { return smoothDeltaTime_; }
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static float time() { return static_cast<float>(inFixedTimeStep_ ? fixedTime_ : time_); }
    static double timeAsDouble() { return inFixedTimeStep_ ? fixedTime_ : time_; }
    static float fixedTime() { return static_cast<float>(fixedTime_); }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static float realtimeSinceStartup() { return static_cast<float>(realtime_); }
    static double realtimeSinceStartupAsDouble() { return realtime_; }
    static int frameCount() { return frameCount_; }
    static int64_t fixedStepCount() { return fixedStepCount_; }
    static float timeScale() { return timeScale_; }
    static float maximumDeltaTime() { return maximumDeltaTime_; }
    static bool inFixedTimeStep() { return inFixedTimeStep_; }

    // Step length of the physics; 0.02 s is what the game's per-step rules are tuned to.
    static void SetFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    // Longest frame the loop accepts; longer ones (a hitch, the app in the
    // background) are clamped so that no catch-up storm follows.
    static void SetMaximumDeltaTime(float seconds) { maximumDeltaTime_ = seconds; }

private:
    friend class Engine;
    static void Reset();

    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline float smoothDeltaTime_ = 0;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline double time_ = 0;
    static inline double fixedTime_ = 0;
    static inline double unscaledTime_ = 0;
    static inline double realtime_ = 0;
    static inline int frameCount_ = 0;
    static inline int64_t fixedStepCount_ = 0;
    static inline float timeScale_ = 1;
    static inline float maximumDeltaTime_ = 1.0f / 3.0f;
    static inline bool inFixedTimeStep_ = false;
};
