// The installed game: `cmake --install` into a fresh prefix, then the installed
// binary run as a player's desktop would run it, from a folder that has no
// resources in it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "GameProcess.h"

namespace {
namespace fs = std::filesystem;

std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

struct ShellRun {
    int status = -1;
    std::string output;  // standard output and error together
};

ShellRun Shell(const std::string& command) {
    ShellRun run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    for (size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) run.output.append(buffer.data(), n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// One install shared by the cases: it is the slow part.
class InstalledGameTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        prefix_ = new TempFolder("mk-install-prefix");
        install_ = Shell(Quote(MK_CMAKE_COMMAND) + " --install " + Quote(MK_BUILD_ROOT) + " --prefix " +
                         Quote(prefix_->path()));
    }
    static void TearDownTestSuite() {
        delete prefix_;
        prefix_ = nullptr;
    }
    void SetUp() override { ASSERT_EQ(install_.status, 0) << install_.output; }
    static fs::path Prefix() { return prefix_->path(); }
    static std::string Binary() { return (Prefix() / "bin" / "mechakart").string(); }

    static TempFolder* prefix_;
    static ShellRun install_;
};
TempFolder* InstalledGameTest::prefix_ = nullptr;
ShellRun InstalledGameTest::install_;

TEST_F(InstalledGameTest, PutsEachPartWhereTheDesktopLooks) {
    for (const char* part :
         {"bin/mechakart", "share/mechakart/resources/Data", "share/applications/mechakart.desktop",
          "share/icons/hicolor/16x16/apps/mechakart.png", "share/icons/hicolor/48x48/apps/mechakart.png",
          "share/icons/hicolor/256x256/apps/mechakart.png", "share/icons/hicolor/512x512/apps/mechakart.png"})
        EXPECT_TRUE(fs::exists(Prefix() / part)) << part;
    // Only what the game loads: no sources, tests or build files.
    for (const char* stray : {"share/mechakart/src", "share/mechakart/tests", "share/mechakart/CMakeLists.txt"})
        EXPECT_FALSE(fs::exists(Prefix() / stray)) << stray;
}

TEST_F(InstalledGameTest, RacesLevelOneFromAnotherFolderWithItsOwnResources) {
    TempFolder elsewhere("mk-install-cwd");
    TempFolder data("mk-install-data");
    // No MK_RESOURCES and no --resources: the installed tree must find its own.
    const ShellRun run = Shell("cd " + Quote(elsewhere.path()) + " && env -u MK_RESOURCES " + Quote(Binary()) +
                          " --headless --mute --seed 1 --level 1 --data-dir " + Quote(data.path()));
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(run.output.find("won: ") != std::string::npos || run.output.find("lost: ") != std::string::npos)
        << run.output;
#ifndef MK_RELEASE
    // The start-up line names the folder used: the installed one, not the source tree's.
    EXPECT_NE(run.output.find("resources " + (Prefix() / "share/mechakart/resources").string() + ","),
              std::string::npos)
        << run.output;
#endif
    EXPECT_TRUE(fs::is_empty(elsewhere.path())) << "the game wrote into its working folder";
}

TEST_F(InstalledGameTest, PrintsTheProjectVersion) {
    const ShellRun run = Shell("env -u MK_RESOURCES " + Quote(Binary()) + " --version");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "MechaKart " MK_PROJECT_VERSION "\n");
}

TEST_F(InstalledGameTest, DesktopEntryPassesTheValidator) {
    const fs::path entry = Prefix() / "share/applications/mechakart.desktop";
    if (Shell("command -v desktop-file-validate").status != 0) {
        if (std::getenv("CI")) FAIL() << "desktop-file-validate is missing (scripts/install-deps.sh installs it)";
        GTEST_SKIP() << "desktop-file-validate is not installed";
    }
    const ShellRun run = Shell("desktop-file-validate " + Quote(entry.string()));
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output, "") << "warnings or hints from the validator";
}
}  // namespace
