#pragma once
// The SDL2_mixer backend. Open() tries the audio device SDL picks (or the driver
// asked for) and falls back to SDL's "dummy" driver, which consumes audio in real
// time without a sound card, so playback state stays truthful on machines and CI
// runners with no device. SDL_mixer decodes the files and streams the track;
// clips are kept and mixed by a ClipMixer (one channel for mono sounds instead of
// SDL_mixer's copy on every device channel), hooked in after SDL_mixer's mix.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/ClipMixer.h"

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
    void FreeStream(int stream) override;
    void FreeAll() override;
    double ClipSeconds(int clip) const override;
    int VoiceCount() const override { return mixer_.VoiceCount(); }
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

    // Bytes of decoded clip samples held (memory reports and tests).
    size_t ClipBytes() const { return mixer_.SampleBytes(); }

private:
    SdlAudioBackend(std::string driver, int voices, int frequency, int channels);
    // SDL_mixer's post-mix hook (audio thread): the clips go on top of the track.
    static void MixClips(void* mixer, uint8_t* stream, int bytes);
    struct MusicDeleter {
        void operator()(_Mix_Music* music) const;
    };

    std::string driver_;
    int frequency_;
    int channels_;
    ClipMixer mixer_;
    // Indexed by stream id; a freed stream leaves a null slot for the next load.
    std::vector<std::unique_ptr<_Mix_Music, MusicDeleter>> streams_;
};
