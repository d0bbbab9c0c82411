#pragma once
// Stand-in for the player's profile until the profile store offers the audio
// settings: switches on, volumes kept in memory, the first character selected.
#include "audio/AudioProfile.h"

class InterimAudioProfile : public AudioProfile {
public:
    bool GetSoundState() const override { return soundState; }
    bool GetMusicState() const override { return musicState; }
    int GetSelectedModel() const override { return selectedModel; }
    void SetSoundVolume(float volume) override { soundVolume = volume; }
    void SetMusicVolume(float volume) override { musicVolume = volume; }

    bool soundState = true;
    bool musicState = true;
    int selectedModel = 101;
    float soundVolume = 1;
    float musicVolume = 1;
};
