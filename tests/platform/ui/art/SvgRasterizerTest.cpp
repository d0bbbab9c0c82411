/*
 * Checks the three steps that turn SVG text into pixels: reading the document size, rasterising at
 * a scale and resampling to another size. Sizes are tested with a table of root elements, the
 * other two with tiny images whose pixel values can be worked out by hand. Everything stays in
 * memory.
 */
#include "platform/ui/art/SvgRasterizer.h"

#include <gtest/gtest.h>

namespace {

struct SizeCase {
    const char* name;
    const char* svg;
    float width, height;  // 0: no size
};
// Readable, stable test names in ctest.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class SvgDocumentSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SvgDocumentSize, ComesFromWidthHeightOrTheViewBox) {
    const SizeCase& c = GetParam();
    auto size = SvgRasterizer::DocumentSize(c.svg);
    // A width of 0 marks the cases where no size may be returned; the early return keeps the
    // checks below from reading an empty result.
    if (c.width == 0) {
        EXPECT_FALSE(size);
        return;
    }
    ASSERT_TRUE(size);
    EXPECT_FLOAT_EQ(size->first, c.width);
    EXPECT_FLOAT_EQ(size->second, c.height);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SvgDocumentSize,
    ::testing::Values(
        SizeCase{"Attributes", R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="76">)", 120,
                 76},
        SizeCase{"Pixels", R"(<svg width='40.5px' height='10px'>)", 40.5f, 10},
        SizeCase{"ViewBoxOnly", R"(<svg viewBox="0 0 64 32">)", 64, 32},
        SizeCase{"ViewBoxWithCommas", R"(<svg viewBox="0,0,64,32">)", 64, 32},
        SizeCase{"PercentFallsBackToViewBox", R"(<svg width="100%" height="100%" viewBox="0 0 8 4">)", 8, 4},
        // "stroke-width" must not be read as the width.
        SizeCase{"OnlyWholeAttributeNames", R"(<svg stroke-width="3" viewBox="0 0 9 9">)", 9, 9},
        SizeCase{"NoSize", R"(<svg xmlns="http://www.w3.org/2000/svg">)", 0, 0},
        SizeCase{"NotSvg", "<html></html>", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SvgRasterizer, PixelsCoverTheDocumentAtTheScale) {
    // Left half red, right half transparent.
    const char* svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">)"
                      R"(<rect width="10" height="10" fill="#ff0000"/></svg>)";
    std::string error;
    auto image = SvgRasterizer::Rasterize(svg, 2.0f, &error);
    ASSERT_TRUE(image) << error;
    // 20x10 at scale 2 gives 40x20 pixels, with the red half in columns 0 to 19.
    EXPECT_EQ(image->width, 40);
    EXPECT_EQ(image->height, 20);
    // Rows are stored one after another at four bytes per pixel, so (5, 10) starts at byte (10 *
    // 40 + 5) * 4 = 1620.
    auto at = [&](int x, int y) { return &image->rgba[(static_cast<size_t>(y) * image->width + x) * 4]; };
    EXPECT_EQ(at(5, 10)[0], 255);
    EXPECT_EQ(at(5, 10)[3], 255);
    EXPECT_EQ(at(35, 10)[3], 0);
    // A scale of zero would leave no pixels, so it has to be refused.
    EXPECT_FALSE(SvgRasterizer::Rasterize(svg, 0.0f, &error));
}

TEST(SvgRasterizer, ResampleAveragesAndKeepsTransparentEdgesFromDarkening) {
    // 4x2: two opaque white pixels and two transparent black ones per row.
    RasterImage src{4, 2, {}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            const uint8_t v = x < 2 ? 255 : 0;
            src.rgba.insert(src.rgba.end(), {v, v, v, v});
        }
    // Each target pixel averages a 2x2 block: the left one is all white, the right one all
    // transparent.
    RasterImage half = SvgRasterizer::Resample(src, 2, 1);
    ASSERT_EQ(half.rgba.size(), 8u);
    EXPECT_EQ(half.rgba[0], 255);
    EXPECT_EQ(half.rgba[3], 255);
    EXPECT_EQ(half.rgba[7], 0);
    // All eight pixels fall into one. Half are opaque, so alpha is about 127.5, but colour must
    // stay 255: a plain average would give about 128 and leave a dark fringe around sprites.
    RasterImage mixed = SvgRasterizer::Resample(src, 1, 1);
    EXPECT_EQ(mixed.rgba[0], 255) << "colour is weighted by alpha";
    EXPECT_NEAR(mixed.rgba[3], 128, 1);
}

}  // namespace
