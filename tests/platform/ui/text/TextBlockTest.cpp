/*
 * Checks how a text block turns a string and a style into textured quads. Block makes a block on
 * the fixture's context, and Emit then writes its quads to a list for a given origin, pivot and
 * tint. The blocks of a test share that context with its atlas and faces, which is why glyph and
 * upload counts can be compared across blocks. In a quad, v[0] is bottom left, v[1] bottom right,
 * v[2] top right and v[3] top left, with y growing upwards.
 */
#include "platform/ui/text/TextBlock.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "TextFixture.h"

namespace {

class TextBlockTest : public TextFixture {
protected:
    // Each call builds a separate block, so two calls with the same text lay it out twice while
    // sharing the glyphs in the context's atlas.
    TextBlock Block(std::string_view text, TextStyle style = {}) {
        TextBlock block(context.get());
        block.SetStyle(style);
        block.SetText(text);
        return block;
    }
    static float MinY(const UIQuadList& quads) {
        float y = 1e9f;
        for (const UIQuad& q : quads)
            for (const UIVertex& v : q.v) y = std::min(y, v.position.y);
        return y;
    }
    static float MaxX(const UIQuadList& quads) {
        float x = -1e9f;
        for (const UIQuad& q : quads)
            for (const UIVertex& v : q.v) x = std::max(x, v.position.x);
        return x;
    }
};

TEST_F(TextBlockTest, UnchangedTextIsNeitherLaidOutNorUploadedAgain) {
    TextBlock block = Block("Coins 1234");
    UIQuadList quads;
    block.Emit(quads, Vector2());
    const GlyphAtlas& atlas = context->atlas();
    ASSERT_EQ(atlas.pages().size(), 1u);
    // Taken after the first Emit, which has already drawn and uploaded the glyphs, so a later rise
    // would come from the repeated frames.
    const uint64_t version = atlas.pages()[0]->version();
    const uint64_t uploads = atlas.uploadCount();
    const size_t glyphs = atlas.glyphCount();
    for (int frame = 0; frame < 10; ++frame) {
        quads.clear();
        // Setting equal text must not drop the layout. The origin differs from the first Emit, so
        // moving a label has to cost no layout either.
        block.SetText("Coins 1234");
        block.Emit(quads, Vector2(10, 20));
    }
    EXPECT_EQ(block.layoutCount(), 1u);
    EXPECT_EQ(atlas.pages()[0]->version(), version);
    EXPECT_EQ(atlas.uploadCount(), uploads);
    EXPECT_EQ(atlas.glyphCount(), glyphs);
    EXPECT_EQ(quads.size(), 9u);  // the space draws nothing

    // New digits only: one more upload; digits already there: none.
    block.SetText("Coins 5678");
    block.Emit(quads, Vector2());
    EXPECT_EQ(atlas.uploadCount(), uploads + 1);
    block.SetText("Coins 8765");
    block.Emit(quads, Vector2());
    EXPECT_EQ(atlas.uploadCount(), uploads + 1);
    EXPECT_EQ(block.layoutCount(), 3u);
}

// A scene change closes the font handles; text set afterwards (kerning pairs,
// an outline, a CJK fallback) must come out exactly as before and reuse the glyphs.
TEST_F(TextBlockTest, ClosingFontHandlesChangesNoLayoutAndDrawsNoGlyphAgain) {
    TextStyle style;
    style.effect = TextEffect::Outline;
    style.outlineSize = 2;
    const std::string_view text = "AVATAR Wave 中文 1234";
    UIQuadList before;
    Block(text, style).Emit(before, Vector2());
    const size_t glyphs = context->atlas().glyphCount();
    ASSERT_GT(body()->openHandles(), 1);  // the fill and the outline sizes

    EXPECT_GT(context->fonts().CloseHandles(), 1);
    EXPECT_EQ(body()->openHandles(), 0);
    EXPECT_EQ(cjk()->openHandles(), 0);

    UIQuadList after;
    // A new block has no layout to reuse, so positions are computed again with reopened fonts,
    // while the glyphs must still come from the atlas.
    Block(text, style).Emit(after, Vector2());
    EXPECT_EQ(context->atlas().glyphCount(), glyphs);
    ASSERT_EQ(after.size(), before.size());
    for (size_t q = 0; q < before.size(); ++q)
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(after[q].v[k].position, before[q].v[k].position) << q;
            EXPECT_EQ(after[q].v[k].uv, before[q].v[k].uv) << q;
        }
    EXPECT_GT(body()->openHandles(), 0);  // the layout's kerning opened the size again
}

TEST_F(TextBlockTest, GlyphsOfManyLabelsShareOnePage) {
    TextBlock a = Block("Start"), b = Block("Garage"), c = Block("中文");
    UIQuadList quads;
    a.Emit(quads, Vector2());
    b.Emit(quads, Vector2());
    c.Emit(quads, Vector2());
    ASSERT_EQ(context->atlas().pages().size(), 1u);
    for (const UIQuad& q : quads) EXPECT_EQ(q.texture, context->atlas().pages()[0].get());
}

TEST_F(TextBlockTest, SizeGrowsWithCharactersAndLines) {
    TextBlock one = Block("Go"), longer = Block("Go go go"), two = Block("Go\ngo");
    EXPECT_GT(one.size().x, 0);
    EXPECT_GT(longer.size().x, one.size().x * 2);
    EXPECT_NEAR(longer.size().y, one.size().y, 0.01f);
    EXPECT_EQ(two.lineCount(), 2);
    EXPECT_GT(two.size().y, one.size().y * 1.8f);
    TextStyle big;
    big.fontSize = 48;
    EXPECT_NEAR(Block("Go", big).size().y, one.size().y * 2, 2.0f);
}

TEST_F(TextBlockTest, ChineseGlyphsComeFromTheCjkFaceAndAreWide) {
    TextBlock latin = Block("ab"), chinese = Block("中文");
    EXPECT_GT(chinese.size().x, latin.size().x * 1.3f);
    UIQuadList quads;
    chinese.Emit(quads, Vector2());
    ASSERT_EQ(quads.size(), 2u);
    // A real ideograph has many strokes: far more ink than the missing-glyph box.
    EXPECT_GT(quads[0].v[1].position.x - quads[0].v[0].position.x, 15.0f);
}

TEST_F(TextBlockTest, MaxWidthWrapsAtSpacesAndBetweenIdeographs) {
    TextBlock free = Block("Drive fast and win");
    TextBlock wrapped = Block("Drive fast and win");
    // At 60 percent of the natural width one break is enough, so the words must fall into two
    // lines that both stay within the limit.
    wrapped.SetMaxWidth(free.size().x * 0.6f);
    EXPECT_EQ(wrapped.lineCount(), 2);
    EXPECT_LE(wrapped.size().x, free.size().x * 0.6f);
    UIQuadList quads;
    wrapped.Emit(quads, Vector2(), Vector2(0, 0));
    EXPECT_EQ(quads.size(), 15u);  // the space the line broke at is gone, as are the others

    TextBlock chinese = Block("中文中文中文");
    const float full = chinese.size().x;
    // Half the width of six ideographs is room for three; the extra unit keeps rounding from
    // pushing the third one to a further line.
    chinese.SetMaxWidth(full / 2 + 1);
    EXPECT_EQ(chinese.lineCount(), 2);
}

TEST_F(TextBlockTest, LineOfNumSetterStripsNewlinesAndWraps) {
    TextBlock block(context.get());
    // An ideograph counts as two towards the limit, so 4 gives two per line. The newline in the
    // text is dropped first, which leaves six ideographs and so three lines.
    block.SetLineOfNum(4);
    block.SetText("你好\n世界你好");
    EXPECT_EQ(block.text(), "你好\n世界\n你好");
    EXPECT_EQ(block.lineCount(), 3);
    block.SetLineOfNum(0);  // the rule applies to the text as given
    EXPECT_EQ(block.text(), "你好\n世界你好");
    EXPECT_EQ(block.lineCount(), 2);
}

TEST_F(TextBlockTest, GradientShadesEachLineTopToBottom) {
    TextStyle style;
    style.gradient = true;
    style.gradientTop = Color(1, 1, 0, 1);
    style.gradientBottom = Color(1, 0, 0, 1);
    style.color = Color(1, 1, 1, 0.5f);
    TextBlock block = Block("H", style);
    UIQuadList quads;
    block.Emit(quads, Vector2());
    ASSERT_EQ(quads.size(), 1u);
    const Color bottom = quads[0].v[0].color, top = quads[0].v[3].color;
    EXPECT_GT(top.g, bottom.g);  // yellow at the top, red at the bottom
    // The gradient spans the height of the line and the 'H' does not reach either end, so its
    // corners get values in between; hence bounds and not the exact 1 and 0.
    EXPECT_GT(top.g, 0.6f);
    EXPECT_LT(bottom.g, 0.4f);
    EXPECT_FLOAT_EQ(top.r, 1.0f);
    EXPECT_FLOAT_EQ(top.a, 0.5f);  // times the label colour
    EXPECT_EQ(quads[0].v[2].color, top);
    EXPECT_EQ(quads[0].v[1].color, bottom);
}

TEST_F(TextBlockTest, OutlineIsDrawnUnderTheFillInTheEffectColour) {
    TextStyle style;
    style.effect = TextEffect::Outline;
    style.outlineSize = 3;
    style.effectColor = Color(0, 0, 1, 1);
    style.color = Color(1, 1, 1, 1);
    TextBlock block = Block("AB", style);
    UIQuadList quads;
    block.Emit(quads, Vector2());
    // Both outlines come before both fills, so quad i + 2 is the fill of outline i and no outline
    // covers a neighbour's fill.
    ASSERT_EQ(quads.size(), 4u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(quads[i].v[0].color, style.effectColor) << i;
        EXPECT_EQ(quads[i + 2].v[0].color, style.color) << i;
        const float outlineWidth = quads[i].v[1].position.x - quads[i].v[0].position.x;
        const float fillWidth = quads[i + 2].v[1].position.x - quads[i + 2].v[0].position.x;
        EXPECT_NEAR(outlineWidth, fillWidth + 6, 2) << i;
        // Centred on the fill.
        EXPECT_NEAR(quads[i].v[0].position.x + outlineWidth / 2, quads[i + 2].v[0].position.x + fillWidth / 2,
                    1);
    }
}

TEST_F(TextBlockTest, ShadowIsAnOffsetCopyUnderTheFill) {
    TextStyle style;
    style.effect = TextEffect::Shadow;
    style.shadowOffset = Vector2(3, -2);
    style.effectColor = Color(0, 0, 0, 0.5f);
    TextBlock block = Block("W", style);
    UIQuadList quads;
    block.Emit(quads, Vector2());
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].v[0].color, style.effectColor);
    EXPECT_FLOAT_EQ(quads[0].v[0].position.x - quads[1].v[0].position.x, 3);
    EXPECT_FLOAT_EQ(quads[0].v[0].position.y - quads[1].v[0].position.y, -2);
}

TEST_F(TextBlockTest, ColourTagsTintTheirCharactersAndAreNotDrawn) {
    TextStyle style;
    style.richText = true;
    style.color = Color(1, 1, 1, 1);
    TextBlock block = Block("<color=#ff0000>A</color>B<color=#00ff0080>C</color>", style);
    UIQuadList quads;
    block.Emit(quads, Vector2());
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[0].v[0].color, Color(1, 0, 0, 1));
    EXPECT_EQ(quads[1].v[0].color, Color(1, 1, 1, 1));
    // The last two hex digits are the alpha: 80 is 128, so 128 / 255, about 0.502.
    EXPECT_NEAR(quads[2].v[0].color.a, 128 / 255.0f, 1e-6);

    style.richText = false;  // the same text, tags and all, as plain characters
    block.SetStyle(style);
    // The string has 51 characters and no space, far more than the three quads drawn with tags on.
    // The text is not set again, so the style change alone must bring on a new layout.
    EXPECT_GT(block.quadCount(), 20u);
}

TEST_F(TextBlockTest, EmitTintMultipliesEveryColour) {
    TextStyle style;
    style.color = Color(1, 0.5f, 1, 1);
    style.effect = TextEffect::Shadow;
    style.effectColor = Color(0, 0, 0, 0.8f);
    TextBlock block = Block("A", style);
    UIQuadList quads;
    block.Emit(quads, Vector2(), Vector2(0.5f, 0.5f), Color(0.5f, 1, 1, 0.5f));
    ASSERT_EQ(quads.size(), 2u);
    // Tint and colour multiply channel by channel: the shadow's alpha is 0.8 x 0.5 = 0.4 while its
    // black stays black, and the fill gets red 1 x 0.5 and green 0.5 x 1.
    EXPECT_EQ(quads[0].v[0].color, Color(0, 0, 0, 0.4f));
    EXPECT_EQ(quads[1].v[2].color, Color(0.5f, 0.5f, 1, 0.5f));
}

TEST_F(TextBlockTest, PivotPlacesTheBoxAroundTheOrigin) {
    TextBlock block = Block("Ready");
    const Vector2 size = block.size();
    UIQuadList bottomLeft, topRight;
    block.Emit(bottomLeft, Vector2(100, 50), Vector2(0, 0));
    block.Emit(topRight, Vector2(100, 50), Vector2(1, 1));
    // Pivot (0, 0) puts the box from x = 100 to 100 + size.x, pivot (1, 1) from 100 - size.x to
    // 100. The same glyph therefore moves by one full box width between the two lists.
    EXPECT_GE(MinY(bottomLeft), 50 - 0.01f);
    EXPECT_LE(MaxX(bottomLeft), 100 + size.x + 0.01f);
    EXPECT_LE(MaxX(topRight), 100 + 0.01f);
    EXPECT_NEAR(bottomLeft[0].v[0].position.x - topRight[0].v[0].position.x, size.x, 1);
}

TEST_F(TextBlockTest, AlignmentShiftsShorterLines) {
    TextStyle style;
    style.alignment = TextAlignment::Right;
    TextBlock right = Block("WWWW\nW", style);
    style.alignment = TextAlignment::Left;
    TextBlock left = Block("WWWW\nW", style);
    UIQuadList r, l;
    right.Emit(r, Vector2(), Vector2(0, 0));
    left.Emit(l, Vector2(), Vector2(0, 0));
    ASSERT_EQ(r.size(), 5u);
    // Quads 0 to 3 are the first line and quad 4 is the second, so quad 3 has the right end of the
    // long line and quad 0 its left end.
    EXPECT_NEAR(r[4].v[1].position.x, r[3].v[1].position.x, 1);  // both lines end together
    EXPECT_NEAR(l[4].v[0].position.x, l[0].v[0].position.x, 1);  // both lines start together
}

TEST_F(TextBlockTest, UiScaleRasterisesLargerButKeepsTheSizeInUnits) {
    TextBlock block = Block("Score");
    const Vector2 at1 = block.size();
    UIQuadList quads;
    block.Emit(quads, Vector2());
    // Height of the glyph as a share of the page. It is used in a ratio further down, so the
    // direction of v cancels out, and so does the page size while it stays the same.
    const float glyphPixels1 = (quads[0].v[2].uv.y - quads[0].v[1].uv.y);
    context->SetScale(2);
    quads.clear();
    // The block is not told of the new scale; it has to notice the change itself and lay out
    // again, which makes the second layout counted below.
    block.Emit(quads, Vector2());
    EXPECT_NEAR(block.size().x, at1.x, at1.x * 0.08f);
    EXPECT_NEAR(block.size().y, at1.y, 1);
    const float glyphPixels2 = (quads[0].v[2].uv.y - quads[0].v[1].uv.y);
    EXPECT_NEAR(glyphPixels2 / glyphPixels1, 2.0f, 0.3f);  // twice the texels, same page size
    EXPECT_EQ(block.layoutCount(), 2u);
}

TEST_F(TextBlockTest, InvalidUtf8DrawsReplacementGlyphs) {
    // Neither 0xFF nor 0xFE can occur in UTF-8, and each gets its own replacement: 'o', 'k', two
    // replacements and '!' make five quads. The '!' also ends the escape; a hex digit there would
    // be read as part of it.
    TextBlock block = Block("ok\xFF\xFE!");
    UIQuadList quads;
    block.Emit(quads, Vector2());
    EXPECT_EQ(quads.size(), 5u);
}

TEST_F(TextBlockTest, EveryCharacterTheScreensUseGetsInk) {
    // Narrow capitals, the full-width punctuation of the wrap rule, digits and
    // ideographs: one inked quad each, from whichever face has the glyph.
    const char* const samples[] = {"I", "l", "1", "，", "。", "；", "？", "~",  "！", "：", "‘",
                                   "“", "”", "’", "【", "】", "（", "）", "中", "赛", "车"};
    for (const char* sample : samples) {
        TextBlock block = Block(sample);
        UIQuadList quads;
        block.Emit(quads, Vector2());
        ASSERT_EQ(quads.size(), 1u) << sample;
        EXPECT_NE(quads[0].texture, nullptr) << sample;
        EXPECT_GT(quads[0].v[2].position.y - quads[0].v[0].position.y, 1.0f) << sample;
    }
}

TEST_F(TextBlockTest, ReplacingAFaceKeepsEarlierTextDrawable) {
    TextBlock block = Block("Lap");
    UIQuadList quads;
    block.Emit(quads, Vector2());
    ASSERT_TRUE(context->fonts().AddFace("Body", {"dejavu/DejaVuSans-Bold.ttf"}));
    quads.clear();
    block.Emit(quads, Vector2());  // still the old face's glyphs, which are still alive
    EXPECT_EQ(quads.size(), 3u);
    // New text forces a new layout, which has to work after the face behind the name has been
    // exchanged.
    block.SetText("Laps");
    quads.clear();
    block.Emit(quads, Vector2());
    EXPECT_EQ(quads.size(), 4u);
}

TEST_F(TextBlockTest, NoContextDrawsNothing) {
    // Built without a context, so there are no fonts and no atlas to lay out with; text can be set
    // all the same, and the size stays zero.
    TextBlock block;
    block.SetText("x");
    UIQuadList quads;
    block.Emit(quads, Vector2());
    EXPECT_TRUE(quads.empty());
    EXPECT_EQ(block.size(), Vector2());
}

}  // namespace
