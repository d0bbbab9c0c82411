#include "platform/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace {
constexpr const char* kTag = "Audio";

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
    if (Mix_OpenAudio(frequency, AUDIO_S16SYS, 2, 1024) != 0) {
        why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}
}  // namespace

void SdlAudioBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}
void SdlAudioBackend::MusicDeleter::operator()(_Mix_Music* music) const {
    Mix_FreeMusic(music);
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(const std::string& driver, int frequency, int voices) {
    std::string why;
    bool opened = TryOpen(driver.empty() ? nullptr : driver.c_str(), frequency, why);
    if (!opened && driver != "dummy") {
        Log::Warning(kTag, "no audio device (" + why + "); using the silent dummy driver");
        opened = TryOpen("dummy", frequency, why);
    }
    if (!opened) {
        Log::Error(kTag, "SDL audio did not open even on the dummy driver: " + why);
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(voices);
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    const char* name = SDL_GetCurrentAudioDriver();
    Log::Info(kTag,
              std::string("opened on driver ") + (name ? name : "?") + " at " + std::to_string(freq) + " Hz");
    return std::unique_ptr<SdlAudioBackend>(
        new SdlAudioBackend(name ? name : "?", voices, freq, channels, SDL_AUDIO_BITSIZE(format) / 8));
}

SdlAudioBackend::SdlAudioBackend(std::string driver, int voices, int frequency, int channels,
                                 int bytesPerSample)
    : driver_(std::move(driver)),
      voices_(voices),
      frequency_(frequency),
      channels_(channels),
      bytesPerSample_(bytesPerSample) {}

SdlAudioBackend::~SdlAudioBackend() {
    FreeAll();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioBackend::LoadClip(const std::string& file, std::string& error) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
        error = Mix_GetError();
        return -1;
    }
    auto slot = std::find(clips_.begin(), clips_.end(), nullptr);
    if (slot != clips_.end()) {
        slot->reset(chunk);
        return static_cast<int>(slot - clips_.begin());
    }
    clips_.emplace_back(chunk);
    return static_cast<int>(clips_.size()) - 1;
}

void SdlAudioBackend::FreeClip(int clip) {
    // Mix_FreeChunk halts the channels that play the chunk before it lets go.
    if (Chunk(clip)) clips_[static_cast<size_t>(clip)].reset();
}

Mix_Chunk* SdlAudioBackend::Chunk(int clip) const {
    if (clip < 0 || clip >= static_cast<int>(clips_.size())) return nullptr;
    return clips_[static_cast<size_t>(clip)].get();
}

int SdlAudioBackend::LoadStream(const std::string& file, std::string& error) {
    Mix_Music* music = Mix_LoadMUS(file.c_str());
    if (!music) {
        error = Mix_GetError();
        return -1;
    }
    streams_.emplace_back(music);
    return static_cast<int>(streams_.size()) - 1;
}

void SdlAudioBackend::FreeAll() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    clips_.clear();
    streams_.clear();
}

double SdlAudioBackend::ClipSeconds(int clip) const {
    const Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return 0;
    const double frameBytes = static_cast<double>(channels_ * bytesPerSample_);
    return chunk->alen / frameBytes / frequency_;
}

int SdlAudioBackend::PlayClip(int clip, float volume, bool loop) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return -1;
    // The volume is set on the voice before it starts so that no loud first buffer slips out.
    int voice = -1;
    for (int i = 0; i < voices_; ++i)
        if (!Mix_Playing(i)) {
            voice = i;
            break;
        }
    if (voice < 0) return -1;
    Mix_Volume(voice, MixVolume(volume));
    return Mix_PlayChannel(voice, chunk, loop ? -1 : 0);
}

bool SdlAudioBackend::VoiceActive(int voice) const {
    return voice >= 0 && voice < voices_ && Mix_Playing(voice);
}

void SdlAudioBackend::StopVoice(int voice) {
    if (voice >= 0 && voice < voices_) Mix_HaltChannel(voice);
}

void SdlAudioBackend::PauseVoice(int voice) {
    if (voice >= 0 && voice < voices_) Mix_Pause(voice);
}

void SdlAudioBackend::ResumeVoice(int voice) {
    if (voice >= 0 && voice < voices_) Mix_Resume(voice);
}

void SdlAudioBackend::SetVoiceVolume(int voice, float volume) {
    if (voice >= 0 && voice < voices_) Mix_Volume(voice, MixVolume(volume));
}

bool SdlAudioBackend::PlayStream(int stream, float volume, bool loop) {
    if (stream < 0 || stream >= static_cast<int>(streams_.size())) return false;
    Mix_VolumeMusic(MixVolume(volume));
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
    return Mix_PlayingMusic() != 0;
}
