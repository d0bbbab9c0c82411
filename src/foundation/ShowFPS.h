#pragma once
// Frame-rate counter: counts frames and, once per update interval of real
// time, shows their average rate over the interval (not the last frame's) in
// red at the top-left corner. Survives scene changes.
#include "platform/core/Component.h"

class UILabel;

class ShowFPS : public Component {
public:
    float f_UpdateInterval = 0.5f;  // seconds between refreshes
    float f_LastInterval = 0;       // real time of the last refresh
    int i_Frames = 0;               // frames since the last refresh
    float f_Fps = 0;                // frames per second over the last interval
    int layer = 5;                  // the UI layer the label draws on

    void Awake() override;
    void Update() override;
    // One frame at real time `now`; true when the rate was refreshed.
    bool CountFrame(float now);
    // "FPS:" and the rate with two decimals.
    std::string Text() const;
    UILabel* label() const { return label_; }

private:
    UILabel* label_ = nullptr;
};
