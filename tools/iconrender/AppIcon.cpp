/*
 * Scales one square portrait PNG to a fixed set of square icon sizes and writes each as its own
 * PNG. WriteAppIcons loads the picture into an Image, checks its shape, then resamples that same
 * source afresh for each size, so no icon inherits another's blur. The result is 0 or 1, and the
 * run stops at the first file that cannot be written.
 */
#include "AppIcon.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "Image.h"

namespace {
constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

// The PNG's straight RGBA as an Image; an empty one when it cannot be read.
Image Load(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return {};
    // RGBA32 names a byte order, not a packed integer layout, so the bytes read below are R, G, B,
    // A on either endianness.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) return {};
    Image img(s->w, s->h);
    for (int y = 0; y < s->h; ++y) {
        // Rows step by pitch because SDL may pad them beyond width * 4 bytes.
        const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
        for (int x = 0; x < s->w; ++x)
            img.at(x, y) = {row[x * 4] / 255.0f, row[x * 4 + 1] / 255.0f, row[x * 4 + 2] / 255.0f,
                            row[x * 4 + 3] / 255.0f};
    }
    SDL_FreeSurface(s);
    return img;
}

// Bilinear taps on a grid of samples per output pixel, alpha-weighted so the
// transparent border's colour never bleeds into the edge. Enough samples that a
// 192 px portrait reduced to 16 px averages every source pixel.
Image Resample(const Image& src, int size) {
    // The size ratio is rounded up, then doubled: 192 to 16 gives 12 * 2 = 24 samples per axis,
    // 192 to 512 gives 1 * 2 = 2.
    const int samples = std::max(2, (src.width() + size - 1) / size * 2);
    const float scale = static_cast<float>(src.width()) / static_cast<float>(size);
    Image out(size, size);
    const auto tap = [&](float fx, float fy) {
        fx = std::clamp(fx, 0.0f, static_cast<float>(src.width() - 1));
        fy = std::clamp(fy, 0.0f, static_cast<float>(src.height() - 1));
        const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
        const int x1 = std::min(x0 + 1, src.width() - 1), y1 = std::min(y0 + 1, src.height() - 1);
        const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
        Rgba sum;
        const auto add = [&](int x, int y, float w) {
            const Rgba& p = src.at(x, y);
            sum.r += p.r * p.a * w;
            sum.g += p.g * p.a * w;
            sum.b += p.b * p.a * w;
            sum.a += p.a * w;
        };
        add(x0, y0, (1 - tx) * (1 - ty));
        add(x1, y0, tx * (1 - ty));
        add(x0, y1, (1 - tx) * ty);
        add(x1, y1, tx * ty);
        return sum;
    };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Rgba sum;
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx) {
                    // The -0.5 turns edge-based coordinates into pixel-centre ones. From 192 to 16
                    // the first sample is 0.5 / 24 * 12 - 0.5 = -0.25, which tap clamps to column
                    // 0.
                    const float fx = (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / samples) * scale - 0.5f;
                    const float fy = (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / samples) * scale - 0.5f;
                    const Rgba t = tap(fx, fy);
                    sum.r += t.r;
                    sum.g += t.g;
                    sum.b += t.b;
                    sum.a += t.a;
                }
            const float n = static_cast<float>(samples * samples);
            Rgba& o = out.at(x, y);
            o.a = sum.a / n;
            // Dividing by the summed alpha undoes the weighting; a fully transparent cell skips
            // this and keeps zero colour.
            if (sum.a > 0) o = {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, o.a};
        }
    return out;
}
}  // namespace

int WriteAppIcons(const std::string& portraitPng, const std::string& outFolder) {
    const Image portrait = Load(portraitPng);
    // Width 0 is how Load reports failure. Resample takes its scale from the width alone, so the
    // source has to be square.
    if (portrait.width() == 0 || portrait.width() != portrait.height()) {
        std::fprintf(stderr, "iconrender: %s: %s\n", portraitPng.c_str(),
                     portrait.width() == 0 ? IMG_GetError() : "the portrait is not square");
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(outFolder, ec);
    for (int size : kSizes) {
        const std::string path = outFolder + "/mechakart-" + std::to_string(size) + ".png";
        std::string error;
        if (!Resample(portrait, size).SavePng(path, &error)) {
            std::fprintf(stderr, "iconrender: %s: %s\n", path.c_str(), error.c_str());
            return 1;
        }
    }
    std::printf("iconrender: %zu application icons in %s\n", std::size(kSizes), outFolder.c_str());
    return 0;
}
