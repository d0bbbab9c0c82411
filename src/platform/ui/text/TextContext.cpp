/*
 * Sets the scale at which glyphs are rasterised and fills the atlas ahead of use, by laying out a
 * throwaway block.
 */
#include "platform/ui/text/TextContext.h"

#include <algorithm>

#include "platform/ui/text/TextBlock.h"

void TextContext::SetScale(float pixelsPerUnit) {
    pixelsPerUnit = std::clamp(pixelsPerUnit, 0.05f, 20.0f);
    if (pixelsPerUnit == scale_) return;
    scale_ = pixelsPerUnit;
    atlas_.Clear();
}

size_t TextContext::Prewarm(const TextStyle& style, std::string_view characters) {
    const size_t before = atlas_.glyphCount();
    TextBlock block(this);
    block.SetStyle(style);
    block.SetText(characters);
    // Asking for the size forces the layout.
    block.size();
    return atlas_.glyphCount() - before;
}
