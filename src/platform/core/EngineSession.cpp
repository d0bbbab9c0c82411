/*
 * Brackets one run of the engine with process-wide settings that are swapped in and later put
 * back. The constructor resets state, remembers both folder paths and installs its own. The
 * destructor resets first, so the world is torn down while the session's folders are still set,
 * and only then restores them.
 */
#include "platform/core/EngineSession.h"

#include <cstdlib>
#include <filesystem>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/RenderSettings.h"

std::string EngineSession::MakeTempFolder(const std::string& prefix) {
    std::error_code ec;
    std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
    if (ec) tmp = "/tmp";
    // mkdtemp overwrites the six X's in place, so the same string then holds the real folder name.
    std::string pattern = (tmp / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

EngineSession::EngineSession(EngineSessionOptions options) {
    ResetEngineState();
    oldResources_ = Application::ResourcesPath();
    oldDataPath_ = Application::PersistentDataPathSetting();
    if (!options.resourcesPath.empty()) Application::SetResourcesPath(options.resourcesPath);
    dataPath_ = options.dataPath;
    if (dataPath_.empty()) {
        dataPath_ = MakeTempFolder("mk-session");
        // True only for a folder made here; the destructor must not delete one the caller
        // supplied.
        ownsDataPath_ = !dataPath_.empty();
        if (!ownsDataPath_) Log::Error("Session", "cannot make a private data folder");
    }
    if (!dataPath_.empty()) Application::SetPersistentDataPath(dataPath_);
    dataPath_ = Application::PersistentDataPath();
    // Must follow the path change, so that preferences are read under the session's folder.
    PlayerPrefs::Reload();
    Random::InitState(options.seed);
}

EngineSession::~EngineSession() {
    ResetEngineState();
    Application::SetResourcesPath(oldResources_);
    Application::SetPersistentDataPath(oldDataPath_);
    PlayerPrefs::Reload();
    if (ownsDataPath_) {
        std::error_code ec;
        std::filesystem::remove_all(dataPath_, ec);
    }
}

void EngineSession::ResetEngineState() {
    Engine::Get().Reset();
    Engine::Get().exceptionObserver = nullptr;
    Application::ResetQuit();
    Input::Reset();
    RenderSettings::Reset();
}
