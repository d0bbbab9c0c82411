/*
 * Checks that rectangles packed into fixed-size atlas pages stay inside their page and do not
 * overlap. Pack takes rectangles given only a width and height, writes page, x and y back into
 * them and returns the number of pages used. Parameterised cases push random sizes through these
 * rules, and two single tests cover page filling and oversized input.
 */
#include "platform/ui/art/AtlasPacker.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Strict comparisons let neighbours touch: on one page, 16-wide squares at x 0 and x 16 do not
// overlap.
bool Overlap(const PackedRect& a, const PackedRect& b) {
    return a.page == b.page && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

struct PackCase {
    const char* name;
    int page, count, minSide, maxSide;
    int expectedPagesAtLeast;
};
// Readable, stable test names in ctest.
void PrintTo(const PackCase& c, std::ostream* os) { *os << c.name; }

class AtlasPackerCases : public ::testing::TestWithParam<PackCase> {};

TEST_P(AtlasPackerCases, EveryRectLandsInsideOnePageWithoutOverlap) {
    const PackCase& c = GetParam();
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> side(c.minSide, c.maxSide);
    std::vector<PackedRect> rects;
    for (int i = 0; i < c.count; ++i) rects.push_back({side(rng), side(rng)});
    AtlasPacker packer(c.page, c.page);
    const int pages = packer.Pack(rects);
    EXPECT_GE(pages, c.expectedPagesAtLeast);
    for (size_t i = 0; i < rects.size(); ++i) {
        const PackedRect& r = rects[i];
        // An unplaced rectangle has page -1, which would index usedHeights out of range below, so
        // the test stops here.
        ASSERT_GE(r.page, 0) << "rect " << i;
        ASSERT_LT(r.page, pages);
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.x + r.width, c.page);
        EXPECT_LE(r.y + r.height, c.page);
        EXPECT_LE(r.y + r.height, packer.usedHeights()[r.page]);
        for (size_t j = i + 1; j < rects.size(); ++j) EXPECT_FALSE(Overlap(r, rects[j])) << i << " and " << j;
    }
}

// FullWidthStrips fixes both sides at 64 on a 64 page, so each rectangle fills a page and nine are
// needed.
INSTANTIATE_TEST_SUITE_P(Sizes, AtlasPackerCases,
                         ::testing::Values(PackCase{"IconsOnOnePage", 512, 60, 8, 48, 1},
                                           PackCase{"MixedSizesSpillToMorePages", 256, 80, 10, 120, 2},
                                           PackCase{"FullWidthStrips", 64, 9, 64, 64, 9},
                                           PackCase{"ManyTiny", 128, 400, 1, 6, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AtlasPacker, FillsAPageBeforeOpeningAnother) {
    // Sixteen 16x16 squares tile a 64x64 page exactly; the seventeenth opens page 1.
    std::vector<PackedRect> rects(17, PackedRect{16, 16});
    AtlasPacker packer(64, 64);
    EXPECT_EQ(packer.Pack(rects), 2);
    int onFirst = 0;
    for (const auto& r : rects) onFirst += r.page == 0;
    EXPECT_EQ(onFirst, 16);
}

TEST(AtlasPacker, RectLargerThanAPageIsLeftUnplaced) {
    std::vector<PackedRect> rects{{10, 10}, {70, 5}, {5, 5}};
    AtlasPacker packer(64, 64);
    EXPECT_EQ(packer.Pack(rects), 1);
    EXPECT_EQ(rects[0].page, 0);
    // A side of 70 cannot fit on a 64 page: the rectangle ends with page -1, while the one after
    // it is still placed.
    EXPECT_EQ(rects[1].page, -1);
    EXPECT_EQ(rects[2].page, 0);
}

}  // namespace
