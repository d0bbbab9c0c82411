// Contact sheet of every sprite frame the atlas library loads: each frame at
// its rasterised size, sliced frames once more stretched through their
// nine-slice borders, on a two-tone ground so edges and shadows show.
// Usage: uiart_sheet <sprites folder> <ui scale> <out.png> [family...]
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/ui/art/SpriteAtlasLibrary.h"

namespace {

struct Canvas {
    int w, h;
    std::vector<float> px;  // RGBA, top-down
    Canvas(int w_, int h_) : w(w_), h(h_), px(static_cast<size_t>(w_) * h_ * 4) {}
    void Over(int x, int y, const float* c) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        float* d = &px[(static_cast<size_t>(y) * w + x) * 4];
        const float a = c[3];
        for (int i = 0; i < 3; ++i) d[i] = c[i] * a + d[i] * (1 - a);
        d[3] = a + d[3] * (1 - a);
    }
};

// Frame pixel (x, y) counted top-down inside the frame.
void FramePixel(const SpriteFrame& f, float x, float y, float* out) {
    const Texture& page = *f.page;
    const float u = f.uvMin.x * page.width() + x, v = f.uvMin.y * page.height() + y;
    const int ix = std::clamp(static_cast<int>(u), 0, page.width() - 1);
    const int iy = std::clamp(static_cast<int>(v), 0, page.height() - 1);
    const Color c = page.GetPixel(ix, page.height() - 1 - iy);
    out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = c.a;
}

// Maps a target coordinate onto the source through one axis of a nine-slice.
float SliceMap(float t, float target, float source, float lo, float hi) {
    if (t < lo) return t;
    if (t >= target - hi) return source - (target - t);
    const float mid = std::max(target - lo - hi, 1.0f);
    return lo + (t - lo) / mid * std::max(source - lo - hi, 1.0f);
}

void Draw(Canvas& c, const SpriteFrame& f, int x0, int y0, int w, int h, float scale) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float sx = SliceMap(x + 0.5f, static_cast<float>(w), static_cast<float>(f.pixelWidth),
                                      f.border.left * scale, f.border.right * scale);
            const float sy = SliceMap(y + 0.5f, static_cast<float>(h), static_cast<float>(f.pixelHeight),
                                      f.border.top * scale, f.border.bottom * scale);
            float p[4];
            FramePixel(f, sx, sy, p);
            c.Over(x0 + x, y0 + y, p);
        }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <sprites folder> <ui scale> <out.png> [family...]\n", argv[0]);
        return 2;
    }
    const float scale = std::stof(argv[2]);
    SpriteAtlasLibrary lib;
    lib.Load(argv[1], scale);
    for (const auto& e : lib.errors()) std::fprintf(stderr, "%s\n", e.c_str());
    std::vector<const SpriteFrame*> frames;
    if (argc > 4) {
        for (int i = 4; i < argc; ++i) {
            auto part = lib.Frames(argv[i]);
            frames.insert(frames.end(), part.begin(), part.end());
        }
    } else {
        frames = lib.Frames();
    }
    // Shelf layout of cells.
    const int sheetWidth = 1800, gap = 14;
    struct Cell {
        const SpriteFrame* f;
        int x, y, w, h;
        bool stretched;
    };
    std::vector<Cell> cells;
    int x = gap, y = gap, rowH = 0;
    auto place = [&](const SpriteFrame* f, int w, int h, bool stretched) {
        if (x + w + gap > sheetWidth) {
            x = gap;
            y += rowH + gap;
            rowH = 0;
        }
        cells.push_back({f, x, y, w, h, stretched});
        x += w + gap;
        rowH = std::max(rowH, h);
    };
    std::string lastFamily;
    for (const SpriteFrame* f : frames) {
        if (f->family != lastFamily && !lastFamily.empty() && x > gap) {
            x = gap;
            y += rowH + gap * 2;
            rowH = 0;
        }
        lastFamily = f->family;
        place(f, f->pixelWidth, f->pixelHeight, false);
        if (f->IsSliced())
            place(f, static_cast<int>(f->pixelWidth * 2.4f), static_cast<int>(f->pixelHeight * 1.5f), true);
    }
    Canvas canvas(sheetWidth, y + rowH + gap);
    for (int py = 0; py < canvas.h; ++py)
        for (int px = 0; px < canvas.w; ++px) {
            const bool dark = ((px / 24) + (py / 24)) % 2;
            const float g[4] = {dark ? 0.62f : 0.70f, dark ? 0.80f : 0.86f, dark ? 0.90f : 0.95f, 1};
            canvas.Over(px, py, g);
        }
    for (const Cell& cell : cells) Draw(canvas, *cell.f, cell.x, cell.y, cell.w, cell.h, lib.uiScale());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, canvas.w, canvas.h, 32, SDL_PIXELFORMAT_ABGR8888);
    for (int py = 0; py < canvas.h; ++py)
        for (int px = 0; px < canvas.w; ++px) {
            uint8_t* d = static_cast<uint8_t*>(s->pixels) + py * s->pitch + px * 4;
            const float* p = &canvas.px[(static_cast<size_t>(py) * canvas.w + px) * 4];
            for (int i = 0; i < 4; ++i) d[i] = static_cast<uint8_t>(std::clamp(p[i], 0.0f, 1.0f) * 255 + 0.5f);
        }
    IMG_SavePNG(s, argv[3]);
    SDL_FreeSurface(s);
    std::printf("%zu frames, %zu pages, %.1f ms to load at scale %.3f -> %s\n", frames.size(), lib.pages().size(),
                lib.lastLoadMilliseconds(), lib.uiScale(), argv[3]);
    return lib.errors().empty() ? 0 : 1;
}
