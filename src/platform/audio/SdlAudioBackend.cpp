/*
 * Opens SDL_mixer, decodes clips through it into a ClipMixer, and leaves music streams to
 * SDL_mixer itself. Open sets up the device, builds the object and then registers MixClips,
 * through which the audio thread reaches mixer_ from then on. The destructor undoes this in
 * reverse, unhooking the callback before anything it uses goes away. Clip ids come from the
 * ClipMixer, while stream ids index streams_.
 */
#include "platform/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace {
constexpr const char* kTag = "Audio";

// Clamps first, then rounds to the nearest of SDL_mixer's steps: 0.5 gives 64, and 0.003 gives 0,
// which is silent.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Starts the SDL audio subsystem on `driver` (null: SDL's choice) and opens the
// mixer on it. On failure leaves the subsystem shut and returns the reason.
bool TryOpen(const char* driver, int frequency, std::string& why) {
    // An earlier fallback leaves its override behind; SDL's own choice must start clean.
    if (driver)
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    else
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return false;
    }
    // Asks for native-endian 16-bit stereo in buffers of 1024 frames, about 23 ms at 44100 Hz.
    if (Mix_OpenAudio(frequency, AUDIO_S16SYS, 2, 1024) != 0) {
        // The message is copied before the shutdown below, which could replace it. The quit
        // balances the successful init, as SDL counts subsystem references.
        why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}
}  // namespace

void SdlAudioBackend::MusicDeleter::operator()(_Mix_Music* music) const {
    Mix_FreeMusic(music);
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(const std::string& driver, int frequency, int voices) {
    std::string why;
    bool opened = TryOpen(driver.empty() ? nullptr : driver.c_str(), frequency, why);
    // A failed request for "dummy" itself is not tried again. The warning is written before the
    // second attempt because that may overwrite why.
    if (!opened && driver != "dummy") {
        Log::Warning(kTag, "no audio device (" + why + "); using the silent dummy driver");
        opened = TryOpen("dummy", frequency, why);
    }
    if (!opened) {
        Log::Error(kTag, "SDL audio did not open even on the dummy driver: " + why);
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    // SDL_mixer's own channels stay unused: the clip mixer plays every clip.
    Mix_AllocateChannels(0);
    // The device's actual rate and channel count are kept, not the requested ones: clip lengths
    // and frame sizes are worked out from them.
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    // Mix_OpenAudio may change the rate and the channel count, never the format.
    SDL_assert(format == AUDIO_S16SYS);
    const char* name = SDL_GetCurrentAudioDriver();
    Log::Info(kTag,
              std::string("opened on driver ") + (name ? name : "?") + " at " + std::to_string(freq) + " Hz");
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend(name ? name : "?", voices, freq, channels));
    // The hook keeps a raw pointer to the mixer_ member. Moving the unique_ptr is fine, since the
    // object itself stays where it is.
    Mix_SetPostMix(&SdlAudioBackend::MixClips, &backend->mixer_);
    return backend;
}

SdlAudioBackend::SdlAudioBackend(std::string driver, int voices, int frequency, int channels)
    : driver_(std::move(driver)), frequency_(frequency), channels_(channels), mixer_(channels, voices) {}

SdlAudioBackend::~SdlAudioBackend() {
    // Once it returns, the audio thread no longer mixes from this object.
    Mix_SetPostMix(nullptr, nullptr);
    // Music handles are freed while the mixer is still open; left to the member destructors, they
    // would be freed after Mix_CloseAudio.
    FreeAll();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::MixClips(void* mixer, uint8_t* stream, int bytes) {
    // SDL counts in bytes and ClipMixer in frames: 4096 bytes of 16-bit stereo at 4 bytes a frame
    // are 1024 frames.
    const size_t frameBytes =
        sizeof(int16_t) * static_cast<size_t>(static_cast<ClipMixer*>(mixer)->channels());
    static_cast<ClipMixer*>(mixer)->Mix(reinterpret_cast<int16_t*>(stream),
                                        static_cast<size_t>(bytes) / frameBytes);
}

int SdlAudioBackend::LoadClip(const std::string& file, std::string& error) {
    // SDL_mixer decodes into the device's format; the mixer keeps what it needs of it.
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
        error = Mix_GetError();
        return -1;
    }
    const size_t frames = chunk->alen / (sizeof(int16_t) * static_cast<size_t>(channels_));
    const int clip = mixer_.AddClip(reinterpret_cast<const int16_t*>(chunk->abuf), frames);
    // AddClip has copied the samples it keeps, so the decoded chunk can go at once.
    Mix_FreeChunk(chunk);
    return clip;
}

void SdlAudioBackend::FreeClip(int clip) {
    mixer_.FreeClip(clip);
}

int SdlAudioBackend::LoadStream(const std::string& file, std::string& error) {
    Mix_Music* music = Mix_LoadMUS(file.c_str());
    if (!music) {
        error = Mix_GetError();
        return -1;
    }
    // A null entry is a freed stream, and filling it leaves the other ids unchanged.
    auto slot = std::find(streams_.begin(), streams_.end(), nullptr);
    if (slot != streams_.end()) {
        slot->reset(music);
        return static_cast<int>(slot - streams_.begin());
    }
    streams_.emplace_back(music);
    return static_cast<int>(streams_.size()) - 1;
}

// The slot stays, now null, so later ids do not shift. Mix_FreeMusic stops the track first if it
// is the one playing.
void SdlAudioBackend::FreeStream(int stream) {
    if (stream >= 0 && stream < static_cast<int>(streams_.size()))
        streams_[static_cast<size_t>(stream)].reset();
}

void SdlAudioBackend::FreeAll() {
    mixer_.FreeAll();
    // Playback is halted before the handles are released. Clearing the vector makes stream ids
    // start at 0 again.
    Mix_HaltMusic();
    streams_.clear();
}

double SdlAudioBackend::ClipSeconds(int clip) const {
    // An unknown or freed clip has 0 frames and so lasts 0 seconds; 22050 frames at 44100 Hz last
    // 0.5.
    return static_cast<double>(mixer_.ClipFrames(clip)) / frequency_;
}

int SdlAudioBackend::PlayClip(int clip, float volume, bool loop) {
    return mixer_.Play(clip, MixVolume(volume), loop);
}

bool SdlAudioBackend::VoiceActive(int voice) const {
    return mixer_.Active(voice);
}

void SdlAudioBackend::StopVoice(int voice) {
    mixer_.Stop(voice);
}

void SdlAudioBackend::PauseVoice(int voice) {
    mixer_.Pause(voice);
}

void SdlAudioBackend::ResumeVoice(int voice) {
    mixer_.Resume(voice);
}

void SdlAudioBackend::SetVoiceVolume(int voice, float volume) {
    mixer_.SetVolume(voice, MixVolume(volume));
}

bool SdlAudioBackend::PlayStream(int stream, float volume, bool loop) {
    if (stream < 0 || stream >= static_cast<int>(streams_.size()) || !streams_[static_cast<size_t>(stream)])
        return false;
    // Set before playback starts, so the track does not begin at the previous volume.
    Mix_VolumeMusic(MixVolume(volume));
    // SDL_mixer takes -1 as repeat until halted and 1 as play once.
    return Mix_PlayMusic(streams_[static_cast<size_t>(stream)].get(), loop ? -1 : 1) == 0;
}

void SdlAudioBackend::StopStream() {
    Mix_HaltMusic();
}
void SdlAudioBackend::PauseStream() {
    Mix_PauseMusic();
}
void SdlAudioBackend::ResumeStream() {
    Mix_ResumeMusic();
}
void SdlAudioBackend::SetStreamVolume(float volume) {
    Mix_VolumeMusic(MixVolume(volume));
}
bool SdlAudioBackend::StreamActive() const {
    // Mix_PlayingMusic does not look at pausing, so a paused track still counts as active.
    return Mix_PlayingMusic() != 0;
}
