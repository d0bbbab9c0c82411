/*
 * Drives the static AudioSystem toolkit through its public calls and compares what it reports with
 * what the backend below it holds. The first group runs on a NullAudioBackend whose time moves
 * only with RunFrames, so clip ends, pauses and scene changes happen at exact points. The
 * parameterised group feeds malformed container texts to the same setup. The last group opens the
 * toolkit through AudioOpenOptions and uses sound files written for the test, partly through
 * AudioSystem and partly on the backend directly. Since AudioSystem is shared by the whole
 * process, both fixtures close it in TearDown before the engine fixture goes down.
 */
#include "platform/audio/AudioSystem.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <ostream>

#include "AudioTestFiles.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "support/EngineFixture.h"

namespace {

// The toolkit on a null backend whose clock the test drives: clips last 1 s.
class AudioSystemTest : public EngineFixture {
protected:
    // Order matters here: the engine comes up first, then the backend is handed over, then the
    // sound files are written, and only then is the container loaded, because an item whose file
    // is missing is left out of the loaded set.
    void SetUp() override {
        EngineFixture::SetUp();
        // Eight voices is the limit that the test for a refused play fills up exactly; changing it
        // means changing that loop too.
        auto backend = std::make_unique<NullAudioBackend>(8);
        // Taken before the move, since the unique_ptr is given away on the next line and no longer
        // leads to the backend.
        null = backend.get();
        AudioSystem::OpenWith(std::move(backend));
        // The 0.1 s written to each file is not what the tests wait for: the null backend lets a
        // clip last 1 s whatever the file holds.
        files.Tone("blip.wav", 0.1);
        files.Tone("soft.wav", 0.1);
        files.Tone("hum.wav", 0.1);
        files.Tone("song.wav", 0.1);
        // Blip and Hum state no volume and so play at 1, while Soft halves whatever it is played
        // at. Menu and Race share one file but are separate items, which lets the music tests tell
        // tracks apart by id alone.
        ASSERT_TRUE(AudioSystem::LoadContainerText(R"({
            "categories": [{"name": "Music", "volume": 1.0}, {"name": "Sound", "volume": 0.5}],
            "items": [
              {"id": "Blip", "category": "Sound", "file": "blip.wav"},
              {"id": "Soft", "category": "Sound", "file": "soft.wav", "volume": 0.5},
              {"id": "Hum", "category": "Sound", "file": "hum.wav", "loop": true},
              {"id": "Menu", "category": "Music", "file": "song.wav", "loop": true},
              {"id": "Race", "category": "Music", "file": "song.wav", "loop": true}
            ]})",
                                                   "test container", files.dir()));
    }
    // Undoes SetUp in reverse: the toolkit closes while the engine is still up. After Close the
    // null pointer must not be used.
    void TearDown() override {
        AudioSystem::Close();
        EngineFixture::TearDown();
    }
    // Volume of the first voice playing the item (each item has its own file).
    float VoiceVolumeOf(const std::string& id) {
        // A voice knows its clip but not the item id, so the match goes through the file name.
        // Music does not turn up here, as it plays on the backend's stream and is read with
        // StreamVolume.
        for (int v = 0; v < null->VoiceCount(); ++v)
            if (null->VoiceActive(v) && null->ClipFile(null->VoiceClip(v)) == AudioSystem::ItemFile(id))
                return null->VoiceVolume(v);
        // No real volume is negative, so a missing voice fails the comparison instead of passing
        // as a silent one.
        return -1;
    }

    // Lives until the fixture is destroyed, which GoogleTest does after TearDown, so it outlasts
    // the closing of the toolkit.
    AudioTestFiles files;
    // Observes the backend that AudioSystem owns; it is there for reading voices, clips and
    // streams that the toolkit itself does not expose.
    NullAudioBackend* null = nullptr;
};

TEST_F(AudioSystemTest, CountsPlayingCopiesUntilTheyEndOrStop) {
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(AudioSystem::Play("Blip"));
    EXPECT_EQ(AudioSystem::PlayingCount("Blip"), 3);
    EXPECT_EQ(AudioSystem::PlayingCount("Soft"), 0);
    RunFrames(30, 0.02f);  // 0.6 s
    EXPECT_EQ(AudioSystem::PlayingCount("Blip"), 3);
    // Together with the frames above this makes 1.2 s, so all three copies, started at the same
    // moment, have ended.
    RunFrames(30, 0.02f);  // past the clip's 1 s
    EXPECT_EQ(AudioSystem::PlayingCount("Blip"), 0);

    AudioSystem::Play("Blip");
    AudioSystem::Play("Blip");
    AudioSystem::Play("Soft");
    // Stop works on the id, not on one copy: both Blips go with one call and Soft is untouched.
    AudioSystem::Stop("Blip");
    EXPECT_EQ(AudioSystem::PlayingCount("Blip"), 0);
    EXPECT_EQ(AudioSystem::PlayingCount("Soft"), 1);
}

TEST_F(AudioSystemTest, LoopingItemsPlayUntilStopped) {
    AudioSystem::Play("Hum");
    // 300 frames of 0.02 s are 6 s, six times the length of a clip, so a copy that did not loop
    // would be long gone.
    RunFrames(300, 0.02f);
    EXPECT_EQ(AudioSystem::PlayingCount("Hum"), 1);
    AudioSystem::Stop("Hum");
    EXPECT_EQ(AudioSystem::PlayingCount("Hum"), 0);
}

TEST_F(AudioSystemTest, RefusesWhenNoVoiceIsFreeAndForUnknownItems) {
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(AudioSystem::Play("Blip"));
    // A ninth sound is turned down; it does not take over the voice of a playing one.
    EXPECT_FALSE(AudioSystem::Play("Soft"));
    EXPECT_EQ(AudioSystem::PlayingCount("Soft"), 0);
    // All voices are still taken at this point, so the false result alone would not show why the
    // play was refused. The log line checked next does.
    EXPECT_FALSE(AudioSystem::Play("Nope"));
    EXPECT_TRUE(LogContains("no audio item \"Nope\""));
}

TEST_F(AudioSystemTest, CategoryVolumeScalesPlayingVoicesAtOnce) {
    // Three different play volumes keep the factors apart. Blip gives 0.8 x 1 x 0.5 = 0.4, Soft 1
    // x 0.5 x 0.5 = 0.25, and the music 0.5 x 1 x 1 = 0.5.
    AudioSystem::Play("Blip", 0.8f);
    AudioSystem::Play("Soft", 1.0f);
    AudioSystem::PlayMusic("Menu", 0.5f);
    // voice volume x item volume x category volume
    EXPECT_FLOAT_EQ(VoiceVolumeOf("Blip"), 0.8f * 0.5f);
    EXPECT_FLOAT_EQ(VoiceVolumeOf("Soft"), 0.5f * 0.5f);
    EXPECT_FLOAT_EQ(null->StreamVolume(), 0.5f);

    // A change must be worked out again from each copy's own play volume, not from its current
    // product: Blip goes from 0.4 to 0.8 x 0.25 = 0.2.
    AudioSystem::SetCategoryVolume("Sound", 0.25f);
    EXPECT_FLOAT_EQ(AudioSystem::CategoryVolume("Sound"), 0.25f);
    EXPECT_FLOAT_EQ(VoiceVolumeOf("Blip"), 0.8f * 0.25f);
    EXPECT_FLOAT_EQ(null->StreamVolume(), 0.5f) << "the music category is separate";

    AudioSystem::SetCategoryVolume("Music", 0.2f);
    EXPECT_FLOAT_EQ(null->StreamVolume(), 0.5f * 0.2f);
    EXPECT_FLOAT_EQ(VoiceVolumeOf("Blip"), 0.8f * 0.25f);

    AudioSystem::SetCategoryVolume("Sound", 7.0f);
    EXPECT_FLOAT_EQ(AudioSystem::CategoryVolume("Sound"), 1.0f) << "volumes are clamped to 0..1";
}

TEST_F(AudioSystemTest, MuteSilencesEverythingAndKeepsTheState) {
    AudioSystem::Play("Blip");
    AudioSystem::PlayMusic("Menu");
    AudioSystem::SetMuted(true);
    EXPECT_FLOAT_EQ(VoiceVolumeOf("Blip"), 0.0f);
    EXPECT_FLOAT_EQ(null->StreamVolume(), 0.0f);
    // A sound started during the mute takes a voice as usual but begins silent, so muting does not
    // make Play fail.
    AudioSystem::Play("Soft");
    EXPECT_FLOAT_EQ(VoiceVolumeOf("Soft"), 0.0f);
    EXPECT_EQ(AudioSystem::PlayingCount("Blip"), 1);
    EXPECT_EQ(AudioSystem::CurrentMusic(), "Menu");
    AudioSystem::SetMuted(false);
    // The volumes come back from the kept factors: Blip 1 x 1 x 0.5, the music 1 x 1 x 1.
    EXPECT_FLOAT_EQ(VoiceVolumeOf("Blip"), 0.5f);
    EXPECT_FLOAT_EQ(null->StreamVolume(), 1.0f);
}

TEST_F(AudioSystemTest, OneMusicTrackThatPlayingReplaces) {
    ASSERT_TRUE(AudioSystem::PlayMusic("Menu"));
    EXPECT_EQ(AudioSystem::CurrentMusic(), "Menu");
    // No StopMusic is needed in between; starting a track takes the place of the current one.
    ASSERT_TRUE(AudioSystem::PlayMusic("Race"));
    EXPECT_EQ(AudioSystem::CurrentMusic(), "Race");
    AudioSystem::PauseMusic();
    EXPECT_TRUE(AudioSystem::MusicPaused());
    EXPECT_TRUE(null->StreamPaused());
    AudioSystem::ResumeMusic();
    EXPECT_FALSE(null->StreamPaused());
    AudioSystem::StopMusic();
    // An empty id is how the toolkit says that no music is set.
    EXPECT_EQ(AudioSystem::CurrentMusic(), "");
    EXPECT_FALSE(null->StreamActive());
}

TEST_F(AudioSystemTest, PausingACategoryLeavesTheOtherPlaying) {
    AudioSystem::Play("Blip");
    AudioSystem::PlayMusic("Menu");
    AudioSystem::PauseCategory("Sound");
    EXPECT_FALSE(AudioSystem::MusicPaused());
    // No frame ran between the play and the pause, so the copy still has its full 1 s ahead of it
    // when it resumes.
    RunFrames(100, 0.02f);  // 2 s: a paused 1 s clip does not end
    EXPECT_EQ(AudioSystem::PlayingCount("Blip"), 1) << "paused copies still count";
    AudioSystem::Play("Soft");
    // Soft's 0.5 times the category's 0.5. The pause applies to copies that were playing when it
    // was called, not to the category as a lasting state.
    EXPECT_FLOAT_EQ(VoiceVolumeOf("Soft"), 0.25f) << "new sounds play while the category is paused";
    AudioSystem::ResumeCategory("Sound");
    // 1.2 s, enough for the whole clip that was held back by the pause.
    RunFrames(60, 0.02f);
    EXPECT_EQ(AudioSystem::PlayingCount("Blip"), 0);

    // The music category reaches the stream, so pausing it by name has the same effect as
    // PauseMusic.
    AudioSystem::PauseCategory("Music");
    EXPECT_TRUE(AudioSystem::MusicPaused());
    AudioSystem::ResumeCategory("Music");
    EXPECT_FALSE(AudioSystem::MusicPaused());
}

TEST_F(AudioSystemTest, PauseResumeAndStopEverything) {
    AudioSystem::Play("Blip");
    AudioSystem::Play("Hum");
    AudioSystem::PlayMusic("Menu");
    AudioSystem::PauseAll();
    EXPECT_TRUE(AudioSystem::MusicPaused());
    for (int v = 0; v < null->VoiceCount(); ++v) {
        // Idle voices pass without a check; only an active voice has to be paused.
        EXPECT_TRUE(!null->VoiceActive(v) || null->VoicePaused(v)) << v;
    }
    AudioSystem::ResumeAll();
    EXPECT_FALSE(AudioSystem::MusicPaused());
    for (int v = 0; v < null->VoiceCount(); ++v) {
        EXPECT_FALSE(null->VoiceActive(v) && null->VoicePaused(v)) << v;
    }
    AudioSystem::StopAll();
    // Counts are not negative, so a sum of 0 means that both are 0.
    EXPECT_EQ(AudioSystem::PlayingCount("Blip") + AudioSystem::PlayingCount("Hum"), 0);
    EXPECT_EQ(AudioSystem::CurrentMusic(), "");
}

TEST_F(AudioSystemTest, AnEngineResetStopsEverything) {
    AudioSystem::Play("Hum");
    AudioSystem::PlayMusic("Menu");
    Engine::Get().Reset();
    EXPECT_EQ(AudioSystem::PlayingCount("Hum"), 0);
    EXPECT_EQ(AudioSystem::CurrentMusic(), "");
}

// The menu's voice lines must not stay decoded through a race: a scene change
// lets go of every clip that is not playing, and of a playing one when it ends.
TEST_F(AudioSystemTest, ASceneChangeFreesTheOldScenesClipsOnceTheyAreNotPlaying) {
    // These are scene names; they have nothing to do with the audio item that is also called Menu.
    // The scenes are empty, so nothing in them keeps a clip in use.
    SceneManager::Register("Menu", SceneDefinition{{}, [] {}});
    SceneManager::Register("Track", SceneDefinition{{}, [] {}});
    SceneManager::LoadScene("Menu");
    RunFrames(1);
    ASSERT_TRUE(AudioSystem::Preload("Soft"));
    ASSERT_TRUE(AudioSystem::Play("Blip"));  // 1 s, still playing at the change
    ASSERT_TRUE(AudioSystem::Play("Hum"));   // loops on until stopped
    // One clip each for the silent Soft and the playing Blip and Hum.
    ASSERT_EQ(null->LoadedClipCount(), 3);

    SceneManager::LoadScene("Track");
    RunFrames(1);
    EXPECT_EQ(null->LoadedClipCount(), 2) << "the preloaded, silent clip goes at the change";
    EXPECT_EQ(AudioSystem::DecodedClipCount(), 2);
    EXPECT_EQ(AudioSystem::PlayingCount("Blip"), 1) << "a playing copy plays on";
    EXPECT_EQ(AudioSystem::PlayingCount("Hum"), 1);

    RunFrames(60, 0.02f);  // past Blip's end
    EXPECT_EQ(AudioSystem::PlayingCount("Blip"), 0);
    EXPECT_EQ(null->LoadedClipCount(), 1) << "a clip kept for its copy goes when the copy ends";
    // No frame runs between this and the check, so Stop itself has to let go of the clip.
    AudioSystem::Stop("Hum");
    EXPECT_EQ(null->LoadedClipCount(), 0) << "a stopped copy lets its clip go as well";

    // clipLoads is a running total, so it is compared with its value just before the play; the
    // three earlier loads then do not matter.
    const int loads = null->clipLoads();
    EXPECT_TRUE(AudioSystem::Play("Soft")) << "a freed clip decodes again on its next play";
    EXPECT_EQ(null->clipLoads(), loads + 1);
    EXPECT_EQ(null->LoadedClipCount(), 1);
}

TEST_F(AudioSystemTest, AClipTheNewSceneUsesAgainIsKeptPastItsOldCopy) {
    SceneManager::Register("Menu", SceneDefinition{{}, [] {}});
    // The new scene asks for Blip while the old scene's copy is still playing. That request has to
    // cancel the release planned for the end of the copy.
    SceneManager::Register("Track", SceneDefinition{{}, [] { AudioSystem::Preload("Blip"); }});
    SceneManager::LoadScene("Menu");
    RunFrames(1);
    ASSERT_TRUE(AudioSystem::Play("Blip"));
    // Read after the first decode, so a second one, whether by the preload or by the last play,
    // would show.
    const int loads = null->clipLoads();
    SceneManager::LoadScene("Track");
    RunFrames(60, 0.02f);  // past the menu's copy
    EXPECT_EQ(AudioSystem::PlayingCount("Blip"), 0);
    EXPECT_EQ(AudioSystem::DecodedClipCount(), 1) << "the new scene preloaded it";
    EXPECT_TRUE(AudioSystem::Play("Blip"));
    EXPECT_EQ(null->clipLoads(), loads) << "kept, not decoded again";
}

TEST_F(AudioSystemTest, ASceneChangeClosesTracksButTheCurrentOneUntilItIsReplaced) {
    SceneManager::Register("Menu", SceneDefinition{{}, [] {}});
    SceneManager::Register("Track", SceneDefinition{{}, [] {}});
    SceneManager::LoadScene("Menu");
    RunFrames(1);
    ASSERT_TRUE(AudioSystem::PlayMusic("Race"));
    ASSERT_TRUE(AudioSystem::PlayMusic("Menu"));
    // Replacing a track within a scene leaves the earlier one open. Both items name the same file,
    // yet each has a stream of its own.
    ASSERT_EQ(null->OpenStreamCount(), 2);

    SceneManager::LoadScene("Track");
    RunFrames(1);
    EXPECT_EQ(null->OpenStreamCount(), 1) << "the track not playing closes at the change";
    EXPECT_EQ(AudioSystem::CurrentMusic(), "Menu") << "the playing one plays on";
    ASSERT_TRUE(AudioSystem::PlayMusic("Race")) << "a closed track opens again";
    EXPECT_EQ(AudioSystem::CurrentMusic(), "Race");
    // Race is opened for the new scene and Menu, left from the old one, is closed, which leaves
    // one.
    EXPECT_EQ(null->OpenStreamCount(), 1) << "the old scene's track closes once replaced";
    ASSERT_TRUE(AudioSystem::PlayMusic("Menu"));
    // Menu opens again while Race stays, because both have now been played in the current scene.
    EXPECT_EQ(null->OpenStreamCount(), 2) << "the new scene's own tracks stay open";
}

// Scene listeners go with a world reset; the toolkit listens again after it.
TEST_F(AudioSystemTest, ScenesChangedAfterAnEngineResetStillFreeClips) {
    Engine::Get().Reset();
    SceneManager::Register("Menu", SceneDefinition{{}, [] {}});
    SceneManager::Register("Track", SceneDefinition{{}, [] {}});
    SceneManager::LoadScene("Menu");
    RunFrames(1);
    // The container is not loaded again after the reset, so the items must have survived it; only
    // playback and scene listeners are gone.
    ASSERT_TRUE(AudioSystem::Preload("Soft"));
    SceneManager::LoadScene("Track");
    RunFrames(1);
    EXPECT_EQ(null->LoadedClipCount(), 0);
}

TEST_F(AudioSystemTest, AListedFileThatIsMissingLeavesOnlyThatItemOut) {
    // A missing file is a warning about one item and the load still succeeds, unlike a malformed
    // description, which is refused as a whole. A category without a volume is accepted too.
    ASSERT_TRUE(AudioSystem::LoadContainerText(R"({
        "categories": [{"name": "Sound"}],
        "items": [{"id": "Here", "category": "Sound", "file": "blip.wav"},
                  {"id": "Gone", "category": "Sound", "file": "gone.ogg"}]})",
                                               "two items", files.dir()));
    EXPECT_TRUE(AudioSystem::HasItem("Here"));
    EXPECT_FALSE(AudioSystem::HasItem("Gone"));
    EXPECT_TRUE(LogContains("two items: item \"Gone\": file"));
}

// One malformed container text and the log message it must cause. The name also becomes part of
// the test's name, so it has to be unique and made of letters, digits or underscores, as
// GoogleTest requires.
struct BadContainer {
    const char* name;
    const char* text;
    const char* message;
};
// A readable case name in test listings (and stable ctest names).
void PrintTo(const BadContainer& c, std::ostream* os) {
    *os << c.name;
}

// Built on the null-backend fixture so that a good container is already loaded; each case then
// shows that a refused load leaves those items in place.
class AudioContainerErrorTest : public AudioSystemTest, public ::testing::WithParamInterface<BadContainer> {};

TEST_P(AudioContainerErrorTest, IsRefusedWithAMessageNamingTheItemAndField) {
    EXPECT_FALSE(AudioSystem::LoadContainerText(GetParam().text, "Audio/Broken", files.dir()));
    EXPECT_TRUE(LogContains(GetParam().message)) << "expected: " << GetParam().message;
    EXPECT_TRUE(AudioSystem::HasItem("Blip")) << "a refused description keeps the loaded items";
}

// The positions in the messages count from 0, so "category 1" and "item 1" name the second entry,
// the one that repeats. A volume of 2 is refused here, whereas SetCategoryVolume clamps a value
// that is too large.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioContainerErrorTest,
    ::testing::Values(
        BadContainer{"NotJson", "{ items: ", "Audio/Broken: not a JSON object"},
        BadContainer{"NoCategories", R"({"items": []})",
                     "Audio/Broken: \"categories\" must be a non-empty array"},
        BadContainer{"TwiceListedCategory",
                     R"({"categories": [{"name": "Sound"}, {"name": "Sound"}], "items": []})",
                     "Audio/Broken category 1: category \"Sound\" is listed twice"},
        BadContainer{
            "UnknownCategory",
            R"({"categories": [{"name": "Sound"}], "items": [{"id": "A", "category": "Sounds", "file": "a.ogg"}]})",
            "Audio/Broken item 0 (\"A\"): field \"category\" names the unknown category \"Sounds\""},
        BadContainer{"MissingFile",
                     R"({"categories": [{"name": "Sound"}], "items": [{"id": "A", "category": "Sound"}]})",
                     "Audio/Broken item 0 (\"A\"): field \"file\" is missing"},
        BadContainer{
            "VolumeOutOfRange",
            R"({"categories": [{"name": "Sound"}], "items": [{"id": "A", "category": "Sound", "file": "a", "volume": 2}]})",
            "Audio/Broken item 0 (\"A\"): field \"volume\" must be a number from 0 to 1"},
        BadContainer{
            "LoopNotBoolean",
            R"({"categories": [{"name": "Sound"}], "items": [{"id": "A", "category": "Sound", "file": "a", "loop": "yes"}]})",
            "Audio/Broken item 0 (\"A\"): field \"loop\" must be true or false"},
        BadContainer{
            "DuplicateId",
            R"({"categories": [{"name": "Sound"}], "items": [{"id": "A", "category": "Sound", "file": "a"},
                                                                     {"id": "A", "category": "Sound", "file": "b"}]})",
            "Audio/Broken item 1 (\"A\"): the id is used by an earlier item"}),
    [](const auto& info) { return std::string(info.param.name); });

// Options for a run without a sound device; with nothing else set, Open ends up on SDL's dummy
// driver.
AudioOpenOptions Headless() {
    AudioOpenOptions options;
    options.headless = true;
    return options;
}

// The SDL2_mixer backend on SDL's dummy driver: real decoding, real-time playback.
class SdlAudioTest : public EngineFixture {
protected:
    // Each test opens the toolkit itself with its own options, but closing is done here so that it
    // also happens when an ASSERT leaves the test early.
    void TearDown() override {
        AudioSystem::Close();
        EngineFixture::TearDown();
    }
    AudioTestFiles files;
};

TEST_F(SdlAudioTest, HeadlessPlaysOnTheDummyDriverAndCopiesEndInRealTime) {
    AudioSystem::Open(Headless());
    EXPECT_EQ(AudioSystem::DriverName(), "dummy");
    files.Tone("short.wav", 0.15);
    ASSERT_TRUE(AudioSystem::LoadContainerText(
        R"({"categories": [{"name": "Sound"}], "items": [{"id": "Short", "category": "Sound", "file": "short.wav"}]})",
        "sdl container", files.dir()));
    ASSERT_TRUE(AudioSystem::Play("Short"));
    ASSERT_TRUE(AudioSystem::Play("Short"));
    EXPECT_EQ(AudioSystem::PlayingCount("Short"), 2);
    // Polls every 10 ms and gives up after 200 rounds, about 2 s. No frames are run, so the copies
    // must end on SDL's own playback and not on the game loop.
    for (int waited = 0; waited < 2000 && AudioSystem::PlayingCount("Short") > 0; waited += 10) SDL_Delay(10);
    EXPECT_EQ(AudioSystem::PlayingCount("Short"), 0) << "a 0.15 s clip ends within 2 s on the dummy driver";
}

// A headless race runs many seconds of game per real second: its voices must
// end on the loop's clock, or a short race runs out of voices.
TEST_F(SdlAudioTest, ALoopClockRunEndsVoicesOnGameTimeNotRealTime) {
    AudioOpenOptions options = Headless();
    // With this set the same headless options no longer lead to the dummy driver, as the driver
    // name below confirms.
    options.loopClock = true;
    // Two voices make a leak show at once: the 50 rounds start 100 copies, so a single voice that
    // is not given back fails the next round.
    options.voices = 2;
    AudioSystem::Open(options);
    EXPECT_NE(AudioSystem::DriverName(), "dummy");
    files.Tone("short.wav", 0.15);
    ASSERT_TRUE(AudioSystem::LoadContainerText(
        R"({"categories": [{"name": "Sound"}], "items": [{"id": "Short", "category": "Sound", "file": "short.wav"}]})",
        "loop clock container", files.dir()));
    for (int race = 0; race < 50; ++race) {
        ASSERT_TRUE(AudioSystem::Play("Short")) << "copy " << race;
        ASSERT_TRUE(AudioSystem::Play("Short")) << "copy " << race;
        EXPECT_FALSE(AudioSystem::Play("Short")) << "only two voices";
        RunFrames(120, 1.0f / 60);  // two seconds of game, no real wait
        ASSERT_EQ(AudioSystem::PlayingCount("Short"), 0);
    }
}

TEST_F(SdlAudioTest, AnUnavailableDriverFallsBackToDummy) {
    AudioOpenOptions options;
    // Headless is left off, so this asks for a real driver by name and gets the dummy one because
    // the name cannot be opened, not because silence was requested.
    options.driver = "no-such-driver";
    AudioSystem::Open(options);
    EXPECT_EQ(AudioSystem::DriverName(), "dummy");
    EXPECT_TRUE(LogContains("using the silent dummy driver"));
}

// Clip ids are plain indices held by callers: freeing one leaves the others
// valid and its slot goes to the next load.
TEST_F(SdlAudioTest, AFreedClipStopsItsVoiceAndItsIdGoesToTheNextLoad) {
    AudioSystem::Open(Headless());
    AudioBackend* backend = AudioSystem::Backend();
    files.Tone("first.wav", 0.5);
    files.Tone("second.wav", 0.2);
    files.Tone("third.wav", 0.3);
    std::string error;
    // A negative id means that the load failed, with the reason in error, which is why the checks
    // print it.
    const int first = backend->LoadClip(files.dir() + "/first.wav", error);
    const int second = backend->LoadClip(files.dir() + "/second.wav", error);
    ASSERT_GE(first, 0) << error;
    ASSERT_GE(second, 0) << error;
    const int voice = backend->PlayClip(first, 1, true);
    ASSERT_GE(voice, 0);

    // The clip is 0.5 s long and was started just before, so the voice found idle on the next line
    // was stopped by the free and did not run out.
    backend->FreeClip(first);
    EXPECT_FALSE(backend->VoiceActive(voice));
    // A freed id still gets an answer: a length of 0 and a refused play (-1).
    EXPECT_EQ(backend->ClipSeconds(first), 0);
    EXPECT_EQ(backend->PlayClip(first, 1, false), -1);
    EXPECT_NEAR(backend->ClipSeconds(second), 0.2, 0.01);
    EXPECT_GE(backend->PlayClip(second, 1, false), 0);

    // From here on the old id stands for third.wav, as the 0.3 s length shows. A caller that keeps
    // an id past FreeClip would therefore reach a different clip, not an error.
    EXPECT_EQ(backend->LoadClip(files.dir() + "/third.wav", error), first);
    EXPECT_NEAR(backend->ClipSeconds(first), 0.3, 0.01);
    backend->FreeClip(first);
    backend->FreeClip(first);  // twice, and an id never given, are ignored
    backend->FreeClip(99);
}

TEST_F(SdlAudioTest, AFreedStreamNoLongerPlaysAndItsIdGoesToTheNextLoad) {
    AudioSystem::Open(Headless());
    AudioBackend* backend = AudioSystem::Backend();
    files.Tone("one.wav", 0.3);
    files.Tone("two.wav", 0.3);
    std::string error;
    const int first = backend->LoadStream(files.dir() + "/one.wav", error);
    const int second = backend->LoadStream(files.dir() + "/two.wav", error);
    ASSERT_GE(first, 0) << error;
    ASSERT_GE(second, 0) << error;
    backend->FreeStream(first);
    // PlayStream reports success as a bool, where PlayClip returns a voice number or -1.
    EXPECT_FALSE(backend->PlayStream(first, 1, false));
    EXPECT_TRUE(backend->PlayStream(second, 1, true));
    // The slot is reused while the second stream is playing, so loading must not depend on the
    // stream being stopped.
    EXPECT_EQ(backend->LoadStream(files.dir() + "/one.wav", error), first);
    backend->StopStream();
}

// Every sound file is mono; the device is stereo. A clip is held at one channel.
TEST_F(SdlAudioTest, AMonoFileIsHeldOnceNotOnEachDeviceChannel) {
    AudioSystem::Open(Headless());
    // ClipBytes is read from the concrete backend, so the test first makes sure that Open chose
    // that one.
    auto* backend = dynamic_cast<SdlAudioBackend*>(AudioSystem::Backend());
    ASSERT_NE(backend, nullptr);
    files.Tone("mono.wav", 0.5);
    std::string error;
    const int clip = backend->LoadClip(files.dir() + "/mono.wav", error);
    ASSERT_GE(clip, 0) << error;
    const double seconds = backend->ClipSeconds(clip);
    EXPECT_NEAR(seconds, 0.5, 0.01);
    // 0.5 s x 44100 samples x 2 bytes is about 44100 bytes. Held in stereo it would be 88200, far
    // outside the 64 bytes, or 32 samples, of tolerance.
    EXPECT_NEAR(static_cast<double>(backend->ClipBytes()), seconds * 44100 * sizeof(int16_t), 64);
}

TEST_F(SdlAudioTest, AFileThatDoesNotDecodeIsReportedOnce) {
    AudioSystem::Open(Headless());
    files.Write("bad.ogg", "this is not audio");
    // The load succeeds because the file exists; its content is first looked at when the item is
    // played.
    ASSERT_TRUE(AudioSystem::LoadContainerText(
        R"({"categories": [{"name": "Sound"}], "items": [{"id": "Bad", "category": "Sound", "file": "bad.ogg"}]})",
        "bad container", files.dir()));
    EXPECT_FALSE(AudioSystem::Play("Bad"));
    EXPECT_FALSE(AudioSystem::Play("Bad"));
    EXPECT_TRUE(LogContains("bad.ogg does not decode"));
    // The stream path has to refuse the same file as well. Bad belongs to the Sound category, so
    // it is the file and not a clip left from the earlier plays that is tried here.
    EXPECT_FALSE(AudioSystem::PlayMusic("Bad"));
}

}  // namespace
