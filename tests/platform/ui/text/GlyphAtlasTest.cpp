/*
 * Checks how a glyph atlas draws glyphs into shared pages, caches them and uploads what changed.
 * Get takes a face, a code point, a pixel size and an optional outline width, and returns a
 * reference to the cached glyph with its page, texture rectangle and metrics. The tests read
 * pixels back through AlphaAt at those coordinates, so rectangle and ink are checked against each
 * other. New glyphs leave their page changed until Flush uploads it.
 */
#include "platform/ui/text/GlyphAtlas.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "TextFixture.h"
#include "platform/ui/text/FontFace.h"

namespace {

class GlyphAtlasTest : public TextFixture {};

// Alpha of the page pixel at texture coordinate (u, v), v = 0 at the top row.
float AlphaAt(const GlyphPage& page, float u, float v) {
    // Truncation picks the texel that holds the point, so u and v must stay below 1: u = 1 on a
    // 256-pixel page would give x = 256, one past the last column.
    const int x = static_cast<int>(u * page.width());
    const int yTop = static_cast<int>(v * page.height());
    return page.GetPixel(x, page.height() - 1 - yTop).a;
}

TEST_F(GlyphAtlasTest, GlyphInkLandsInsideItsTextureRectangle) {
    GlyphAtlas atlas(256);
    const Glyph& a = atlas.Get(*body(), U'A', 32);
    ASSERT_NE(a.page, nullptr);
    EXPECT_GT(a.width, 10);
    EXPECT_GT(a.height, 15);
    EXPECT_GT(a.advance, 10);
    EXPECT_GT(a.top, 15);  // a capital stands on the baseline
    // The apex is near the top centre, and the feet at the bottom corners.
    float ink = 0;
    // Each sample sits on a texel centre. The row is searched for its strongest pixel because the
    // apex is narrow and may cover its pixels partly.
    for (int i = 0; i < a.width; ++i)
        ink = std::max(ink, AlphaAt(*a.page, a.u0 + (a.u1 - a.u0) * (i + 0.5f) / a.width, a.v0 + 0.5f / 256));
    EXPECT_GT(ink, 0.2f) << "top row of the glyph is empty";
    EXPECT_GT(AlphaAt(*a.page, a.u0 + 0.5f / 256, a.v1 - 0.5f / 256), 0.2f) << "bottom-left foot missing";
    EXPECT_EQ(AlphaAt(*a.page, a.u0 + (a.u1 - a.u0) * 0.5f, a.v1 - 0.5f / 256), 0.0f)
        << "the space between the feet should be empty";
}

TEST_F(GlyphAtlasTest, SpaceHasAdvanceButNoBitmap) {
    GlyphAtlas atlas(256);
    const Glyph& space = atlas.Get(*body(), U' ', 32);
    EXPECT_EQ(space.page, nullptr);
    EXPECT_GT(space.advance, 4);
    EXPECT_EQ(atlas.pages().size(), 0u);
}

TEST_F(GlyphAtlasTest, SameGlyphIsRasterisedOnce) {
    GlyphAtlas atlas(256);
    // The address is kept across the insertion of 'h', so a stored glyph must not move when others
    // are added.
    const Glyph* first = &atlas.Get(*body(), U'g', 20);
    atlas.Get(*body(), U'h', 20);
    EXPECT_EQ(&atlas.Get(*body(), U'g', 20), first);
    EXPECT_EQ(atlas.glyphCount(), 2u);
    atlas.Get(*body(), U'g', 21);  // another size is another glyph
    EXPECT_EQ(atlas.glyphCount(), 3u);
}

TEST_F(GlyphAtlasTest, FlushMarksOnlyChangedPagesOnce) {
    GlyphAtlas atlas(256);
    atlas.Get(*body(), U'x', 24);
    atlas.Get(*body(), U'y', 24);
    ASSERT_EQ(atlas.pages().size(), 1u);
    const uint64_t before = atlas.pages()[0]->version();
    EXPECT_EQ(atlas.Flush(), 1);  // two glyphs, one upload
    EXPECT_EQ(atlas.pages()[0]->version(), before + 1);
    EXPECT_EQ(atlas.Flush(), 0);
    atlas.Get(*body(), U'x', 24);  // already there
    EXPECT_EQ(atlas.Flush(), 0);
    EXPECT_EQ(atlas.uploadCount(), 1u);
}

TEST_F(GlyphAtlasTest, FullPageStartsAnother) {
    GlyphAtlas atlas(64);
    for (char32_t c = U'A'; c <= U'Z'; ++c) atlas.Get(*body(), c, 24);
    ASSERT_GT(atlas.pages().size(), 1u);
    // Glyphs on every page keep their own rectangles.
    const Glyph& z = atlas.Get(*body(), U'Z', 24);
    EXPECT_EQ(z.page, atlas.pages().back().get());
    EXPECT_LE(z.u1, 1.0f);
    EXPECT_LE(z.v1, 1.0f);
}

TEST_F(GlyphAtlasTest, OutlineGlyphIsTheFillGrownAllRound) {
    GlyphAtlas atlas(256);
    const Glyph& fill = atlas.Get(*body(), U'O', 32);
    // The last argument grows the shape by 3 pixels on each side: 6 more in width and height, left
    // 3 further out, top 3 higher. The advance must match exactly, or outline and fill would drift
    // apart along a line.
    const Glyph& outline = atlas.Get(*body(), U'O', 32, 3);
    ASSERT_NE(outline.page, nullptr);
    EXPECT_NEAR(outline.width, fill.width + 6, 2);
    EXPECT_NEAR(outline.height, fill.height + 6, 2);
    EXPECT_NEAR(outline.left, fill.left - 3, 1);
    EXPECT_NEAR(outline.top, fill.top + 3, 1);
    EXPECT_EQ(outline.advance, fill.advance);
}

TEST_F(GlyphAtlasTest, ClearDropsGlyphsAndMovesTheGeneration) {
    GlyphAtlas atlas(256);
    atlas.Get(*body(), U'a', 16);
    const uint64_t generation = atlas.generation();
    atlas.Clear();
    EXPECT_EQ(atlas.glyphCount(), 0u);
    EXPECT_TRUE(atlas.pages().empty());
    EXPECT_NE(atlas.generation(), generation);
}


// The ink of a glyph sampled on a grid over its texture rectangle.
std::vector<float> InkGrid(const Glyph& g) {
    // Takes 36 samples at cell centres, row by row from the top. Positions come from the glyph's
    // present coordinates, so two grids compare equal if the same ink is found after the page has
    // changed size.
    std::vector<float> grid;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            grid.push_back(AlphaAt(*g.page, g.u0 + (g.u1 - g.u0) * (x + 0.5f) / 6,
                                   g.v0 + (g.v1 - g.v0) * (y + 0.5f) / 6));
    return grid;
}

TEST_F(GlyphAtlasTest, APageGrowsAsGlyphsNeedRoomAndEarlierGlyphsKeepTheirInk) {
    GlyphAtlas atlas(256, 32);
    // The reference is held while the page grows, so it must show the rescaled coordinates. A
    // bottom edge at row 24 has v = 0.75 on a 32-pixel page and must become 0.375 at 64 pixels to
    // hit the same row.
    const Glyph& a = atlas.Get(*body(), U'A', 24);
    ASSERT_NE(a.page, nullptr);
    const GlyphPage* page = a.page;
    EXPECT_EQ(page->height(), 32) << "a page starts at its first height";
    const std::vector<float> before = InkGrid(a);
    const uint64_t generation = atlas.generation();

    for (char32_t c = U'B'; c <= U'Z'; ++c) atlas.Get(*body(), c, 24);
    ASSERT_EQ(atlas.pages().size(), 1u) << "the case should still fit one 256-pixel page";
    EXPECT_GT(page->height(), 32);
    EXPECT_LE(page->height(), 256);
    EXPECT_NE(atlas.generation(), generation) << "laid-out text must take the new coordinates";
    EXPECT_EQ(InkGrid(a), before) << "'A' moved on the page or its coordinates were not scaled";
    const Glyph& z = atlas.Get(*body(), U'Z', 24);
    EXPECT_LE(z.v1, 1.0f);
    const std::vector<float> zInk = InkGrid(z);
    EXPECT_GT(*std::max_element(zInk.begin(), zInk.end()), 0.2f)
        << "the newest glyph has no ink where its rectangle says";
}
}  // namespace
