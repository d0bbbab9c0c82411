#pragma once
// The props' sounds go through the game's audio manager when there is one.
#include "audio/AudioManger.h"
#include "audio/SoundName.h"

namespace PropSound {
inline void Play(SoundName sound) {
    if (AudioManger* audio = AudioManger::Instance()) audio->PlaySound(sound);
}
}  // namespace PropSound
