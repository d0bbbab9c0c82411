#pragma once
// Turns a line of UTF-8 text into a texture with SDL2_ttf (DejaVu Sans), for the
// diagnostics labels. Recent results are cached; fonts are opened once per size.
#include <list>
#include <map>
#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/render/Texture.h"

class TextRasterizer {
public:
    TextRasterizer() = default;
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // Null (logged once) when no font can be opened.
    std::shared_ptr<Texture> Render(const std::string& text, int fontSize, Color color);

private:
    void* Font(int size);
    struct Entry {
        std::string key;
        std::shared_ptr<Texture> texture;
    };
    std::map<int, void*> fonts_;
    std::list<Entry> cache_;  // most recent first
    bool started_ = false;
    bool failed_ = false;
};
