/*
 * Owns the open SDL game controllers and links them to Input. Install registers the system with
 * the engine and hands Input two hooks; Input then calls Open and Close as it processes device
 * events. Closing a pad is just erasing its map entry, whose deleter calls SDL.
 */
#include "platform/input/InputSystem.h"

#include <SDL.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/input/Input.h"

InputSystem& InputSystem::Get() {
    static InputSystem system;
    return system;
}

bool InputSystem::Install() {
    static bool installed = false;
    static bool ok = false;
    // The first outcome is remembered, so a failed start is not retried.
    if (installed) return ok;
    installed = true;
    Engine::Get().AddSystem(&Get(), 0);
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning("Input", std::string("gamepads are unavailable: ") + SDL_GetError());
        return ok = false;
    }
    SDL_GameControllerEventState(SDL_ENABLE);
    Input::SetGamepadHooks([](int index) { return Get().Open(index); }, [](int32_t id) { Get().Close(id); });
    // Pads present at start-up arrive as "added" events too.
    return ok = true;
}

int32_t InputSystem::Open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) {
        Log::Info("Input", "joystick " + std::to_string(deviceIndex) + " has no controller mapping; ignored");
        return -1;
    }
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        Log::Warning("Input", std::string("couldn't open a gamepad: ") + SDL_GetError());
        return -1;
    }
    const int32_t id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // The extra reference must be given back, because the map entry closes the pad only once.
    if (pads_.count(id)) {
        SDL_GameControllerClose(pad);  // already open: SDL counted one more reference
        return id;
    }
    Log::Info("Input", std::string("gamepad connected: ") +
                           (SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "?"));
    pads_.emplace(id, std::unique_ptr<SDL_GameController, PadCloser>(pad));
    return id;
}

// An unknown id erases nothing and logs nothing.
void InputSystem::Close(int32_t instanceId) {
    if (pads_.erase(instanceId)) Log::Info("Input", "gamepad disconnected");
}

void InputSystem::OnEngineReset() {
    Input::ResetInputAxes();
}
