#pragma once
// The input facade game code reads; nothing else in the game touches SDL input.
// Each frame the app calls NewFrame() (one-frame states end), then
// ProcessEvent() for every SDL event of the frame, then runs the loop.
//   key and button "down"/"up": true for exactly the frame the change arrived in;
//   the pointer: the left mouse button or the first finger on a touch screen
//   (SDL's mouse events made from touches, and touches made from the mouse, are
//   ignored so that one press counts once); pointer positions are in window
//   pixels, mousePosition() with y up from the bottom edge;
//   gamepads: SDL game-controller events; D-pad and A/B/X/Y map to the arrow keys
//   and JoystickButton0..3; the back action is Escape (also Android's back key),
//   the B button or the mouse's back button.
#include <SDL_events.h>

#include <cstdint>
#include <functional>
#include <string>

#include "platform/input/KeyCode.h"
#include "platform/math/Vector3.h"

class Input {
public:
    static void NewFrame();
    static void ProcessEvent(const SDL_Event& event);
    // Releases everything held and zeroes the axes (focus loss, "reset input axes").
    static void ResetInputAxes();
    // Forgets everything, connected gamepads included.
    static void Reset();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();

    // 0 left (and the primary touch), 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool PointerHeld() { return GetMouseButton(0); }
    static bool PointerDown() { return GetMouseButtonDown(0); }
    static bool PointerUp() { return GetMouseButtonUp(0); }
    // Window pixels, origin top left.
    static Vector2 pointerPosition();
    // Window pixels, origin bottom left (y up), as screen-space code expects.
    static Vector3 mousePosition();
    static bool touchActive();

    // Text typed this frame (UTF-8, IME results included) while text input is on,
    // and the IME's uncommitted composition; text fields read these.
    static const std::string& inputString();
    static const std::string& compositionString();
    // Starts and stops SDL's text input (the on-screen keyboard and IME).
    static void StartTextInput();
    static void StopTextInput();

    // The back action went down this frame.
    static bool BackPressed();

    // "Horizontal" / "Vertical": arrows, WASD and the left stick, in [-1, 1].
    static float GetAxis(const char* name);

    static int connectedGamepads();
    static void SetScreenSize(int width, int height);
    // How newly added gamepads are opened (InputSystem sets this when SDL's
    // game-controller subsystem is up): device index -> instance id, or -1.
    // Without it the event's device index stands for the instance id.
    static void SetGamepadHooks(std::function<int32_t(int)> open, std::function<void(int32_t)> close);
    static int screenWidth();
    static int screenHeight();
};
