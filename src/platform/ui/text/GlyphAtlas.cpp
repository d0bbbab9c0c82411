/*
 * Draws glyphs on demand and packs their coverage into texture pages, remembering each result by
 * face, character, size and outline. On a miss Get calls Rasterise, which crops the drawn glyph to
 * its ink, asks Place for a cell and copies the pixels in with Blit. Place works only on the last
 * page, and pages_ and dirty_ run in step, one flag per page. Flush must follow the Get calls and
 * precede drawing, or new glyphs are not yet marked for upload. A reference from Get holds until
 * Clear, though a page growth may change its v coordinates.
 */
#include "platform/ui/text/GlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/ui/text/FontFace.h"

namespace {
constexpr int kPadding = 1;  // transparent pixels round each glyph so filtering does not bleed
}

GlyphPage::GlyphPage(int width, int height) : Texture(width, height) {
    format_ = TextureFormat::Alpha8;  // coverage only; it samples as white
    pixels_.assign(static_cast<size_t>(width_) * height_, 0);
    filterMode = FilterMode::Bilinear;
    wrapMode = TextureWrapMode::Clamp;
    name = "GlyphPage";
}

void GlyphPage::Blit(int x, int y, int w, int h, const uint8_t* alpha, int pitch) {
    // The glyph and a one-pixel frame round it are written; the frame is clear.
    for (int row = -1; row <= h; ++row) {
        const int dy = y + row;
        // Rows and columns outside the page are skipped, so the frame may overhang an edge.
        if (dy < 0 || dy >= height_) continue;
        // Storage rows run bottom-up; `y` counts from the top.
        uint8_t* dst = &pixels_[static_cast<size_t>(height_ - 1 - dy) * width_];
        const bool inside = row >= 0 && row < h;
        const uint8_t* src = inside ? alpha + static_cast<size_t>(row) * pitch : nullptr;
        for (int col = -1; col <= w; ++col) {
            const int dx = x + col;
            if (dx < 0 || dx >= width_) continue;
            dst[dx] = inside && col >= 0 && col < w ? src[col] : 0;
        }
    }
}

void GlyphPage::Grow(int height) {
    if (height <= height_) return;
    // Storage rows run bottom-up, so the old rows move up to the new top.
    std::vector<uint8_t> grown(static_cast<size_t>(width_) * height, 0);
    // Growing a page 1024 wide from 128 to 256 rows shifts the old data by 128 * 1024 bytes; the
    // top row moves from storage row 127 to 255 and is still the top.
    const size_t shift = static_cast<size_t>(height - height_) * width_;
    std::copy(pixels_.begin(), pixels_.end(), grown.begin() + static_cast<std::ptrdiff_t>(shift));
    pixels_ = std::move(grown);
    height_ = height;
}

size_t GlyphAtlas::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<const void*>()(k.face);
    // The shifts keep the fields apart for outlines below 256 and sizes below 65536, so they do
    // not cancel each other out.
    h ^= std::hash<uint64_t>()((static_cast<uint64_t>(k.code) << 24) ^
                               (static_cast<uint64_t>(k.pixelSize) << 8) ^ static_cast<uint64_t>(k.outline)) +
         0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

// pageSize_ is declared before firstHeight_ and so is set first, which the second clamp relies on.
// With a page size of 1024, a first height of 5000 becomes 1024.
GlyphAtlas::GlyphAtlas(int pageSize, int firstHeight)
    : pageSize_(std::clamp(pageSize, 64, 4096)), firstHeight_(std::clamp(firstHeight, 16, pageSize_)) {}

const Glyph& GlyphAtlas::Get(FontFace& face, char32_t code, int pixelSize, int outline) {
    // The face counts by address. FontLibrary keeps replaced faces alive, so a new face cannot
    // take over an old one's address and its cached glyphs.
    const Key key{&face, code, pixelSize, outline};
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    Glyph g = Rasterise(face, code, pixelSize, outline);
    // Glyphs without a page are stored too, so a space or a failed drawing is not tried again
    // until Clear. Map nodes stay put when the table grows, so earlier references survive.
    return glyphs_.emplace(key, g).first->second;
}

// Hands out the top-left corner of a w by h cell, padding included, filling shelves left to right
// and top to bottom. False only when the cell exceeds a whole page.
bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
    if (w > pageSize_ || h > pageSize_) return false;
    // A full shelf is closed, and the next starts below its tallest cell.
    if (pages_.empty() || shelfX_ + w > pageSize_) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (pages_.empty() || shelfY_ + h > pageSize_) {
        // Earlier pages get no more glyphs once a new one starts. A first cell taller than
        // firstHeight_ sets the starting height.
        pages_.push_back(std::make_unique<GlyphPage>(pageSize_, std::min(pageSize_, std::max(firstHeight_, h))));
        dirty_.push_back(false);
        shelfX_ = shelfY_ = shelfHeight_ = 0;
    }
    GlyphPage& page = *pages_.back();
    // With 128 rows, a shelf at 120 and a cell 20 high, 140 rows are needed, so the page doubles
    // to 256. A glyph at row 64 then has its v go from 0.5 to 0.25.
    if (shelfY_ + h > page.height()) {
        const int old = page.height();
        int grown = old;
        while (grown < shelfY_ + h) grown = std::min(pageSize_, grown * 2);
        page.Grow(grown);
        // Texture coordinates count from the top: the glyphs keep their rows, v scales.
        const float k = static_cast<float>(old) / static_cast<float>(grown);
        for (auto& [key, glyph] : glyphs_)
            if (glyph.page == &page) {
                glyph.v0 *= k;
                glyph.v1 *= k;
            }
        dirty_.back() = true;
        // Quads copied from glyphs before the growth hold the old v values; the new number tells
        // their owners to lay out again.
        ++generation_;
    }
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

Glyph GlyphAtlas::Rasterise(FontFace& face, char32_t code, int pixelSize, int outline) {
    Glyph g;
    // The outline entry is placed relative to the fill, so the fill comes first.
    const Glyph fill = outline > 0 ? Get(face, code, pixelSize, 0) : Glyph{};
    TTF_Font* font = face.Handle(pixelSize, outline);
    if (!font) return g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    // The outline takes the fill's advance so that both layers step alike. If the metrics call
    // fails, the advance stays 0.
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(code), &minx, &maxx, &miny, &maxy, &advance) == 0)
        g.advance = outline > 0 ? fill.advance : advance;
    // Without a fill bitmap, as for a space, there is nothing to centre on, so just the advance is
    // returned.
    if (outline > 0 && !fill.page) return g;
    SDL_Surface* surface =
        TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(code), SDL_Color{255, 255, 255, 255});
    if (!surface) return g;
    // One fixed format puts alpha in the top byte of each 32-bit pixel, as alphaAt expects.
    SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) {
        SDL_FreeSurface(surface);
        return g;
    }
    SDL_LockSurface(argb);
    const auto alphaAt = [&](int x, int y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        return static_cast<uint8_t>(row[x] >> 24);
    };
    // The box starts inside out, so a surface with no ink leaves x1 at -1 and fails the test
    // below.
    int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
    for (int y = 0; y < argb->h; ++y)
        for (int x = 0; x < argb->w; ++x)
            if (alphaAt(x, y) != 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 >= x0) {
        g.width = x1 - x0 + 1;
        g.height = y1 - y0 + 1;
        int px = 0, py = 0;
        if (Place(g.width + 2 * kPadding, g.height + 2 * kPadding, px, py)) {
            std::vector<uint8_t> alpha(static_cast<size_t>(g.width) * g.height);
            for (int y = 0; y < g.height; ++y)
                for (int x = 0; x < g.width; ++x)
                    alpha[static_cast<size_t>(y) * g.width + x] = alphaAt(x0 + x, y0 + y);
            GlyphPage* page = pages_.back().get();
            page->Blit(px + kPadding, py + kPadding, g.width, g.height, alpha.data(), g.width);
            dirty_.back() = true;
            g.page = page;
            // Read after Place, which may have grown the page. This glyph is not in the map yet,
            // so Place did not rescale it.
            const float w = static_cast<float>(page->width()), h = static_cast<float>(page->height());
            g.u0 = (px + kPadding) / w;
            g.v0 = (py + kPadding) / h;
            g.u1 = (px + kPadding + g.width) / w;
            g.v1 = (py + kPadding + g.height) / h;
            if (outline > 0) {
                // A fill 10 wide with an outline bitmap 14 wide moves left by 2; an odd difference
                // of 3 also gives 2, as lround rounds halves away from zero.
                g.left = fill.left - static_cast<int>(std::lround((g.width - fill.width) / 2.0));
                g.top = fill.top + static_cast<int>(std::lround((g.height - fill.height) / 2.0));
            } else {
                // The rendered surface starts at the leftmost ink (or the pen) and at the ascent line.
                g.left = std::min(0, minx) + x0;
                // With an ascent of 30 and the first ink in row 8, the top lies 22 pixels above
                // the baseline.
                g.top = TTF_FontAscent(font) - y0;
            }
        } else {
            Log::Warning("Text", "glyph U+" + std::to_string(static_cast<uint32_t>(code)) + " at " +
                                     std::to_string(pixelSize) + " px does not fit an atlas page");
            // The page stays null and the advance is kept, so the character still takes its space
            // in a line.
            g.width = g.height = 0;
        }
    }
    SDL_UnlockSurface(argb);
    if (argb != surface) SDL_FreeSurface(argb);
    SDL_FreeSurface(surface);
    // The atlas now has its own copy of the pixels.
    face.DropRenderCache(pixelSize, outline);
    return g;
}

int GlyphAtlas::Flush() {
    int n = 0;
    for (size_t i = 0; i < pages_.size(); ++i)
        if (dirty_[i]) {
            pages_[i]->Apply();
            dirty_[i] = false;
            ++uploads_;
            ++n;
        }
    return n;
}

void GlyphAtlas::Clear() {
    // Glyphs point into the pages, so both go together; uploads_ keeps counting across a Clear.
    glyphs_.clear();
    pages_.clear();
    dirty_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    ++generation_;
}
