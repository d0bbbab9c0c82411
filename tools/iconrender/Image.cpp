/*
 * Holds a picture as straight RGBA floats and does the pixel work behind an icon: averaging,
 * compositing, growing a silhouette, fitting, clipping and saving. Downsample, Over and FitInto
 * weight colour by alpha and divide it back out, so a transparent pixel's colour does not count.
 * Silhouette runs Distance1D over columns and then rows, Outlined stacks its result with Over, and
 * the Fill functions also blend through Over. Over, ClipCircle and the Fill functions change a
 * picture in place; Downsample, Silhouette, Outlined and FitInto return a new one.
 */
#include "Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Squared distances along one line: the lower envelope of the parabolas rooted
// at every sample (f holds 0 for covered pixels, a huge value elsewhere).
void Distance1D(std::vector<double>& f, std::vector<double>& d, std::vector<int>& v, std::vector<double>& z) {
    const int n = static_cast<int>(f.size());
    const double inf = std::numeric_limits<double>::infinity();
    auto cross = [&](int q, int p) {
        return ((f[q] + double(q) * q) - (f[p] + double(p) * p)) / (2.0 * q - 2.0 * p);
    };
    int k = 0;
    v[0] = 0;
    z[0] = -inf;
    z[1] = inf;
    for (int q = 1; q < n; ++q) {
        double s = cross(q, v[k]);
        // A parabola whose stretch starts at or after the new crossing is hidden by the new one
        // and is dropped. z[0] is minus infinity, so this stops at k = 0.
        while (s <= z[k]) {
            --k;
            s = cross(q, v[k]);
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = inf;
    }
    // Second pass: q only grows, so k only moves forward. In the example the two zeros meet at 9 /
    // 6 = 1.5, so columns 0 and 1 read the left root, 2 and 3 the right.
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < q) ++k;
        const double dq = q - v[k];
        d[q] = dq * dq + f[v[k]];
    }
    for (int q = 0; q < n; ++q) f[q] = d[q];
}
}  // namespace

// Expects six hex digits, with or without the leading #: #ff8000 gives 1, 0.502, 0. A three-digit
// form is read as the low bits, so fff becomes 0, 0.059, 1.
Rgba Hex(const char* hex, float alpha) {
    unsigned v = 0;
    for (const char* c = hex + (hex[0] == '#'); *c; ++c)
        v = v * 16 + static_cast<unsigned>(*c <= '9' ? *c - '0' : (*c | 32) - 'a' + 10);
    return {static_cast<float>((v >> 16) & 255) / 255.0f, static_cast<float>((v >> 8) & 255) / 255.0f,
            static_cast<float>(v & 255) / 255.0f, alpha};
}

Rgba Lerp(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Image Image::FromGl(const std::vector<uint8_t>& rgba, int width, int height) {
    Image img(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // GL's first row is the bottom one: with height 4, output row 0 reads input row 3.
            const uint8_t* p = &rgba[(static_cast<size_t>(height - 1 - y) * width + x) * 4];
            img.at(x, y) = {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
        }
    return img;
}

Image Image::Downsample(int factor) const {
    // Integer division drops leftover columns and rows: 100 wide by 3 gives 33, ignoring the last
    // column.
    Image out(w_ / factor, h_ / factor);
    const float n = static_cast<float>(factor * factor);
    for (int y = 0; y < out.h_; ++y)
        for (int x = 0; x < out.w_; ++x) {
            Rgba sum;
            for (int j = 0; j < factor; ++j)
                for (int i = 0; i < factor; ++i) {
                    const Rgba& p = at(x * factor + i, y * factor + j);
                    sum.r += p.r * p.a;
                    sum.g += p.g * p.a;
                    sum.b += p.b * p.a;
                    sum.a += p.a;
                }
            Rgba& o = out.at(x, y);
            // One opaque red pixel among three clear ones gives full red at alpha 0.25; dividing
            // colour by n instead would darken it.
            if (sum.a > 0) o = {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / n};
        }
    return out;
}

void Image::Over(const Image& over, int dx, int dy) {
    for (int y = 0; y < over.h_; ++y)
        for (int x = 0; x < over.w_; ++x) {
            const int tx = x + dx, ty = y + dy;
            if (tx < 0 || ty < 0 || tx >= w_ || ty >= h_) continue;
            const Rgba& s = over.at(x, y);
            if (s.a <= 0) continue;
            Rgba& d = at(tx, ty);
            // s.a is above zero here, so a is too and the divisions hold. Half alpha over half
            // alpha gives 0.5 + 0.5 * 0.5 = 0.75.
            const float a = s.a + d.a * (1 - s.a);
            d = {(s.r * s.a + d.r * d.a * (1 - s.a)) / a, (s.g * s.a + d.g * d.a * (1 - s.a)) / a,
                 (s.b * s.a + d.b * d.a * (1 - s.a)) / a, a};
        }
}

Image Image::Silhouette(float radius, Rgba colour) const {
    // Squared distance of every pixel to the nearest covered one: columns, then rows.
    const double far = 1e20;
    std::vector<double> dist(static_cast<size_t>(w_) * h_);
    for (size_t i = 0; i < dist.size(); ++i) dist[i] = px_[i].a > 0.5f ? 0.0 : far;
    const int n = std::max(w_, h_);
    std::vector<double> f, d(n);
    std::vector<int> v(n);
    std::vector<double> z(n + 1);
    for (int x = 0; x < w_; ++x) {
        f.assign(h_, 0);
        for (int y = 0; y < h_; ++y) f[y] = dist[static_cast<size_t>(y) * w_ + x];
        Distance1D(f, d, v, z);
        for (int y = 0; y < h_; ++y) dist[static_cast<size_t>(y) * w_ + x] = f[y];
    }
    // For a single covered pixel 3 across and 4 down, the column pass left 16 in that pixel's
    // column on this row; the row pass adds 9, giving 25, a distance of 5.
    for (int y = 0; y < h_; ++y) {
        f.assign(dist.begin() + static_cast<long>(y) * w_, dist.begin() + static_cast<long>(y + 1) * w_);
        Distance1D(f, d, v, z);
        std::copy(f.begin(), f.end(), dist.begin() + static_cast<long>(y) * w_);
    }
    Image out(w_, h_);
    for (size_t i = 0; i < dist.size(); ++i) {
        // The edge fades across one pixel centred on the radius: at radius 3, distance 2.5 gives
        // 1, 3 gives 0.5 and 3.5 gives 0.
        const float a = Clamp01(radius - static_cast<float>(std::sqrt(dist[i])) + 0.5f);
        // The covered pixels' own soft edge keeps the silhouette's inner edge smooth.
        const float cover = std::max(a, px_[i].a);
        if (cover > 0) out.px_[i] = {colour.r, colour.g, colour.b, cover * colour.a};
    }
    return out;
}

// Painted back to front: shadow, ink, picture. The canvas keeps its size, so an outline or shadow
// reaching past the border is cut off.
Image Image::Outlined(float radius, float shadowDrop, Rgba ink, float shadowAlpha) const {
    const Image outline = Silhouette(radius, ink);
    Image out(w_, h_);
    Image shadow = outline;
    for (Rgba& p : shadow.px_) p.a *= shadowAlpha;
    out.Over(shadow, 0, static_cast<int>(std::lround(shadowDrop)));
    out.Over(outline);
    out.Over(*this);
    return out;
}

Image Image::FitInto(float pad, float padBottom) const {
    int x0 = w_, y0 = h_, x1 = -1, y1 = -1;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (at(x, y).a > 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    Image out(w_, h_);
    if (x1 < x0) return out;
    const float bw = static_cast<float>(x1 - x0 + 1), bh = static_cast<float>(y1 - y0 + 1);
    const float aw = static_cast<float>(w_) - 2 * pad, ah = static_cast<float>(h_) - pad - padBottom;
    // The tighter direction sets the scale. On a 100 x 100 canvas with pads 10 and 20, a 40 x 20
    // box has 80 x 70 to fill: k = min(2, 3.5) = 2, ox = 10, oy = 10 + (70 - 40) / 2 = 25.
    const float k = std::min(aw / bw, ah / bh);
    const float ox = pad + (aw - bw * k) / 2, oy = pad + (ah - bh * k) / 2;
    // Premultiplied bilinear samples, so the transparent ground does not darken edges.
    auto sample = [&](float sx, float sy) {
        const float fx = std::clamp(sx - 0.5f, 0.0f, static_cast<float>(w_ - 1));
        const float fy = std::clamp(sy - 0.5f, 0.0f, static_cast<float>(h_ - 1));
        const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
        const int jx = std::min(ix + 1, w_ - 1), jy = std::min(iy + 1, h_ - 1);
        const float tx = fx - static_cast<float>(ix), ty = fy - static_cast<float>(iy);
        Rgba sum;
        const std::pair<const Rgba*, float> taps[4] = {{&at(ix, iy), (1 - tx) * (1 - ty)},
                                                       {&at(jx, iy), tx * (1 - ty)},
                                                       {&at(ix, jy), (1 - tx) * ty},
                                                       {&at(jx, jy), tx * ty}};
        for (const auto& [p, wgt] : taps) {
            sum.r += p->r * p->a * wgt;
            sum.g += p->g * p->a * wgt;
            sum.b += p->b * p->a * wgt;
            sum.a += p->a * wgt;
        }
        if (sum.a > 0) sum = {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a};
        return sum;
    };
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            const float sx = (static_cast<float>(x) + 0.5f - ox) / k + static_cast<float>(x0);
            const float sy = (static_cast<float>(y) + 0.5f - oy) / k + static_cast<float>(y0);
            // The box's right edge is x1 + 1, so these limits lie one source pixel outside it on
            // each side. Without them, sample's clamping would smear a box that touches the canvas
            // edge across the padding.
            if (sx < static_cast<float>(x0) - 1 || sy < static_cast<float>(y0) - 1 ||
                sx > static_cast<float>(x1) + 2 || sy > static_cast<float>(y1) + 2)
                continue;
            out.at(x, y) = sample(sx, sy);
        }
    return out;
}

void Image::ClipCircle(float cx, float cy, float r) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
            // Alpha is multiplied, not replaced, so soft edges already in the picture survive the
            // clip.
            at(x, y).a *= Clamp01(r - d + 0.5f);
        }
}

float Image::Coverage() const {
    if (px_.empty()) return 0;
    size_t covered = 0;
    for (const Rgba& p : px_) covered += p.a > 0.1f;
    return static_cast<float>(covered) / static_cast<float>(px_.size());
}

bool Image::SavePng(const std::string& path, std::string* error) const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        if (error) *error = SDL_GetError();
        return false;
    }
    for (int y = 0; y < h_; ++y) {
        auto* row = static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
        for (int x = 0; x < w_; ++x) {
            const Rgba& p = at(x, y);
            const auto q = [](float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
            const uint8_t a = q(p.a);
            // Colour is zeroed once alpha rounds to 0, so hidden colour cannot alter the file:
            // alpha 0.001 scales to 0.255 and counts as 0.
            row[x * 4 + 0] = a ? q(p.r) : 0;
            row[x * 4 + 1] = a ? q(p.g) : 0;
            row[x * 4 + 2] = a ? q(p.b) : 0;
            row[x * 4 + 3] = a;
        }
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok && error) *error = IMG_GetError();
    SDL_FreeSurface(s);
    return ok;
}

void FillCircle(Image& img, float cx, float cy, float r, Rgba top, Rgba bottom) {
    for (int y = 0; y < img.height(); ++y) {
        // The gradient spans the circle's own height: cy 50 and r 20 give the top colour at row
        // 30, an even mix at 50 and the bottom colour at 70.
        const Rgba c = Lerp(top, bottom, Clamp01((static_cast<float>(y) - (cy - r)) / (2 * r)));
        for (int x = 0; x < img.width(); ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
            const float a = Clamp01(r - d + 0.5f);
            if (a <= 0) continue;
            Image dot(1, 1);
            dot.at(0, 0) = {c.r, c.g, c.b, c.a * a};
            img.Over(dot, x, y);
        }
    }
}

void FillRoundRect(Image& img, float x0, float y0, float w, float h, float radius, Rgba top, Rgba bottom) {
    for (int y = 0; y < img.height(); ++y) {
        const Rgba c = Lerp(top, bottom, Clamp01((static_cast<float>(y) - y0) / h));
        for (int x = 0; x < img.width(); ++x) {
            // Signed distance to the rounded rectangle.
            const float px = static_cast<float>(x) + 0.5f - (x0 + w / 2);
            const float py = static_cast<float>(y) + 0.5f - (y0 + h / 2);
            const float qx = std::fabs(px) - (w / 2 - radius);
            const float qy = std::fabs(py) - (h / 2 - radius);
            const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
            // Past a corner the hypot term counts, deep inside the min term. With w 40, h 20 and
            // radius 5, an offset of (19, 9) gives q = (4, 4) and 5.66 - 5 = 0.66, so nothing is
            // drawn; (18, 8) gives 4.24 - 5 = -0.76, fully covered.
            const float sd = outside + std::min(std::max(qx, qy), 0.0f) - radius;
            const float a = Clamp01(0.5f - sd);
            if (a <= 0) continue;
            Image dot(1, 1);
            dot.at(0, 0) = {c.r, c.g, c.b, c.a * a};
            img.Over(dot, x, y);
        }
    }
}
