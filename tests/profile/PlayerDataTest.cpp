// The profile store: its file, loading, merging, saving and the read styles.
#include "profile/PlayerData.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <random>
#include <regex>

#include "profile/ProfileFixture.h"

namespace fs = std::filesystem;

// Tests here depend on when the store reads its file. Loading happens at the first Instance()
// call, so a test that needs certain content on disk writes it before that call, and Reload() is
// the way to have a changed file read within the same test.
class PlayerDataTest : public ProfileFixture {
protected:
    // Gives full paths, so that a result can go straight to ReadFile or fs::remove. They are
    // sorted because a directory iterator promises no order.
    std::vector<std::string> KeptFiles() {
        std::vector<std::string> kept;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            std::string name = entry.path().filename().string();
            // With a start position of 0, rfind can match only at the very beginning, which makes
            // this a prefix test. The profile itself and its ".tmp" neighbour lack ".unreadable-"
            // and are passed over.
            if (name.rfind("PlayerData.unreadable-", 0) == 0) kept.push_back(entry.path().string());
        }
        std::sort(kept.begin(), kept.end());
        return kept;
    }
};

TEST_F(PlayerDataTest, FirstRunWritesTheDefaultAsOneLineOfBase64) {
    // Guards the premise: had a file been left over, the checks below would pass without showing
    // that Instance() created it.
    ASSERT_FALSE(fs::exists(ProfilePath()));
    PlayerData& data = PlayerData::Instance();
    ASSERT_TRUE(fs::exists(ProfilePath()));
    std::string content = ReadFile(ProfilePath());
    // regex_match must cover the whole content, and the character class holds no line break.
    // Base64 wrapped over several lines would therefore fail, as would a missing final newline.
    EXPECT_TRUE(std::regex_match(content, std::regex("[A-Za-z0-9+/]+=*\n"))) << content;
    EXPECT_EQ(JsonValue::Dump(StoredProfile()), JsonValue::Dump(FixtureDefault()));
    EXPECT_EQ(data.miniJsonData, FixtureDefault());
    // With nothing stored to merge, the live profile and the untouched default must be equal.
    // Later they differ as setters change the live one.
    EXPECT_EQ(data.miniJsonData, data.miniOriginalFileJsonData);
    EXPECT_EQ(data.DataFileName, "PlayerData");
}

TEST_F(PlayerDataTest, ProfileAndPreferenceFilesAreForTheOwnerOnly) {
    PlayerData::Instance();
    // The preference file has to be on disk before stat can look at it, hence the explicit save.
    PlayerPrefs::Save();
    for (const std::string& path : {ProfilePath(), PlayerPrefs::FilePath()}) {
        struct stat info {};
        ASSERT_EQ(stat(path.c_str(), &info), 0) << path;
        // The mask drops the file type bits that st_mode also carries and leaves the permissions:
        // 0600 is read and write for the owner, nothing for group or others.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << path;
    }
}

TEST_F(PlayerDataTest, SavedValuesComeBackAfterARestart) {
    PlayerData& data = PlayerData::Instance();
    data.SetItemNum(ItemType::Coin, 12345);
    // 0.75 has an exact binary form, so the comparison after the restart can ask for equality
    // without a tolerance.
    data.SetMusicVolume(0.75f);
    data.SetGameMode("WuJin");
    // UTF-8 bytes spelled as escapes, three to a character. The space also ends the last escape: a
    // hex escape takes every hex digit that follows, so "\x9D138" would be read as one oversized
    // number.
    data.SetPhoneNumber("\xE7\x94\xB5\xE8\xAF\x9D 138");
    // Larger than 2^53 (about 9.007e15), beyond which a double can't hold every integer. A detour
    // through floating point on the way to disk or back would change the last digits.
    data.SetStrengthRecoverLT(638712345678901234);
    ASSERT_TRUE(data.SaveData());

    PlayerData& again = Reload();
    EXPECT_EQ(again.GetItemNum(ItemType::Coin), 12345);
    EXPECT_EQ(again.GetMusicVolume(), 0.75f);
    EXPECT_TRUE(again.IsWuJinGameMode());
    EXPECT_EQ(again.GetPhoneNumber(), "\xE7\x94\xB5\xE8\xAF\x9D 138");
    EXPECT_EQ(again.GetStrengthRecoverLT(), 638712345678901234);
    // No kept file means the load accepted the stored profile and did not fall back to the
    // default.
    EXPECT_TRUE(KeptFiles().empty());
}

TEST_F(PlayerDataTest, WholeNumberFloatsAreWrittenWithoutAPointAndReadBackAsFloats) {
    PlayerData& data = PlayerData::Instance();
    data.SetSoundVolume(1.0f);
    ASSERT_TRUE(data.SaveData());
    // On disk 1.0f becomes "1", the same text as the integer 1. The float kind is lost there, so
    // the getter has to accept an integer form, which the next check confirms.
    EXPECT_EQ(StoredProfile().Find("SoundVolume")->Dump(), "1");
    EXPECT_EQ(Reload().GetSoundVolume(), 1.0f);
}

TEST_F(PlayerDataTest, AKeyMissingFromAnOlderProfileComesFromTheDefaultAndIsSavedNextTime) {
    // Builds the older profile from the fixture default: every key is copied except RemoveAds,
    // then one is added that the default does not know. Loading must cope with a difference in
    // both directions.
    JsonObject old = FixtureDefault();
    JsonObject withoutRemoveAds;
    for (const auto& [key, value] : old.members())
        if (key != "RemoveAds") withoutRemoveAds.Set(key, value);
    withoutRemoveAds.Set("KeyOfAnOlderVersion", JsonValue("kept"));
    StoreProfile(JsonValue(withoutRemoveAds).Dump());

    PlayerData& data = PlayerData::Instance();
    EXPECT_EQ(data.GetProperty("RemoveAds"), JsonValue(false));
    ASSERT_TRUE(data.SaveData());
    JsonObject stored = StoredProfile();
    ASSERT_TRUE(stored.Contains("RemoveAds"));
    // members() keeps its keys in order, so back() is the key added last. The keys already stored
    // keep their places ahead of it.
    EXPECT_EQ(stored.members().back().first, "RemoveAds") << "a supplied key joins at the end";
    EXPECT_EQ(*stored.Find("KeyOfAnOlderVersion"), JsonValue("kept")) << "keys are never removed";
}

TEST_F(PlayerDataTest, AMissingNestedKeyComesFromTheDefault) {
    // Both objects are present but incomplete: Achievement has only Ids and Item has only Coin.
    // Filling gaps at the top level alone would not be enough here.
    StoreProfile(R"({"Achievement":{"Ids":"2|5|8"},"Item":{"Coin":77}})");
    PlayerData& data = PlayerData::Instance();
    EXPECT_EQ(data.GetAchievementIds(), (std::vector<int>{2, 5, 8}));
    EXPECT_EQ(data.GetAchievementAreadyIsGet(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(data.GetItemNum(ItemType::Coin), 77);
    // Magnet is absent from the stored Item, so the 4 comes from the default, while Coin beside it
    // keeps the stored 77.
    EXPECT_EQ(data.GetItemNum(ItemType::Magnet), 4);
    // The supplied value is not just handed to the caller. After the reads above, the key is part
    // of the live profile.
    EXPECT_TRUE(data.miniJsonData.Find("Achievement")->AsObject().Contains("AlreadyIsGet"));
}

TEST_F(PlayerDataTest, AWholeMissingObjectIsCopiedInOnLoad) {
    // Two kinds of gap in one profile: most objects are absent, and CommonGift exists but holds
    // text where the default has an object. Both must end with the default's object in place.
    StoreProfile(R"({"Item":{"Coin":5},"CommonGift":"damaged"})");
    PlayerData& data = PlayerData::Instance();
    // Every object of the default is there before any read.
    for (const char* key : {"UIGuide", "Achievement", "DailyMission", "LuckyNumbersActivity",
                            "GamePlayingActivity", "ClearanceRedPaper", "CommonGift"}) {
        // Find gives a pointer that is null for an absent key, so the next line tests the pointer
        // before asking for its type.
        const JsonValue* live = data.miniJsonData.Find(key);
        ASSERT_TRUE(live && live->IsObject()) << key;
    }
    EXPECT_TRUE(LogContains("\"CommonGift\" held \"damaged\""));
    EXPECT_TRUE(LogContains("\"UIGuide\" was missing"));
    EXPECT_FALSE(data.GetCommonGiftIsBuy());
    // The stored profile had no lucky number data at all, so this write works only because the
    // load put the object there.
    data.SetLuckyNumbersSixState(true);
    EXPECT_TRUE(data.GetLuckyNumbersSixState());
    EXPECT_EQ(data.GetItemNum(ItemType::Coin), 5);
}

TEST_F(PlayerDataTest, AKeyInNeitherProfileEndsTheOperation) {
    PlayerData& data = PlayerData::Instance();
    EXPECT_THROW(data.GetProperty("NoSuchKey"), ProfileError);
    EXPECT_THROW(data.GetProperty("Item", "NoSuchItem"), ProfileError);
    // Writing a nested key requires its object to exist. With no such object in either profile the
    // call throws, so a misspelled object name shows up at once.
    EXPECT_THROW(data.SetProperty("NoSuchObject", "Key", JsonValue(1)), ProfileError);
    EXPECT_THROW(data.GetSignInTimes(), ProfileError);  // not in the fixture default
}

// Each way a stored profile can be unreadable: the default takes over and the
// old file is kept, byte for byte, beside it.
TEST_F(PlayerDataTest, AnUnreadableProfileIsKeptAndTheDefaultTakesOver) {
    // Properly enciphered, but under a key other than kKey. The coin count of 999 would reveal a
    // profile that was accepted by mistake.
    auto other = DesCode::EncryptDES(R"({"Item":{"Coin":999}})", "87654321");
    auto list = DesCode::EncryptDES("[1,2,3]", kKey);
    // Deciphers without trouble, but the JSON stops in the middle of an object, so the failure
    // comes at the parsing step.
    auto broken = DesCode::EncryptDES(R"({"Item":{"Coin":)", kKey);
    // Valid cipher text and valid JSON, yet not an object. The list above fails for the same
    // reason, at the last step of loading.
    auto nullJson = DesCode::EncryptDES("null", kKey);
    std::string damaged = *DesCode::EncryptDES(R"({"Item":{"Coin":999},"GameMode":"Level"})", kKey);
    // Base64 padding takes at most the last two characters, so the sixth from the end is a data
    // character and the text remains well-formed Base64. Choosing between 'A' and 'B' makes sure
    // the character really changes, whatever it was.
    damaged[damaged.size() - 6] = damaged[damaged.size() - 6] == 'A' ? 'B' : 'A';
    struct Case {
        const char* what;
        std::string content;
    };
    const Case cases[] = {
        {"damaged cipher text", damaged + "\n"},
        {"another device's key", *other + "\n"},
        {"empty file", ""},
        {"the text null", "null\n"},
        {"the text NULL", "NULL"},
        {"not Base64", "this is not a profile\n"},
        {"a list instead of an object", *list + "\n"},
        {"malformed JSON", *broken + "\n"},
        {"enciphered null", *nullJson + "\n"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A second apart, so that every kept file has its own time.
        auto moment = std::chrono::system_clock::from_time_t(1800000000 + n++);
        // The moment is captured by value because the hook is kept beyond this statement and must
        // not refer to a local of the loop.
        PlayerData::Hooks::Now = [moment] { return moment; };
        // Removes what the previous case left, so that exactly one kept file can be expected
        // below. KeptFiles() has finished its directory walk and returned a list by then, so
        // deleting does not disturb an iteration.
        for (const auto& f : KeptFiles()) fs::remove(f);
        WriteFile(ProfilePath(), c.content);
        // Without this, a message from an earlier case could satisfy the log check at the end of
        // the loop.
        logs.clear();

        PlayerData& data = Reload();
        EXPECT_EQ(data.miniJsonData, FixtureDefault());
        // Nothing in this test calls SaveData(), so the default found on disk was written by the
        // load itself.
        EXPECT_EQ(JsonValue::Dump(StoredProfile()), JsonValue::Dump(FixtureDefault()))
            << "the default is written at once";
        auto kept = KeptFiles();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(ReadFile(kept[0]), c.content);
        EXPECT_TRUE(LogContains("kept as " + kept[0]));
    }
}

TEST_F(PlayerDataTest, TwoUnreadableProfilesInTheSameSecondAreBothKept) {
    // A frozen clock gives both kept files the same time, which forces the name clash that the
    // numbered suffix has to resolve.
    PlayerData::Hooks::Now = [] { return std::chrono::system_clock::from_time_t(1800000000); };
    WriteFile(ProfilePath(), "first bad file\n");
    Reload();
    // The first Reload() has put a good default in place, so the profile must be spoiled again
    // before the second one.
    WriteFile(ProfilePath(), "second bad file\n");
    Reload();
    auto kept = KeptFiles();
    ASSERT_EQ(kept.size(), 2u);
    // Compares only that the contents differ, since that shows neither file replaced the other.
    // Which of them sorts first does not matter.
    EXPECT_NE(ReadFile(kept[0]), ReadFile(kept[1]));
    // Eight digits, a T and six digits, then an optional "-" and number for a name that was
    // already taken.
    std::regex name(".*/PlayerData\\.unreadable-\\d{8}T\\d{6}(-\\d+)?");
    for (const auto& k : kept) EXPECT_TRUE(std::regex_match(k, name)) << k;
}

TEST_F(PlayerDataTest, AFailedSaveIsLoggedAndLeavesThePreviousProfile) {
    PlayerData& data = PlayerData::Instance();
    data.SetItemNum(ItemType::Coin, 1);
    ASSERT_TRUE(data.SaveData());
    std::string before = ReadFile(ProfilePath());
    // The temporary file cannot be created where a folder stands.
    fs::create_directory(ProfilePath() + ".tmp");
    data.SetItemNum(ItemType::Coin, 2);
    // The save must report the failure through its result and not throw, because the game carries
    // on afterwards.
    EXPECT_FALSE(data.SaveData());
    EXPECT_TRUE(LogContains("cannot save the profile"));
    // The file still holds the bytes of the save with one coin. A failure at the temporary file
    // must come before the profile is touched.
    EXPECT_EQ(ReadFile(ProfilePath()), before);
    EXPECT_EQ(data.GetItemNum(ItemType::Coin), 2) << "the game goes on with what it has";
}

// Saving in a loop while being killed at random moments: what is on disk is
// always one whole profile from one save.
TEST_F(PlayerDataTest, AKilledSaveNeverLeavesABrokenProfile) {
    // Called before the first fork so that a whole profile is on disk and each child inherits a
    // store that is already loaded.
    PlayerData::Instance();
    const JsonObject defaults = FixtureDefault();
    // A fixed seed repeats the same series of delays in every run, although the point at which a
    // kill lands still varies with the machine.
    std::mt19937 random(99);
    for (int round = 0; round < 40; ++round) {
        // The child reports its first whole save through a pipe, so the kill
        // always lands among its saves however slow the disk is.
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(saved[0]);
            PlayerData& data = PlayerData::Instance();
            // Has no end condition: the child leaves only through SIGKILL or the _exit below. Each
            // round starts from its own number, at most 39 * 100000 = 3900000, which fits an int.
            for (int i = round * 100000;; ++i) {
                // The coin count and the phone number's length are both derived from i, which lets
                // the parent check one against the other. For i = 100000 the remainder by 97 is
                // 90, so the text has 90 * 31 = 2790 characters.
                data.SetItemNum(ItemType::Coin, i);
                // The size changes from save to save so that a torn write would show.
                data.SetPhoneNumber(std::string(static_cast<size_t>(i % 97) * 31, 'p'));
                data.SaveData();
                // The descriptor is set to -1 after the first report, so later passes skip this
                // block and only save.
                if (saved[1] >= 0) {
                    const char one = 1;
                    // _exit ends the child without running exit handlers or flushing stream
                    // buffers copied from the parent, which would otherwise take effect a second
                    // time.
                    if (write(saved[1], &one, 1) != 1) _exit(3);
                    close(saved[1]);
                    saved[1] = -1;
                }
            }
        }
        // The parent must give up its own copy of the write end. Otherwise, if the child died
        // before reporting, read would wait forever; with it closed, read returns 0 and the
        // assertion below reports the round.
        close(saved[1]);
        char one = 0;
        const ssize_t got = read(saved[0], &one, 1);
        close(saved[0]);
        ASSERT_EQ(got, 1) << "round " << round << ": the child never saved";
        // Up to 12000 microseconds, or 12 ms, counted from the child's first finished save, which
        // spreads the kills over different stages of later saves.
        usleep(std::uniform_int_distribution<int>(0, 12000)(random));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone and collects its status. Reading the profile
        // earlier could race with a save still in progress.
        waitpid(child, &status, 0);

        JsonObject stored = StoredProfile();
        ASSERT_FALSE(stored.empty()) << "round " << round;
        for (const auto& [key, value] : defaults.members()) ASSERT_TRUE(stored.Contains(key)) << key;
        const JsonValue* coin = stored.Find("Item")->AsObject().Find("Coin");
        const JsonValue* phone = stored.Find("PhoneNumber");
        ASSERT_TRUE(coin && coin->IsInt());
        ASSERT_TRUE(phone);
        // Recomputes the length from the stored coin count. If the file mixed parts of two saves,
        // the two values would come from different i and would generally disagree.
        EXPECT_EQ(phone->AsString().size(), static_cast<size_t>(coin->AsInt() % 97) * 31);
    }
}

// ---- the four read styles ----

TEST_F(PlayerDataTest, ReadStylesAcceptOnlyTheirJsonForms) {
    PlayerData& data = PlayerData::Instance();
    enum Style { TypedInt, TypedBool, ParsedBool, ParsedInt, ParsedFloat, ParsedInt64, Text };
    struct Case {
        Style style;
        JsonValue stored;
        // Results of all styles are compared as text, so that one table can hold integers, truth
        // values, floats and strings.
        std::optional<std::string> expected;  // nothing: the read ends the operation
    };
    // Typed reads take only their own JSON kind, while parsed reads also take text. A parsed
    // integer accepts the float 2.0 as 2 but refuses 2.5, since nothing may be rounded away. Text
    // turns null into an empty string but refuses an object.
    const Case cases[] = {
        {TypedInt, JsonValue(5), "5"},
        {TypedInt, JsonValue(5.0f), std::nullopt},
        {TypedInt, JsonValue("5"), std::nullopt},
        {TypedBool, JsonValue(true), "1"},
        {TypedBool, JsonValue("true"), std::nullopt},
        {TypedBool, JsonValue(1), std::nullopt},
        {ParsedBool, JsonValue("TRUE"), "1"},
        {ParsedBool, JsonValue(" false "), "0"},
        {ParsedBool, JsonValue(false), "0"},
        {ParsedBool, JsonValue(1), std::nullopt},
        {ParsedBool, JsonValue("yes"), std::nullopt},
        {ParsedInt, JsonValue(7), "7"},
        {ParsedInt, JsonValue("-7"), "-7"},
        {ParsedInt, JsonValue(2.0f), "2"},
        {ParsedInt, JsonValue(2.5f), std::nullopt},
        {ParsedInt, JsonValue(true), std::nullopt},
        {ParsedFloat, JsonValue(1), "1.000000"},
        {ParsedFloat, JsonValue("0.25"), "0.250000"},
        {ParsedFloat, JsonValue(0.5f), "0.500000"},
        {ParsedFloat, JsonValue("abc"), std::nullopt},
        {ParsedInt64, JsonValue("638712345678901234"), "638712345678901234"},
        {ParsedInt64, JsonValue(12), "12"},
        {ParsedInt64, JsonValue("12.5"), std::nullopt},
        {Text, JsonValue("abc"), "abc"},
        {Text, JsonValue(), ""},
        {Text, JsonValue(JsonObject()), std::nullopt},
        {TypedInt, JsonValue(JsonValue::Array{}), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.Dump());
        // Every case overwrites the same key, so a value must be fully replaced even when its JSON
        // kind changes from one case to the next.
        data.SetProperty("Probe", c.stored);
        // Wraps the chosen read so that both branches below can call it, one for its value and one
        // for its exception. std::to_string fixes the expected spelling: truth values become "1"
        // or "0", and floats get six decimals, so 0.25 is "0.250000".
        auto read = [&]() -> std::string {
            switch (c.style) {
                case TypedInt:
                    return std::to_string(data.ReadTypedInt("Probe"));
                case TypedBool:
                    return std::to_string(data.ReadTypedBool("Probe"));
                case ParsedBool:
                    return std::to_string(data.ReadParsedBool("Probe"));
                case ParsedInt:
                    return std::to_string(data.ReadParsedInt("Probe"));
                case ParsedFloat:
                    return std::to_string(data.ReadParsedFloat("Probe"));
                case ParsedInt64:
                    return std::to_string(data.ReadParsedInt64("Probe"));
                case Text:
                    return data.ReadText("Probe");
            }
            // Each of the seven styles returns inside the switch. This line gives the lambda a
            // result on the path after it.
            return {};
        };
        if (c.expected) {
            EXPECT_EQ(read(), *c.expected);
        } else {
            EXPECT_THROW(read(), ProfileError);
        }
    }
}

// A malformed list gives way to the default's list, logged with its key and text;
// where the default cannot stand in, the read ends naming both.
TEST_F(PlayerDataTest, AMalformedListNamesItsKey) {
    PlayerData& data = PlayerData::Instance();
    // The middle part "x" is no integer, and one bad part spoils the whole list: the 3 and the 1
    // are not salvaged.
    data.SetProperty("LevelStarState", JsonValue("3|x|1"));
    EXPECT_FALSE(data.GetLevelStarState().has_value());  // the default "" is no list
    // The read also repairs the live profile, where the malformed text has been replaced by the
    // default's value.
    EXPECT_EQ(data.GetProperty("LevelStarState"), JsonValue(""));
    EXPECT_TRUE(LogContains("\"LevelStarState\": expected a \"|\" list of integers, found \"3|x|1\""));
    data.SetProperty("ProbeList", JsonValue("1|y"));
    // Caught by hand because the message itself has to be examined, which EXPECT_THROW does not
    // offer.
    try {
        data.ReadIntList("ProbeList");
        FAIL() << "a malformed list without a default must end the read";
    } catch (const ProfileError& e) {
        EXPECT_NE(std::string(e.what()).find("\"ProbeList\""), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("1|y"), std::string::npos) << e.what();
    }
}

// ---- the shipped default profile ----

class ShippedDefaultProfileTest : public ProfileFixture {
protected:
    // The path is set after the base set-up, so that it is the one in force when the test first
    // calls Instance() and the default is read.
    void SetUp() override {
        ProfileFixture::SetUp();
        Application::SetResourcesPath(MK_SHIPPED_RESOURCES);
    }
};

TEST_F(ShippedDefaultProfileTest, HoldsEveryKeyOfTheLayout) {
    PlayerData& data = PlayerData::Instance();
    const char* topLevel[] = {"Item",
                              "GameMode",
                              "IsNewPlayer",
                              "UIGuide",
                              "IsUIGuideEnd",
                              "SoundState",
                              "MusicState",
                              "SoundVolume",
                              "MusicVolume",
                              "SelectedModel",
                              "ModelState",
                              "SelectedLevel",
                              "CurrentChallengeLevel",
                              "LevelStarState",
                              "LevelMissionState",
                              "LevelCount",
                              "EachLevelFailCount",
                              "SelectModelIsTestDrive",
                              "ForeverDoubleCoin",
                              "FreeRebornTimes",
                              "WuJinBestDistance",
                              "SignInTimes",
                              "LastSignInDate",
                              "ExchangeCode",
                              "StrengthRecoverLT",
                              "SmashRecoverTick",
                              "LastSmashDate",
                              "UseSmashTime",
                              "TurnplateRecoverTick",
                              "LastTurnplateDate",
                              "UseTurnplateTime",
                              "HuaFeiAmount",
                              "HistoricHuaFeiAmount",
                              "PhoneNumber",
                              "PlatformType",
                              "ChannelType",
                              "PayVersionType",
                              "PayVersionEnable",
                              "IsATypeBag",
                              "IsBTypeBag",
                              "IsCTypeBag",
                              "CTypeBagState",
                              "PlayBreathingEffect",
                              "PlayFingerGuide",
                              "IsShowedMonthCardGift",
                              "MonthCardGiftState",
                              "MonthCardGiftAutoRenewState",
                              "MonthCardGiftRewardsState",
                              "BuyMonthCardDate",
                              "HuiKuiBigGiftState",
                              "HuiKuiMiniGiftState",
                              "ZorvBrotherState",
                              "OneKeyToFullLevelState",
                              "YizeGiftGetedState",
                              "PassGameGiftGetedState",
                              "RemoveAds",
                              "Achievement",
                              "DailyMission",
                              "LuckyNumbersActivity",
                              "GamePlayingActivity",
                              "ClearanceRedPaper",
                              "CommonGift"};
    for (const char* key : topLevel) EXPECT_TRUE(data.miniOriginalFileJsonData.Contains(key)) << key;
    EXPECT_EQ(data.miniOriginalFileJsonData.size(), std::size(topLevel)) << "no key beyond the layout";

    const std::pair<const char*, std::vector<const char*>> nested[] = {
        {"Achievement", {"Ids", "CurrentNum", "State", "AlreadyIsGet"}},
        {"DailyMission", {"CurNum", "State", "DateTime", "CurMissionId"}},
        {"LuckyNumbersActivity",
         {"NumberOneState", "NumberSixState", "NumberEightState", "NumberOneSixEightState"}},
        {"GamePlayingActivity", {"Init", "Score", "Stage", "Achievie", "AllAchievie"}},
        {"ClearanceRedPaper", {"IsInit", "Ids", "State", "AlreadyIsGet"}},
        {"CommonGift", {"GiftType", "IsBuy"}},
    };
    for (const auto& [object, keys] : nested)
        for (const char* key : keys)
            EXPECT_TRUE(data.miniOriginalFileJsonData.Find(object)->AsObject().Contains(key))
                << object << "." << key;
    for (const auto& e : EnumTraits<ItemType>::entries) EXPECT_NO_THROW(data.GetItemNum(e.value)) << e.name;
    for (const auto& e : EnumTraits<UIGuideType>::entries)
        EXPECT_TRUE(data.GetUIGuideState(e.value)) << e.name;
}

TEST_F(ShippedDefaultProfileTest, IsAFreshPlayerReadableByEveryGetter) {
    PlayerData& data = PlayerData::Instance();
    // Coins and jewels need only be above zero, which leaves their starting amounts free to
    // change. Strength below is pinned to an exact value.
    EXPECT_GT(data.GetItemNum(ItemType::Coin), 0);
    EXPECT_GT(data.GetItemNum(ItemType::Jewel), 0);
    EXPECT_EQ(data.GetItemNum(ItemType::Strength), 10) << "full strength";
    EXPECT_EQ(data.GetSelectedModel(), 101);
    // The list of model states holds just the model that is selected above, so the two values have
    // to change together.
    EXPECT_EQ(data.GetModelState(), std::vector<int>{101});
    EXPECT_EQ(data.GetCurrentChallengeLevel(), 1);
    EXPECT_EQ(data.GetSelectedLevel(), 1);
    EXPECT_EQ(data.GetGameMode(), "Level");
    EXPECT_TRUE(data.GetNewPlayerState());
    EXPECT_FALSE(data.GetIsUIGuideEnd());
    EXPECT_TRUE(data.GetSoundState());
    EXPECT_TRUE(data.GetMusicState());
    EXPECT_EQ(data.GetSoundVolume(), 1.0f);
    EXPECT_EQ(data.GetMusicVolume(), 1.0f);
    // An empty text in the profile is read as no list at all, not as an empty list, so callers
    // have to handle the missing value.
    EXPECT_EQ(data.GetLevelStarState(), std::nullopt);
    EXPECT_EQ(data.GetLevelMissionState(), "");
    EXPECT_EQ(data.GetEachLevelFailCount(), 0);
    EXPECT_EQ(data.GetLevePlayCount(), 0);
    EXPECT_EQ(data.GetAchievementIds(), (std::vector<int>{1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34}));
    // Twelve entries, one for each achievement id in the line above. These lists run in parallel,
    // so adding an id to the default means extending the others as well.
    EXPECT_EQ(data.GetAchievementCurrentNum(), std::vector<float>(12, 0.0f));
    EXPECT_EQ(data.GetAchievementAreadyIsGet(), std::vector<int>(12, 0));
    EXPECT_EQ(data.GetDailMissionCurMissionId(), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(data.GetDailyMissionDateTime(), "");
    EXPECT_EQ(data.GetCommonGiftType(), PayType::DiscountGift);
    EXPECT_FALSE(data.GetCommonGiftIsBuy());
    EXPECT_EQ(data.GetGamePlayingActivityStage(), 1);
    // Every other getter reads its key in its style without failing.
    EXPECT_NO_THROW({
        data.GetForeverDoubleCoin();
        data.GetFreeRebornTimes();
        data.GetSignInTimes();
        data.GetLastSignInDate();
        data.GetStrengthRecoverLT();
        data.GetLastSmashDate();
        data.GetLastSmashRecoverLT();
        data.GetUseSmashTime();
        data.GetLastTurnplateDate();
        data.GetLastTurnplateRecoverLT();
        data.GetUseTurnplateTime();
        data.GetHuaFeiAmount();
        data.GetHistoricHuaFeiAmount();
        data.GetPhoneNumber();
        data.GetPlatformType();
        data.GetChannelType();
        data.GetPayVersionType();
        data.GetIsATypeBagState();
        data.GetIsBTypeBagState();
        data.GetIsCTypeBagState();
        data.GetCTypeBagState();
        data.GetPlayBreathingEffectState();
        data.GetPlayFingerGuideState();
        data.GetIsShowedMonthCardGift();
        data.GetMonthCardGiftState();
        data.GetBuyMonthCardDate();
        data.GetMonthCardGiftAutoRenewState();
        data.GetMonthCardGiftRewardsState();
        data.GetHuiKuiMiniGiftState();
        data.GetZorvBrotherState();
        data.GetOneKeyToFullLevelGetedState();
        data.GetLuckyNumbersOneState();
        data.GetLuckyNumbersSixState();
        data.GetLuckyNumbersEightState();
        data.GetLuckyNumbersOneSixEightState();
        data.GetGamePlayingActivityInit();
        data.GetGamePlayingActivityScore();
        data.GetGamePlayingActivityAchievie();
        data.GetGamePlayingActivityAllAchievie();
        data.GetClearanceRedInit();
        data.GetExchangeCode();
        data.GetHuiKuiBigGiftState();
        data.GetYizeGiftGetedStateArr();
        data.GetPassGameGiftGetedStateArr();
        data.GetDailyMissionCurNum();
        data.GetDailyMissionState();
        data.GetClearanceRedIds();
        data.GetClearanceRedState();
        data.GetClearanceRedAlreadyIsGet();
    });
    // A read can log a problem and still return a value, as a malformed list does when the default
    // steps in. The absence of exceptions is therefore not enough, and the log is searched too.
    EXPECT_FALSE(LogContains("Error"));
}
