/*
 * Renders a line of text to a texture, answering repeats from a short list of recent results. A
 * miss opens a font on demand, draws the glyphs opaque, flips the rows and then applies the alpha.
 * SDL_ttf starts at the first miss; one failure to start it or to open a font ends all later
 * misses, while cached textures are still returned.
 */
#include "platform/render/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "platform/core/Log.h"

namespace {
constexpr size_t kCacheSize = 64;
const char* const kFontPaths[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                  "/usr/share/fonts/TTF/DejaVuSans.ttf",
                                  "/usr/share/fonts/dejavu/DejaVuSans.ttf"};
}  // namespace

// Fonts must be closed while SDL_ttf is still running, so TTF_Quit comes last.
TextRasterizer::~TextRasterizer() {
    for (auto& [size, font] : fonts_) TTF_CloseFont(static_cast<TTF_Font*>(font));
    if (started_) TTF_Quit();
}

void* TextRasterizer::Font(int size) {
    if (failed_) return nullptr;
    if (!started_) {
        if (TTF_Init() != 0) {
            failed_ = true;
            Log::Warning("Render", std::string("no text for labels: ") + TTF_GetError());
            return nullptr;
        }
        started_ = true;
    }
    auto it = fonts_.find(size);
    if (it != fonts_.end()) return it->second;
    for (const char* path : kFontPaths)
        if (TTF_Font* f = TTF_OpenFont(path, size)) return fonts_[size] = f;
    failed_ = true;
    Log::Warning("Render", "no text for labels: DejaVu Sans not found (install fonts-dejavu-core)");
    return nullptr;
}

std::shared_ptr<Texture> TextRasterizer::Render(const std::string& text, int fontSize, Color color) {
    fontSize = std::clamp(fontSize, 4, 200);
    constexpr auto q = Mathf::UnitToByte;
    // The key holds the clamped size, so sizes 2 and 4 share an entry.
    const std::string key = std::to_string(fontSize) + "|" + std::to_string(q(color.r)) + "," +
                            std::to_string(q(color.g)) + "," + std::to_string(q(color.b)) + "," +
                            std::to_string(q(color.a)) + "|" + text;
    for (auto it = cache_.begin(); it != cache_.end(); ++it)
        if (it->key == key) {
            // Splicing moves the node to the front without copying it, which keeps the list in
            // order of last use.
            cache_.splice(cache_.begin(), cache_, it);
            return cache_.front().texture;
        }
    auto* font = static_cast<TTF_Font*>(Font(fontSize));
    if (!font) return nullptr;
    SDL_Surface* glyphs =
        TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{q(color.r), q(color.g), q(color.b), 255});
    if (!glyphs) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(glyphs);
    if (!rgba) return nullptr;
    const int w = rgba->w, h = rgba->h;
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < h; ++y) {
        // Texture rows run bottom-up: with h = 3, y = 0 reads surface row 2. The pitch can exceed
        // w * 4, hence the copy row by row.
        const auto* src =
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(h - 1 - y) * rgba->pitch;
        std::copy_n(src, static_cast<size_t>(w) * 4, &pixels[static_cast<size_t>(y) * w * 4]);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    // Byte 3 of each pixel is alpha: coverage 200 at color.a 0.5 becomes 100.
    for (size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = static_cast<uint8_t>(pixels[i] * Mathf::Clamp01(color.a));
    auto texture = Texture::FromPixels(w, h, std::move(pixels));
    if (!texture) return nullptr;
    texture->wrapMode = TextureWrapMode::Clamp;
    cache_.push_front({key, texture});
    // A 65th entry pushes out the least recently used; callers holding its texture keep it alive.
    if (cache_.size() > kCacheSize) cache_.pop_back();
    return texture;
}
