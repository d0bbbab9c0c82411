#pragma once
// The mouse cursor during a race: hidden once the mouse has rested a few
// seconds, shown again the moment it moves. Outside a race it always shows.
// Pure timing; the caller applies visible() to the window.
class CursorIdleHider {
public:
    static constexpr float kIdleSeconds = 3.0f;

    // One frame: `dt` seconds passed, `mouseMoved` if any mouse motion came in
    // it, `racing` while a race scene is the active one. Returns visible().
    bool Update(float dt, bool mouseMoved, bool racing);
    bool visible() const { return visible_; }

private:
    float idle_ = 0.0f;
    bool visible_ = true;
};
