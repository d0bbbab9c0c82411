#pragma once
// Vector sources to pixels: an SVG drawn at a chosen scale through SDL2_image's
// sized SVG loader, and a PNG read and resampled to a chosen size.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// RGBA8, straight alpha, rows top-down (image order, not texture order).
struct RasterImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

class SvgRasterizer {
public:
    // The document's own size in its units (width/height attributes, else the
    // viewBox); nothing when neither is readable.
    static std::optional<std::pair<float, float>> DocumentSize(std::string_view svg);
    // Draws the document so that one of its units covers `scale` pixels; the
    // image is ceil(size * scale) pixels. Nothing and an error on failure.
    static std::optional<RasterImage> Rasterize(std::string_view svg, float scale, std::string* error);
    // Reads a PNG (any format SDL2_image reads) and, when the size differs,
    // box-filters it to width x height.
    static std::optional<RasterImage> LoadImage(const std::string& path, std::string* error);
    static RasterImage Resample(const RasterImage& source, int width, int height);
};
