/*
 * Drives the AudioManger facade and checks which audio items it really starts, stops, pauses or
 * refuses. The fixture replaces the sound device with a null backend, builds a container of tiny
 * tone files in memory and sets a known profile, so the result depends on the call, the profile
 * and game time alone. Started compares playing counts around a call, while Wait moves game time
 * on between calls. Tests that need a sound to be still playing lengthen defaultClipSeconds before
 * they start it.
 */
#include "audio/AudioManger.h"

#include <gtest/gtest.h>

#include <ostream>

#include <map>

#include "../platform/audio/AudioTestFiles.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "profile/ProfileFixture.h"

namespace {

// Every audio item the facade may ask for, as the shipped container must hold.
std::vector<std::string> AllItemIds() {
    std::vector<std::string> ids;
    // The bare chain and voice names stay in the list, so Started would also report a plain "Get"
    // or "Exert" played by mistake.
    for (const auto& e : EnumTraits<SoundName>::entries) ids.emplace_back(e.name);
    for (int i = 0; i <= 14; ++i) ids.push_back("Get" + std::to_string(i));
    for (int i = 0; i <= 5; ++i) ids.push_back("GetPower" + std::to_string(i));
    for (const char* base : {"Fly", "SecondJump", "Exert"})
        for (const char* g : {"Male", "Female"}) ids.push_back(std::string(base) + g);
    return ids;
}

// The facade over a null backend (clips last 0.05 s unless a test says otherwise)
// and a fixture container naming every item, with a fresh profile per test.
class AudioMangerTest : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        auto backend = std::make_unique<NullAudioBackend>(32);
        backend->defaultClipSeconds = 0.05;
        // Taken before the move, because the unique_ptr is empty once AudioSystem owns the
        // backend. The tests borrow this pointer only while the system is open.
        null = backend.get();
        AudioSystem::OpenWith(std::move(backend));
        std::string items;
        for (const std::string& id : AllItemIds()) {
            files.Tone(id + ".wav", 0.01);
            // The comma goes before each entry except the first. The music entries below can start
            // with one unconditionally, because sounds are already in the list.
            items += (items.empty() ? "" : ",") + std::string("{\"id\": \"") + id +
                     "\", \"category\": \"Sound\", \"file\": \"" + id + ".wav\"}";
        }
        for (const char* music : {"UIBackground", "GameBackground"}) {
            files.Tone(std::string(music) + ".wav", 0.01);
            items += std::string(",{\"id\": \"") + music + "\", \"category\": \"Music\", \"file\": \"" +
                     music + ".wav\", \"loop\": true}";
        }
        ASSERT_TRUE(AudioSystem::LoadContainerText(
            R"({"categories": [{"name": "Music"}, {"name": "Sound"}], "items": [)" + items + "]}", "fixture",
            files.dir()));
        PlayerData& profile = PlayerData::Instance();
        // Both switches must be on, as the facade starts nothing in a category that is switched
        // off. Model 101 makes the male voice the default for tests that do not choose a
        // character.
        profile.SetProperty("SoundState", JsonValue(true));
        profile.SetProperty("MusicState", JsonValue(true));
        profile.SetSelectedModel(101);
        RunFrames(60);  // game time 1 s: time 0 would read as an idle chain
        audio = AudioManger::Instance();
    }
    void TearDown() override {
        AudioSystem::Close();
        ProfileFixture::TearDown();
    }

    // What one call started: the ids whose playing count rose.
    template <class F>
    std::string Started(F&& call) {
        // The counts are taken for all ids first, since one call may start an item other than the
        // one named. The result lists ids in AllItemIds order, separated by spaces, and is empty
        // when no count rose. Music is not watched, and an item stopped and restarted within the
        // call shows no rise.
        std::map<std::string, int> before;
        for (const std::string& id : AllItemIds()) before[id] = AudioSystem::PlayingCount(id);
        call();
        std::string started;
        for (const std::string& id : AllItemIds())
            if (AudioSystem::PlayingCount(id) > before[id]) started += (started.empty() ? "" : " ") + id;
        return started;
    }
    // Advances game time by about `seconds` in frames of 1/60 s.
    void Wait(double seconds) { RunFrames(static_cast<int>(seconds * 60 + 0.5)); }

    AudioTestFiles files;
    NullAudioBackend* null = nullptr;
    AudioManger* audio = nullptr;
};

TEST_F(AudioMangerTest, InstanceLivesOnOnePersistentAudioContainer) {
    EXPECT_EQ(AudioManger::Instance(), audio);
    ASSERT_NE(AudioManger::AudioPool(), nullptr);
    EXPECT_EQ(AudioManger::AudioPool()->name(), "AudioContainer");
    EXPECT_EQ(AudioManger::AudioPool()->GetComponent<AudioManger>(), audio);
    EXPECT_EQ(GameObject::Find("AudioContainer"), AudioManger::AudioPool());
    // The facade's object must outlive the scene it was made in, so a different, empty scene is
    // loaded and the same pointer is expected afterwards.
    SceneManager::Register("Other", {{}, [] {}});
    SceneManager::LoadScene("Other");
    RunFrames(2);
    EXPECT_EQ(AudioManger::Instance(), audio) << "the facade survives scene changes";
}

TEST_F(AudioMangerTest, CoinChainClimbsThenRestartsAfterAPause) {
    std::vector<std::string> played;
    for (int i = 0; i < 5; ++i) {
        played.push_back(Started([&] { audio->PlaySound(SoundName::Get); }));
        // A gap of 0.1 s is 6 frames: long enough for the 0.05 s clip to end, and short enough for
        // the chain to go on climbing.
        Wait(0.1);
    }
    EXPECT_EQ(played, (std::vector<std::string>{"Get0", "Get1", "Get2", "Get3", "Get4"}));
    Wait(0.9);  // 1 s after the fifth
    EXPECT_EQ(Started([&] { audio->PlaySound(SoundName::Get); }), "Get0");
    // A pause of 5 s is far longer than the one that reset the chain above, yet the step after a
    // restart is Get1 and not Get0.
    Wait(5);
    EXPECT_EQ(Started([&] { audio->PlaySound(SoundName::Get); }), "Get1")
        << "after a restart the chain stays idle, so the next pick-up continues however late";
}

TEST_F(AudioMangerTest, TwentyQuickCoinsEndOnTheTopOfTheChain) {
    std::string last;
    for (int i = 0; i < 20; ++i) {
        last = Started([&] { audio->PlaySound(SoundName::Get); });
        Wait(0.1);
    }
    EXPECT_EQ(last, "Get14");
    // The counter holds the step to play next. The fifteenth coin already reaches Get14, and the
    // last five repeat it, so the counter must stop at 14 and not run on to 20, for which there is
    // no item.
    EXPECT_EQ(audio->coinSoundNum, 14);
}

TEST_F(AudioMangerTest, ASecondPickUpInTheSameFramePlaysNothing) {
    EXPECT_EQ(Started([&] { audio->PlaySound(SoundName::Get); }), "Get0");
    Wait(0.1);
    EXPECT_EQ(Started([&] { audio->PlaySound(SoundName::Get); }), "Get1");
    EXPECT_EQ(Started([&] { audio->PlaySound(SoundName::Get); }), "");
    // Get0 and Get1 have moved the counter to 2. The refused pick-up must not advance it, or the
    // next coin would skip Get2.
    EXPECT_EQ(audio->coinSoundNum, 2);
}

TEST_F(AudioMangerTest, PowerChainStopsAtFive) {
    std::vector<std::string> played;
    for (int i = 0; i < 9; ++i) {
        played.push_back(Started([&] { audio->PlaySound(SoundName::GetPower); }));
        Wait(0.1);
    }
    // Nine pick-ups climb through steps 0 to 5, and the remaining three repeat the last step, as
    // there is no GetPower6.
    EXPECT_EQ(played,
              (std::vector<std::string>{"GetPower0", "GetPower1", "GetPower2", "GetPower3", "GetPower4",
                                        "GetPower5", "GetPower5", "GetPower5", "GetPower5"}));
    EXPECT_EQ(audio->coinSoundNum, 0) << "the chains are independent";
}

TEST_F(AudioMangerTest, AFourthSimultaneousCopyIsNotStarted) {
    // Set before the first play, so that the three copies are certain to be still sounding when
    // the fourth is asked for.
    null->defaultClipSeconds = 5;
    for (int i = 0; i < 3; ++i) audio->PlaySound(SoundName::CountDown);
    EXPECT_EQ(audio->GetPlayingAudioNumber("CountDown"), 3);
    EXPECT_EQ(Started([&] { audio->PlaySound(SoundName::CountDown); }), "");
    EXPECT_EQ(audio->GetPlayingAudioNumber("CountDown"), 3);
    // Stopping the sound makes room under the limit of three, so the same request is accepted
    // again.
    audio->StopSound(SoundName::CountDown);
    EXPECT_EQ(Started([&] { audio->PlaySound(SoundName::CountDown); }), "CountDown");
}

struct Gendered {
    SoundName sound;
    int model;
    const char* item;
};
// A readable case name in test listings (and stable ctest names).
void PrintTo(const Gendered& c, std::ostream* os) { *os << c.model << " " << c.item; }

// AudioMangerTest already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class AudioMangerGenderTest : public AudioMangerTest, public ::testing::WithParamInterface<Gendered> {};

TEST_P(AudioMangerGenderTest, VoicePicksTheSelectedCharactersGender) {
    // The facade already exists when the character changes, so a passing case shows that the voice
    // is chosen at the time of playing and not kept from set-up.
    PlayerData::Instance().SetSelectedModel(GetParam().model);
    EXPECT_EQ(Started([&] { audio->PlaySound(GetParam().sound); }), GetParam().item);
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioMangerGenderTest,
                         ::testing::Values(Gendered{SoundName::Exert, 503, "ExertFemale"},
                                           Gendered{SoundName::Exert, 403, "ExertMale"},
                                           Gendered{SoundName::Fly, 500, "FlyFemale"},
                                           Gendered{SoundName::Fly, 300, "FlyMale"},
                                           Gendered{SoundName::SecondJump, 505, "SecondJumpFemale"},
                                           Gendered{SoundName::SecondJump, 101, "SecondJumpMale"}));

// The rule by the id alone (the profile only holds ids of existing characters).
TEST(AudioMangerGenderRule, TypeFiveIsFemaleWhateverTheLevel) {
    // The ids sit on both sides of each border: 500 and 599 are the ends of type 5, while 499 and
    // 600 belong to types 4 and 6. GenderedItem is static and gets the id as an argument, so no
    // profile or audio system is set up.
    EXPECT_EQ(AudioManger::GenderedItem(SoundName::SecondJump, 599), "SecondJumpFemale");
    EXPECT_EQ(AudioManger::GenderedItem(SoundName::Fly, 500), "FlyFemale");
    EXPECT_EQ(AudioManger::GenderedItem(SoundName::Fly, 600), "FlyMale");
    EXPECT_EQ(AudioManger::GenderedItem(SoundName::Exert, 499), "ExertMale");
}

TEST_F(AudioMangerTest, DriftSoundPlaysOnceUntilStopped) {
    // With a 10 s clip the first drift sound cannot run out, so a count of 1 shows that the second
    // call added nothing, and a later count of 0 comes from the stop.
    null->defaultClipSeconds = 10;
    audio->PlayDriftSound(SoundName::Drifting);
    audio->PlayDriftSound(SoundName::Drifting);
    EXPECT_EQ(audio->GetPlayingAudioNumber("Drifting"), 1);
    EXPECT_TRUE(audio->isPlayDriftSound);
    audio->StopDriftSound(SoundName::Drifting);
    EXPECT_FALSE(audio->isPlayDriftSound);
    EXPECT_EQ(audio->GetPlayingAudioNumber("Drifting"), 0);
    audio->PlayDriftSound(SoundName::Drifting);
    EXPECT_EQ(audio->GetPlayingAudioNumber("Drifting"), 1);
}

// A scene change during a drift stops everything; the next drift is heard again.
TEST_F(AudioMangerTest, ADriftCutByStopAllPlaysAgainOnTheNextDrift) {
    null->defaultClipSeconds = 10;
    audio->PlayDriftSound(SoundName::Drifting);
    ASSERT_EQ(audio->GetPlayingAudioNumber("Drifting"), 1);
    // StopAll ends the sound without a call to StopDriftSound. If the drift state still counted as
    // playing, the next PlayDriftSound would be ignored and the drift would be mute.
    audio->StopAll();
    EXPECT_EQ(audio->GetPlayingAudioNumber("Drifting"), 0);
    Wait(0.5);
    audio->PlayDriftSound(SoundName::Drifting);
    EXPECT_EQ(audio->GetPlayingAudioNumber("Drifting"), 1);
}

TEST_F(AudioMangerTest, VolumesApplyToTheCategoryAndAreStoredInTheProfile) {
    audio->SetMusicVolume(0.3f);
    EXPECT_FLOAT_EQ(PlayerData::Instance().GetMusicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(AudioSystem::CategoryVolume("Music"), 0.3f);
    EXPECT_FLOAT_EQ(audio->SoundVolume(), 1.0f);

    null->defaultClipSeconds = 10;
    audio->PlaySound(SoundName::Shield);
    audio->SetSoundVolume(0.6f);
    EXPECT_FLOAT_EQ(PlayerData::Instance().GetSoundVolume(), 0.6f);
    // Shield is the only sound started in this test, so the one active voice must be its own. The
    // index stays -1 if none is active, which the assertion below catches.
    int voice = -1;
    for (int v = 0; v < null->VoiceCount(); ++v)
        if (null->VoiceActive(v)) voice = v;
    ASSERT_GE(voice, 0);
    EXPECT_FLOAT_EQ(null->VoiceVolume(voice), 0.6f) << "the playing sound follows at once";
}

TEST_F(AudioMangerTest, WithTheSoundSwitchOffNothingIsPlayedOrStopped) {
    null->defaultClipSeconds = 10;
    audio->PlaySound(SoundName::Magnet);
    // Magnet is started while the switch is still on. The calls below then cover a plain sound, a
    // sound by name and a chain, and StopSound too is expected to do nothing, which leaves the
    // count at 1.
    PlayerData::Instance().SetProperty("SoundState", JsonValue(false));
    EXPECT_EQ(Started([&] { audio->PlaySound(SoundName::ButtonClick); }), "");
    EXPECT_EQ(Started([&] { audio->PlaySoundByName("Star"); }), "");
    EXPECT_EQ(Started([&] { audio->PlaySound(SoundName::Get); }), "");
    audio->StopSound(SoundName::Magnet);
    EXPECT_EQ(audio->GetPlayingAudioNumber("Magnet"), 1);
}

TEST_F(AudioMangerTest, WithTheMusicSwitchOffNoMusicStarts) {
    PlayerData::Instance().SetProperty("MusicState", JsonValue(false));
    audio->PlayMusic(MusicName::UIBackground);
    EXPECT_EQ(AudioSystem::CurrentMusic(), "");
    PlayerData::Instance().SetProperty("MusicState", JsonValue(true));
    // Turning the switch back on is followed by a fresh request, as the one refused above is not
    // expected to be remembered.
    audio->PlayMusic(MusicName::UIBackground);
    EXPECT_EQ(AudioSystem::CurrentMusic(), "UIBackground");
    audio->PlayMusic(MusicName::GameBackground);
    EXPECT_EQ(AudioSystem::CurrentMusic(), "GameBackground");
}

TEST_F(AudioMangerTest, PausingSoundsLeavesTheMusicAndPauseAllTakesBoth) {
    null->defaultClipSeconds = 10;
    audio->PlayMusic(MusicName::GameBackground);
    audio->PlaySound(SoundName::Drifting);
    audio->PauseSound();
    EXPECT_FALSE(AudioSystem::MusicPaused());
    audio->UnPauseSound();
    audio->PauseAll();
    EXPECT_TRUE(AudioSystem::MusicPaused());
    audio->UnPauseAll();
    EXPECT_FALSE(AudioSystem::MusicPaused());
    audio->StopAll();
    EXPECT_EQ(AudioSystem::CurrentMusic(), "");
    EXPECT_EQ(audio->GetPlayingAudioNumber("Drifting"), 0);
}

TEST_F(AudioMangerTest, SoundByNameTakesOnlySoundNameNames) {
    EXPECT_EQ(Started([&] { audio->PlaySoundByName("ZorvanBorel"); }), "ZorvanBorel");
    EXPECT_EQ(Started([&] { audio->PlaySoundByName("Exert"); }), "ExertMale")
        << "the name follows the value's rules";
    // These are a wrong case, a number, an item that exists in the container but is no SoundName,
    // and an empty name. Each must be refused with a log line, so that a bad table entry can be
    // traced.
    for (const char* bad : {"zorvanborel", "5", "Get3", ""}) {
        EXPECT_EQ(Started([&] { audio->PlaySoundByName(bad); }), "") << bad;
        EXPECT_TRUE(LogContains(std::string("\"") + bad + "\" is not a SoundName name")) << bad;
    }
    // The long clip makes the final count meaningful: it can drop to 0 only through
    // StopSoundByName.
    null->defaultClipSeconds = 10;
    audio->PlaySoundByName("ZorvanMother");
    audio->StopSoundByName("ZorvanMother");
    EXPECT_EQ(audio->GetPlayingAudioNumber("ZorvanMother"), 0);
}

}  // namespace
