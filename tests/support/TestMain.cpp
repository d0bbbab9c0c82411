// The main of every test binary. The tests run in a home of their own: HOME and
// the XDG folders point into a private folder made for this process (removed at
// the end), and the game's data folder is set there explicitly, so no test can
// read or write a player's real profile, preferences or caches.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Application.h"
#include "platform/core/EngineSession.h"

namespace {
// Whatever a test did to the engine (objects, timed steps, keys held, render
// settings, a quit request) is gone before the next one, even when it failed
// half-way or used no fixture. The race binary adds the game's state on top.
class ResetEngineAfterEachTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        // Off in the child run that shows the fixtures clean up on their own.
        if (!std::getenv("MK_TEST_NO_RESET_AFTER_EACH")) EngineSession::ResetEngineState();
    }
};
}  // namespace

int main(int argc, char** argv) {
    const std::string home = EngineSession::EnterPrivateHome("mk-test-home");
    if (home.empty()) {
        std::fprintf(stderr, "cannot make a private home folder for the tests\n");
        return 1;
    }
    // No resources unless a test says which: an empty folder, not whatever
    // "resources" the working folder happens to hold.
    Application::SetResourcesPath(home + "/no-resources");
    ::testing::InitGoogleTest(&argc, argv);
    // gtest takes ownership of listeners it is given.
    ::testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<ResetEngineAfterEachTest>().release());
    const int status = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    return status;
}
