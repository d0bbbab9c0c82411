#pragma once
// The engine's share of one run: the resources and data folders, the random
// seed, the preference store and the engine's own process-wide state (the world
// and its timed steps, time, the quit request, input, render settings). Set up
// at construction, put back at destruction, so that a test or a benchmark that
// fails half-way leaves nothing for the next one. The game's GameSession builds
// on it; the platform tests use it alone.
#include <cstdint>
#include <string>

struct EngineSessionOptions {
    std::string resourcesPath;  // empty: keep the current resources root
    // Empty: a private folder made for this session and removed at its end.
    std::string dataPath;
    uint64_t seed = 12345;
};

class EngineSession {
public:
    explicit EngineSession(EngineSessionOptions options = {});
    ~EngineSession();
    EngineSession(const EngineSession&) = delete;
    EngineSession& operator=(const EngineSession&) = delete;

    const std::string& dataPath() const { return dataPath_; }
    // The engine's state at its start values: every object and timed step gone,
    // time at zero, no quit request, no keys held, default render settings.
    static void ResetEngineState();
    // A new empty folder under the system's temporary folder ("<prefix>-XXXXXX");
    // empty when none can be made.
    static std::string MakeTempFolder(const std::string& prefix);

private:
    std::string oldResources_;
    std::string oldDataPath_;
    std::string dataPath_;
    bool ownsDataPath_ = false;
};
