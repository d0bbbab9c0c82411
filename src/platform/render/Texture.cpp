/*
 * Builds textures from pixel buffers, flat colours or image files, and reads and edits their CPU
 * copy. Image loading flips the rows and ends in FromPixels, which checks the buffer's size. The
 * CPU copy can be dropped when a source exists; EnsurePixels brings it back for reads, whereas
 * SetPixel edits only what is already held.
 */
#include "platform/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

// Sizes below 1 become 1, and no pixels are allocated here.
Texture::Texture(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<uint8_t> rgba,
                                             std::string* error) {
    // Widening to size_t first keeps the product out of int arithmetic; a 2x2 image needs exactly
    // 16 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        if (error)
            *error = "texture pixels: " + std::to_string(rgba.size()) + " bytes do not make a " +
                     std::to_string(width) + "x" + std::to_string(height) + " RGBA image";
        return nullptr;
    }
    auto t = std::make_shared<Texture>(width, height);
    t->pixels_ = std::move(rgba);
    return t;
}

std::shared_ptr<Texture> Texture::Solid(Color color, int width, int height) {
    auto t = std::make_shared<Texture>(width, height);
    // Uses the stored size, since the constructor may have raised a zero or negative one to 1.
    t->pixels_.resize(static_cast<size_t>(t->width_) * t->height_ * 4);
    for (int y = 0; y < t->height_; ++y)
        for (int x = 0; x < t->width_; ++x) t->SetPixel(x, y, color);
    return t;
}

// Ignores points outside the image and does nothing while there is no CPU copy. The version stays
// as it is, so call Apply() after a batch of edits.
void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return;
    constexpr auto q = Mathf::UnitToByte;
    const size_t at = static_cast<size_t>(y) * width_ + x;
    if (format_ == TextureFormat::Alpha8) {
        pixels_[at] = q(c.a);
        return;
    }
    uint8_t* p = &pixels_[at * 4];
    p[0] = q(c.r);
    p[1] = q(c.g);
    p[2] = q(c.b);
    p[3] = q(c.a);
}

bool Texture::ReleasePixels() {
    if (!source_ || pixels_.empty()) return false;
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity that
    // cpuBytes() counts.
    std::vector<uint8_t>().swap(pixels_);
    return true;
}

bool Texture::EnsurePixels() const {
    if (!pixels_.empty()) return true;
    if (!source_) return false;
    // The source fills a local buffer, so a failed or wrongly sized result leaves pixels_ empty
    // and the next call tries again.
    std::vector<uint8_t> rgba;
    if (!source_(rgba) || rgba.size() != static_cast<size_t>(width_) * height_ * bytesPerPixel()) {
        Log::Error("Render", "texture '" + name + "': its pixels cannot be made again");
        return false;
    }
    pixels_ = std::move(rgba);
    return true;
}

Color Texture::GetPixel(int x, int y) const {
    // The bounds are tested first so that a point outside never runs the source.
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || !EnsurePixels()) return Color::clear();
    const size_t at = static_cast<size_t>(y) * width_ + x;
    if (format_ == TextureFormat::Alpha8) return {1, 1, 1, pixels_[at] / 255.0f};
    const uint8_t* p = &pixels_[at * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

std::shared_ptr<Texture> Texture::LoadPNG(const std::string& path, std::string* error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        if (error) *error = "cannot read image " + path + ": " + IMG_GetError();
        return nullptr;
    }
    // On a little-endian machine ABGR8888 lies in memory as R, G, B, A, the order pixels_ uses.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        if (error) *error = "cannot convert image " + path + ": " + SDL_GetError();
        return nullptr;
    }
    const int w = rgba->w, h = rgba->h;
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    SDL_LockSurface(rgba);
    // Image rows run top-down; texture rows bottom-up.
    for (int y = 0; y < h; ++y) {
        const uint8_t* src =
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(h - 1 - y) * rgba->pitch;
        std::copy_n(src, static_cast<size_t>(w) * 4, &pixels[static_cast<size_t>(y) * w * 4]);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    auto t = FromPixels(w, h, std::move(pixels), error);
    if (t) t->name = path;
    return t;
}

std::shared_ptr<Texture> Texture::Load(std::string_view resourcePath, std::string* error) {
    auto file = Resources::Resolve(resourcePath, {".png"});
    if (!file) {
        if (error) *error = "no image resource '" + std::string(resourcePath) + "' (looked for a .png)";
        return nullptr;
    }
    auto t = LoadPNG(*file, error);
    if (t) t->name = std::string(resourcePath);
    return t;
}
