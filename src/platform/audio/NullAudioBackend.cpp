/*
 * Does the bookkeeping of an audio backend without making sound: files are only checked for
 * existence, and voices count down the seconds they have left. Time moves only in Advance, which
 * is where a clip that does not loop comes to its end. Clip, voice and stream ids are vector
 * indexes, and freed clips and streams leave blank entries for later loads. There is no locking,
 * so calls from several threads need outside ordering.
 */
#include "platform/audio/NullAudioBackend.h"

#include <algorithm>
#include <filesystem>

// Affects later plays only, since PlayClip copies the length into the voice. A negative value
// brings back the default length.
void NullAudioBackend::SetClipSeconds(int clip, double seconds) {
    if (clip >= 0 && clip < static_cast<int>(clips_.size()))
        clips_[static_cast<size_t>(clip)].seconds = seconds;
}

int NullAudioBackend::LoadClip(const std::string& file, std::string& error) {
    std::error_code ec;
    // The error_code overload returns false for a missing or unreadable path instead of throwing.
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "no such file";
        return -1;
    }
    ++clipLoads_;
    auto slot = std::find_if(clips_.begin(), clips_.end(), [](const Clip& c) { return c.file.empty(); });
    if (slot != clips_.end()) {
        *slot = Clip{file, -1};
        return static_cast<int>(slot - clips_.begin());
    }
    clips_.push_back({file, -1});
    return static_cast<int>(clips_.size()) - 1;
}

void NullAudioBackend::FreeClip(int clip) {
    if (!Loaded(clip)) return;
    // Voices go first; otherwise they would seem to play whatever clip reuses this id.
    for (auto& v : voices_)
        if (v.clip == clip) v = Voice{};
    clips_[static_cast<size_t>(clip)] = Clip{};
}

int NullAudioBackend::LoadedClipCount() const {
    return static_cast<int>(
        std::count_if(clips_.begin(), clips_.end(), [](const Clip& c) { return !c.file.empty(); }));
}

int NullAudioBackend::LoadStream(const std::string& file, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "no such file";
        return -1;
    }
    auto slot = std::find(streams_.begin(), streams_.end(), std::string());
    if (slot != streams_.end()) {
        *slot = file;
        return static_cast<int>(slot - streams_.begin());
    }
    streams_.push_back(file);
    return static_cast<int>(streams_.size()) - 1;
}

void NullAudioBackend::FreeStream(int stream) {
    if (stream < 0 || stream >= static_cast<int>(streams_.size())) return;
    // Without this, StreamActive would go on reporting a stream that has been freed.
    if (stream == stream_) StopStream();
    streams_[static_cast<size_t>(stream)].clear();
}

int NullAudioBackend::OpenStreamCount() const {
    return static_cast<int>(streams_.size() - std::count(streams_.begin(), streams_.end(), std::string()));
}

// clipLoads_ is kept, so the count of loads runs on across a FreeAll.
void NullAudioBackend::FreeAll() {
    for (auto& v : voices_) v = Voice{};
    StopStream();
    clips_.clear();
    streams_.clear();
}

double NullAudioBackend::ClipSeconds(int clip) const {
    if (!Loaded(clip)) return 0;
    const Clip& c = clips_[static_cast<size_t>(clip)];
    // The default is read at call time, so changing it also changes clips that have no length of
    // their own.
    return c.seconds < 0 ? defaultClipSeconds : c.seconds;
}

int NullAudioBackend::PlayClip(int clip, float volume, bool loop) {
    if (!Loaded(clip)) return -1;
    for (size_t i = 0; i < voices_.size(); ++i) {
        if (voices_[i].clip >= 0) continue;
        voices_[i] = Voice{clip, ClipSeconds(clip), volume, loop, false};
        return static_cast<int>(i);
    }
    return -1;
}

bool NullAudioBackend::VoiceActive(int voice) const {
    return ValidVoice(voice) && voices_[static_cast<size_t>(voice)].clip >= 0;
}

void NullAudioBackend::StopVoice(int voice) {
    if (ValidVoice(voice)) voices_[static_cast<size_t>(voice)] = Voice{};
}

void NullAudioBackend::PauseVoice(int voice) {
    // Free voices are left alone, so a blank voice stays at its default values.
    if (VoiceActive(voice)) voices_[static_cast<size_t>(voice)].paused = true;
}

void NullAudioBackend::ResumeVoice(int voice) {
    if (VoiceActive(voice)) voices_[static_cast<size_t>(voice)].paused = false;
}

void NullAudioBackend::SetVoiceVolume(int voice, float volume) {
    if (VoiceActive(voice)) voices_[static_cast<size_t>(voice)].volume = volume;
}

// Streams have no length here, so the loop flag changes nothing: a stream stays active until it is
// stopped, freed or replaced by another.
bool NullAudioBackend::PlayStream(int stream, float volume, bool /*loop*/) {
    if (stream < 0 || stream >= static_cast<int>(streams_.size()) ||
        streams_[static_cast<size_t>(stream)].empty())
        return false;
    stream_ = stream;
    streamVolume_ = volume;
    streamPaused_ = false;
    return true;
}

void NullAudioBackend::StopStream() {
    stream_ = -1;
    streamPaused_ = false;
}

void NullAudioBackend::PauseStream() {
    if (stream_ >= 0) streamPaused_ = true;
}

void NullAudioBackend::ResumeStream() {
    streamPaused_ = false;
}

void NullAudioBackend::SetStreamVolume(float volume) {
    streamVolume_ = volume;
}

void NullAudioBackend::Advance(double seconds) {
    for (auto& v : voices_) {
        // Paused voices keep their remaining time, and looping ones never run down.
        if (v.clip < 0 || v.paused || v.loop) continue;
        v.left -= seconds;
        // A one-second clip advanced by 0.5 twice reaches 0 on the second call and frees its voice
        // there.
        if (v.left <= 0) v = Voice{};
    }
}
