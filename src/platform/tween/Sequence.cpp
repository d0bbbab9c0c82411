#include "platform/tween/Sequence.h"

#include <algorithm>

#include "platform/core/Log.h"

void Sequence::Place(float start, const std::shared_ptr<Tween>& tween) {
    if (!tween || tween.get() == this) return;
    if (tween->nested_ || tween->started_) {
        Log::Warning("Tween", "a tween that already runs or sits in a sequence can't be added to another");
        return;
    }
    tween->nested_ = true;
    // Keep the timeline ordered by start time; equal starts keep their insertion order.
    auto at = std::upper_bound(items_.begin(), items_.end(), start,
                               [](float s, const Item& item) { return s < item.start; });
    items_.insert(at, Item{start, tween});
    duration_ = std::max(duration_, start + tween->Span());
}

Sequence* Sequence::Append(const std::shared_ptr<Tween>& tween) {
    lastStart_ = duration_;
    Place(duration_, tween);
    return this;
}

Sequence* Sequence::Join(const std::shared_ptr<Tween>& tween) {
    Place(lastStart_, tween);
    return this;
}

Sequence* Sequence::Insert(float atSeconds, const std::shared_ptr<Tween>& tween) {
    Place(std::max(atSeconds, 0.0f), tween);
    return this;
}

Sequence* Sequence::AppendInterval(float seconds) {
    duration_ += std::max(seconds, 0.0f);
    return this;
}

Sequence* Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(duration_, std::move(callback));
}

Sequence* Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    callbacks_.push_back(Callback{std::max(atSeconds, 0.0f), std::move(callback)});
    duration_ = std::max(duration_, atSeconds);
    return this;
}

void Sequence::Apply(float eased, int loop) {
    const float time = eased * duration_;
    if (lastLoop_ >= 0 && loop != lastLoop_ && loopType() != LoopType::Yoyo) {
        // A new pass: finish the old one, then put everything back at its start.
        Render(duration_, false);
        for (Item& item : items_) item.reachedEnd = false;
        lastTime_ = -1;
        Render(0, true);
    }
    Render(time, time < lastTime_);
    lastTime_ = time;
    lastLoop_ = loop;
}

void Sequence::Render(float time, bool backwards) {
    if (!backwards) {
        for (const Callback& c : callbacks_)
            if (c.at > lastTime_ && c.at <= time && c.call) c.call();
    }
    const size_t n = items_.size();
    for (size_t k = 0; k < n; ++k) {
        Item& item = items_[backwards ? n - 1 - k : k];
        Tween& tween = *item.tween;
        // Going forwards a tween acts from its start on; going backwards, a tween
        // already played is put back to its start (later ones first).
        if (time < item.start && (!backwards || !tween.started_)) continue;
        if (!tween.IsActive()) continue;  // killed on its own (by id)
        const float local = std::clamp(time - item.start, 0.0f, tween.Span());
        const bool atEnd = tween.GotoSpan(local);
        if (atEnd && !item.reachedEnd) {
            item.reachedEnd = true;
            if (tween.onComplete_) {
                auto callback = tween.onComplete_;
                callback();
            }
        } else if (!atEnd) {
            item.reachedEnd = false;
        }
    }
}
