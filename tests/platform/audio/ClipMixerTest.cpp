/*
 * Checks ClipMixer's output sample for sample. The parameterised cases mix one or two clips into a
 * stream that already holds sound and compare it with what SDL_MixAudioFormat makes of the same
 * data, so SDL itself supplies the expected values. The plain tests mix tiny samples at volume 128
 * into a zeroed stream, so each number in the output tells which clip frame was played. They
 * follow voices through their end, looping, pausing and the freeing of their clip.
 */
#include "platform/audio/ClipMixer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

namespace {

// AddClip and Mix count frames while the vectors count samples, so stream sizes and offsets are
// multiplied by this.
constexpr int kChannels = 2;

// Interleaved stereo frames; `right` empty: both channels carry `left`.
std::vector<int16_t> Stereo(const std::vector<int16_t>& left, const std::vector<int16_t>& right = {}) {
    std::vector<int16_t> frames;
    // A non-empty `right` must be at least as long as `left`, whose size sets the frame count.
    for (size_t i = 0; i < left.size(); ++i) {
        frames.push_back(left[i]);
        frames.push_back(right.empty() ? left[i] : right[i]);
    }
    return frames;
}

// What SDL_mixer's channels would have made of the same clips: each one added
// with SDL_MixAudioFormat in voice order.
std::vector<int16_t> SdlMixed(std::vector<int16_t> stream, const std::vector<std::vector<int16_t>>& clips,
                              const std::vector<int> volumes) {
    // No clip may be longer than the stream, because SDL writes the clip's full length into it.
    // That length is in bytes: 12 samples are 24.
    for (size_t i = 0; i < clips.size(); ++i)
        SDL_MixAudioFormat(reinterpret_cast<Uint8*>(stream.data()),
                           reinterpret_cast<const Uint8*>(clips[i].data()), AUDIO_S16SYS,
                           static_cast<Uint32>(clips[i].size() * sizeof(int16_t)), volumes[i]);
    return stream;
}

struct MixCase {
    // Also becomes the gtest case name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::vector<int16_t> left, right;  // right empty: a mono sound
    std::vector<int16_t> other;        // a second voice's mono sound, or none
    int volume;
    int otherVolume;
    int storedChannels;
};

// A readable case name in test listings (and stable ctest names).
void PrintTo(const MixCase& c, std::ostream* os) {
    *os << c.name;
}

class ClipMixerMixTest : public ::testing::TestWithParam<MixCase> {};

TEST_P(ClipMixerMixTest, GivesTheStreamSdlMixerWouldAndStoresMonoOnce) {
    const MixCase& c = GetParam();
    ClipMixer mixer(kChannels, 4);
    const std::vector<int16_t> first = Stereo(c.left, c.right);
    const int clip = mixer.AddClip(first.data(), c.left.size());
    EXPECT_EQ(mixer.ClipChannels(clip), c.storedChannels);
    // A mono sound handed in as stereo counts one channel: six frames take 12 bytes, while four
    // true stereo frames take 16.
    EXPECT_EQ(mixer.SampleBytes(), c.left.size() * sizeof(int16_t) * static_cast<size_t>(c.storedChannels));
    ASSERT_GE(mixer.Play(clip, c.volume, false), 0);
    std::vector<std::vector<int16_t>> clips{first};
    std::vector<int> volumes{c.volume};
    if (!c.other.empty()) {
        const std::vector<int16_t> second = Stereo(c.other);
        ASSERT_GE(mixer.Play(mixer.AddClip(second.data(), c.other.size()), c.otherVolume, false), 0);
        clips.push_back(second);
        volumes.push_back(c.otherVolume);
    }
    // A track already in the stream (SDL_mixer mixes it first).
    std::vector<int16_t> stream(first.size());
    // Left starts at 12000 and right at -9000, so even a mono clip gives two different channels,
    // and loud clips reach the limit: 12000 + 30000 clamps to 32767.
    for (size_t i = 0; i < stream.size(); ++i) stream[i] = static_cast<int16_t>(i % 2 ? -9000 : 12000);
    const std::vector<int16_t> expected = SdlMixed(stream, clips, volumes);
    mixer.Mix(stream.data(), c.left.size());
    EXPECT_EQ(stream, expected);
}

// At volume 77 the sample -3 becomes -231 / 128, about -1.8, where truncating gives -1 and
// rounding down gives -2, so negative samples tell the two apart.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipMixerMixTest,
    ::testing::Values(
        MixCase{"MonoFullVolume", {0, 1, -1, 32767, -32768, 1234}, {}, {}, 128, 0, 1},
        MixCase{"MonoPartVolumeRoundsLikeSdl", {-3, 3, -255, 255, 30001, -30001}, {}, {}, 77, 0, 1},
        MixCase{"StereoKeptWhole", {100, 200, -300, 400}, {100, -200, 300, 32767}, {}, 128, 0, 2},
        MixCase{"TwoVoicesClampAfterEach",
                {30000, -30000, 20000, 5},
                {},
                {30000, -30000, -20000, 7},
                128,
                100,
                1},
        MixCase{"SilentVoiceAddsNothing", {500, -500}, {}, {}, 0, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClipMixerTest, AVoiceEndsAtItsClipsEndAndALoopStartsAgain) {
    ClipMixer mixer(kChannels, 2);
    const std::vector<int16_t> tone = Stereo({1, 2, 3});
    const int clip = mixer.AddClip(tone.data(), 3);
    const int once = mixer.Play(clip, 128, false);
    std::vector<int16_t> stream(8 * kChannels, 0);
    mixer.Mix(stream.data(), 2);
    EXPECT_TRUE(mixer.Active(once));
    // Only one of the two frames asked for is left in the clip: it adds 3, and the fourth frame
    // stays zero.
    mixer.Mix(stream.data() + 2 * kChannels, 2);
    EXPECT_FALSE(mixer.Active(once)) << "ended on its third frame";
    EXPECT_EQ(stream, (Stereo({1, 2, 3, 0, 0, 0, 0, 0})));

    const int looped = mixer.Play(clip, 128, true);
    std::vector<int16_t> loop(8 * kChannels, 0);
    mixer.Mix(loop.data(), 8);
    EXPECT_TRUE(mixer.Active(looped));
    EXPECT_EQ(loop, (Stereo({1, 2, 3, 1, 2, 3, 1, 2})));
}

TEST(ClipMixerTest, APausedVoiceKeepsItsPlace) {
    ClipMixer mixer(kChannels, 1);
    const std::vector<int16_t> tone = Stereo({1, 2, 3, 4});
    const int voice = mixer.Play(mixer.AddClip(tone.data(), 4), 128, false);
    std::vector<int16_t> stream(4 * kChannels, 0);
    mixer.Mix(stream.data(), 1);
    mixer.Pause(voice);
    mixer.Mix(stream.data() + kChannels, 2);
    EXPECT_TRUE(mixer.Active(voice));
    mixer.Resume(voice);
    mixer.Mix(stream.data() + 3 * kChannels, 1);
    // Frame 0 took sample 1, the two paused frames added nothing, and the resumed voice went on
    // with 2.
    EXPECT_EQ(stream, (Stereo({1, 0, 0, 2})));
    EXPECT_EQ(mixer.Play(0, 128, false), -1) << "the one voice is taken";
}

TEST(ClipMixerTest, AFreedClipStopsItsVoicesAndItsSlotIsReused) {
    ClipMixer mixer(kChannels, 4);
    const std::vector<int16_t> a = Stereo({1, 1}), b = Stereo({2, 2, 2});
    const int first = mixer.AddClip(a.data(), 2);
    const int second = mixer.AddClip(b.data(), 3);
    const int voice = mixer.Play(first, 128, true);
    mixer.FreeClip(first);
    EXPECT_FALSE(mixer.Active(voice));
    EXPECT_EQ(mixer.ClipFrames(first), 0u);
    EXPECT_EQ(mixer.Play(first, 128, false), -1);
    EXPECT_EQ(mixer.ClipFrames(second), 3u);
    // The new clip gets the old number, so a handle kept past FreeClip would now name this clip.
    EXPECT_EQ(mixer.AddClip(a.data(), 2), first);
    mixer.FreeAll();
    EXPECT_EQ(mixer.SampleBytes(), 0u);
    EXPECT_EQ(mixer.ClipFrames(second), 0u);
}

}  // namespace
