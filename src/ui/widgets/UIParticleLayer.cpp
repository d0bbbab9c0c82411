/*
 * Turns the live particles of the system on the same object into textured UI quads whenever
 * BuildQuads is called. The picture comes from SoftTexture if the name is one it can paint,
 * otherwise from the active sprite atlas; with neither, nothing is drawn. Painted shapes are 64 x
 * 64, made once and kept by name. They are white with only alpha varying, because each quad
 * multiplies in the particle's colour, its colour over lifetime and the widget's tint.
 */
#include "ui/widgets/UIParticleLayer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Texture.h"
#include "platform/ui/art/SpriteAtlasLibrary.h"
#include "platform/ui/art/SpriteFrame.h"

namespace {
constexpr int kSize = 64;

// Alpha by distance from the centre (0 at the centre, 1 at the edge); white RGB.
template <class F>
std::shared_ptr<Texture> Radial(F alpha) {
    std::vector<uint8_t> px(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // The half pixel samples at pixel centres, which keeps the picture symmetrical: column
            // 0 gives -0.984 and column 63 gives 0.984. The formula receives these two offsets,
            // not a distance.
            const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
            // Formulas may leave the range, as the spark does with nearly 2 at its centre, and
            // converting an out-of-range float to a byte is undefined.
            const float a = std::clamp(alpha(dx, dy), 0.0f, 1.0f);
            uint8_t* p = &px[static_cast<size_t>((y * kSize + x) * 4)];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(a * 255 + 0.5f);
        }
    return Texture::FromPixels(kSize, kSize, std::move(px));
}

std::shared_ptr<Texture> Make(const std::string& name) {
    if (name == "glow")  // a soft round light, bright core
        return Radial([](float x, float y) {
            const float r = std::sqrt(x * x + y * y);
            // The corners lie beyond r = 1, where pow would get a negative base with a fractional
            // exponent and return NaN.
            return r >= 1 ? 0.0f : std::pow(1 - r, 2.2f);
        });
    if (name == "spark")  // a four-pointed glint
        return Radial([](float x, float y) {
            const float r = std::sqrt(x * x + y * y);
            const float core = r >= 1 ? 0 : std::pow(1 - r, 3.0f);
            // Each arm fades quickly across its width and evenly towards its tip; taking the
            // larger joins the arms without doubling them where they cross.
            const float cross = std::max(std::exp(-std::abs(x) * 22) * (1 - std::abs(y)),
                                         std::exp(-std::abs(y) * 22) * (1 - std::abs(x)));
            return core + cross;
        });
    if (name == "ring")  // a thin soft ring, for bursts and selections
        return Radial([](float x, float y) {
            const float r = std::sqrt(x * x + y * y);
            // Brightest at r = 0.8. At r = 1 the value is exp(-3.24), about 0.04, so the ring is
            // nearly gone before the picture's border.
            return std::exp(-std::pow((r - 0.8f) * 9, 2.0f));
        });
    if (name == "confetti")  // a solid chip with softened edges
        return Radial([](float x, float y) {
            // The factor 6 gives full alpha up to 5/6 of the half width and a short ramp outside
            // it. Scaling y by 1.8 ends the chip at 0.556 of the half height; negative values
            // beyond are clamped by Radial.
            return std::min((1 - std::abs(x)) * 6, (1 - std::abs(y * 1.8f)) * 6);
        });
    return nullptr;
}
}  // namespace

std::shared_ptr<Texture> UIParticleLayer::SoftTexture(const std::string& name) {
    static std::map<std::string, std::shared_ptr<Texture>> made;
    auto it = made.find(name);
    if (it != made.end()) return it->second;
    auto t = Make(name);
    if (t) made.emplace(name, t);
    return t;
}

void UIParticleLayer::BuildQuads(UIQuadList& out) {
    if (!system_) system_ = GetComponent<ParticleSystem>();
    if (!system_ || system_->particles().empty()) return;
    Texture* texture = nullptr;
    Vector2 uv0{0, 0}, uv1{1, 1};  // top-left, bottom-right in quad uv
    float aspect = 1;              // height / width of the picture
    if (auto soft = SoftTexture(spriteName)) {
        // The bare pointer outlives this scope because the map in SoftTexture keeps its own
        // reference.
        texture = soft.get();
        if (spriteName == "confetti") aspect = 0.55f;
    } else {
        const SpriteAtlasLibrary* atlas = SpriteAtlasLibrary::Active();
        const SpriteFrame* f = atlas ? atlas->Find(spriteName) : nullptr;
        if (!f) return;
        texture = f->page;
        uv0 = f->uvMin;
        uv1 = f->uvMax;
        if (f->size.x > 0) aspect = f->size.y / f->size.x;
    }
    const Color tint = finalColor();
    const bool world = system_->simulationSpace == ParticleSimulationSpace::World;
    for (const ParticleSystem::Particle& p : system_->particles()) {
        // Quads are built in the widget's local space, so world-space particles are converted
        // first.
        const Vector3 at = world ? transform()->InverseTransformPoint(p.position) : p.position;
        // A particle without a lifetime counts as being at its end, which avoids dividing by zero.
        const float life = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
        const float grow = system_->sizeOverLifetimeEnabled ? system_->sizeOverLifetime.Evaluate(life) : 1.0f;
        const Color k = system_->colorOverLifetimeEnabled ? system_->colorOverLifetime.Evaluate(life) : Color(1, 1, 1, 1);
        const float hw = p.size * grow * sizeScale / 2, hh = hw * aspect;
        const float rad = p.rotation * std::numbers::pi_v<float> / 180;
        const float c = std::cos(rad), s = std::sin(rad);
        const Color col(p.color.r * k.r * tint.r, p.color.g * k.g * tint.g, p.color.b * k.b * tint.b,
                        p.color.a * k.a * tint.a);
        UIQuad q;
        q.texture = texture;
        const Vector2 corners[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
        // Corners run from (-hw, -hh), while uv0 is the picture's top-left, so the lower two
        // corners take uv1.y.
        const Vector2 uvs[4] = {{uv0.x, uv1.y}, {uv1.x, uv1.y}, {uv1.x, uv0.y}, {uv0.x, uv0.y}};
        for (int i = 0; i < 4; ++i) {
            const Vector2 k = corners[i];
            // Turned about the particle's own centre, then moved into place: at 90 degrees the
            // offset (hw, 0) becomes (0, hw).
            q.v[i].position = {at.x + k.x * c - k.y * s, at.y + k.x * s + k.y * c};
            q.v[i].uv = uvs[i];
            q.v[i].color = col;
        }
        out.push_back(q);
    }
}
