#include "platform/ui/text/TextContext.h"

#include <algorithm>

void TextContext::SetScale(float pixelsPerUnit) {
    pixelsPerUnit = std::clamp(pixelsPerUnit, 0.05f, 20.0f);
    if (pixelsPerUnit == scale_) return;
    scale_ = pixelsPerUnit;
    atlas_.Clear();
}
