#pragma once
// The lightning column over the user's car: it grows to its full height in
// 0.5 s and goes back to the pool (the strike itself is timed by PropControl).
#include "props/BehaviourBase.h"

class LightingBehaviour : public BehaviourBase {
public:
    static constexpr float kHeight = 15;
    static constexpr float kGrowSeconds = 0.5f;

    void Show();

    void Clean() override;
    void FixedUpdate() override;

private:
    float clock_ = -1;  // seconds since Show; < 0: not showing
};
