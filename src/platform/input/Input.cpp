/*
 * Turns SDL events into input state that game code can poll during a frame. ProcessEvent writes
 * into one shared State: held flags last until a release, while the down and up edges last until
 * NewFrame clears them. NewFrame therefore has to run before a frame's events are fed in, or their
 * edges would be lost before anyone reads them. The left mouse button and the first finger are
 * merged into pointer button 0, and gamepad buttons go through the same key table as the keyboard.
 */
#include "platform/input/Input.h"

#include <SDL.h>
#include <SDL_gamecontroller.h>
#include <SDL_touch.h>

#include <algorithm>
#include <bitset>
#include <cmath>
#include <cstring>
#include <vector>

namespace {
constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
// Share of the stick's full travel that still reads as rest.
constexpr float kStickDeadZone = 0.2f;

// The pointer is kept as SDL gives it, in window coordinates with y pointing down; mousePosition()
// does the flip. The two button sources, mouseHeld[0] and touchHeld, stay apart so that letting go
// of one does not end a press the other still holds.
struct State {
    std::bitset<kKeys> held, down, up;
    bool mouseHeld[3] = {};
    bool touchHeld = false;
    bool mouseBackDown = false;  // the mouse's back (first side) button this frame
    bool pointerDown[3] = {};
    bool pointerUp[3] = {};
    // A flag of its own marks whether primaryFinger is in use, so no finger id has to be reserved
    // to mean "none".
    bool fingerKnown = false;
    SDL_FingerID primaryFinger = 0;
    Vector2 pointer;
    float stickX = 0;
    float stickY = 0;
    std::vector<int32_t> gamepads;
    int width = 0;
    int height = 0;
    std::function<int32_t(int)> openGamepad;
    std::function<void(int32_t)> closeGamepad;
    std::string typed;
    std::string composition;
};

State& S() {
    static State state;
    return state;
}

// The range cases need the KeyCode letters, digits and function keys to be consecutive: SDLK_c is
// 2 past SDLK_a, so it becomes KeyCode::A + 2. Keys without a counterpart give None, which Press
// and Release ignore.
KeyCode FromSdlKey(SDL_Keycode sym) {
    if (sym >= SDLK_a && sym <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sym - SDLK_0));
    if (sym >= SDLK_F1 && sym <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sym - SDLK_F1));
    switch (sym) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;  // Android's back key reads as Escape
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
        case SDLK_AC_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_MENU:
        case SDLK_APPLICATION:
            return KeyCode::Menu;
        default:
            return KeyCode::None;
    }
}

// Gamepad buttons: the face buttons are joystick buttons, the D-pad drives the arrows.
KeyCode FromGamepadButton(uint8_t button) {
    // The D-pad shares the arrow keys' codes, so GetAxis and menu code that read the arrows follow
    // it without a case of their own.
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return KeyCode::JoystickButton0;
        case SDL_CONTROLLER_BUTTON_B:
            return KeyCode::JoystickButton1;
        case SDL_CONTROLLER_BUTTON_X:
            return KeyCode::JoystickButton2;
        case SDL_CONTROLLER_BUTTON_Y:
            return KeyCode::JoystickButton3;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return KeyCode::JoystickButton4;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return KeyCode::JoystickButton5;
        case SDL_CONTROLLER_BUTTON_BACK:
            return KeyCode::JoystickButton6;
        case SDL_CONTROLLER_BUTTON_START:
            return KeyCode::JoystickButton7;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return KeyCode::JoystickButton8;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return KeyCode::JoystickButton9;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return KeyCode::JoystickButton10;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return KeyCode::UpArrow;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return KeyCode::DownArrow;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return KeyCode::LeftArrow;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return KeyCode::RightArrow;
        default:
            return KeyCode::None;
    }
}

void Press(KeyCode key) {
    if (key == KeyCode::None) return;
    auto i = static_cast<size_t>(key);
    // The edge is recorded just when the key was not held yet. A key pressed and released between
    // two NewFrame calls ends with both down and up set and held clear, so a quick tap is not
    // missed.
    if (!S().held[i]) S().down[i] = true;
    S().held[i] = true;
}

void Release(KeyCode key) {
    if (key == KeyCode::None) return;
    auto i = static_cast<size_t>(key);
    if (S().held[i]) S().up[i] = true;
    S().held[i] = false;
}

bool PrimaryHeld() {
    return S().mouseHeld[0] || S().touchHeld;
}

// Sets one source of a pointer button and records the edge of the combined state.
void SetPointer(int button, bool* source, bool pressed) {
    // Comparing the state before and after gives one edge for the combined button: if a finger
    // lands while the left mouse button is held, both are true and no second down is recorded, and
    // the up comes when the last of the two is let go.
    const bool before = button == 0 ? PrimaryHeld() : S().mouseHeld[button];
    *source = pressed;
    const bool after = button == 0 ? PrimaryHeld() : S().mouseHeld[button];
    if (!before && after) S().pointerDown[button] = true;
    if (before && !after) S().pointerUp[button] = true;
}

// The order here is left 0, right 1, middle 2, which differs from SDL's own, where middle comes
// before right. Other buttons give -1 and are ignored by the caller.
int MouseIndex(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

float Stick(int16_t value) {
    float v = static_cast<float>(value) / 32767.0f;
    // -32768 / 32767 falls just below -1, hence the clamp. Values past the dead zone are not
    // rescaled: 6000 is about 0.18 and reads as 0, while 8000 reads as about 0.24.
    v = std::clamp(v, -1.0f, 1.0f);
    return std::fabs(v) < kStickDeadZone ? 0.0f : v;
}

void FingerPosition(float nx, float ny) {
    // SDL reports fingers as fractions of the window, so 0.5 on a width of 1280 is 640. The screen
    // size must be known first; with a width of 0 each touch lands at x 0.
    S().pointer = {nx * static_cast<float>(S().width), ny * static_cast<float>(S().height)};
}
}  // namespace

// Clears what belongs to one frame. Held keys, the pointer position and the composition stay,
// since they last across frames.
void Input::NewFrame() {
    State& s = S();
    s.down.reset();
    s.up.reset();
    std::memset(s.pointerDown, 0, sizeof s.pointerDown);
    std::memset(s.pointerUp, 0, sizeof s.pointerUp);
    s.mouseBackDown = false;
    s.typed.clear();
}

const std::string& Input::inputString() {
    return S().typed;
}

const std::string& Input::compositionString() {
    return S().composition;
}

void Input::StartTextInput() {
    // Does nothing while SDL's video part is not running, as in a run without a window.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

void Input::StopTextInput() {
    S().composition.clear();
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

void Input::ProcessEvent(const SDL_Event& e) {
    State& s = S();
    switch (e.type) {
        case SDL_KEYDOWN:
            // Repeats are dropped before Press. Otherwise a key still held down after
            // ResetInputAxes had released it would be pressed again by its next repeat.
            if (!e.key.repeat) Press(FromSdlKey(e.key.keysym.sym));
            break;
        case SDL_KEYUP:
            Release(FromSdlKey(e.key.keysym.sym));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;  // the touch itself is handled
            if (e.button.button == SDL_BUTTON_X1) {
                // The back button has no held state: its press sets a flag for this frame, and its
                // release is ignored.
                if (e.type == SDL_MOUSEBUTTONDOWN) s.mouseBackDown = true;
                break;
            }
            const int b = MouseIndex(e.button.button);
            if (b < 0) break;
            // The click carries its own position, so the pointer is right even if no motion event
            // came before it.
            s.pointer = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
            SetPointer(b, &s.mouseHeld[b], e.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_TEXTINPUT:
            // Several text events can arrive in one frame, so they are appended. Committed text
            // replaces what was being composed, which is why the composition is emptied.
            s.typed += e.text.text;
            s.composition.clear();
            break;
        case SDL_TEXTEDITING:
            // Each editing event brings the composition as it now stands, so it is replaced and
            // not appended.
            s.composition = e.edit.text;
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            s.pointer = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
            break;
        case SDL_FINGERDOWN:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // made from the mouse
            if (s.fingerKnown) break;                           // only the first finger points
            s.fingerKnown = true;
            // Later fingers are ignored until this one lifts, and one that is already down then
            // does not take over; the next new touch does.
            s.primaryFinger = e.tfinger.fingerId;
            FingerPosition(e.tfinger.x, e.tfinger.y);
            SetPointer(0, &s.touchHeld, true);
            break;
        case SDL_FINGERMOTION:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || !s.fingerKnown ||
                e.tfinger.fingerId != s.primaryFinger)
                break;
            FingerPosition(e.tfinger.x, e.tfinger.y);
            break;
        case SDL_FINGERUP:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || !s.fingerKnown ||
                e.tfinger.fingerId != s.primaryFinger)
                break;
            s.fingerKnown = false;
            FingerPosition(e.tfinger.x, e.tfinger.y);
            SetPointer(0, &s.touchHeld, false);
            break;
        case SDL_CONTROLLERDEVICEADDED: {
            // An added event carries a device index, but the removed event carries an instance id.
            // The open hook turns the first into the second; without a hook the index itself is
            // stored. A negative result means no pad was opened, and an id already listed is not
            // added twice.
            const int32_t id = s.openGamepad ? s.openGamepad(e.cdevice.which) : e.cdevice.which;
            if (id >= 0 && std::find(s.gamepads.begin(), s.gamepads.end(), id) == s.gamepads.end())
                s.gamepads.push_back(id);
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            const int32_t id = e.cdevice.which;
            auto it = std::find(s.gamepads.begin(), s.gamepads.end(), id);
            if (it == s.gamepads.end()) break;
            s.gamepads.erase(it);
            if (s.closeGamepad) s.closeGamepad(id);
            // A pad pulled out mid-press must not leave its buttons held.
            for (int k = static_cast<int>(KeyCode::JoystickButton0);
                 k <= static_cast<int>(KeyCode::JoystickButton14); ++k)
                Release(static_cast<KeyCode>(k));
            // No axis event will follow from the pulled pad, so the last stick value would
            // otherwise keep steering.
            s.stickX = s.stickY = 0;
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
            Press(FromGamepadButton(e.cbutton.button));
            break;
        case SDL_CONTROLLERBUTTONUP:
            Release(FromGamepadButton(e.cbutton.button));
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) s.stickX = Stick(e.caxis.value);
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                s.stickY = -Stick(e.caxis.value);  // SDL's y points down
            break;
        case SDL_WINDOWEVENT:
            // Keeps the size current for FingerPosition and for the flip in mousePosition().
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
                SetScreenSize(e.window.data1, e.window.data2);
            // Releases that happen while another window has the focus may not arrive here, which
            // would leave keys stuck down.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ResetInputAxes();
            break;
        default:
            break;
    }
}

// Lets go of everything through Release and SetPointer, not by clearing the flags, so that readers
// still see the up edges this frame.
void Input::ResetInputAxes() {
    State& s = S();
    for (size_t i = 0; i < kKeys; ++i)
        if (s.held[i]) Release(static_cast<KeyCode>(i));
    // If mouse and finger both hold button 0, this leaves it held by the finger, and the next call
    // records the single up edge.
    for (int b = 0; b < 3; ++b) SetPointer(b, &s.mouseHeld[b], false);
    SetPointer(0, &s.touchHeld, false);
    // The finger may still be on the screen; with this cleared its further motion and its lift are
    // ignored until a new touch begins.
    s.fingerKnown = false;
    s.stickX = s.stickY = 0;
}

void Input::Reset() {
    State& s = S();
    // The hooks are moved out before the state is replaced, so they survive a reset. The screen
    // size does not: it is 0 until SetScreenSize or a window size event sets it again.
    auto open = std::move(s.openGamepad);
    auto close = std::move(s.closeGamepad);
    s = State{};
    s.openGamepad = std::move(open);
    s.closeGamepad = std::move(close);
}

bool Input::GetKey(KeyCode key) {
    // The key must be below KeyCode::Count, as the bitset's operator[] does not check its range.
    // None reads as false because Press never sets it.
    return S().held[static_cast<size_t>(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return S().down[static_cast<size_t>(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return S().up[static_cast<size_t>(key)];
}
bool Input::anyKeyDown() {
    // Gamepad buttons count, as they share the key table, and so does a touch through pointer
    // button 0; the mouse's back button does not.
    return S().down.any() || S().pointerDown[0] || S().pointerDown[1] || S().pointerDown[2];
}

bool Input::GetMouseButton(int button) {
    // Button 0 is also true while a finger is down. Numbers outside 0 to 2 give false here and in
    // the two edge queries below.
    if (button == 0) return PrimaryHeld();
    return button > 0 && button < 3 && S().mouseHeld[button];
}
bool Input::GetMouseButtonDown(int button) {
    return button >= 0 && button < 3 && S().pointerDown[button];
}
bool Input::GetMouseButtonUp(int button) {
    return button >= 0 && button < 3 && S().pointerUp[button];
}

Vector2 Input::pointerPosition() {
    return S().pointer;
}

Vector3 Input::mousePosition() {
    // Flips y to point up from the bottom edge: with a height of 720, a pointer at y 100 gives
    // 620.
    return {S().pointer.x, static_cast<float>(S().height) - S().pointer.y, 0};
}

bool Input::touchActive() {
    return S().touchHeld;
}

bool Input::BackPressed() {
    // Escape covers Android's back key as well, and JoystickButton1 is the pad's B button.
    return GetKeyDown(KeyCode::Escape) || GetKeyDown(KeyCode::JoystickButton1) || S().mouseBackDown;
}

// Adds the keys and the left stick, then clamps: D with the stick at 0.5 makes 1.5 and gives 1,
// while A and D together cancel out. Keys act at once, with no smoothing over time. The name must
// match exactly; another one gives 0.
float Input::GetAxis(const char* name) {
    const State& s = S();
    auto key = [&](KeyCode k) { return s.held[static_cast<size_t>(k)] ? 1.0f : 0.0f; };
    if (std::strcmp(name, "Horizontal") == 0)
        return std::clamp(
            key(KeyCode::RightArrow) + key(KeyCode::D) - key(KeyCode::LeftArrow) - key(KeyCode::A) + s.stickX,
            -1.0f, 1.0f);
    if (std::strcmp(name, "Vertical") == 0)
        return std::clamp(
            key(KeyCode::UpArrow) + key(KeyCode::W) - key(KeyCode::DownArrow) - key(KeyCode::S) + s.stickY,
            -1.0f, 1.0f);
    return 0;
}

int Input::connectedGamepads() {
    return static_cast<int>(S().gamepads.size());
}

void Input::SetScreenSize(int width, int height) {
    S().width = width;
    S().height = height;
}
int Input::screenWidth() {
    return S().width;
}
int Input::screenHeight() {
    return S().height;
}

// The open hook gets a device index and returns the id under which the pad will later be reported
// as removed, or a negative number if it could not be opened. Set both before events are
// processed, since pads added earlier are not passed to the hook again.
void Input::SetGamepadHooks(std::function<int32_t(int)> open, std::function<void(int32_t)> close) {
    S().openGamepad = std::move(open);
    S().closeGamepad = std::move(close);
}
