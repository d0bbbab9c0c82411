#pragma once
// The profile settings the audio facade reads and writes: the sound and music
// switches, the selected character (for gendered voices) and the stored volumes.
// AudioManger reaches the profile only through this interface.
class AudioProfile {
public:
    virtual ~AudioProfile() = default;
    virtual bool GetSoundState() const = 0;
    virtual bool GetMusicState() const = 0;
    virtual int GetSelectedModel() const = 0;
    virtual void SetSoundVolume(float volume) = 0;
    virtual void SetMusicVolume(float volume) = 0;
};
