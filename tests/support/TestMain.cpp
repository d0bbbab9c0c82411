// The main of every test binary. The tests run in a home of their own: HOME and
// the XDG folders point into a private folder made for this process (removed at
// the end), and the game's data folder is set there explicitly, so no test can
// read or write a player's real profile, preferences or caches.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/Application.h"
#include "platform/core/EngineSession.h"

int main(int argc, char** argv) {
    const std::string home = EngineSession::MakeTempFolder("mk-test-home");
    if (home.empty()) {
        std::fprintf(stderr, "cannot make a private home folder for the tests\n");
        return 1;
    }
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home + "/.cache").c_str(), 1);
    Application::SetPersistentDataPath(home + "/data");
    // No resources unless a test says which: an empty folder, not whatever
    // "resources" the working folder happens to hold.
    Application::SetResourcesPath(home + "/no-resources");
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    return status;
}
