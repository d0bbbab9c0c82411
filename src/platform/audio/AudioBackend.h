#pragma once
// The device side of the audio toolkit: decoded clips played on numbered voices,
// and one streamed track. Implementations: SDL2_mixer (a real device or SDL's
// "dummy" driver) and a null backend that only keeps time. Handles are plain
// integers so that no backend type leaks into callers.
#include <string>

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // The driver in use ("pulseaudio", "alsa", "dummy", "null").
    virtual std::string DriverName() const = 0;

    // Decodes a whole file for voice playback. Returns a clip id >= 0, or -1 with
    // `error` filled. Ids of freed clips are given out again.
    virtual int LoadClip(const std::string& file, std::string& error) = 0;
    // Frees one clip's samples (stopping any voice that plays it); other ids stay valid.
    virtual void FreeClip(int clip) = 0;
    // Prepares a file for streaming as the track. Returns a stream id >= 0, or -1.
    // Ids of freed streams are given out again.
    virtual int LoadStream(const std::string& file, std::string& error) = 0;
    // Closes one stream that is not the track playing; other ids stay valid.
    virtual void FreeStream(int stream) = 0;
    // Frees every clip and stream (stops everything first).
    virtual void FreeAll() = 0;
    // Length of a clip in seconds (0 if unknown).
    virtual double ClipSeconds(int clip) const = 0;

    // Voices: volume in [0, 1]. PlayClip returns the voice or -1 when none is free.
    virtual int VoiceCount() const = 0;
    virtual int PlayClip(int clip, float volume, bool loop) = 0;
    // A voice is active while it plays or is paused; it ends on its own at the clip's end.
    virtual bool VoiceActive(int voice) const = 0;
    virtual void StopVoice(int voice) = 0;
    virtual void PauseVoice(int voice) = 0;
    virtual void ResumeVoice(int voice) = 0;
    virtual void SetVoiceVolume(int voice, float volume) = 0;

    // The one streamed track.
    virtual bool PlayStream(int stream, float volume, bool loop) = 0;
    virtual void StopStream() = 0;
    virtual void PauseStream() = 0;
    virtual void ResumeStream() = 0;
    virtual void SetStreamVolume(float volume) = 0;
    virtual bool StreamActive() const = 0;

    // Real seconds since the last call; backends without a device clock use it.
    virtual void Advance(double /*seconds*/) {}
};
