/*
 * Stores decoded 16-bit clips and adds the playing ones into an interleaved output buffer. AddClip
 * hands out a clip id, Play ties that id to a voice, and each Mix call carries the unpaused voices
 * further through their clips. Clip and voice ids are vector indexes, so a freed entry is blanked
 * in place and the other ids stay valid. The public methods here lock one non-recursive mutex;
 * Find and MixVoice expect it to be held already and must not lock it again.
 */
#include "platform/audio/ClipMixer.h"

#include <algorithm>
#include <limits>

namespace {
// Stops at the first frame that differs. With one channel, or with no frames, nothing is compared
// and the answer is true, so an empty clip is stored as a one-channel clip.
bool ChannelsEqual(const int16_t* samples, size_t frames, int channels) {
    for (size_t f = 0; f < frames; ++f) {
        const int16_t* frame = samples + f * static_cast<size_t>(channels);
        for (int c = 1; c < channels; ++c)
            if (frame[c] != frame[0]) return false;
    }
    return true;
}

// One sample added as SDL_MixAudioFormat adds S16: scaled with integer division,
// then clamped.
int16_t Added(int16_t into, int16_t sample, int volume) {
    // Division truncates toward zero: -3 at volume 64 gives -192 / 128 = -1. The largest product,
    // 32768 * 128, fits easily in an int.
    const int scaled = sample * volume / ClipMixer::kMaxVolume;
    // The sum is clamped as an int before narrowing: 30000 + 10000 becomes 32767, where a plain
    // cast would wrap to a negative sample.
    return static_cast<int16_t>(std::clamp(scaled + into,
                                           static_cast<int>(std::numeric_limits<int16_t>::min()),
                                           static_cast<int>(std::numeric_limits<int16_t>::max())));
}
}  // namespace

// At least one channel keeps frame sizes above zero for code that divides by them. A negative
// voice count gives no voices, and Play then returns -1.
ClipMixer::ClipMixer(int channels, int voices)
    : channels_(std::max(channels, 1)), voices_(static_cast<size_t>(std::max(voices, 0))) {}

int ClipMixer::AddClip(const int16_t* samples, size_t frames) {
    Clip clip;
    clip.frames = frames;
    clip.channels = ChannelsEqual(samples, frames, channels_) ? 1 : channels_;
    if (clip.channels == 1) {
        clip.samples.resize(frames);
        // One sample is taken from each frame: stereo 5 5 9 9 is kept as 5 9.
        for (size_t f = 0; f < frames; ++f) clip.samples[f] = samples[f * static_cast<size_t>(channels_)];
    } else {
        clip.samples.assign(samples, samples + frames * static_cast<size_t>(channels_));
    }
    // Comparing and copying the samples is done by now, so the audio thread waits only while the
    // slot is filled.
    std::lock_guard lock(mutex_);
    // Zero channels marks a free slot; a stored clip has at least one, even when it holds no
    // frames.
    auto slot = std::find_if(clips_.begin(), clips_.end(), [](const Clip& c) { return c.channels == 0; });
    if (slot != clips_.end()) {
        *slot = std::move(clip);
        return static_cast<int>(slot - clips_.begin());
    }
    clips_.push_back(std::move(clip));
    return static_cast<int>(clips_.size()) - 1;
}

void ClipMixer::FreeClip(int clip) {
    Clip freed;
    {
        std::lock_guard lock(mutex_);
        if (!Find(clip)) return;
        // The voices are cleared before the slot is blanked. MixVoice indexes clips_ without a
        // check, and a voice left behind would play whichever clip gets this id next.
        for (auto& v : voices_)
            if (v.clip == clip) v = Voice{};
        std::swap(freed, clips_[static_cast<size_t>(clip)]);
    }
    // The samples go outside the lock: the audio thread need not wait for it.
}

void ClipMixer::FreeAll() {
    // Declared before the lock, so it is destroyed after the mutex is released. Swapping in an
    // empty vector makes ids start at 0 again, so ids from before this call may name new clips
    // later.
    std::vector<Clip> freed;
    std::lock_guard lock(mutex_);
    for (auto& v : voices_) v = Voice{};
    std::swap(freed, clips_);
}

// The caller holds the mutex, and the pointer is good only while it does: AddClip may move the
// vector's storage. Null covers both ids out of range and freed slots.
const ClipMixer::Clip* ClipMixer::Find(int clip) const {
    if (clip < 0 || clip >= static_cast<int>(clips_.size())) return nullptr;
    const Clip& c = clips_[static_cast<size_t>(clip)];
    return c.channels > 0 ? &c : nullptr;
}

size_t ClipMixer::ClipFrames(int clip) const {
    std::lock_guard lock(mutex_);
    const Clip* c = Find(clip);
    return c ? c->frames : 0;
}

int ClipMixer::ClipChannels(int clip) const {
    std::lock_guard lock(mutex_);
    const Clip* c = Find(clip);
    return c ? c->channels : 0;
}

size_t ClipMixer::SampleBytes() const {
    std::lock_guard lock(mutex_);
    size_t bytes = 0;
    for (const Clip& c : clips_) bytes += c.samples.size() * sizeof(int16_t);
    return bytes;
}

int ClipMixer::Play(int clip, int volume, bool loop) {
    std::lock_guard lock(mutex_);
    if (!Find(clip)) return -1;
    for (size_t i = 0; i < voices_.size(); ++i) {
        // A paused voice still has its clip, so it is not taken here.
        if (voices_[i].clip >= 0) continue;
        voices_[i] = Voice{clip, 0, std::clamp(volume, 0, kMaxVolume), loop, false};
        return static_cast<int>(i);
    }
    return -1;
}

bool ClipMixer::Active(int voice) const {
    std::lock_guard lock(mutex_);
    return ValidVoice(voice) && voices_[static_cast<size_t>(voice)].clip >= 0;
}

void ClipMixer::Stop(int voice) {
    std::lock_guard lock(mutex_);
    if (ValidVoice(voice)) voices_[static_cast<size_t>(voice)] = Voice{};
}

void ClipMixer::Pause(int voice) {
    std::lock_guard lock(mutex_);
    // On a free voice the flag has no lasting effect, because Play overwrites the whole Voice.
    if (ValidVoice(voice)) voices_[static_cast<size_t>(voice)].paused = true;
}

void ClipMixer::Resume(int voice) {
    std::lock_guard lock(mutex_);
    if (ValidVoice(voice)) voices_[static_cast<size_t>(voice)].paused = false;
}

void ClipMixer::SetVolume(int voice, int volume) {
    std::lock_guard lock(mutex_);
    if (ValidVoice(voice)) voices_[static_cast<size_t>(voice)].volume = std::clamp(volume, 0, kMaxVolume);
}

void ClipMixer::StopAll() {
    std::lock_guard lock(mutex_);
    for (auto& v : voices_) v = Voice{};
}

void ClipMixer::Mix(int16_t* stream, size_t frames) {
    std::lock_guard lock(mutex_);
    // Voice order is the order SDL_mixer mixes its channels in: the clamping
    // after each voice gives the same stream.
    for (auto& voice : voices_)
        if (voice.clip >= 0 && !voice.paused) MixVoice(voice, stream, frames);
}

// Needs the mutex held and a voice whose clip is loaded. Each pass mixes up to the end of the
// buffer or of the clip, whichever is nearer. A looping 100-frame clip at position 90, asked for
// 30 frames, mixes 10, returns to 0, mixes 20 and ends at position 20.
void ClipMixer::MixVoice(Voice& voice, int16_t* stream, size_t frames) {
    const Clip& clip = clips_[static_cast<size_t>(voice.clip)];
    const size_t channels = static_cast<size_t>(channels_);
    size_t done = 0;
    while (done < frames) {
        const size_t n = std::min(frames - done, clip.frames - voice.position);
        // Volume 0 mixes nothing but time still passes (a muted race keeps its counts).
        if (voice.volume > 0) {
            int16_t* out = stream + done * channels;
            // A one-channel clip is indexed by frame and its sample goes to every output channel;
            // otherwise input and output have the same interleaved layout.
            if (clip.channels == 1) {
                const int16_t* in = clip.samples.data() + voice.position;
                for (size_t f = 0; f < n; ++f)
                    for (size_t c = 0; c < channels; ++c)
                        out[f * channels + c] = Added(out[f * channels + c], in[f], voice.volume);
            } else {
                const int16_t* in = clip.samples.data() + voice.position * channels;
                for (size_t s = 0; s < n * channels; ++s) out[s] = Added(out[s], in[s], voice.volume);
            }
        }
        voice.position += n;
        done += n;
        if (voice.position < clip.frames) continue;
        // An empty clip must end even when looping: n would stay 0, done would never grow, and the
        // loop would spin with the mutex held.
        if (!voice.loop || clip.frames == 0) {
            voice = Voice{};
            return;
        }
        voice.position = 0;
    }
}
