/*
 * Holds shared ownership of running tweens in two lists: new ones wait in added_ until the next
 * Advance moves them to tweens_, where they are stepped and then swept out once killed or nested.
 * Bulk kill, pause and play go through ForEachActive, which, like the queries, looks at both
 * lists, so a tween counts from the moment it is added. Killing leaves the list entry in place;
 * the sweep at the end of Advance drops it.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>

#include "platform/core/Time.h"

TweenSystem& TweenSystem::Get() {
    static TweenSystem system;
    return system;
}

// OnEngineReset leaves the flag set, so a reset does not lead to a second registration.
void TweenSystem::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Engine::Get().AddSystem(&Get(), kPriority);
}

void TweenSystem::Update() {
    Advance(Time::deltaTime(), Time::unscaledDeltaTime());
}

void TweenSystem::Add(std::shared_ptr<Tween> tween) {
    if (tween) added_.push_back(std::move(tween));
}

void TweenSystem::Advance(float scaledSeconds, float unscaledSeconds) {
    for (auto& t : added_) tweens_.push_back(std::move(t));
    added_.clear();
    // Index loop: callbacks may add tweens (they go to added_) or kill others.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* t = tweens_[i].get();
        // A nested tween is positioned by its sequence; stepping it here as well would move it
        // twice.
        if (t->killed_ || t->nested_) continue;
        if (t->TargetGone()) {
            // The flag is set directly instead of through Kill, so no callback runs for a target
            // that is gone.
            t->killed_ = true;
            continue;
        }
        t->Advance(t->unscaled_ ? unscaledSeconds : scaledSeconds);
    }
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return t->killed_ || t->nested_; });
}

template <class Pred>
int TweenSystem::ForEachActive(Pred&& match, bool kill, bool complete) {
    int n = 0;
    for (auto* list : {&tweens_, &added_}) {
        // Completing runs callbacks that may add tweens: iterate a copy.
        std::vector<std::shared_ptr<Tween>> snapshot = *list;
        // A tween that a callback adds while tweens_ is walked lands in added_, whose snapshot is
        // taken afterwards, so it is matched too.
        for (auto& t : snapshot) {
            if (t->killed_ || t->nested_ || !match(*t)) continue;
            ++n;
            if (kill) t->Kill(complete);
        }
    }
    return n;
}

int TweenSystem::Kill(std::string_view id, bool complete) {
    return ForEachActive([id](const Tween& t) { return t.id() == id; }, true, complete);
}

int TweenSystem::KillTarget(const Object* target, bool complete) {
    // Tweens without a target store a null identity, so a null argument would otherwise match all
    // of those.
    if (!target) return 0;
    return ForEachActive([target](const Tween& t) { return t.target() == target; }, true, complete);
}

int TweenSystem::KillAll(bool complete) {
    return ForEachActive([](const Tween&) { return true; }, true, complete);
}

int TweenSystem::PauseAll() {
    return ForEachActive(
        [](Tween& t) {
            // The change happens inside the predicate, with kill off. The state is read first, so
            // a tween that was already paused is not counted.
            const bool playing = t.IsPlaying();
            t.Pause();
            return playing;
        },
        false, false);
}

int TweenSystem::PlayAll() {
    return ForEachActive(
        [](Tween& t) {
            const bool paused = !t.IsPlaying();
            t.Play();
            return paused;
        },
        false, false);
}

bool TweenSystem::IsTweening(std::string_view id) const {
    for (auto* list : {&tweens_, &added_})
        for (auto& t : *list)
            if (!t->killed_ && !t->nested_ && t->id() == id) return true;
    return false;
}

bool TweenSystem::IsTweeningTarget(const Object* target) const {
    for (auto* list : {&tweens_, &added_})
        for (auto& t : *list)
            if (!t->killed_ && !t->nested_ && t->target() == target) return true;
    return false;
}

int TweenSystem::activeCount() const {
    int n = 0;
    for (auto* list : {&tweens_, &added_})
        for (auto& t : *list)
            if (!t->killed_ && !t->nested_) ++n;
    return n;
}

void TweenSystem::OnEngineReset() {
    tweens_.clear();
    added_.clear();
}
