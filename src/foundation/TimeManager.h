#pragma once
// The race scene's clock of unpaused time: scrolling textures read it so that
// they stand still while the race is paused.
#include <functional>

#include "platform/core/Component.h"

class TimeManager : public Component {
public:
    static inline TimeManager* Instance = nullptr;

    // The race's pause flag lives in the race state, above this layer; the race
    // installs this hook. Unset, the clock never pauses.
    static inline std::function<bool()> isPaused;

    TimeManager();
    ~TimeManager() override;
    void Update() override;

    float RealTotaleTime() const { return _realTotaleTime; }

    float _realTotaleTime = 0;  // seconds
};
