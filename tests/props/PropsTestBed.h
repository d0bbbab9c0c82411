#pragma once
// The driving test bed with the props wired as a race wires them: the racer
// manager knows the five racers and their kart and robot models, the race's
// prop figures are set, the "ItemPool" holds the props' objects, and helpers
// step the race, count live pool objects and place cars.
#include <string>

#include "props/PropControl.h"
#include "race/support/DrivingTestBed.h"

class CarManager;

class PropsTestBed : public DrivingTestBed {
protected:
    void SetUp() override;
    // The road, the racers and `trafficCount` traffic cars, all standing still
    // (speed 0, no acceleration) unless a test lets them drive.
    void BuildProps(int trafficCount = 0, bool drive = false);

    void Steps(int count);
    void Seconds(float seconds) { Steps(static_cast<int>(seconds / kStep + 0.5f)); }
    // Live objects of a pool template.
    int Live(const char* templateName) const;
    // Puts `car` at `len` along the road, `offset` across, and keeps it there.
    void Place(CarMove* car, float len, float offset);
    void SetPaused(bool paused);

    PropControl* Props(CarMove* car) const { return car->propCon; }
    PropControl* playerProps() const { return player->propCon; }
    CarManager* cars = nullptr;

public:
    static constexpr float kStep = 0.02f;
    // The race's prop figures in these tests.
    static constexpr float kSpeedUp = 3, kSpeedAdd = 2, kShield = 4, kShape = 5, kMushroom = 4, kFireBall = 4,
                           kGlove = 4, kInk = 3, kStun = 1.5f;
};
