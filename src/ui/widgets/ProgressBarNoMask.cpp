/*
 * Resolves up to two sprites in Awake and gives both the same progress in SetProgress. Either may
 * be missing. The value is held to 0..1 and mapped to a size along one axis.
 */
#include "ui/widgets/ProgressBarNoMask.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/UISprite.h"
#include "ui/widgets/WidgetFields.h"

namespace {
UISprite* SpriteAt(Transform* owner, const std::string& path, const char* field) {
    // An empty path means the bar has no such sprite, so it must not reach Resolve.
    if (path.empty()) return nullptr;
    Transform* t = WidgetFields::Resolve(owner, path, field);
    return t ? t->gameObject()->GetComponent<UISprite>() : nullptr;
}
}  // namespace

void ProgressBarNoMask::Awake() {
    if (!changeSprite) changeSprite = SpriteAt(transform(), changeSpritePath, "changeSprite");
    if (!tiledSprite) tiledSprite = SpriteAt(transform(), tiledSpritePath, "tiledSprite");
}

void ProgressBarNoMask::SetProgress(float value) {
    const float c = value == value ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
    for (UISprite* s : {changeSprite, tiledSprite}) {
        if (!s) continue;
        // Empty hides the sprite instead of shrinking it to its minimum size; any value above zero
        // enables it again.
        if (c == 0) {
            s->SetEnabled(false);
            continue;
        }
        s->SetEnabled(true);
        // Sizes run from the minimum, not from zero: minX 20 and maxX 120 at 0.5 give 70. The
        // other dimension is kept.
        if (changeType == ChangeType::Width)
            s->SetSize(minX + c * (maxX - minX), s->height);
        else
            s->SetSize(s->width, minY + c * (maxY - minY));
    }
}
