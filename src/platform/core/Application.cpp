/*
 * Holds the process-wide resource root and data folder in two file-local strings, and reports the
 * platform fixed at build time. The data folder stays empty until it is set or first asked for.
 */
#include "platform/core/Application.h"

#include <cstdlib>
#include <filesystem>

#include "platform/core/Log.h"

namespace {
std::string g_resources = "resources";
std::string g_dataPath;

std::string DefaultDataPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/mechakart";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/mechakart";
    return ".mechakart";
}
}  // namespace

int Application::targetFrameRate = 60;

const std::string& Application::ResourcesPath() { return g_resources; }
void Application::SetResourcesPath(std::string path) { g_resources = std::move(path); }

const std::string& Application::PersistentDataPath() {
    if (g_dataPath.empty()) g_dataPath = DefaultDataPath();
    std::error_code ec;
    // Runs on every call, so a folder deleted meanwhile comes back. The error_code form does not
    // throw; on failure the path is still returned.
    std::filesystem::create_directories(g_dataPath, ec);
    if (ec) Log::Warning("Application", "cannot create data folder " + g_dataPath + ": " + ec.message());
    return g_dataPath;
}

const std::string& Application::PersistentDataPathSetting() { return g_dataPath; }

// The size check keeps a lone "/" intact, while "/tmp/kart//" becomes "/tmp/kart". An empty path
// makes the next PersistentDataPath() choose the default again.
void Application::SetPersistentDataPath(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    g_dataPath = std::move(path);
}

RuntimePlatform Application::Platform() {
#ifdef MK_RELEASE
    return RuntimePlatform::LinuxPlayer;
#else
    return RuntimePlatform::LinuxEditor;
#endif
}

bool Application::IsEditor() { return Platform() == RuntimePlatform::LinuxEditor; }
