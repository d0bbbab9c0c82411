#pragma once
// An audio backend with no device: voices only keep time, so counts of playing
// copies and track state behave as with a device. Used when not even SDL's dummy
// driver opens, and by tests that need exact control of time. Clip lengths are
// not decoded: each clip lasts `defaultClipSeconds` unless set.
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

class NullAudioBackend : public AudioBackend {
public:
    explicit NullAudioBackend(int voices = 32) : voices_(static_cast<size_t>(voices)) {}

    double defaultClipSeconds = 1.0;
    void SetClipSeconds(int clip, double seconds);
    // The file a clip or stream was made from (tests check what was loaded); empty
    // once the clip is freed.
    const std::string& ClipFile(int clip) const { return clips_.at(static_cast<size_t>(clip)).file; }
    // Clips loaded and not freed, as a device would hold their samples.
    int LoadedClipCount() const;
    // Loads so far, freed ones included (a clip decoded again counts again).
    int clipLoads() const { return clipLoads_; }
    float VoiceVolume(int voice) const { return voices_.at(static_cast<size_t>(voice)).volume; }
    bool VoicePaused(int voice) const { return voices_.at(static_cast<size_t>(voice)).paused; }
    int VoiceClip(int voice) const { return voices_.at(static_cast<size_t>(voice)).clip; }
    float StreamVolume() const { return streamVolume_; }
    bool StreamPaused() const { return streamPaused_; }
    int CurrentStream() const { return stream_; }

    std::string DriverName() const override { return "null"; }
    int LoadClip(const std::string& file, std::string& error) override;
    void FreeClip(int clip) override;
    int LoadStream(const std::string& file, std::string& error) override;
    void FreeStream(int stream) override;
    // Streams opened and not freed.
    int OpenStreamCount() const;
    void FreeAll() override;
    double ClipSeconds(int clip) const override;
    int VoiceCount() const override { return static_cast<int>(voices_.size()); }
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
    bool StreamActive() const override { return stream_ >= 0; }
    void Advance(double seconds) override;

private:
    struct Clip {
        std::string file;     // empty: freed, the slot free for the next load
        double seconds = -1;  // < 0: defaultClipSeconds
    };
    struct Voice {
        int clip = -1;  // -1: free
        double left = 0;
        float volume = 1;
        bool loop = false;
        bool paused = false;
    };
    bool ValidVoice(int voice) const { return voice >= 0 && voice < static_cast<int>(voices_.size()); }
    bool Loaded(int clip) const {
        return clip >= 0 && clip < static_cast<int>(clips_.size()) &&
               !clips_[static_cast<size_t>(clip)].file.empty();
    }

    std::vector<Clip> clips_;
    std::vector<std::string> streams_;  // empty: freed, the slot free for the next load
    std::vector<Voice> voices_;
    int clipLoads_ = 0;
    int stream_ = -1;
    float streamVolume_ = 1;
    bool streamPaused_ = false;
};
