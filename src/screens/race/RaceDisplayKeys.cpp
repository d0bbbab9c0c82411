/*
 * Turns held keys and the axis into the race display's steering and button calls. Poll first
 * checks that the display accepts input, then feeds the axis to Steer and key strikes to the Press
 * functions. Steer merges the sources holding each side, so the display hears only real changes.
 */
#include "screens/race/RaceDisplayKeys.h"

#include "platform/input/Input.h"
#include "screens/race/GamePlayerUIControllor.h"

// Each side is a bit mask of the sources holding it. If bits 1 and 4 hold the left and 4 lets go,
// 5 becomes 1: the side is still held and no LeftUp is sent. Repeating the same state also changes
// nothing, so Poll can call this on each pass.
void RaceDisplayKeys::Steer(GamePlayerUIControllor& display, bool left, Source source, bool down) {
    int& side = left ? left_ : right_;
    const int other = left ? right_ : left_;
    const bool was = side != 0;
    side = down ? (side | source) : (side & ~source);
    const bool now = side != 0;
    if (was == now) return;
    if (now) {
        left ? display.LeftDown() : display.RightDown();
        return;
    }
    // The release goes out first, so the renewed press of the other side comes last and stands.
    left ? display.LeftUp() : display.RightUp();
    // The other side is still held: it steers again.
    if (other) left ? display.RightDown() : display.LeftDown();
}

// Unlike Steer, this never hands the steering to the other side: with both held, two releases go
// out and no press. Calling it again is harmless, since the masks are then zero.
void RaceDisplayKeys::ReleaseAll(GamePlayerUIControllor& display) {
    if (left_) {
        left_ = 0;
        display.LeftUp();
    }
    if (right_) {
        right_ = 0;
        display.RightUp();
    }
}

void RaceDisplayKeys::Poll(GamePlayerUIControllor& display) {
    if (!display.AcceptsInput()) {
        ReleaseAll(display);
        return;
    }
    // The axis carries A/D, the arrows again and the left stick.
    const float axis = Input::GetAxis("Horizontal");
    // The left side is updated first, so a swing from left to right within one poll sends LeftUp
    // and then RightDown. Inside the dead zone the axis holds neither side.
    Steer(display, true, Axis, axis < -kStickDeadZone);
    Steer(display, false, Axis, axis > kStickDeadZone);

    if (Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::JoystickButton0)) PressUseProp(display);
    if (Input::GetKeyDown(KeyCode::Alpha1) || Input::GetKeyDown(KeyCode::JoystickButton2)) PressSpeedUp(display);
    if (Input::GetKeyDown(KeyCode::Alpha2) || Input::GetKeyDown(KeyCode::JoystickButton3)) PressFlyBomb(display);
    if (Input::GetKeyDown(KeyCode::Alpha3) || Input::GetKeyDown(KeyCode::JoystickButton5)) PressShield(display);
    if (Input::GetKeyDown(KeyCode::P) || Input::GetKeyDown(KeyCode::JoystickButton7)) PressPause(display);
}

// This and the functions below ignore the key while the matching button is not shown.
void RaceDisplayKeys::PressUseProp(GamePlayerUIControllor& d) {
    if (GamePlayerUIControllor::Pressable(d.pickPropBtnGO)) d.UsePropOnClick();
}
void RaceDisplayKeys::PressSpeedUp(GamePlayerUIControllor& d) {
    if (GamePlayerUIControllor::Pressable(d.useSpeedupBtnGO)) d.UseSpeedUpProp();
}
void RaceDisplayKeys::PressFlyBomb(GamePlayerUIControllor& d) {
    if (GamePlayerUIControllor::Pressable(d.useFlyBombBtnGO)) d.UseFlyBmobProp();
}
void RaceDisplayKeys::PressShield(GamePlayerUIControllor& d) {
    if (GamePlayerUIControllor::Pressable(d.useShieldBtnGO)) d.UseShieldProp();
}
void RaceDisplayKeys::PressPause(GamePlayerUIControllor& d) {
    if (GamePlayerUIControllor::Pressable(d.pauseBtnGO)) d.PuaseButtonOnClick();
}
