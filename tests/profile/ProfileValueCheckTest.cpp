// Stored values of the wrong type or out of range: the default's value takes the
// key's place with one log line, and the rest of the profile is kept.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <functional>

#include "ProfileFixture.h"
#include "data/DataTables.h"
#include "foundation/GlobalConst.h"

namespace {
namespace fs = std::filesystem;

// The fixture default profile next to the small character table (ids 101-105 up
// to 501-503), and forty levels.
class ProfileValueCheckTest : public ProfileFixture {
protected:
    // The base set-up must run first because it fills dir_, under which a resource folder is put
    // together here from two separate fixture trees.
    void SetUp() override {
        ProfileFixture::SetUp();
        const fs::path resources = fs::path(dir_) / "resources";
        fs::create_directories(resources / "Data");
        fs::copy_file(FixturePath("profile/Data/PlayerData.json"), resources / "Data/PlayerData.json");
        fs::copy_file(FixturePath("data/Data/ModelData.txt"), resources / "Data/ModelData.txt");
        Application::SetResourcesPath(resources.string());
        // The tables are dropped after the path has moved, so that the next lookup reads the
        // folder just filled and not rows loaded earlier.
        DataTables::UnloadAll();
        oldLevelCount_ = GlobalConst::seams.levelCount;
        // With forty levels, 40 is the last level number accepted and 41 the first one refused.
        GlobalConst::seams.levelCount = [] { return 40; };
    }
    void TearDown() override {
        GlobalConst::seams.levelCount = oldLevelCount_;
        DataTables::UnloadAll();
        ProfileFixture::TearDown();
    }

private:
    std::function<int()> oldLevelCount_;
};

// One stored value and the text its getter must then give; comparing text lets int, bool, float
// and string getters share a table.
struct Case {
    const char* key;
    JsonValue stored;
    std::function<std::string(PlayerData&)> read;
    std::string expected;
    bool repaired;  // the default's value replaced the stored one
};

// The getter's return type picks the overload. A float goes through the JSON writer, so a volume
// of 1 reads as 1 and not as 1.000000.
std::string Text(int v) { return std::to_string(v); }
std::string Text(bool v) { return v ? "true" : "false"; }
std::string Text(float v) { return JsonValue(v).Dump(); }

// All cases run in turn on one PlayerData: each overwrites its key with the raw value, reads it
// twice, then looks at the property and the log. Whether text is accepted depends on the key:
// "0.25" passes as a volume and "false" as a sound state, but "3" is refused as a level and "203"
// as a model.
TEST_F(ProfileValueCheckTest, AValueOfTheWrongTypeOrRangeTakesTheDefaults) {
    auto level = [](PlayerData& d) { return Text(d.GetSelectedLevel()); };
    auto challenge = [](PlayerData& d) { return Text(d.GetCurrentChallengeLevel()); };
    auto model = [](PlayerData& d) { return Text(d.GetSelectedModel()); };
    auto sound = [](PlayerData& d) { return Text(d.GetSoundState()); };
    auto music = [](PlayerData& d) { return Text(d.GetMusicState()); };
    auto volume = [](PlayerData& d) { return Text(d.GetSoundVolume()); };
    auto doubleCoin = [](PlayerData& d) { return Text(d.GetForeverDoubleCoin()); };
    auto mode = [](PlayerData& d) { return d.GetGameMode(); };
    auto newPlayer = [](PlayerData& d) { return Text(d.GetNewPlayerState()); };
    // Entries in the star text are split by bars and counted from level 1, so level 2 reads the
    // middle 2 of 3|2|1.
    auto starsOfLevel2 = [](PlayerData& d) { return Text(d.GetLevelStarState(2)); };
    const Case cases[] = {
        {"SelectedLevel", JsonValue("3"), level, "1", true},
        {"SelectedLevel", JsonValue(0), level, "1", true},
        {"SelectedLevel", JsonValue(41), level, "1", true},
        {"SelectedLevel", JsonValue(INT_MAX), level, "1", true},
        {"SelectedLevel", JsonValue(40), level, "40", false},
        {"CurrentChallengeLevel", JsonValue(-1), challenge, "1", true},
        {"CurrentChallengeLevel", JsonValue(2.0f), challenge, "1", true},
        {"SelectedModel", JsonValue(999), model, "101", true},
        {"SelectedModel", JsonValue(-101), model, "101", true},
        {"SelectedModel", JsonValue("203"), model, "101", true},
        {"SelectedModel", JsonValue(203), model, "203", false},
        {"SelectedModel", JsonValue(300), model, "300", false},  // not owned yet: reads as level 1
        {"SoundState", JsonValue(5), sound, "true", true},
        {"SoundState", JsonValue(JsonObject()), sound, "true", true},
        {"SoundState", JsonValue("false"), sound, "false", false},
        {"MusicState", JsonValue("maybe"), music, "false", true},
        {"SoundVolume", JsonValue(7.5f), volume, "1", true},
        {"SoundVolume", JsonValue("loud"), volume, "1", true},
        {"SoundVolume", JsonValue(-0.5f), volume, "1", true},
        {"SoundVolume", JsonValue("0.25"), volume, "0.25", false},
        {"ForeverDoubleCoin", JsonValue(INT_MAX), doubleCoin, "0", true},
        {"ForeverDoubleCoin", JsonValue(-1), doubleCoin, "0", true},
        {"ForeverDoubleCoin", JsonValue("1"), doubleCoin, "1", false},
        {"GameMode", JsonValue("Race"), mode, "Level", true},
        {"GameMode", JsonValue("WuJin"), mode, "WuJin", false},
        {"IsNewPlayer", JsonValue("yes"), newPlayer, "true", true},
        {"LevelStarState", JsonValue("3|x|1"), starsOfLevel2, "0", true},
        {"LevelStarState", JsonValue(JsonObject()), starsOfLevel2, "0", true},
        {"LevelStarState", JsonValue("3|2|1"), starsOfLevel2, "2", false},
    };
    PlayerData& data = PlayerData::Instance();
    // No case touches the coins, so finding 777 at the end shows that the repairs left this value
    // alone.
    data.SetItemNum(ItemType::Coin, 777);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.stored.Dump());
        logs.clear();
        data.SetProperty(c.key, c.stored);
        std::string first;
        ASSERT_NO_THROW(first = c.read(data));
        EXPECT_EQ(first, c.expected);
        // The second read must give the same result without another log line, since the log is
        // counted after both reads.
        EXPECT_EQ(c.read(data), c.expected);
        const JsonValue& now = data.GetProperty(c.key);
        if (c.repaired) {
            // A right answer from the getter is not enough: the property itself must now hold the
            // default, read here from the fixture file.
            EXPECT_EQ(now, *FixtureDefault().Find(c.key));
            // One line, naming the key and what was found, however often it is read.
            ASSERT_EQ(logs.size(), 1u);
            EXPECT_NE(logs[0].message.find(std::string("\"") + c.key + "\""), std::string::npos) << logs[0].message;
            EXPECT_NE(logs[0].message.find(c.stored.Dump()), std::string::npos) << logs[0].message;
        } else {
            // An accepted value keeps its stored form: the text "0.25" stays text and is not
            // rewritten as a number.
            EXPECT_EQ(now, c.stored);
            EXPECT_TRUE(logs.empty()) << logs[0].message;
        }
    }
    EXPECT_EQ(data.GetItemNum(ItemType::Coin), 777);
}

TEST_F(ProfileValueCheckTest, ABadStoredProfileKeepsEverythingElseAcrossARestart) {
    JsonObject stored = FixtureDefault();
    stored.Set("SelectedLevel", JsonValue("seven"));
    stored.Set("SoundState", JsonValue(3));
    // This still fits in an int, whose limit is 2147483647, so it is refused for its range and not
    // its type.
    stored.Set("ForeverDoubleCoin", JsonValue(2147483000));
    stored.Set("LevelStarState", JsonValue("3|2|1"));
    // Inside Item the check works per entry: a Coin of true reads as 100 while the Jewel of 55
    // beside it is kept.
    stored.Find("Item")->AsObject().Set("Coin", JsonValue(true));
    stored.Find("Item")->AsObject().Set("Jewel", JsonValue(55));
    // The file must be in place before Reload, which drops the instance so that the next one loads
    // from disk.
    StoreProfile(JsonValue::Dump(stored));
    PlayerData& data = Reload();
    EXPECT_EQ(data.GetSelectedLevel(), 1);
    EXPECT_TRUE(data.GetSoundState());
    EXPECT_EQ(data.GetForeverDoubleCoin(), 0);
    EXPECT_EQ(data.GetItemNum(ItemType::Coin), 100);
    EXPECT_EQ(data.GetItemNum(ItemType::Jewel), 55);
    EXPECT_EQ(data.GetLevelStarState(1), 3);
    // Saving must write the repaired level to the file and leave the good star text as it was.
    ASSERT_TRUE(data.SaveData());
    EXPECT_EQ(*StoredProfile().Find("SelectedLevel"), JsonValue(1));
    EXPECT_EQ(*StoredProfile().Find("LevelStarState"), JsonValue("3|2|1"));
}

TEST_F(ProfileValueCheckTest, CountersStopAtTheIntegerLimit) {
    PlayerData& data = PlayerData::Instance();
    data.SetFreeRebornTimes(INT_MAX);
    data.AddFreeRebornTimes();
    EXPECT_EQ(data.GetFreeRebornTimes(), INT_MAX);
    // INT_MAX - 1 plus 5 would overflow a signed int, so the sum has to stop at INT_MAX.
    data.SetItemNum(ItemType::Coin, INT_MAX - 1);
    data.AddItemNum(ItemType::Coin, 5);
    EXPECT_EQ(data.GetItemNum(ItemType::Coin), INT_MAX);
}
}  // namespace
