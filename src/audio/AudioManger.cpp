/*
 * Turns sound and music requests into item ids and passes them to AudioSystem, which does the
 * actual playing. A SoundName is first resolved to an id, by pitch chain, by character voice or by
 * its plain enum name, and then goes through the text overload, where the profile's switch and the
 * copy cap are applied. Instance() must run first, since it prepares AudioSystem and creates the
 * object that holds the chain counters and the drift flag.
 */
#include "audio/AudioManger.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "profile/PlayerData.h"

namespace {
constexpr const char* kTag = "AudioManger";
constexpr const char* kMusic = "Music";
constexpr const char* kSound = "Sound";
}  // namespace

AudioManger* AudioManger::Instance() {
    if (AudioManger* existing = instance.get()) return existing;
    if (!AudioSystem::IsOpen()) AudioSystem::Open();
    // An empty item list is taken to mean that nothing is loaded yet, so a container loaded
    // earlier is kept.
    if (AudioSystem::ItemIds().empty()) AudioSystem::LoadContainer("Audio/AudioContainer");
    GameObject* container = GameObject::Create("AudioContainer");
    container->SetActive(true);
    GameObject::DontDestroyOnLoad(container);
    audioPool = container;
    AudioManger* created = container->AddComponent<AudioManger>();
    instance = created;
    return created;
}

GameObject* AudioManger::AudioPool() {
    return audioPool.get();
}

// Integer division takes the type from the id: 512 / 100 is 5 and gives "Female", while 101 / 100
// is 1 and gives "Male".
std::string AudioManger::GenderedItem(SoundName sound, int modelId) {
    return EnumName(sound) + (modelId / 100 == 5 ? "Female" : "Male");
}

// The two bounds differ because coinSoundQuantity is a highest index and powerSoundQuantity a
// count: the defaults load Get0 to Get14 and GetPower0 to GetPower5.
void AudioManger::PreloadChains() const {
    for (int i = 0; i <= coinSoundQuantity; ++i) AudioSystem::Preload("Get" + std::to_string(i));
    for (int i = 0; i < powerSoundQuantity; ++i) AudioSystem::Preload("GetPower" + std::to_string(i));
}

// With the default gap of 0.5 s, "Get" pick-ups at 10.0, 10.2 and 10.4 s give Get0, Get1 and Get2;
// one at 11.0 s gives Get0 again. A lastTime of exactly 0 marks the chain as idle, in which case
// the gap is not checked.
std::string AudioManger::NextChainItem(const char* prefix, int& index, float& lastTime, int highestIndex) {
    const float now = Time::time();
    std::string item;
    if (lastTime == 0) {
        item = prefix + std::to_string(index);
        lastTime = now;
        ++index;
    } else if (now - lastTime < repeatSoundTimeGap) {
        if (now == lastTime) return {};  // a second pick-up in the same frame adds nothing
        item = prefix + std::to_string(index);
        // At the highest index the chain holds, so a longer streak repeats the last item.
        if (index < highestIndex) ++index;
        lastTime = now;
    } else {
        // After a pause the chain restarts from 0 but stays idle, so the next
        // pick-up continues with 1 however late it comes.
        index = 0;
        lastTime = 0;
        item = prefix + std::string("0");
        index = 1;
    }
    return item;
}

void AudioManger::PlaySound(SoundName sound) {
    std::string item;
    switch (sound) {
        case SoundName::Get:
            item = NextChainItem("Get", coinSoundNum, currentTime, coinSoundQuantity);
            break;
        case SoundName::GetPower:
            // The chain wants a highest index, so the count is lowered by one: 6 becomes 5.
            item = NextChainItem("GetPower", powerSoundNum, currentPowerTime, powerSoundQuantity - 1);
            break;
        case SoundName::Fly:
        case SoundName::SecondJump:
        case SoundName::Exert:
            item = GenderedItem(sound, PlayerData::Instance().GetSelectedModel());
            break;
        default:
            item = EnumName(sound);
            break;
    }
    // An empty item is NextChainItem's answer to a second request in one frame, and must not reach
    // AudioSystem as an id.
    if (!item.empty()) PlaySound(item, 1.0f);
}

void AudioManger::StopSound(SoundName sound) {
    StopSound(EnumName(sound));
}

void AudioManger::PlaySoundByName(std::string_view name) {
    // The false refuses numeric text, so only a written name is accepted.
    auto sound = EnumParse<SoundName>(name, false);
    if (!sound) {
        Log::Error(kTag, "\"" + std::string(name) + "\" is not a SoundName name");
        return;
    }
    PlaySound(*sound);
}

void AudioManger::StopSoundByName(std::string_view name) {
    auto sound = EnumParse<SoundName>(name, false);
    if (!sound) {
        Log::Error(kTag, "\"" + std::string(name) + "\" is not a SoundName name");
        return;
    }
    StopSound(*sound);
}

void AudioManger::PlaySound(std::string_view audioId, float volume) {
    if (!PlayerData::Instance().GetSoundState()) return;
    // At the cap the new request is dropped and the copies already playing carry on; with the
    // default of 3, a fourth is not started.
    if (AudioSystem::PlayingCount(audioId) >= MaxSoundNum) return;
    AudioSystem::Play(audioId, volume);
}

void AudioManger::StopSound(std::string_view audioId) {
    if (!PlayerData::Instance().GetSoundState()) return;
    AudioSystem::Stop(audioId);
}

int AudioManger::GetPlayingAudioNumber(std::string_view audioId) const {
    return AudioSystem::PlayingCount(audioId);
}

void AudioManger::PlayMusic(MusicName music) {
    PlayMusic(EnumName(music));
}

void AudioManger::PlayMusic(std::string_view audioId) {
    // The switch is read only when a tune starts; stopping, pausing and resuming music do not
    // consult it.
    if (!PlayerData::Instance().GetMusicState()) return;
    AudioSystem::PlayMusic(audioId, 1.0f);
}

void AudioManger::StopMusic() {
    AudioSystem::StopMusic();
}
void AudioManger::PauseMusic() {
    AudioSystem::PauseMusic();
}
void AudioManger::UnPauseMusic() {
    AudioSystem::ResumeMusic();
}
void AudioManger::PauseSound() {
    AudioSystem::PauseCategory(kSound);
}
void AudioManger::UnPauseSound() {
    AudioSystem::ResumeCategory(kSound);
}
void AudioManger::StopAll() {
    AudioSystem::StopAll();
    // The drift sound stopped with everything else; a flag left set would keep
    // the next drift silent for the rest of the run.
    isPlayDriftSound = false;
}
void AudioManger::PauseAll() {
    AudioSystem::PauseAll();
}
void AudioManger::UnPauseAll() {
    AudioSystem::ResumeAll();
}

float AudioManger::MusicVolume() const {
    return AudioSystem::CategoryVolume(kMusic);
}

void AudioManger::SetMusicVolume(float volume) {
    // AudioSystem gets the volume for what is heard now and the profile gets it for storage;
    // MusicVolume() reads back the former.
    AudioSystem::SetCategoryVolume(kMusic, volume);
    PlayerData::Instance().SetMusicVolume(volume);
}

float AudioManger::SoundVolume() const {
    return AudioSystem::CategoryVolume(kSound);
}

void AudioManger::SetSoundVolume(float volume) {
    AudioSystem::SetCategoryVolume(kSound, volume);
    PlayerData::Instance().SetSoundVolume(volume);
}

void AudioManger::PlayDriftSound(SoundName sound) {
    // The flag lets a caller repeat this during a drift without stacking copies; StopDriftSound or
    // StopAll must clear it before another drift sound can start.
    if (isPlayDriftSound) return;
    isPlayDriftSound = true;
    PlaySound(sound);
}

void AudioManger::StopDriftSound(SoundName sound) {
    isPlayDriftSound = false;
    StopSound(sound);
}
