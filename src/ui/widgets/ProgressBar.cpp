/*
 * Turns a proportion into the width of the hidden part and then into the clip rectangle of the
 * fill sprite. SetProgress and Awake both finish in RebuildMask, so a value set before the sprite
 * was resolved is still applied at Awake.
 */
#include "ui/widgets/ProgressBar.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/UISprite.h"
#include "ui/widgets/WidgetFields.h"

void ProgressBar::Awake() {
    if (!fill) {
        Transform* t = WidgetFields::Resolve(transform(), fillPath, "fill");
        fill = t ? t->gameObject()->GetComponent<UISprite>() : nullptr;
    }
    ProgressMask.height = Height;
    RebuildMask();
}

void ProgressBar::SetProgress(float proportion) {
    // NaN counts as empty rather than poisoning the clip.
    const float p = proportion == proportion ? std::clamp(proportion, 0.0f, 1.0f) : 0.0f;
    // The mask covers what is missing: at 0.25 a 136 wide bar hides 102, and RebuildMask shows
    // (136 - 102) / 136 = 0.25.
    ProgressMask.width = width - width * p;
    RebuildMask();
}

void ProgressBar::RebuildMask() {
    if (!fill) return;
    // A bar without a positive width shows nothing, which also avoids dividing by zero.
    const float shown = width > 0 ? std::clamp((width - ProgressMask.width) / width, 0.0f, 1.0f) : 0.0f;
    fill->clipRect = {0, 0, shown, 1};
}
