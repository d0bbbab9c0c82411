// The shipped audio: every name the game can ask for has a file that decodes
// through the mixer, is neither silent nor clipped, and sits in the loudness band.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "audio/MusicName.h"
#include "audio/SoundName.h"
#include "data/ModelData.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Application.h"
#include "support/EngineFixture.h"

namespace {

// Items the facade plays for a SoundName: the chains and the gendered voices
// stand in for their values.
std::set<std::string> RequiredSoundItems() {
    std::set<std::string> ids;
    for (const auto& e : EnumTraits<SoundName>::entries) ids.emplace(e.name);
    // These five names reach the audio system only in expanded form, so they leave the set before
    // the fifteen Get steps, six GetPower steps and six voices go in.
    for (const char* special : {"Get", "GetPower", "Fly", "SecondJump", "Exert"}) ids.erase(special);
    for (int i = 0; i <= 14; ++i) ids.insert("Get" + std::to_string(i));
    for (int i = 0; i <= 5; ++i) ids.insert("GetPower" + std::to_string(i));
    for (const char* base : {"Fly", "SecondJump", "Exert"})
        for (const char* g : {"Male", "Female"}) ids.insert(std::string(base) + g);
    return ids;
}

struct Level {
    double seconds = 0;
    double peak = 0;          // full scale 1
    int clipped = 0;          // samples at full scale
    // Starts far below the accepted levels and stays there for digital silence, so a silent file
    // fails the loudness floor.
    double loudestDb = -120;  // loudest 0.4 s window RMS
};

// Decodes through the mixer (the path the game plays) and measures the result.
Level Measure(const std::string& file) {
    Level level;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    // A file that does not load returns with seconds still 0, which callers take as the sign of a
    // failed decode.
    if (!chunk) return level;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The mixer converts a chunk to the output format on loading, so rate and channels must come
    // from the open device and not from the file. The samples are read as 16-bit.
    Mix_QuerySpec(&rate, &format, &channels);
    const auto* samples = reinterpret_cast<const int16_t*>(chunk->abuf);
    // alen counts bytes. One second of 16-bit stereo at 44100 Hz has alen 176400, which gives
    // 88200 samples and 44100 frames.
    const size_t count = chunk->alen / 2, frames = count / static_cast<size_t>(channels);
    level.seconds = static_cast<double>(frames) / rate;
    // Both sizes are whole frames times channels, so a window never starts in the middle of a
    // frame. At 44100 Hz the window is 17640 frames and the hop 4410, so neighbouring windows
    // overlap by three quarters.
    const size_t window = static_cast<size_t>(0.4 * rate) * static_cast<size_t>(channels);
    const size_t hop = static_cast<size_t>(0.1 * rate) * static_cast<size_t>(channels);
    for (size_t i = 0; i < count; ++i) {
        int s = samples[i];
        level.peak = std::max(level.peak, std::abs(s) / 32768.0);
        if (s >= 32767 || s <= -32767) ++level.clipped;
    }
    for (size_t start = 0; start < count; start += hop) {
        size_t end = std::min(count, start + window);
        double sum = 0;
        for (size_t i = start; i < end; ++i) sum += double(samples[i]) * samples[i];
        // A shortened window at the end is still divided by the full window length, so a brief
        // loud tail does not read as a loud passage. A clip shorter than one window is divided by
        // its own length.
        double rms = std::sqrt(sum / std::min(window, count)) / 32768.0;
        if (rms > 0) level.loudestDb = std::max(level.loudestDb, 20 * std::log10(rms));
        // Once a window reaches the last sample, later starts would only measure shorter pieces of
        // the same tail.
        if (end == count) break;
    }
    Mix_FreeChunk(chunk);
    return level;
}

class AudioContentTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The resources path is shared static state, so the old one is kept and put back in
        // TearDown. It is switched before the container is loaded by its relative name.
        oldResources_ = Application::ResourcesPath();
        Application::SetResourcesPath(MK_SHIPPED_RESOURCES);
        AudioOpenOptions options;
        options.headless = true;
        AudioSystem::Open(options);
        ASSERT_EQ(AudioSystem::DriverName(), "dummy");
        ASSERT_TRUE(AudioSystem::LoadContainer("Audio/AudioContainer"));
    }
    void TearDown() override {
        AudioSystem::Close();
        Application::SetResourcesPath(oldResources_);
        EngineFixture::TearDown();
    }
    std::string oldResources_;
};

TEST_F(AudioContentTest, EverySoundTheGameNamesIsASoundItem) {
    std::set<std::string> required = RequiredSoundItems();
    // 79 plain names, 15 coin steps, 6 power steps and 6 voices make 106 distinct ids. A new
    // SoundName changes the first number.
    EXPECT_EQ(required.size(), 79u + 15 + 6 + 6);
    for (const std::string& id : required) {
        EXPECT_TRUE(AudioSystem::HasItem(id)) << id;
        EXPECT_EQ(AudioSystem::ItemCategory(id).value_or(""), "Sound") << id;
    }
    for (const auto& e : EnumTraits<MusicName>::entries)
        EXPECT_EQ(AudioSystem::ItemCategory(std::string(e.name)).value_or(""), "Music") << e.name;
    EXPECT_EQ(AudioSystem::ItemIds().size(), required.size() + 2) << "no unnamed extras";
}

TEST_F(AudioContentTest, EveryCharacterTableSoundIsASoundNameWithAFile) {
    const ModelData& table = ModelData::Instance();
    ASSERT_GT(table.GetDataRow(), 0);
    for (const std::string& key : table.RowKeys()) {
        int id = std::stoi(key);
        for (const std::string& sound : {table.GetZorvanSound(id), table.GetChangeSound(id)}) {
            EXPECT_TRUE(EnumParse<SoundName>(sound, false).has_value()) << "row " << id << ": " << sound;
            // Parsing alone is not enough: "Exert" is a valid SoundName, but the container holds
            // only its two gendered items.
            EXPECT_TRUE(AudioSystem::HasItem(sound)) << "row " << id << ": " << sound;
        }
    }
}

TEST_F(AudioContentTest, NoFileIsSilentClippedOrOutOfBalance) {
    for (const std::string& id : AudioSystem::ItemIds()) {
        Level level = Measure(AudioSystem::ItemFile(id));
        ASSERT_GT(level.seconds, 0) << id << " does not decode";
        EXPECT_EQ(level.clipped, 0) << id << " clips";
        EXPECT_LT(level.peak, 0.97) << id;
        // Effects and music sit within a 10 dB band; the empty-slot tap is meant to be faint.
        double floorDb = id == "Null" ? -32 : -23;
        EXPECT_GT(level.loudestDb, floorDb) << id << " is too quiet or silent";
        EXPECT_LT(level.loudestDb, -11) << id << " is too loud";
        EXPECT_LT(level.seconds, AudioSystem::ItemCategory(id) == "Music" ? 60 : 4) << id;
    }
}

TEST_F(AudioContentTest, MusicTracksAreLongLoops) {
    for (const auto& e : EnumTraits<MusicName>::entries) {
        Level level = Measure(AudioSystem::ItemFile(std::string(e.name)));
        EXPECT_GE(level.seconds, 30) << e.name;
        ASSERT_TRUE(AudioSystem::PlayMusic(std::string(e.name)));
        EXPECT_EQ(AudioSystem::CurrentMusic(), e.name);
    }
}

TEST_F(AudioContentTest, CoinChainClimbsInPitch) {
    // The chime's strongest frequency, by counting zero crossings of the decoded tone.
    auto pitch = [](const std::string& file) {
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) return 0.0;
        const auto* s = reinterpret_cast<const int16_t*>(chunk->abuf);
        // Four bytes make one 16-bit stereo frame, and s[2 * i] is its left sample. At most the
        // first 4410 frames, a tenth of a second, are examined.
        size_t frames = chunk->alen / 4, crossings = 0, n = std::min<size_t>(frames, 44100 / 10);
        for (size_t i = 1; i < n; ++i) crossings += (s[2 * i - 2] < 0) != (s[2 * i] < 0);
        Mix_FreeChunk(chunk);
        // A tone crosses zero twice per cycle, so 176 crossings in 4410 frames give 880 Hz, and
        // one crossing more or less shifts the result by 5 Hz.
        return crossings * 44100.0 / (2.0 * n);
    };
    double previous = 0;
    for (int i = 0; i <= 14; ++i) {
        double hz = pitch(AudioSystem::ItemFile("Get" + std::to_string(i)));
        // Each step must rise by more than 4 percent, a little less than a semitone: after 440 Hz
        // the next must exceed 457.6. The first step only has to be above 0, which an undecodable
        // file is not.
        EXPECT_GT(hz, previous * 1.04) << "Get" << i;
        previous = hz;
    }
}

}  // namespace
