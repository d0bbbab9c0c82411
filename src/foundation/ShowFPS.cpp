/*
 * Shows an averaged frame rate on a label. Awake starts the first interval and creates the label;
 * after that each Update counts one frame and rewrites the text only when CountFrame reports a new
 * rate.
 */
#include "foundation/ShowFPS.h"

#include <cstdio>

#include "foundation/DiagnosticLabel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/UILabel.h"

void ShowFPS::Awake() {
    f_LastInterval = Time::realtimeSinceStartup();
    i_Frames = 0;
    GameObject::DontDestroyOnLoad(gameObject());
    DiagnosticLabel::EnsureRoot(transform(), layer);
    label_ = DiagnosticLabel::Make(transform(), "FPS", {10, 10}, {200, 200}, 20, Color(1, 0, 0, 1), layer);
    // Reads "FPS:0.00" until the first interval has passed.
    label_->SetText(Text());
}

bool ShowFPS::CountFrame(float now) {
    ++i_Frames;
    // The frame just counted belongs to the interval it closes: 30 frames over 0.6 s give a rate
    // of 50.
    if (now <= f_LastInterval + f_UpdateInterval) return false;
    f_Fps = static_cast<float>(i_Frames) / (now - f_LastInterval);
    i_Frames = 0;
    f_LastInterval = now;
    return true;
}

std::string ShowFPS::Text() const {
    char text[48];
    std::snprintf(text, sizeof text, "FPS:%.2f", static_cast<double>(f_Fps));
    return text;
}

void ShowFPS::Update() {
    if (CountFrame(Time::realtimeSinceStartup()) && label_) label_->SetText(Text());
}
