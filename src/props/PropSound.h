#pragma once
// The props' sounds go through the game's audio manager when there is one.
#include "audio/AudioManger.h"
#include "audio/SoundName.h"
#include "foundation/EnumNames.h"
#include "platform/audio/AudioSystem.h"

namespace PropSound {
inline void Play(SoundName sound) {
    if (AudioManger* audio = AudioManger::Instance()) audio->PlaySound(sound);
}

// Every sound a prop or a hit can play, decoded before the race: a first
// lightning or shell hit must not read a file in the middle of a step.
inline void PreloadAll() {
    if (!AudioManger::Instance()) return;
    static constexpr SoundName kSounds[] = {
        SoundName::BananaSlip, SoundName::Bang,      SoundName::Bomb,       SoundName::CarCrashFly,
        SoundName::CuttleFish, SoundName::FireBall,  SoundName::Lighting,   SoundName::MissileExplode,
        SoundName::Mushroom,   SoundName::ShapeShift, SoundName::ShellHit,  SoundName::ShellShoot,
        SoundName::Shield,     SoundName::ShieldBroken, SoundName::Shooting, SoundName::SpeedUp,
        SoundName::ZorvanDeath};
    for (SoundName sound : kSounds) AudioSystem::Preload(EnumName(sound));
}
}  // namespace PropSound
