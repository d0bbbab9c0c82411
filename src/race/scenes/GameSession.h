#pragma once
// The one owner of the game's process-wide state for a run. Construction sets
// up what a run needs (paths, seed and preferences through the EngineSession,
// the physics and tween systems, the values the lower layers read from the
// tables and the profile, the two scenes) and destruction puts every hook,
// static Instance pointer and flag of the game layers back to its start value,
// so that two sessions one after the other play as two fresh processes. The app,
// the headless session, the test fixtures and the benchmarks all run in one.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/audio/AudioSystem.h"
#include "platform/core/EngineSession.h"

struct GameSessionOptions {
    std::string resourcesPath;  // empty: keep the current resources root
    // Empty: a private folder made for this session and removed at its end.
    std::string dataPath;
    uint64_t seed = 7;
    // Non-empty: the profile's key, stored in the preferences before the profile
    // loads (tests and benchmarks: the same key on every machine).
    std::string profileKey;
    bool withLooks = false;  // races carry their looks (RaceScenes::withLooks)
    bool autoplay = false;   // the player's car gets the autoplay driver
    // Opened at the start and closed at the end; unset: the audio is left as it is.
    std::optional<AudioOpenOptions> audio;
};

class GameSession {
public:
    explicit GameSession(GameSessionOptions options = {});
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    const std::string& dataPath() const { return engine_.dataPath(); }

    // Every game-layer hook, Instance pointer, flag and cache of loaded tables
    // and look templates at its start value, after the world is destroyed (its
    // OnDestroy calls still see the hooks). The engine's own state goes too.
    static void ResetGlobals();

    // Higher layers (the UI modules, the screens) keep statics this layer cannot
    // name: each registers a reset here, once per process, under a name (the same
    // name replaces it). ResetGlobals runs them in registration order after the
    // world is destroyed and before this layer's own resets.
    static void AddResetHook(const std::string& name, std::function<void()> reset);

private:
    EngineSession engine_;
    bool ownsAudio_ = false;
};
