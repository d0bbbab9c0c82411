#pragma once
// The SDL2_mixer backend. Open() tries the audio device SDL picks (or the driver
// asked for) and falls back to SDL's "dummy" driver, which consumes audio in real
// time without a sound card, so playback state stays truthful on machines and CI
// runners with no device.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;
struct _Mix_Music;

class SdlAudioBackend : public AudioBackend {
public:
    // Opens the mixer. `driver` empty: SDL's choice, then "dummy" on failure.
    // Returns null (and logs why) when not even the dummy driver opens.
    static std::unique_ptr<SdlAudioBackend> Open(const std::string& driver, int frequency, int voices);
    ~SdlAudioBackend() override;

    std::string DriverName() const override { return driver_; }
    int LoadClip(const std::string& file, std::string& error) override;
    void FreeClip(int clip) override;
    int LoadStream(const std::string& file, std::string& error) override;
    void FreeAll() override;
    double ClipSeconds(int clip) const override;
    int VoiceCount() const override { return voices_; }
    int PlayClip(int clip, float volume, bool loop) override;
    bool VoiceActive(int voice) const override;
    void StopVoice(int voice) override;
    void PauseVoice(int voice) override;
    void ResumeVoice(int voice) override;
    void SetVoiceVolume(int voice, float volume) override;
    bool PlayStream(int stream, float volume, bool loop) override;
    void StopStream() override;
    void PauseStream() override;
    void ResumeStream() override;
    void SetStreamVolume(float volume) override;
    bool StreamActive() const override;

private:
    Mix_Chunk* Chunk(int clip) const;
    SdlAudioBackend(std::string driver, int voices, int frequency, int channels, int bytesPerSample);
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct MusicDeleter {
        void operator()(_Mix_Music* music) const;
    };

    std::string driver_;
    int voices_;
    int frequency_;
    int channels_;
    int bytesPerSample_;
    // Indexed by clip id; a freed clip leaves a null slot for the next load.
    std::vector<std::unique_ptr<Mix_Chunk, ChunkDeleter>> clips_;
    std::vector<std::unique_ptr<_Mix_Music, MusicDeleter>> streams_;
};
