#pragma once
// Decoded clips and the voices that play them, mixed into the device's S16
// stream. A clip whose channels are all equal (every sound file of the game is
// mono, which the decoder copies to each device channel) keeps one channel:
// half the memory of the decoder's stereo copy. Mixing adds each voice as
// SDL_MixAudioFormat does (sample * volume / 128, clamped after every voice), so
// the stream is the one SDL_mixer's own channels would give.
//
// Thread-safe: the main thread plays and stops, the audio thread mixes.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

class ClipMixer {
public:
    static constexpr int kMaxVolume = 128;

    ClipMixer(int channels, int voices);

    // `samples` holds `frames` interleaved frames of the device's channels.
    // Returns the clip id; ids of freed clips are given out again.
    int AddClip(const int16_t* samples, size_t frames);
    // Stops the voices that play the clip and frees its samples.
    void FreeClip(int clip);
    void FreeAll();
    size_t ClipFrames(int clip) const;
    // Channels stored for the clip: 1 when they were all equal; 0 when unknown.
    int ClipChannels(int clip) const;
    // Bytes of samples held by every clip.
    size_t SampleBytes() const;

    int channels() const { return channels_; }
    int VoiceCount() const { return static_cast<int>(voices_.size()); }
    // Starts the clip on the first free voice at `volume` (0 to kMaxVolume);
    // returns the voice or -1 when none is free.
    int Play(int clip, int volume, bool loop);
    // A voice is active while it plays or is paused.
    bool Active(int voice) const;
    void Stop(int voice);
    void Pause(int voice);
    void Resume(int voice);
    void SetVolume(int voice, int volume);
    void StopAll();

    // Adds every playing voice into `frames` frames of `stream` and moves them on;
    // a voice at its clip's end stops unless it loops. Allocates nothing.
    void Mix(int16_t* stream, size_t frames);

private:
    struct Clip {
        std::vector<int16_t> samples;
        size_t frames = 0;
        int channels = 0;  // 0: a free slot
    };
    struct Voice {
        int clip = -1;        // -1: free
        size_t position = 0;  // frames played
        int volume = kMaxVolume;
        bool loop = false;
        bool paused = false;
    };
    bool ValidVoice(int voice) const { return voice >= 0 && voice < static_cast<int>(voices_.size()); }
    const Clip* Find(int clip) const;
    void MixVoice(Voice& voice, int16_t* stream, size_t frames);

    const int channels_;
    mutable std::mutex mutex_;
    std::vector<Clip> clips_;
    std::vector<Voice> voices_;
};
