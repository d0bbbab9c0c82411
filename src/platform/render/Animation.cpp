/*
 * Plays one named clip at a time on the component's own transform. Play picks an entry and poses
 * its first frame at once, Update advances the time and samples the clip, and Stop forgets both
 * entry and time. The playing clip is held as a pointer into the clip list, so whatever grows that
 * list must reset it.
 */
#include "platform/render/Animation.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

Animation::Animation() {
    executionOrder = 9000;
}

void Animation::AddClip(std::shared_ptr<AnimationClip> c, std::string name) {
    for (Entry& e : clips_)
        if (e.name == name) {
            // Replacing in place leaves the list where it is, so playback goes on with the new
            // clip at the current time.
            e.clip = std::move(c);
            return;
        }
    clips_.push_back({std::move(name), std::move(c)});
    playing_ = nullptr;  // the vector may have moved
}

AnimationClip* Animation::GetClip(std::string_view name) const {
    for (const Entry& e : clips_)
        if (e.name == name) return e.clip.get();
    return nullptr;
}

bool Animation::Play() {
    if (!clip) return false;
    // The default clip is registered under its own name on first use; an entry already using that
    // name is played instead.
    if (!GetClip(clip->name)) AddClip(clip, clip->name);
    return Play(clip->name);
}

bool Animation::Play(std::string_view name) {
    if (!isActiveAndEnabled()) return false;
    for (const Entry& e : clips_)
        if (e.name == name && e.clip) {
            if (playing_ != &e) time_ = 0;
            playing_ = &e;
            e.clip->Sample(*transform(), e.clip->WrapTime(time_));
            return true;
        }
    Log::Warning("Render",
                 "animation '" + std::string(name) + "' not found on '" + gameObject()->name() + "'");
    return false;
}

void Animation::Stop() {
    playing_ = nullptr;
    time_ = 0;
}

void Animation::Stop(std::string_view name) {
    if (playing_ && playing_->name == name) Stop();
}

bool Animation::IsPlaying(std::string_view name) const {
    return playing_ && playing_->name == name;
}

void Animation::Update() {
    if (!playing_) return;
    const AnimationClip& c = *playing_->clip;
    time_ += Time::deltaTime() * speed;
    if (c.wrapMode == WrapMode::Once && time_ >= c.length()) {
        // Back to the first frame before stopping, since Stop itself leaves the pose untouched.
        c.Sample(*transform(), 0);
        Stop();
        return;
    }
    c.Sample(*transform(), c.WrapTime(time_));
}

void Animation::OnEnable() {
    if (playAutomatically && clip) Play();
}

void Animation::OnDisable() {
    Stop();
}
