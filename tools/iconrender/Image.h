#pragma once
// The icon renderer's picture: straight (not premultiplied) RGBA in 0..1, rows
// top-down, with the few operations the icons need: the supersampling box
// filter, the outline and shadow the interface art has, simple flat shapes for
// badges and cards, and a PNG writer whose bytes depend on the pixels only.
#include <cstdint>
#include <string>
#include <vector>

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

Rgba Hex(const char* hex, float alpha = 1.0f);
Rgba Lerp(Rgba a, Rgba b, float t);

class Image {
public:
    Image() = default;
    Image(int width, int height) : w_(width), h_(height), px_(static_cast<size_t>(width) * height) {}
    // From GL's RGBA8 rows (bottom-up).
    static Image FromGl(const std::vector<uint8_t>& rgba, int width, int height);

    int width() const { return w_; }
    int height() const { return h_; }
    Rgba& at(int x, int y) { return px_[static_cast<size_t>(y) * w_ + x]; }
    const Rgba& at(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }

    // Each output pixel the alpha-weighted mean of a factor x factor block.
    Image Downsample(int factor) const;
    // `over` drawn over this picture at (dx, dy).
    void Over(const Image& over, int dx = 0, int dy = 0);
    // A silhouette `radius` px wider than the picture's alpha, in `colour`,
    // with an antialiased edge (from the exact distance to the covered pixels).
    Image Silhouette(float radius, Rgba colour) const;
    // The art's outlined look: the silhouette in ink behind, then a hard
    // shadow of it shifted down.
    Image Outlined(float radius, float shadowDrop, Rgba ink, float shadowAlpha) const;
    // The covered part (alpha above zero) scaled, bilinearly and keeping its
    // aspect, to fill the picture less `pad` px on each side and `padBottom`
    // below, centred; the outline and shadow added later then fit the frame.
    Image FitInto(float pad, float padBottom) const;
    // Keeps only what lies inside the circle (antialiased edge).
    void ClipCircle(float cx, float cy, float r);
    // Fraction of pixels with alpha above 0.1.
    float Coverage() const;

    bool SavePng(const std::string& path, std::string* error) const;

private:
    int w_ = 0, h_ = 0;
    std::vector<Rgba> px_;
};

// Flat shapes with a vertical gradient (top colour to bottom colour).
void FillCircle(Image& img, float cx, float cy, float r, Rgba top, Rgba bottom);
void FillRoundRect(Image& img, float x, float y, float w, float h, float radius, Rgba top, Rgba bottom);
