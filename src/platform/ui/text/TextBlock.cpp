/*
 * Lays out a label and caches it as quads in UI units, with the box's top-left corner at the
 * origin. Setters only store values and mark the block dirty; the size, count and Emit() calls run
 * Layout() when Stale() says so. Layout() decodes the text, places glyphs in whole pixels while
 * wrapping, then builds the quads and flushes the atlas. Emit() copies the cached quads, moved and
 * tinted, so moving or fading a label needs no new layout.
 */
#include "platform/ui/text/TextBlock.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/ui/text/TextContext.h"
#include "platform/ui/text/TextWrap.h"
#include "platform/ui/text/Utf8.h"

namespace {
Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

int Pixels(float units, float scale, int minimum) {
    return std::max(minimum, static_cast<int>(std::lround(units * scale)));
}
}  // namespace

void TextBlock::SetContext(TextContext* context) {
    if (context == context_) return;
    context_ = context;
    dirty_ = true;
}

void TextBlock::SetText(std::string_view text) {
    if (text == source_) return;
    source_.assign(text);
    Restore();
}

void TextBlock::SetLineOfNum(int lineOfNum) {
    if (lineOfNum == lineOfNum_) return;
    lineOfNum_ = lineOfNum;
    Restore();
}

void TextBlock::Restore() {
    // `scratch_` first takes the new stored text so that an unchanged result is
    // noticed; the buffers swap and keep their capacity.
    TextWrap::ApplyLineOfNumInto(source_, lineOfNum_, style_.richText, scratch_, flatScratch_);
    // Different source text can give the same stored text, in which case the existing layout stays
    // valid.
    if (scratch_ == text_) return;
    text_.swap(scratch_);
    dirty_ = true;
}

void TextBlock::SetStyle(const TextStyle& style) {
    if (style == style_) return;
    // Must be read before style_ is overwritten. Restore() in turn runs after the assignment,
    // because it uses the new richText flag.
    const bool richChanged = style.richText != style_.richText;
    style_ = style;
    dirty_ = true;
    if (richChanged) Restore();
}

void TextBlock::SetMaxWidth(float width) {
    // Zero means no wrapping, and negative widths count as zero.
    width = std::max(0.0f, width);
    if (width == maxWidth_) return;
    maxWidth_ = width;
    dirty_ = true;
}

bool TextBlock::Stale() const {
    // The generation check matters for lifetime as well as looks: cached quads point at atlas
    // pages, which Clear() destroys.
    return dirty_ ||
           (context_ && (context_->atlas().generation() != generation_ || context_->scale() != layoutScale_));
}

Vector2 TextBlock::size() {
    if (Stale()) Layout();
    return size_;
}

int TextBlock::lineCount() {
    if (Stale()) Layout();
    return lines_;
}

size_t TextBlock::quadCount() {
    if (Stale()) Layout();
    return quads_.size();
}

void TextBlock::Layout() {
    ++layouts_;
    // Cleared before the early returns, so a block without a context or face stays empty, with
    // zero lines, until something makes it stale again.
    dirty_ = false;
    quads_.clear();
    placed_.clear();
    lineWidths_.clear();
    size_ = Vector2();
    lines_ = 0;
    if (!context_) return;
    generation_ = context_->atlas().generation();
    layoutScale_ = context_->scale();
    const float scale = layoutScale_;
    FontFace* primary = context_->fonts().Resolve(style_.font);
    if (!primary) return;
    GlyphAtlas& atlas = context_->atlas();
    const int px = Pixels(style_.fontSize, scale, 1);
    const int outlinePx = style_.effect == TextEffect::Outline ? Pixels(style_.outlineSize, scale, 1) : 0;
    const FaceMetrics metrics = primary->Metrics(px);
    const int lineAdvance = std::max(1, static_cast<int>(std::lround(metrics.height * style_.lineSpacing)));
    const int spacing = static_cast<int>(std::lround(style_.characterSpacing * scale));
    // Rounded down so that wrapped text does not exceed the limit by part of a pixel; at least 1,
    // because 0 would turn wrapping off.
    const int maxWidthPx = maxWidth_ > 0 ? std::max(1, static_cast<int>(std::floor(maxWidth_ * scale))) : 0;

    codes_.clear();
    for (size_t pos = 0; pos < text_.size();) codes_.push_back(Utf8::Next(text_, pos));
    chars_.clear();
    if (style_.richText) {
        RichText::Parse(codes_, chars_);
    } else {
        for (char32_t c : codes_) chars_.push_back({c, std::nullopt});
    }

    // Place glyphs line by line; `pen` in pixels from the line start.
    int line = 0, pen = 0;
    size_t lineStart = 0;
    ptrdiff_t lastSpace = -1;
    FontFace* prevFace = nullptr;
    char32_t prev = 0;
    for (const RichText::Char& ch : chars_) {
        if (ch.code == U'\n') {
            ++line;
            pen = 0;
            lineStart = placed_.size();
            lastSpace = -1;
            prevFace = nullptr;
            continue;
        }
        if (ch.code == U'\r') continue;
        FontFace* face = context_->fonts().FaceFor(primary, ch.code);
        const Glyph& g = atlas.Get(*face, ch.code, px);
        // Fetching the outline may insert into the atlas map, yet `g` stays valid because elements
        // keep their addresses. The pointers stored in placed_ rely on the same rule.
        const Glyph* outline = outlinePx > 0 && g.page ? &atlas.Get(*face, ch.code, px, outlinePx) : nullptr;
        // Kerning applies only between neighbours from one face. A newline clears prevFace, so the
        // first character of the next line gets none.
        if (prevFace == face) {
            if (TTF_Font* f = face->Handle(px))
                pen += TTF_GetFontKerningSizeGlyphs32(f, static_cast<Uint32>(prev),
                                                      static_cast<Uint32>(ch.code));
        }
        // The first glyph of a line is accepted even when too wide, so each line makes progress. A
        // space does not start a new line; it may hang over the edge.
        if (maxWidthPx > 0 && placed_.size() > lineStart && pen + g.left + g.width > maxWidthPx &&
            ch.code != U' ') {
            ++line;
            if (lastSpace >= static_cast<ptrdiff_t>(lineStart)) {
                // Carry the word after the last space down; the space itself goes.
                placed_[static_cast<size_t>(lastSpace)].hidden = true;
                const size_t from = static_cast<size_t>(lastSpace) + 1;
                // With 10-pixel glyphs and a limit of 45, the "d" of "ab cd" would end at 50. The
                // shift is 30, the x of "c", so "c" moves to 0 and the pen drops from 40 to 10. If
                // the space was the last glyph placed, the shift is the whole pen.
                const int shift = from < placed_.size() ? placed_[from].x : pen;
                for (size_t i = from; i < placed_.size(); ++i) {
                    placed_[i].x -= shift;
                    placed_[i].line = line;
                }
                pen -= shift;
                lineStart = from;
            } else {
                // No space to break at, so the word splits before this character.
                pen = 0;
                lineStart = placed_.size();
            }
            lastSpace = -1;
        }
        // Recorded after the wrap step, which resets it; the value is the index the space is about
        // to get.
        if (ch.code == U' ') lastSpace = static_cast<ptrdiff_t>(placed_.size());
        placed_.push_back(
            {&g, outline, pen, line, ch.tint.value_or(style_.color), ch.tint.has_value(), false});
        pen += g.advance + spacing;
        prevFace = face;
        prev = ch.code;
    }
    lines_ = line + 1;
    // A line is as wide as its furthest advance or ink, whichever is greater. The space dropped at
    // a wrap and the spacing after the last character do not count.
    lineWidths_.assign(static_cast<size_t>(lines_), 0);
    for (const Placed& p : placed_)
        if (!p.hidden)
            lineWidths_[static_cast<size_t>(p.line)] =
                std::max(lineWidths_[static_cast<size_t>(p.line)],
                         p.x + std::max(p.glyph->advance, p.glyph->left + p.glyph->width));
    int width = 0;
    for (int w : lineWidths_) width = std::max(width, w);
    // The last line adds its full height, not the line advance: height 20 with advance 30 gives 50
    // for two lines. Empty text still counts as one line.
    const int height = metrics.height + (lines_ - 1) * lineAdvance;
    size_ = Vector2(width / scale, height / scale);

    // Quads, box top-left at the origin, y up, in UI units.
    const float inv = 1.0f / scale;
    const float align = style_.alignment == TextAlignment::Center  ? 0.5f
                        : style_.alignment == TextAlignment::Right ? 1.0f
                                                                   : 0.0f;
    const Color topColour = style_.gradient ? style_.gradientTop : Color::white();
    const Color bottomColour = style_.gradient ? style_.gradientBottom : Color::white();
    // Gradients run over each line, not the whole block: 5 pixels below the top of a 20-pixel
    // line, t is 0.25. Characters coloured by a tag keep their plain colour.
    auto shade = [&](const Placed& p, int y, int lineTop) {
        if (p.tinted || !style_.gradient) return p.color;
        const float t = metrics.height > 0 ? static_cast<float>(lineTop - y) / metrics.height : 0.0f;
        return Multiply(Color::Lerp(topColour, bottomColour, t), p.color);
    };
    auto quad = [&](const Glyph& g, int left, int top, Color top4, Color bottom4, Vector2 shift) {
        UIQuad q;
        q.texture = g.page;
        const float x0 = left * inv + shift.x, x1 = (left + g.width) * inv + shift.x;
        const float y1 = top * inv + shift.y, y0 = (top - g.height) * inv + shift.y;
        // Corners run bottom-left, bottom-right, top-right, top-left. v1 belongs to the bottom
        // edge because v counts down from the top row.
        q.v[0] = {Vector2(x0, y0), Vector2(g.u0, g.v1), bottom4};
        q.v[1] = {Vector2(x1, y0), Vector2(g.u1, g.v1), bottom4};
        q.v[2] = {Vector2(x1, y1), Vector2(g.u1, g.v0), top4};
        q.v[3] = {Vector2(x0, y1), Vector2(g.u0, g.v0), top4};
        quads_.push_back(q);
    };
    // All shadows or outlines enter the list before the first fill, so in list order one glyph's
    // effect cannot cover its neighbour's fill.
    for (int pass = 0; pass < 2; ++pass) {
        const bool effectPass = pass == 0;
        if (effectPass && style_.effect == TextEffect::None) continue;
        for (const Placed& p : placed_) {
            if (p.hidden || !p.glyph->page) continue;
            const int lineShift =
                static_cast<int>(std::lround((width - lineWidths_[static_cast<size_t>(p.line)]) * align));
            // y points up, so lines go negative: with ascent 16 and advance 24, the second line's
            // baseline is at -40 and its top at -24.
            const int baseline = -(metrics.ascent + p.line * lineAdvance);
            const int lineTop = baseline + metrics.ascent;
            const Glyph& g = *p.glyph;
            const int left = lineShift + p.x + g.left, top = baseline + g.top;
            if (!effectPass) {
                quad(g, left, top, shade(p, top, lineTop), shade(p, top - g.height, lineTop), Vector2());
            } else if (style_.effect == TextEffect::Shadow) {
                Color c = style_.effectColor;
                // Scaling by the character's own alpha makes the effect fade together with its
                // text.
                c.a *= p.color.a;
                quad(g, left, top, c, c, style_.shadowOffset);
            } else if (p.outline && p.outline->page) {
                const Glyph& o = *p.outline;
                Color c = style_.effectColor;
                c.a *= p.color.a;
                quad(o, lineShift + p.x + o.left, baseline + o.top, c, c, Vector2());
            }
        }
    }
    // Uploads glyphs added during this layout; the atlas is shared, so pages changed through other
    // blocks are included.
    atlas.Flush();
}

void TextBlock::Emit(UIQuadList& out, Vector2 origin, Vector2 pivot, float alpha) {
    Emit(out, origin, pivot, Color(1, 1, 1, alpha));
}

void TextBlock::Emit(UIQuadList& out, Vector2 origin, Vector2 pivot, Color tint) {
    if (Stale()) Layout();
    if (quads_.empty()) return;
    // Pivot (0, 1) is the top-left corner and leaves the origin unchanged. Pivot (0.5, 0.5) on a
    // 100 by 40 box moves the quads by (-50, +20).
    Vector2 offset(origin.x - pivot.x * size_.x, origin.y + (1.0f - pivot.y) * size_.y);
    // Whole screen pixels keep the glyphs as sharp as they were rasterised.
    const float scale = layoutScale_ > 0 ? layoutScale_ : 1.0f;
    offset = Vector2(std::round(offset.x * scale) / scale, std::round(offset.y * scale) / scale);
    const bool tinted = tint != Color(1, 1, 1, 1);
    const size_t first = out.size();
    out.insert(out.end(), quads_.begin(), quads_.end());
    // Only the quads just appended change; those already in `out` and the cached quads_ stay as
    // they were.
    for (size_t i = first; i < out.size(); ++i)
        for (UIVertex& v : out[i].v) {
            v.position = v.position + offset;
            if (tinted) v.color = Multiply(v.color, tint);
        }
}
