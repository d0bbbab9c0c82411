#pragma once
// INTERIM SEAM: the speed-up and the robot form, timed for the racers of a
// roster until the prop controller runs its own timed states. The props work
// replaces this class with PropControl's timers; the race display's prop
// buttons and the revive start them through CarManager meanwhile.
#include <cstddef>
#include <vector>

#include "platform/core/Coroutine.h"

class CarManager;
class CarMove;
class PropControl;

class InterimPropTimers {
public:
    // The roster's racers are the cars timed and stunned; its component runs the
    // robot form's timed steps.
    explicit InterimPropTimers(CarManager& roster) : roster_(roster) {}

    // The top speed rises at once and the rivals are stunned, as a used speed-up does.
    void StartSpeedUp(PropControl* prop, float seconds);
    // The car turns into its robot for `seconds` of unpaused time, then back.
    void StartShapeShift(PropControl* prop, float seconds);
    // Counts the running speed-ups down by one physics step.
    void Step(float step);

private:
    void ShowSpeedUp(CarMove* car, bool on);
    Coroutine IEShapeShift(PropControl* prop, size_t index);

    CarManager& roster_;
    std::vector<PropControl*> speedUps_;
};
