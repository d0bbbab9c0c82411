/*
 * Checks that stored preferences survive a save and a reload, that unsaved or damaged data does
 * not, and that bytes outside UTF-8 come back unchanged. The fixture points the persistent data
 * path at a temporary folder and calls Reload so that the store forgets what it held in memory.
 * Tests use that same Reload to stand in for a restart of the program.
 */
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
        // Clears what an earlier run with the same seed and test name may have left behind.
        std::filesystem::remove_all(dir);
        oldDir = Application::PersistentDataPath();
        Application::SetPersistentDataPath(dir);
        PlayerPrefs::Reload();
    }
    void TearDown() override {
        // The old path comes back before the reload, so the store does not keep values read from
        // the test folder.
        Application::SetPersistentDataPath(oldDir);
        PlayerPrefs::Reload();
        std::filesystem::remove_all(dir);
        EngineFixture::TearDown();
    }
};

TEST_F(PlayerPrefsTest, ValuesSurviveASaveAndAReload) {
    EXPECT_EQ(PlayerPrefs::GetString("KeyString"), "");
    EXPECT_EQ(PlayerPrefs::GetString("KeyString", "fallback"), "fallback");
    // The quote and the line break need escaping in a JSON file, so this value tests that too.
    PlayerPrefs::SetString("KeyString", "s3cr\"et\n");
    PlayerPrefs::SetInt("version", 12);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString("KeyString"), "s3cr\"et\n");
    EXPECT_EQ(PlayerPrefs::GetInt("version"), 12);
    // The temporary file must be gone once a save has succeeded.
    EXPECT_FALSE(std::filesystem::exists(PlayerPrefs::FilePath() + ".tmp"));
}

TEST_F(PlayerPrefsTest, UnsavedChangesAreNotWrittenAndAGarbledFileIsIgnored) {
    PlayerPrefs::SetString("DataPath", "/x");
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("DataPath"));
    std::filesystem::create_directories(dir);
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // reload.
    std::ofstream(PlayerPrefs::FilePath()) << "{not json";
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString("DataPath", "d"), "d");
    EXPECT_TRUE(LogContains("unreadable preference file"));
    // The damaged file is kept under another name instead of being lost.
    EXPECT_TRUE(std::filesystem::exists(PlayerPrefs::FilePath() + ".unreadable"));
    EXPECT_EQ(PlayerPrefs::GetInt("missing", -3), -3);
}

// Values are bytes (a folder path on Linux need not be UTF-8), and so may be the
// folder the store lives in.
TEST_F(PlayerPrefsTest, ValuesThatAreNotUtf8AndAFolderWhoseNameIsNotRoundTrip) {
    // A lone 0xE9 byte is a Latin-1 letter but not valid UTF-8.
    dir += "/caf\xe9";
    Application::SetPersistentDataPath(dir);
    PlayerPrefs::Reload();
    // The length of 4 is given because the zero byte would otherwise end the string after two
    // bytes. The single 0xC3 is a UTF-8 lead byte with nothing after it.
    const std::string bytes[] = {"/home/caf\xe9/mechakart", std::string("\xff\xfe\0z", 4), "\xc3", "plain"};
    for (size_t i = 0; i < std::size(bytes); ++i) PlayerPrefs::SetString("k" + std::to_string(i), bytes[i]);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    for (size_t i = 0; i < std::size(bytes); ++i) EXPECT_EQ(PlayerPrefs::GetString("k" + std::to_string(i)), bytes[i]) << i;
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dir) / "prefs.json"));
}
}  // namespace
