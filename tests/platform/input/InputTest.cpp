/*
 * Feeds hand-built SDL events to the static Input state and checks what a game would read in that
 * frame. The helpers at the top build one event each, and Frame starts a new input frame before
 * delivering its events, so the checks after it see that frame's presses and releases. Held state
 * carries over from one Frame to the next, which makes the order of steps within a test matter. No
 * window or device is involved.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include <SDL_gamecontroller.h>
#include <SDL_touch.h>

namespace {
// SDL_Event is a union, so each helper fills just the member that belongs to its event type.
SDL_Event Key(uint32_t type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// Coordinates are window pixels with y down. SDL sets which to SDL_TOUCH_MOUSEID on mouse events
// it makes from a touch.
SDL_Event Mouse(uint32_t type, uint8_t button, int x, int y, uint32_t which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

// Finger coordinates are fractions of the window from 0 to 1, not pixels. SDL_MOUSE_TOUCHID as the
// touch id marks a touch made from the mouse.
SDL_Event Finger(uint32_t type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Pad(uint32_t type, int32_t which, uint8_t button = 0) {
    SDL_Event e{};
    e.type = type;
    // SDL keeps which in a different union member for device events. It is a device index when a
    // pad is added and an instance id otherwise; the tests use 0 for both.
    if (type == SDL_CONTROLLERDEVICEADDED || type == SDL_CONTROLLERDEVICEREMOVED) {
        e.cdevice.which = which;
    } else {
        e.cbutton.which = which;
        e.cbutton.button = button;
    }
    return e;
}

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        // The expected pointer positions below are worked out from this size.
        Input::SetScreenSize(800, 600);
    }
    // Input is static, so a key left held here would leak into the next test.
    void TearDown() override { Input::Reset(); }
    // One frame with these events.
    void Frame(std::initializer_list<SDL_Event> events) {
        // Must precede the events: it ends the previous frame's down and up states, and calling it
        // afterwards would wipe the ones just delivered.
        Input::NewFrame();
        for (const SDL_Event& e : events) Input::ProcessEvent(e);
    }
};

TEST_F(InputTest, KeyDownAndUpLastExactlyOneFrame) {
    Frame({Key(SDL_KEYDOWN, SDLK_ESCAPE)});
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::BackPressed());
    Frame({Key(SDL_KEYDOWN, SDLK_ESCAPE, true)});  // auto-repeat is no new press
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::BackPressed());
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Frame({Key(SDL_KEYUP, SDLK_ESCAPE)});
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Frame({});
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    // A tap shorter than a frame is both down and up in that frame.
    Frame({Key(SDL_KEYDOWN, SDLK_RETURN), Key(SDL_KEYUP, SDLK_RETURN)});
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return));
    EXPECT_FALSE(Input::GetKey(KeyCode::Return));
}

TEST_F(InputTest, SdlKeysMapToTheEngineKeys) {
    const std::pair<SDL_Keycode, KeyCode> cases[] = {
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_RIGHT, KeyCode::RightArrow},
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_DOWN, KeyCode::DownArrow},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_KP_ENTER, KeyCode::Return},
        {SDLK_AC_BACK, KeyCode::Escape},
        {SDLK_HOME, KeyCode::Home},
        {SDLK_a, KeyCode::A},
        {SDLK_z, KeyCode::Z},
        {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},
        {SDLK_F12, KeyCode::F12},
        {SDLK_SPACE, KeyCode::Space},
    };
    // Each key is released before the next case, since several SDL keys can share one engine key:
    // Return and keypad Enter both give Return.
    for (auto [sym, key] : cases) {
        Frame({Key(SDL_KEYDOWN, sym)});
        EXPECT_TRUE(Input::GetKeyDown(key)) << SDL_GetKeyName(sym);
        Frame({Key(SDL_KEYUP, sym)});
        EXPECT_TRUE(Input::GetKeyUp(key)) << SDL_GetKeyName(sym);
    }
    Frame({Key(SDL_KEYDOWN, SDLK_CAPSLOCK)});
    EXPECT_FALSE(Input::anyKeyDown());  // not an engine key
}

TEST_F(InputTest, PointerHeldByMouseOrFirstFingerCountsEachPressOnce) {
    Frame({Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 150)});
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_EQ(Input::mousePosition(), (Vector3{100, 450, 0}));  // y up from the bottom of 600
    Frame({});
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_FALSE(Input::PointerDown());
    Frame({Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 150)});
    EXPECT_TRUE(Input::PointerUp());
    EXPECT_FALSE(Input::PointerHeld());

    // A touch, with SDL's mouse copy of it, is one press at the finger's place.
    Frame({Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f),
           Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID)});
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_TRUE(Input::touchActive());
    // Finger (0.5, 0.25) on 800 by 600 is (400, 150). pointerPosition counts y down from the top,
    // unlike mousePosition above, and the copied mouse event at (1, 1) has no effect.
    EXPECT_EQ(Input::pointerPosition(), (Vector2{400, 150}));
    // A second finger neither presses nor moves the pointer, nor ends it.
    Frame({Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f), Finger(SDL_FINGERUP, 8, 0.9f, 0.9f)});
    EXPECT_FALSE(Input::PointerDown());
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_EQ(Input::pointerPosition(), (Vector2{400, 150}));
    // The pointer follows the finger that began the press, matched by its id 7: (0.25, 0.5)
    // becomes (200, 300).
    Frame({Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f)});
    EXPECT_EQ(Input::pointerPosition(), (Vector2{200, 300}));
    Frame({Finger(SDL_FINGERUP, 7, 0.25f, 0.5f),
           Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID)});
    EXPECT_TRUE(Input::PointerUp());
    EXPECT_FALSE(Input::PointerHeld());
    // Touches SDL makes from the mouse are ignored: the mouse press itself counts.
    Frame({Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5),
           Finger(SDL_FINGERDOWN, 0, 0, 0, SDL_MOUSE_TOUCHID)});
    EXPECT_FALSE(Input::touchActive());
    EXPECT_TRUE(Input::PointerHeld());
    // Mouse and finger together: held until both let go.
    Frame({Finger(SDL_FINGERDOWN, 3, 0.1f, 0.1f)});
    // Releasing one source while the other still presses gives no up edge; that comes when finger
    // 3 lifts.
    Frame({Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 5, 5)});
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_FALSE(Input::PointerUp());
    Frame({Finger(SDL_FINGERUP, 3, 0.1f, 0.1f)});
    EXPECT_TRUE(Input::PointerUp());
    // The right button is its own.
    Frame({Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5)});
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::PointerHeld());
}

TEST_F(InputTest, GamepadButtonsMapToKeysAndTheBackAction) {
    Frame({Pad(SDL_CONTROLLERDEVICEADDED, 0)});
    EXPECT_EQ(Input::connectedGamepads(), 1);
    Frame({Pad(SDL_CONTROLLERBUTTONDOWN, 0, SDL_CONTROLLER_BUTTON_B)});
    EXPECT_TRUE(Input::BackPressed());
    // The B button triggers the back action without posing as the Escape key, so code that handles
    // going back should ask BackPressed.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    Frame({Pad(SDL_CONTROLLERBUTTONUP, 0, SDL_CONTROLLER_BUTTON_B)});
    EXPECT_FALSE(Input::BackPressed());
    // The first face button confirms, the D-pad steers like the arrows.
    Frame({Pad(SDL_CONTROLLERBUTTONDOWN, 0, SDL_CONTROLLER_BUTTON_A),
           Pad(SDL_CONTROLLERBUTTONDOWN, 0, SDL_CONTROLLER_BUTTON_DPAD_LEFT)});
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::JoystickButton0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftArrow));
    // The axis reads the same key state that the D-pad sets, so no stick event is needed.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1);
    // Unplugging a pad mid-press releases its buttons.
    Frame({Pad(SDL_CONTROLLERDEVICEREMOVED, 0)});
    EXPECT_EQ(Input::connectedGamepads(), 0);
    // Removal produces the up edge that a real release would, so code waiting for it is not left
    // hanging.
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::JoystickButton0));
    EXPECT_FALSE(Input::GetKey(KeyCode::JoystickButton0));
    // Plugging in again, twice announced, counts once.
    Frame({Pad(SDL_CONTROLLERDEVICEADDED, 0), Pad(SDL_CONTROLLERDEVICEADDED, 0)});
    EXPECT_EQ(Input::connectedGamepads(), 1);
}

TEST_F(InputTest, AxesFromKeysAndStickAndTheirReset) {
    SDL_Event stick{};
    stick.type = SDL_CONTROLLERAXISMOTION;
    stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // SDL reports up as negative, while Vertical is positive for up, so the sign is flipped:
    // -32767 reads as 1.
    stick.caxis.value = -32767;  // pushed up
    Frame({Key(SDL_KEYDOWN, SDLK_RIGHT), stick});
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1);
    // About 0.09 of full travel, which must read as exactly 0.
    stick.caxis.value = 3000;  // inside the dead zone
    Frame({stick});
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0);
    // Clears the held arrow with no key-up event, and the axis built from it drops to 0.
    Input::ResetInputAxes();
    EXPECT_FALSE(Input::GetKey(KeyCode::RightArrow));
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0);
    // An unknown axis name reads as 0.
    EXPECT_FLOAT_EQ(Input::GetAxis("NoSuchAxis"), 0);
    // Losing focus lets go of held keys, so none sticks.
    Frame({Key(SDL_KEYDOWN, SDLK_LEFT), Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 0)});
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Frame({focus});
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftArrow));
    EXPECT_FALSE(Input::PointerHeld());
    // Losing focus counts as a release, so a drag in progress still gets its end.
    EXPECT_TRUE(Input::PointerUp());
}
}  // namespace
