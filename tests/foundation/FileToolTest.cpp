/*
 * Checks where the data folder is taken from and how files under it are written and read. Each
 * test works in a scratch folder set as the persistent data path, and some replace the
 * platformDataPath hook to imitate a platform that reports another folder or none.
 */
#include "foundation/FileTool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/EngineFixture.h"

namespace {
class FileToolTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        oldData_ = Application::PersistentDataPath();
        dir_ = std::filesystem::temp_directory_path() /
               ("mk_filetool_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The folder name can repeat between runs, so leftovers of an aborted run are removed
        // before the test starts.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        Application::SetPersistentDataPath(dir_.string());
        // The preferences are reloaded only after the path has changed, here and in TearDown, so
        // that they are read with the new path in place.
        PlayerPrefs::Reload();
    }
    void TearDown() override {
        // The hook is static and would otherwise stay set for the next test.
        FileTool::platformDataPath = nullptr;
        Application::SetPersistentDataPath(oldData_);
        PlayerPrefs::Reload();
        std::filesystem::remove_all(dir_);
        EngineFixture::TearDown();
    }
    std::filesystem::path dir_;
    std::string oldData_;
};

TEST_F(FileToolTest, RootIsTheDataFolderAndIsRemembered) {
    // The root ends in a slash, but the remembered preference is stored without it.
    EXPECT_EQ(FileTool::RootPath(), dir_.string() + "/");
    EXPECT_EQ(PlayerPrefs::GetString("DataPath"), dir_.string());
    // Once remembered, the preference is not rewritten.
    FileTool::platformDataPath = [] { return std::string("/elsewhere"); };
    EXPECT_EQ(FileTool::RootPath(), "/elsewhere/");
    EXPECT_EQ(PlayerPrefs::GetString("DataPath"), dir_.string());
}

TEST_F(FileToolTest, NoPlatformFolderFallsBackToTheRememberedOne) {
    PlayerPrefs::SetString("DataPath", dir_.string());
    FileTool::platformDataPath = [] { return std::string(); };
    EXPECT_EQ(FileTool::RootPath(), dir_.string() + "/");
    EXPECT_TRUE(LogContains("persistent data path is null"));
}

TEST_F(FileToolTest, WriteThenReadWholeOrFirstLine) {
    EXPECT_FALSE(FileTool::IsFileExists("PlayerData"));
    FileTool::createORwriteFile("PlayerData", "line one\r\nline two");
    EXPECT_TRUE(FileTool::IsFileExists("PlayerData"));
    // A whole read ends the last line with "\n" even though none was written, and keeps the "\r".
    // A first-line read drops both.
    EXPECT_EQ(FileTool::ReadFile("PlayerData", false), "line one\r\nline two\n");
    EXPECT_EQ(FileTool::ReadFile("PlayerData", true), "line one");
    // A shorter text must replace the file entirely, with no tail of the old content left.
    FileTool::createORwriteFile("PlayerData", "short");
    EXPECT_EQ(FileTool::ReadFile("PlayerData", false), "short\n");
}

TEST_F(FileToolTest, ReadingAMissingFileLogsAndGivesNothing) {
    EXPECT_FALSE(FileTool::ReadFile("absent", false).has_value());
    EXPECT_TRUE(LogContains("absent"));
}

TEST_F(FileToolTest, AFailedWriteThrowsAndKeepsTheOldFile) {
    FileTool::createORwriteFile("kept", "old");
    // Missing parent folders are not created, so this write cannot succeed.
    EXPECT_THROW(FileTool::createORwriteFile("no/such/folder/file", "x"), FileError);
    EXPECT_EQ(FileTool::ReadFile("kept", true), "old");
}
}  // namespace
