#pragma once
// The racer manager and referee of a race. This first slice holds the referee
// distance the cars finish on; the racer set-up, ranking and the mode rules
// join it with the race flow.
#include <vector>

#include "platform/core/Component.h"

class CarMove;

class CarManager : public Component {
public:
    static inline CarManager* Instance = nullptr;

    // The distance that ends the race (laps x path length); cars finish at it.
    float totalPathLen = 0;
    std::vector<CarMove*> carMoveList;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};
