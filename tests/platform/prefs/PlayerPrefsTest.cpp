#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/EngineFixture.h"

namespace {
class PlayerPrefsTest : public EngineFixture {
protected:
    std::string dir;
    std::string oldDir;
    void SetUp() override {
        EngineFixture::SetUp();
        dir = (std::filesystem::temp_directory_path() /
               ("mk-prefs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                  .string();
        std::filesystem::remove_all(dir);
        oldDir = Application::PersistentDataPath();
        Application::SetPersistentDataPath(dir);
        PlayerPrefs::Reload();
    }
    void TearDown() override {
        Application::SetPersistentDataPath(oldDir);
        PlayerPrefs::Reload();
        std::filesystem::remove_all(dir);
        EngineFixture::TearDown();
    }
};

TEST_F(PlayerPrefsTest, ValuesSurviveASaveAndAReload) {
    EXPECT_EQ(PlayerPrefs::GetString("KeyString"), "");
    EXPECT_EQ(PlayerPrefs::GetString("KeyString", "fallback"), "fallback");
    PlayerPrefs::SetString("KeyString", "s3cr\"et\n");
    PlayerPrefs::SetInt("version", 12);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString("KeyString"), "s3cr\"et\n");
    EXPECT_EQ(PlayerPrefs::GetInt("version"), 12);
    EXPECT_FALSE(std::filesystem::exists(PlayerPrefs::FilePath() + ".tmp"));
}

TEST_F(PlayerPrefsTest, UnsavedChangesAreNotWrittenAndAGarbledFileIsIgnored) {
    PlayerPrefs::SetString("DataPath", "/x");
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("DataPath"));
    std::filesystem::create_directories(dir);
    std::ofstream(PlayerPrefs::FilePath()) << "{not json";
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString("DataPath", "d"), "d");
    EXPECT_TRUE(LogContains("unreadable preference file"));
    EXPECT_TRUE(std::filesystem::exists(PlayerPrefs::FilePath() + ".unreadable"));
    EXPECT_EQ(PlayerPrefs::GetInt("missing", -3), -3);
}
}  // namespace
