#pragma once
// The race display's keys and gamepad, pressing the same controls a finger
// does: Left/Right, A/D, the stick and the D-pad steer; Up, Space and the A
// button use the held pick-up; 1/2/3 and X/Y/RB the speed-up, flying-bomb and
// shield buttons; P and Start pause (Escape and B are the back action, which
// pauses through the display's Back). A control whose button is hidden (early
// levels) does nothing, as it cannot be touched either.
//
// Steering is held from several sources at once (a finger on the button, the
// arrows, the axis); the car turns while any source holds a side, and letting
// go of one side gives the turn back to the other if it is still held.
class GamePlayerUIControllor;

class RaceDisplayKeys {
public:
    enum Source { Touch = 1, Arrows = 2, Axis = 4 };
    static constexpr float kStickDeadZone = 0.3f;

    void Steer(GamePlayerUIControllor& display, bool left, Source source, bool down);
    // Once per frame while the display is active.
    void Poll(GamePlayerUIControllor& display);
    // Every source let go (the display stops taking input).
    void ReleaseAll(GamePlayerUIControllor& display);
    // Pressing a control by its button (hidden: ignored).
    static void PressUseProp(GamePlayerUIControllor& display);
    static void PressSpeedUp(GamePlayerUIControllor& display);
    static void PressFlyBomb(GamePlayerUIControllor& display);
    static void PressShield(GamePlayerUIControllor& display);
    static void PressPause(GamePlayerUIControllor& display);

    int leftSources() const { return left_; }
    int rightSources() const { return right_; }

private:
    int left_ = 0, right_ = 0;
};
