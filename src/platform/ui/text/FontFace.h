#pragma once
// One font file opened with SDL2_ttf; each pixel size and outline width it is
// drawn at has its own handle, opened on first use and kept.
#include <map>
#include <string>
#include <utility>
#include <vector>

struct _TTF_Font;

struct FaceMetrics {
    int ascent = 0;    // pixels above the baseline
    int descent = 0;   // pixels below it (positive)
    int height = 0;    // ascent + descent
    int lineSkip = 0;  // recommended baseline-to-baseline distance
};

class FontFace {
public:
    FontFace(std::string name, std::string path, int index = 0);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    // False when the file cannot be opened (the reason is logged once).
    bool ok();

    bool HasGlyph(char32_t c);
    FaceMetrics Metrics(int pixelSize);
    // The SDL_ttf handle for `pixelSize` pixels per em and `outline` pixels of
    // outline; null when the file cannot be opened.
    _TTF_Font* Handle(int pixelSize, int outline = 0);
    // Frees the bitmaps SDL_ttf keeps of glyphs it drew at that size.
    void DropRenderCache(int pixelSize, int outline = 0);
    // Closes every size's handle (each holds its own FreeType and shaping state);
    // they open again from the bytes already read when next asked for.
    int CloseHandles();
    int openHandles() const { return static_cast<int>(handles_.size()); }

private:
    std::string name_, path_;
    int index_ = 0;
    std::map<std::pair<int, int>, _TTF_Font*> handles_;
    // The whole file, read once: FreeType then reads from memory instead of
    // seeking in the file for every glyph, and each size shares the bytes.
    std::vector<unsigned char> bytes_;
    bool failed_ = false;
};
