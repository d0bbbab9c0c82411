/*
 * Opens one font file at the requested pixel sizes and outline widths, keeping each handle for
 * reuse. Glyph and metric queries go through Handle, which reads the file into memory on first use
 * and opens further sizes from those bytes. The first failure to read or open is remembered, and
 * Handle returns null from then on.
 */
#include "platform/ui/text/FontFace.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>

#include "platform/core/Log.h"

namespace {
constexpr int kProbeSize = 16;  // pixels; glyph coverage does not depend on size
}

FontFace::FontFace(std::string name, std::string path, int index)
    : name_(std::move(name)), path_(std::move(path)), index_(index) {}

FontFace::~FontFace() {
    CloseHandles();
}

// Pointers obtained from Handle are invalid after this. The file bytes and failed_ stay, so a
// later request reopens from memory or still gets null.
int FontFace::CloseHandles() {
    for (auto& [key, font] : handles_) TTF_CloseFont(font);
    const int n = static_cast<int>(handles_.size());
    handles_.clear();
    return n;
}

bool FontFace::ok() {
    return Handle(kProbeSize) != nullptr;
}

_TTF_Font* FontFace::Handle(int pixelSize, int outline) {
    if (failed_) return nullptr;
    // Clamping comes before the key is built, so requests for 600 and 512 pixels share one handle.
    pixelSize = std::clamp(pixelSize, 1, 512);
    outline = std::clamp(outline, 0, 64);
    const auto key = std::make_pair(pixelSize, outline);
    if (auto it = handles_.find(key); it != handles_.end()) return it->second;
    if (bytes_.empty()) {
        std::ifstream in(path_, std::ios::binary | std::ios::ate);
        const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
        if (size > 0) {
            bytes_.resize(static_cast<size_t>(size));
            in.seekg(0);
            // A short read empties the buffer, so the check below treats it as unreadable.
            if (!in.read(reinterpret_cast<char*>(bytes_.data()), size)) bytes_.clear();
        }
        if (bytes_.empty()) {
            failed_ = true;
            Log::Error("Text", "font '" + name_ + "': cannot read " + path_);
            return nullptr;
        }
    }
    // The stream reads bytes_ in place, so the buffer must not change while a handle is open.
    SDL_RWops* memory = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
    TTF_Font* font = memory ? TTF_OpenFontIndexRW(memory, 1, pixelSize, index_) : nullptr;
    if (!font) {
        failed_ = true;
        Log::Error("Text", "font '" + name_ + "': cannot open " + path_ + ": " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(font, outline);
    handles_.emplace(key, font);
    return font;
}

void FontFace::DropRenderCache(int pixelSize, int outline) {
    // Each glyph is drawn once into the atlas; the text library's own cache of
    // drawn glyph bitmaps (up to 256 a size) would only hold copies. Setting the
    // hinting again empties it.
    const auto it = handles_.find(std::make_pair(std::clamp(pixelSize, 1, 512), std::clamp(outline, 0, 64)));
    if (it != handles_.end()) TTF_SetFontHinting(it->second, TTF_HINTING_LIGHT);
}

bool FontFace::HasGlyph(char32_t c) {
    TTF_Font* font = Handle(kProbeSize);
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) != 0;
}

FaceMetrics FontFace::Metrics(int pixelSize) {
    FaceMetrics m;
    if (TTF_Font* font = Handle(pixelSize)) {
        m.ascent = TTF_FontAscent(font);
        // SDL_ttf reports descent as negative below the baseline: -4 becomes 4.
        m.descent = -TTF_FontDescent(font);
        m.height = TTF_FontHeight(font);
        m.lineSkip = TTF_FontLineSkip(font);
    }
    return m;
}
