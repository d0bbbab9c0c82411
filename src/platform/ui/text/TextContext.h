#pragma once
// What every label of one UI shares: the faces, the glyph atlas and the UI
// scale (screen pixels per UI unit) the glyphs are rasterised at, so text stays
// crisp at any window size. Owned by whoever owns the UI (one per window).
#include <cstdint>

#include "platform/ui/text/FontLibrary.h"
#include "platform/ui/text/GlyphAtlas.h"
#include "platform/ui/text/TextStyle.h"

class TextContext {
public:
    TextContext() = default;
    TextContext(const TextContext&) = delete;
    TextContext& operator=(const TextContext&) = delete;

    FontLibrary& fonts() { return fonts_; }
    GlyphAtlas& atlas() { return atlas_; }

    // A new scale empties the atlas (glyphs are re-rasterised at the new size on
    // next use) and every TextBlock lays itself out again. Call between frames:
    // quads emitted before refer to the old pages.
    void SetScale(float pixelsPerUnit);
    float scale() const { return scale_; }

    // Rasterises `characters` (UTF-8) in `style` now, so that a screen's first
    // frame does not; returns how many glyphs were added.
    size_t Prewarm(const TextStyle& style, std::string_view characters);

private:
    FontLibrary fonts_;
    GlyphAtlas atlas_;
    float scale_ = 1;
};
