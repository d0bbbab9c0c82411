#pragma once
// The game's one audio facade: plays sounds by SoundName (or its name) and the
// background tunes by MusicName, with the profile's switches, a cap on copies of
// one sound, rising-pitch chains for quick repeated pick-ups, gendered voices and
// a one-at-a-time drift sound. One instance for the whole run, on the persistent
// "AudioContainer" object; the chain counters and the drift flag live with it.
// The switches, the selected character and the stored volumes are the profile's
// (PlayerData).
#include <string>
#include <string_view>

#include "audio/MusicName.h"
#include "audio/SoundName.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class GameObject;

class AudioManger : public Component {
public:
    // Created on first use: loads "Audio/AudioContainer" into the toolkit (opening
    // it with defaults if the app has not), makes the persistent "AudioContainer"
    // object and attaches the facade to it.
    static AudioManger* Instance();
    // The audio container object, parent of what the facade starts; null before
    // the first Instance().
    static GameObject* AudioPool();

    int coinSoundNum = 0;             // next index of the "Get" chain
    float currentTime = 0;            // seconds; time of the last "Get" sound, 0: chain idle
    int powerSoundNum = 0;            // next index of the "GetPower" chain
    float currentPowerTime = 0;       // seconds; time of the last "GetPower" sound, 0: idle
    float repeatSoundTimeGap = 0.5f;  // seconds within which a repeat continues a chain
    int coinSoundQuantity = 14;       // highest index of the "Get" chain
    int powerSoundQuantity = 6;       // one more than the highest "GetPower" index

    // Loads every sound of the "Get" and "GetPower" chains, so that a long
    // streak in a race never reads a file mid-step.
    void PreloadChains() const;
    int MaxSoundNum = 3;              // copies of one sound that may play at once
    bool isPlayDriftSound = false;

    void PlaySound(SoundName sound);
    void StopSound(SoundName sound);
    // The text must be a SoundName name; anything else is logged and ignored.
    void PlaySoundByName(std::string_view name);
    void StopSoundByName(std::string_view name);

    void PlaySound(std::string_view audioId, float volume);
    void StopSound(std::string_view audioId);
    int GetPlayingAudioNumber(std::string_view audioId) const;

    void PlayMusic(MusicName music);
    void PlayMusic(std::string_view audioId);
    void StopMusic();
    void PauseMusic();
    void UnPauseMusic();

    // The "Sound" category only.
    void PauseSound();
    void UnPauseSound();
    // Everything, music included.
    void StopAll();
    void PauseAll();
    void UnPauseAll();

    // Category volumes (0 to 1). Setting applies to playing items at once and
    // stores the value in the profile.
    float MusicVolume() const;
    void SetMusicVolume(float volume);
    float SoundVolume() const;
    void SetSoundVolume(float volume);

    void PlayDriftSound(SoundName sound);
    void StopDriftSound(SoundName sound);

    std::string TypeName() const override { return "AudioManger"; }

    // The item a gendered sound plays for the given character id ("ExertFemale" for
    // type 5, "ExertMale" otherwise).
    static std::string GenderedItem(SoundName sound, int modelId);

private:
    // Advances one pitch chain and returns the item to play, or empty for a second
    // request within the same frame.
    std::string NextChainItem(const char* prefix, int& index, float& lastTime, int highestIndex);

    static inline Ref<AudioManger> instance;
    static inline Ref<GameObject> audioPool;
};
