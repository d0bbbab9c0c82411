// Contact sheet of every sprite frame the atlas library loads: each frame at
// its rasterised size, sliced frames once more stretched through their
// nine-slice borders, on a two-tone ground so edges and shadows show.
// Usage: uiart_sheet <sprites folder> <ui scale> <out.png> [family... | --mock]
// (--mock: a menu-like screen put together from the frames instead)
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

// Colours are stored already weighted by alpha, which equals plain colour once a pixel is opaque.
// Pixels start fully transparent, so an opaque ground has to be drawn first for Save to write true
// colours.
struct Canvas {
    int w, h;
    std::vector<float> px;  // RGBA, top-down
    Canvas(int w_, int h_) : w(w_), h(h_), px(static_cast<size_t>(w_) * h_ * 4) {}
    // Takes a colour not multiplied by its alpha and blends it over the pixel. Coordinates outside
    // the canvas are ignored, so callers may draw shapes that hang over the edge.
    void Over(int x, int y, const float* c) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        float* d = &px[(static_cast<size_t>(y) * w + x) * 4];
        const float a = c[3];
        for (int i = 0; i < 3; ++i) d[i] = c[i] * a + d[i] * (1 - a);
        d[3] = a + d[3] * (1 - a);
    }
};

// Frame pixel at (x, y) counted top-down inside the frame, bilinear.
void FramePixel(const SpriteFrame& f, float x, float y, float* out) {
    const Texture& page = *f.page;
    // Clamping to the centres of the outermost pixels keeps neighbouring frames on the same page
    // from bleeding in. The last -0.5 turns an edge-based coordinate into a centre-based one: x =
    // 3.0 becomes 2.5, an even mix of pixels 2 and 3, while x = 0.2 is clamped to 0.5 and gives
    // pixel 0 alone.
    const float u = f.uvMin.x * page.width() + std::clamp(x, 0.5f, f.pixelWidth - 0.5f) - 0.5f;
    const float v = f.uvMin.y * page.height() + std::clamp(y, 0.5f, f.pixelHeight - 0.5f) - 0.5f;
    const int ix = static_cast<int>(std::floor(u)), iy = static_cast<int>(std::floor(v));
    const float tx = u - ix, ty = v - iy;
    float acc[4] = {0, 0, 0, 0};
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
            // The second sample of a pair can fall one past the page when the frame touches its
            // edge.
            const int px = std::clamp(ix + dx, 0, page.width() - 1),
                      py = std::clamp(iy + dy, 0, page.height() - 1);
            // The row is flipped because y here runs from the top while GetPixel is addressed from
            // the bottom.
            const Color c = page.GetPixel(px, page.height() - 1 - py);
            const float w = (dx ? tx : 1 - tx) * (dy ? ty : 1 - ty);
            // Weighting by alpha stops the hidden colour of transparent pixels from tinting soft
            // edges. Half opaque red and half transparent sums to red 0.5 and alpha 0.5, and the
            // division below restores red to 1.
            acc[0] += c.r * c.a * w, acc[1] += c.g * c.a * w, acc[2] += c.b * c.a * w, acc[3] += c.a * w;
        }
    for (int i = 0; i < 3; ++i) out[i] = acc[3] > 0 ? acc[i] / acc[3] : 0;
    out[3] = acc[3];
}

// Maps a target coordinate onto the source through one axis of a nine-slice.
float SliceMap(float t, float target, float source, float lo, float hi) {
    // With source 40, target 100 and borders of 10, t = 5.5 stays 5.5, t = 95.5 gives 35.5, and t
    // = 50 gives 10 + 40/80 * 20 = 20. The low border is tested first, so it wins where a small
    // target makes the two overlap. The minimum of 1 avoids dividing by zero.
    if (t < lo) return t;
    if (t >= target - hi) return source - (target - t);
    const float mid = std::max(target - lo - hi, 1.0f);
    return lo + (t - lo) / mid * std::max(source - lo - hi, 1.0f);
}

// Works backwards from the target: each destination pixel centre is mapped to a source position,
// sampled and blended. Borders are multiplied by scale to bring them to the frame's rasterised
// pixels, so scale must be the one the library was loaded with. A zero width or height draws
// nothing.
void Draw(Canvas& c, const SpriteFrame& f, int x0, int y0, int w, int h, float scale) {
    // Unsliced frames scale as a whole; sliced ones keep their borders.
    const bool sliced = f.IsSliced();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float sx = sliced
                                 ? SliceMap(x + 0.5f, static_cast<float>(w), static_cast<float>(f.pixelWidth),
                                            f.border.left * scale, f.border.right * scale)
                                 : (x + 0.5f) * f.pixelWidth / w;
            const float sy =
                sliced ? SliceMap(y + 0.5f, static_cast<float>(h), static_cast<float>(f.pixelHeight),
                                  f.border.top * scale, f.border.bottom * scale)
                       : (y + 0.5f) * f.pixelHeight / h;
            float p[4];
            FramePixel(f, sx, sy, p);
            c.Over(x0 + x, y0 + y, p);
        }
}

}  // namespace

void Save(const Canvas& canvas, const char* file) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, canvas.w, canvas.h, 32, SDL_PIXELFORMAT_ABGR8888);
    for (int py = 0; py < canvas.h; ++py)
        for (int px = 0; px < canvas.w; ++px) {
            // Rows are stepped by the surface's pitch, which may be larger than four bytes per
            // pixel times the width.
            uint8_t* d = static_cast<uint8_t*>(s->pixels) + py * s->pitch + px * 4;
            const float* p = &canvas.px[(static_cast<size_t>(py) * canvas.w + px) * 4];
            for (int i = 0; i < 4; ++i)
                d[i] = static_cast<uint8_t>(std::clamp(p[i], 0.0f, 1.0f) * 255 + 0.5f);
        }
    IMG_SavePNG(s, file);
    SDL_FreeSurface(s);
}

// A menu-like screen put together from the frames (design units, origin at
// the top-left of a 1280x720 screen), to judge how the pieces sit together.
int Mock(const SpriteAtlasLibrary& lib, const char* file) {
    const float k = lib.uiScale();
    Canvas c(static_cast<int>(1280 * k), static_cast<int>(720 * k));
    // Converts design units to pixels and draws at once, so the order of the calls below is the
    // stacking order. A size left at 0 falls back to the frame's own. A missing frame is reported
    // and skipped, and the rest of the screen is still drawn.
    auto put = [&](const char* name, float x, float y, float w = 0, float h = 0) {
        const SpriteFrame* f = lib.Find(name);
        if (!f) {
            std::fprintf(stderr, "%s\n", lib.DescribeMissing(name).c_str());
            return;
        }
        if (w <= 0) w = f->size.x;
        if (h <= 0) h = f->size.y;
        Draw(c, *f, static_cast<int>(x * k), static_cast<int>(y * k), static_cast<int>(w * k),
             static_cast<int>(h * k), k);
    };
    put("bg_menu", 0, 0, 1280, 720);
    // top bar: currencies and energy on HUD plates
    const char* bar[] = {"icon_energy", "coin_icon", "jewel_icon"};
    // Groups repeat every 230 units. The icon starts 16 before its plate and the button ends 10
    // beyond the plate's 190, which leaves 14 units before the next icon.
    for (int i = 0; i < 3; ++i) {
        const float x = 420 + i * 230;
        put("hud_plate", x, 14, 190, 48);
        put(bar[i], x - 16, 8, 60, 60);
        put("btn_round_green", x + 150, 10, 50, 52);
        put("icon_plus", x + 160, 20, 30, 30);
    }
    put("btn_round_blue", 20, 10, 70, 73);
    put("icon_settings", 31, 18, 48, 48);
    // side menu buttons with badges
    const char* side[] = {"icon_calendar", "icon_mission", "icon_wheel", "icon_gift", "icon_trophy"};
    for (int i = 0; i < 5; ++i) {
        put("btn_round_orange", 24, 120 + i * 96, 80, 84);
        put(side[i], 38, 132 + i * 96, 52, 52);
        if (i % 2 == 0) put("red_dot", 84, 118 + i * 96, 26, 26);
    }
    // the level pop-up
    put("popup_frame", 330, 120, 620, 470);
    put("ribbon_orange", 420, 88, 440, 84);
    put("text_crosslevel", 500, 104, 280, 36);
    for (int i = 0; i < 3; ++i) put(i < 2 ? "star_full" : "star_empty", 520 + i * 90, 190, 80, 80);
    put("panel_inset", 380, 290, 520, 150);
    const char* rewards[] = {"Icon_Coin", "Icon_Jewel", "Fruit_Apple", "Icon_SpeedUp"};
    // Cards 104 wide at a step of 124 leave gaps of 20, and the last one ends at 876, inside the
    // inset panel's right edge at 900. The 16-unit offset centres a 72-wide reward.
    for (int i = 0; i < 4; ++i) {
        put("card_white", 400 + i * 124, 306, 104, 112);
        put(rewards[i], 416 + i * 124, 318, 72, 72);
    }
    put("bar_frame", 400, 452, 480, 36);
    // Inset 4 units from the frame's left edge; 330 of the 472 units between equal insets shows a
    // bar about 70% full.
    put("bar_fill_green", 404, 458, 330, 24);
    put("btn_green", 380, 506, 250, 76);
    put("icon_restart", 396, 518, 44, 44);
    put("btn_orange", 650, 506, 250, 76);
    put("icon_next", 800, 518, 48, 48);
    put("btn_round_red", 912, 104, 64, 67);
    put("icon_close", 922, 112, 44, 44);
    // right column: tabs, toggle, slider, countdown
    put("tab_active", 1010, 120, 120, 68);
    put("tab_inactive", 1134, 126, 120, 62);
    put("panel_blue", 1000, 186, 260, 220);
    put("toggle_on", 1020, 210, 100, 56);
    put("toggle_off", 1140, 210, 100, 56);
    put("slider_track", 1020, 300, 220, 28);
    // The fill ends at 1153 so that it meets the middle of the knob, at 1154.
    put("bar_fill_orange", 1023, 303, 130, 22);
    put("slider_knob", 1130, 290, 48, 52);
    put("input_field", 1020, 340, 220, 52);
    put("Countdown_go", 1010, 450, 250, 110);
    put("rank_medal_1", 1010, 590, 72, 76);
    put("rank_medal_2", 1090, 590, 72, 76);
    put("rank_medal_3", 1170, 590, 72, 76);
    put("Head_Ardent", 200, 600, 96, 96);
    Save(c, file);
    std::printf("mock screen at scale %.3f -> %s\n", k, file);
    return 0;
}

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <sprites folder> <ui scale> <out.png> [family... | --mock]\n",
                     argv[0]);
        return 2;
    }
    const float scale = std::stof(argv[2]);
    SpriteAtlasLibrary lib;
    lib.Load(argv[1], scale);
    // Load errors do not stop the run: whatever did load is still drawn.
    for (const auto& e : lib.errors()) std::fprintf(stderr, "%s\n", e.c_str());
    if (argc > 4 && std::string(argv[4]) == "--mock") return Mock(lib, argv[3]);
    std::vector<const SpriteFrame*> frames;
    if (argc > 4) {
        for (int i = 4; i < argc; ++i) {
            // Families appear in command-line order, and one named twice is drawn twice.
            auto part = lib.Frames(argv[i]);
            frames.insert(frames.end(), part.begin(), part.end());
        }
    } else {
        frames = lib.Frames();
    }
    // Shelf layout of cells.
    const int sheetWidth = 1800, gap = 14;
    // Cells are collected before anything is drawn because the canvas height is known only after
    // the last one is placed. The frame pointer is borrowed from the library, which must outlive
    // the list.
    struct Cell {
        const SpriteFrame* f;
        int x, y, w, h;
        bool stretched;
    };
    std::vector<Cell> cells;
    int x = gap, y = gap, rowH = 0;
    // Fills a shelf from left to right and opens a new one below the tallest cell when the right
    // margin would be crossed. At x = 1500 a cell 300 wide needs 1814, more than 1800, so it wraps
    // to x = 14.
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
        // Compares with the previous frame only, so a family gets a single block just when its
        // frames are adjacent in the list. The x > gap test avoids a second break on a shelf that
        // is still empty.
        if (f->family != lastFamily && !lastFamily.empty() && x > gap) {
            x = gap;
            y += rowH + gap * 2;
            rowH = 0;
        }
        lastFamily = f->family;
        place(f, f->pixelWidth, f->pixelHeight, false);
        // The extra copy is stretched unevenly, 50x40 becoming 120x60, so that wrong borders show
        // up as distorted corners.
        if (f->IsSliced())
            place(f, static_cast<int>(f->pixelWidth * 2.4f), static_cast<int>(f->pixelHeight * 1.5f), true);
    }
    // y is the top of the last shelf, so its height and a bottom margin are added. With no frames
    // this still gives a strip 28 pixels high.
    Canvas canvas(sheetWidth, y + rowH + gap);
    for (int py = 0; py < canvas.h; ++py)
        for (int px = 0; px < canvas.w; ++px) {
            // Squares of 24 pixels alternate in both directions. Their alpha of 1 makes the whole
            // canvas opaque before the frames are blended on.
            const bool dark = ((px / 24) + (py / 24)) % 2;
            const float g[4] = {dark ? 0.62f : 0.70f, dark ? 0.80f : 0.86f, dark ? 0.90f : 0.95f, 1};
            canvas.Over(px, py, g);
        }
    // For a sliced frame at its own size the nine-slice mapping leaves coordinates unchanged, so
    // that cell shows the frame as rasterised.
    for (const Cell& cell : cells) Draw(canvas, *cell.f, cell.x, cell.y, cell.w, cell.h, lib.uiScale());
    Save(canvas, argv[3]);
    std::printf("%zu frames, %zu pages, %.1f ms to load at scale %.3f -> %s\n", frames.size(),
                lib.pages().size(), lib.lastLoadMilliseconds(), lib.uiScale(), argv[3]);
    // Load errors give exit status 1 even though the sheet has been drawn, so a calling script can
    // notice them.
    return lib.errors().empty() ? 0 : 1;
}
