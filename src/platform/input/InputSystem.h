#pragma once
// Brings SDL's game-controller subsystem up for the app (with SDL's built-in
// mapping database), opens pads as they are plugged in and closes them as they
// go, and clears the input state when the engine is reset. Tests feed Input
// synthesized events and need no devices, so they don't install this.
#include <SDL_gamecontroller.h>

#include <cstdint>
#include <map>
#include <memory>

#include "platform/core/Engine.h"

class InputSystem final : public EngineSystem {
public:
    static InputSystem& Get();
    // Safe to call again. Returns false (logged) when the subsystem can't start;
    // keyboard, mouse and touch still work then.
    static bool Install();

    void OnEngineReset() override;
    int openPads() const { return static_cast<int>(pads_.size()); }

private:
    struct PadCloser {
        void operator()(SDL_GameController* pad) const { SDL_GameControllerClose(pad); }
    };
    int32_t Open(int deviceIndex);
    void Close(int32_t instanceId);

    std::map<int32_t, std::unique_ptr<SDL_GameController, PadCloser>> pads_;
};
