/*
 * Resolves a sprite name or a pinned frame to an atlas frame and writes the quads that draw it.
 * BuildQuads picks plain, sliced or tiled output, then cuts the result to clipRect. Name lookups
 * are cached until the name, the active library or its generation changes.
 */
#include "platform/ui/UISprite.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/UIGeometry.h"
#include "platform/ui/art/SpriteAtlasLibrary.h"

void UISprite::SetSpriteName(std::string_view name) {
    if (name == spriteName_) return;
    spriteName_ = std::string(name);
    // Changing the name drops the pinned frame too, since frame() would otherwise keep returning
    // it.
    pinned_ = nullptr;
    frameLibrary_ = nullptr;
    frame_ = nullptr;
}

void UISprite::SetFrame(const SpriteFrame* f) {
    pinned_ = f;
    if (f) spriteName_ = f->name;
}

// A pinned frame wins over the name. The lookup result is stored whatever it is, null included, so
// a missing name is looked up once per library generation and not on each call.
const SpriteFrame* UISprite::frame() const {
    if (pinned_) return pinned_;
    const SpriteAtlasLibrary* lib = SpriteAtlasLibrary::Active();
    if (spriteName_.empty() || !lib) return nullptr;
    if (frameLibrary_ != lib || frameGeneration_ != lib->generation()) {
        frame_ = lib->FindOrWarn(spriteName_);
        frameLibrary_ = lib;
        frameGeneration_ = lib->generation();
    }
    return frame_;
}

void UISprite::MakePixelPerfect() {
    if (const SpriteFrame* f = frame()) SetSize(f->size.x, f->size.y);
}

void UISprite::BuildQuads(UIQuadList& out) {
    const UIRect r = localRect();
    if (r.empty()) return;
    const Color c = finalColor();
    // Other widgets' quads may already be in the list; clipping must touch only those from this
    // index on.
    const size_t first = out.size();
    const SpriteFrame* f = frame();
    // No name draws a plain coloured quad, while a name without a frame draws nothing.
    if (spriteName_.empty()) {
        out.push_back(UIGeometry::Rect(r, {0, 0}, {1, 1}, c, nullptr));
    } else if (!f) {
        return;
    } else if (type == UISpriteType::Sliced && f->IsSliced()) {
        BuildSliced(out, *f, r, c);
    } else if (type == UISpriteType::Tiled && f->size.x > 0 && f->size.y > 0) {
        BuildTiled(out, *f, r, c);
    } else {
        out.push_back(UIGeometry::Rect(r, f->UVAt(0, 0), f->UVAt(1, 1), c, f->page));
    }
    if (clipRect == UIRect{0, 0, 1, 1}) return;
    // clipRect is in fractions of the widget: a width of 0.25 on a widget 200 wide starting at x =
    // -100 keeps -100 to -50.
    const UIRect cut{r.x + clipRect.x * r.width, r.y + clipRect.y * r.height, clipRect.width * r.width,
                     clipRect.height * r.height};
    // Compacts in place: surviving quads move down over the dropped ones, in their original order.
    size_t kept = first;
    for (size_t i = first; i < out.size(); ++i)
        if (UIGeometry::Clip(out[i], cut)) out[kept++] = out[i];
    out.resize(kept);
}

void UISprite::BuildSliced(UIQuadList& out, const SpriteFrame& f, const UIRect& r, Color c) {
    float l = f.border.left, rt = f.border.right, b = f.border.bottom, t = f.border.top;
    // A widget smaller than its corners shrinks them evenly rather than folding.
    if (l + rt > r.width && l + rt > 0) {
        // Borders of 20 and 20 on a widget 30 wide give k = 0.75, so each side becomes 15 and the
        // middle column has no width left.
        const float k = r.width / (l + rt);
        l *= k;
        rt *= k;
    }
    if (b + t > r.height && b + t > 0) {
        const float k = r.height / (b + t);
        b *= k;
        t *= k;
    }
    const float xs[4] = {r.xMin(), r.xMin() + l, r.xMax() - rt, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + b, r.yMax() - t, r.yMax()};
    // Texture cuts use the unshrunk borders, so a shrunken corner shows its whole art squeezed,
    // not cropped.
    const float fx[4] = {0, f.border.left / f.size.x, 1 - f.border.right / f.size.x, 1};
    const float fy[4] = {0, f.border.bottom / f.size.y, 1 - f.border.top / f.size.y, 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            out.push_back(UIGeometry::Rect(UIRect::FromMinMax(xs[i], ys[j], xs[i + 1], ys[j + 1]),
                                           f.UVAt(fx[i], fy[j]), f.UVAt(fx[i + 1], fy[j + 1]), c, f.page));
        }
}

void UISprite::BuildTiled(UIQuadList& out, const SpriteFrame& f, const UIRect& r, Color c) {
    // Bounded so that a tiny frame on a huge widget cannot flood the frame.
    constexpr int kMaxTiles = 1024;
    int tiles = 0;
    // Tiles run from the bottom-left, row by row. The small tolerance keeps rounding in the
    // repeated additions from adding a sliver tile at the far edge.
    for (float y = r.yMin(); y < r.yMax() - 1e-3f; y += f.size.y)
        for (float x = r.xMin(); x < r.xMax() - 1e-3f; x += f.size.x) {
            // On reaching the limit the tiles already written stay, and the rest of the widget,
            // towards the top, is left undrawn.
            if (++tiles > kMaxTiles) return;
            // The last tile is cropped, not squeezed: a frame 100 wide on a widget 250 wide gives
            // 100, 100 and 50, the last one sampling half the frame.
            const float w = std::min(f.size.x, r.xMax() - x);
            const float h = std::min(f.size.y, r.yMax() - y);
            out.push_back(UIGeometry::Rect({x, y, w, h}, f.UVAt(0, 0), f.UVAt(w / f.size.x, h / f.size.y), c,
                                           f.page));
        }
}
