#pragma once
// Glyphs rasterised by SDL2_ttf on first use into shared texture pages (white
// with coverage in alpha; the quads' vertex colours tint them). Pages only
// change when a glyph is added, and a changed page is marked for upload once
// per Flush(), so unchanged text costs no texture uploads. A page starts a few
// shelves high and doubles its height as glyphs need room (its memory follows
// the text shown, not the page size); a growth moves the generation on, so
// laid-out text takes the new texture coordinates.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/Texture.h"

class FontFace;

// One atlas page of coverage (Alpha8, sampled as white); the atlas writes glyph
// bitmaps straight into its pixels.
class GlyphPage : public Texture {
public:
    GlyphPage(int width, int height);
    // `alpha` (coverage, a byte a pixel) rows run top-down (as SDL surfaces do);
    // `pitch` is bytes per row.
    void Blit(int x, int y, int w, int h, const uint8_t* alpha, int pitch);
    // Adds rows at the bottom; what is there keeps its place from the top.
    void Grow(int height);
};

struct Glyph {
    GlyphPage* page = nullptr;  // null for glyphs with no ink (space)
    // Texture coordinates, v = 0 at the top row as UIQuad wants.
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    int width = 0, height = 0;  // bitmap pixels
    int left = 0;               // pen position to the bitmap's left edge
    int top = 0;                // baseline to the bitmap's top edge (up)
    int advance = 0;            // pen step
};

class GlyphAtlas {
public:
    // Pages are `pageSize` wide and at most as high, starting `firstHeight` high.
    explicit GlyphAtlas(int pageSize = 1024, int firstHeight = 128);

    // The glyph of `code` from `face` at `pixelSize` pixels per em; with
    // `outline` > 0 the outline glyph (fill plus `outline` pixels all round),
    // centred on the fill so that it can be drawn under it.
    const Glyph& Get(FontFace& face, char32_t code, int pixelSize, int outline = 0);

    // Marks each page that gained glyphs since the last call for upload; returns
    // how many. Call before the frame is drawn (TextBlock::Emit calls it).
    int Flush();
    // Drops every glyph and page (after a UI-scale change); the generation moves on.
    void Clear();

    const std::vector<std::unique_ptr<GlyphPage>>& pages() const { return pages_; }
    size_t glyphCount() const { return glyphs_.size(); }
    uint64_t uploadCount() const { return uploads_; }
    uint64_t generation() const { return generation_; }
    int pageSize() const { return pageSize_; }

private:
    struct Key {
        const FontFace* face;
        char32_t code;
        int pixelSize, outline;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    Glyph Rasterise(FontFace& face, char32_t code, int pixelSize, int outline);
    bool Place(int w, int h, int& x, int& y);

    int pageSize_;
    int firstHeight_;
    std::unordered_map<Key, Glyph, KeyHash> glyphs_;
    std::vector<std::unique_ptr<GlyphPage>> pages_;
    std::vector<bool> dirty_;
    // Shelf packing on the last page.
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    uint64_t uploads_ = 0;
    uint64_t generation_ = 1;
};
