/*
 * Produces tightly packed RGBA pixels from SVG text or picture files, and scales such pixels to
 * another size. For an SVG, DocumentSize scans the root tag for the natural size, Rasterize
 * multiplies it by the scale, and SDL2_image draws at the resulting pixel size. Both loading paths
 * end in FromSurface, which copies out of the SDL surface so that the surface can be freed at
 * once. An image with no pixels signals a failed conversion there. Resample works on the finished
 * pixels and needs no SDL call.
 */
#include "platform/ui/art/SvgRasterizer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// The value of attribute `name` inside the root element's opening tag.
std::optional<std::string_view> RootAttribute(std::string_view tag, std::string_view name) {
    // This is a plain text search, not an XML parse. The result is a view into `tag`, so it is
    // valid only while the document text is.
    size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        // Whitespace must come before the name, otherwise "stroke-width" would be taken for
        // "width". A rejected hit moves the search on past it.
        const bool wordStart = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' ||
                                          tag[at - 1] == '\r');
        size_t p = at + name.size();
        while (p < tag.size() && tag[p] == ' ') ++p;
        if (wordStart && p < tag.size() && tag[p] == '=') {
            ++p;
            while (p < tag.size() && tag[p] == ' ') ++p;
            if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
                const char quote = tag[p];
                const size_t end = tag.find(quote, p + 1);
                if (end != std::string_view::npos) return tag.substr(p + 1, end - p - 1);
            }
            return std::nullopt;
        }
        at += name.size();
    }
    return std::nullopt;
}

std::optional<float> Length(std::string_view text) {
    // strtof needs a terminated string, which a view into the document is not, hence the copy.
    std::string s(text);
    char* end = nullptr;
    const float v = std::strtof(s.c_str(), &end);
    // "24" and "24px" give 24, while "100%", "2em", "0" and text without a leading number give
    // nothing, which lets DocumentSize try the viewBox instead.
    if (end == s.c_str() || v <= 0) return std::nullopt;
    const std::string_view unit(end);
    if (!unit.empty() && unit != "px") return std::nullopt;  // percentages and print units are not sizes here
    return v;
}

// The caller keeps ownership of `surface`; only a converted copy made here is freed here. A failed
// conversion returns an image with empty `rgba`, which callers test for.
RasterImage FromSurface(SDL_Surface* surface) {
    RasterImage image;
    SDL_Surface* rgba = surface;
    if (surface->format->format != SDL_PIXELFORMAT_ABGR8888)
        rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    if (!rgba) return image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
    SDL_LockSurface(rgba);
    // Rows are copied one at a time because a surface's pitch may exceed width * 4, while
    // RasterImage has no gaps between rows.
    for (int y = 0; y < image.height; ++y)
        std::copy_n(static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(image.width) * 4,
                    &image.rgba[static_cast<size_t>(y) * image.width * 4]);
    SDL_UnlockSurface(rgba);
    if (rgba != surface) SDL_FreeSurface(rgba);
    return image;
}

}  // namespace

std::optional<std::pair<float, float>> SvgRasterizer::DocumentSize(std::string_view svg) {
    const size_t open = svg.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    const size_t close = svg.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view tag = svg.substr(open, close - open);
    auto w = RootAttribute(tag, "width"), h = RootAttribute(tag, "height");
    // Both attributes must be usable; one alone is ignored, since mixing it with a viewBox side
    // could change the proportions.
    if (w && h) {
        auto wl = Length(*w), hl = Length(*h);
        if (wl && hl) return std::pair{*wl, *hl};
    }
    if (auto box = RootAttribute(tag, "viewBox")) {
        // Commas and spaces may both separate the four numbers, so commas become spaces, which
        // strtof skips. "0,0,48,24" gives the size (48, 24); the first two numbers are the origin
        // and only have to be readable.
        std::string s(*box);
        for (char& c : s)
            if (c == ',') c = ' ';
        float v[4];
        const char* p = s.c_str();
        for (float& x : v) {
            char* end = nullptr;
            x = std::strtof(p, &end);
            if (end == p) return std::nullopt;
            p = end;
        }
        if (v[2] > 0 && v[3] > 0) return std::pair{v[2], v[3]};
    }
    return std::nullopt;
}

std::optional<RasterImage> SvgRasterizer::Rasterize(std::string_view svg, float scale, std::string* error) {
    auto size = DocumentSize(svg);
    if (!size) {
        if (error) *error = "the <svg> element has no usable width/height or viewBox";
        return std::nullopt;
    }
    // Written as a negated comparison so that NaN is refused along with zero and negative scales.
    if (!(scale > 0)) {
        if (error) *error = "raster scale must be positive";
        return std::nullopt;
    }
    // The small subtraction stops float noise from adding a pixel: 36.0005 becomes 36, not 37,
    // while 10.4 still rounds up to 11. The lower limit of 1 keeps tiny pictures from ending up
    // with no pixels.
    const int w = std::max(1, static_cast<int>(std::ceil(size->first * scale - 1e-3f)));
    const int h = std::max(1, static_cast<int>(std::ceil(size->second * scale - 1e-3f)));
    // The stream reads straight from the caller's text without copying it. The sized loader does
    // not close the stream, so it is closed here whether or not drawing worked.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!surface) {
        if (error) *error = std::string("cannot rasterise: ") + IMG_GetError();
        return std::nullopt;
    }
    RasterImage image = FromSurface(surface);
    SDL_FreeSurface(surface);
    if (image.rgba.empty()) {
        if (error) *error = "cannot convert the rasterised picture";
        return std::nullopt;
    }
    return image;
}

std::optional<RasterImage> SvgRasterizer::LoadImage(const std::string& path, std::string* error) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        if (error) *error = std::string("cannot read image: ") + IMG_GetError();
        return std::nullopt;
    }
    RasterImage image = FromSurface(surface);
    SDL_FreeSurface(surface);
    if (image.rgba.empty()) {
        if (error) *error = "cannot convert the image to RGBA";
        return std::nullopt;
    }
    return image;
}

RasterImage SvgRasterizer::Resample(const RasterImage& src, int width, int height) {
    if (width == src.width && height == src.height) return src;
    RasterImage out;
    out.width = std::max(1, width);
    out.height = std::max(1, height);
    out.rgba.assign(static_cast<size_t>(out.width) * out.height * 4, 0);
    // Source pixels per target pixel on each axis: above 1 shrinks, below 1 enlarges.
    const float sx = static_cast<float>(src.width) / out.width,
                sy = static_cast<float>(src.height) / out.height;
    // Area average over the source footprint of each target pixel (bilinear
    // when enlarging), weighting colour by alpha so transparent edges do not darken.
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            float acc[4] = {0, 0, 0, 0}, total = 0;
            const float x0 = x * sx, x1 = (x + 1) * sx, y0 = y * sy, y1 = (y + 1) * sy;
            // Interpolation is used only when neither axis shrinks. If one does, the area average
            // handles both axes.
            if (sx <= 1 && sy <= 1) {
                // Pixel centres are lined up, not corners. Going from 2 to 4 pixels, sx is 0.5:
                // target 0 maps to -0.25 and is clamped to 0, target 1 maps to 0.25 and so takes
                // 75% of source 0 and 25% of source 1.
                const float fx = std::clamp((x + 0.5f) * sx - 0.5f, 0.0f, src.width - 1.0f);
                const float fy = std::clamp((y + 0.5f) * sy - 0.5f, 0.0f, src.height - 1.0f);
                const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
                const int jx = std::min(ix + 1, src.width - 1), jy = std::min(iy + 1, src.height - 1);
                const float tx = fx - ix, ty = fy - iy;
                const int xs[2] = {ix, jx}, ys[2] = {iy, jy};
                const float wx[2] = {1 - tx, tx}, wy[2] = {1 - ty, ty};
                for (int a = 0; a < 2; ++a)
                    for (int b = 0; b < 2; ++b) {
                        const uint8_t* p = &src.rgba[(static_cast<size_t>(ys[a]) * src.width + xs[b]) * 4];
                        const float w = wx[b] * wy[a], al = p[3] * w;
                        for (int c = 0; c < 3; ++c) acc[c] += p[c] * al;
                        acc[3] += al;
                        total += w;
                    }
            } else {
                for (int py = static_cast<int>(y0);
                     py < std::min(src.height, static_cast<int>(std::ceil(y1))); ++py) {
                    // The weight is the length of the overlap between the source pixel and the
                    // footprint. Going from 3 to 2 pixels, target 0 covers 0 to 1.5, so source 0
                    // counts 1 and source 1 counts 0.5.
                    const float wy = std::min(y1, py + 1.0f) - std::max(y0, static_cast<float>(py));
                    for (int px = static_cast<int>(x0);
                         px < std::min(src.width, static_cast<int>(std::ceil(x1))); ++px) {
                        const float w = wy * (std::min(x1, px + 1.0f) - std::max(x0, static_cast<float>(px)));
                        if (w <= 0) continue;
                        const uint8_t* p = &src.rgba[(static_cast<size_t>(py) * src.width + px) * 4];
                        const float al = p[3] * w;
                        for (int c = 0; c < 3; ++c) acc[c] += p[c] * al;
                        acc[3] += al;
                        total += w;
                    }
                }
            }
            uint8_t* q = &out.rgba[(static_cast<size_t>(y) * out.width + x) * 4];
            // Dividing by the summed alpha undoes the weighting. An opaque pixel with red 255
            // averaged equally with a transparent one gives red 255 and alpha 128. Where alpha
            // sums to zero the colour stays 0, which also avoids a division by zero.
            if (acc[3] > 0)
                for (int c = 0; c < 3; ++c)
                    q[c] = static_cast<uint8_t>(std::clamp(acc[c] / acc[3], 0.0f, 255.0f) + 0.5f);
            q[3] = total > 0 ? static_cast<uint8_t>(std::clamp(acc[3] / total, 0.0f, 255.0f) + 0.5f) : 0;
        }
    }
    return out;
}
