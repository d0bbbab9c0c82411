#pragma once
// INTERIM SEAM: the racer manager's speed-up and robot form, kept so its callers
// (the race display's prop buttons, the revive) still compile; both now hand
// the car to its own PropControl, which times them. Goes away with the calls.
class CarManager;
class PropControl;

class InterimPropTimers {
public:
    explicit InterimPropTimers(CarManager&) {}

    void StartSpeedUp(PropControl* prop, float seconds);
    void StartShapeShift(PropControl* prop, float seconds);
    // The car's PropControl counts its own steps.
    void Step(float) {}
};
