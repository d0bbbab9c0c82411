/*
 * Runs one notice through its cycle: Show writes the text, puts the object at the entry point and
 * starts a sequence of 0.4 + 0.8 + 0.4 = 1.6 seconds, whose last step calls Recycle. The held
 * sequence_ doubles as the showing state, so Recycle and OnDestroy both clear it.
 */
#include "ui/widgets/ShowLabel.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"

void ShowLabel::Awake() {
    if (!coutText) coutText = gameObject()->GetComponentInChildren<UILabel>(true);
}

Vector3 ShowLabel::World(Vector3 design) const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<UIRoot>()) return t->TransformPoint(design);
    return design;
}

void ShowLabel::Show(std::string_view text) {
    if (sequence_) sequence_->Kill();
    gameObject()->SetActive(true);
    if (!coutText) Awake();
    if (coutText) coutText->SetText(text);
    transform()->SetPosition(World(kEnterFrom));
    Ref<ShowLabel> self(this);
    auto seq = Tweens::NewSequence();
    seq->Append(Tweens::Move(transform(), World(kCentre), kSlideSeconds)->SetEase(Ease::OutBounce));
    seq->AppendInterval(kPauseSeconds);
    seq->Append(Tweens::Move(transform(), World(kLeaveTo), kSlideSeconds)->SetEase(Ease::InBounce));
    seq->AppendCallback([self] {
        if (self) self->Recycle();
    });
    seq->SetTarget(gameObject());
    sequence_ = seq;
}

void ShowLabel::Recycle() {
    if (sequence_) {
        // Moved out first, so sequence_ is already null, and showing() false, while Kill runs; the
        // local keeps the sequence alive.
        auto s = std::move(sequence_);
        s->Kill();
    }
    gameObject()->SetActive(false);
    if (returnToPool) returnToPool(this);
}

void ShowLabel::OnDestroy() {
    if (sequence_) sequence_->Kill();
    sequence_.reset();
}
