/*
 * Generates the road as two meshes, one for the textured asphalt and one for everything coloured
 * by vertex. RoadLook::For merges the default and per-road settings and clamps them, TrackLayout
 * cuts the centre line into sections, and RoadMesher turns a section index or a length plus a
 * sideways offset into quads. Positive offsets lie to the left of the driving direction, and small
 * lifts decide which marking shows on top. Build needs a finished centre line with at least two
 * points, and otherwise returns an empty named object.
 */
#include "race/presentation/looks/RoadModelBuilder.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Texture.h"
#include "race/road/RoadPathManager.h"
#include "race/presentation/looks/LooksKit.h"
#include "race/presentation/looks/LooksTheme.h"
#include "race/presentation/looks/TrackLayout.h"

using LooksKit::Json;

RoadLook RoadLook::For(const std::string& roadModelName) {
    RoadLook look;
    const Json& doc = LooksKit::Document("Roads");
    // Each read falls back to the value already in `look`, so applying "default" and then the
    // road's own entry layers them. If the default sets halfWidth 26 and the road omits it, 26
    // stays.
    auto apply = [&look](const Json& j) {
        using namespace LooksKit;
        // The lower limits protect later arithmetic: Dy divides by kerbWidth and vergeWidth, Build
        // divides by sectionStep, and a dash of at least 0.5 keeps the lane line loop moving
        // forward even with a gap of 0.
        look.halfWidth = std::max(24.0f, ReadFloat(j, "halfWidth", look.halfWidth));
        look.kerbWidth = std::max(0.5f, ReadFloat(j, "kerbWidth", look.kerbWidth));
        look.kerbLength = std::max(0.5f, ReadFloat(j, "kerbLength", look.kerbLength));
        look.vergeWidth = std::max(1.0f, ReadFloat(j, "vergeWidth", look.vergeWidth));
        look.railOffset = ReadFloat(j, "railOffset", look.railOffset);
        look.sectionStep = std::clamp(ReadFloat(j, "sectionStep", look.sectionStep), 0.5f, 8.0f);
        look.dash = std::max(0.5f, ReadFloat(j, "dash", look.dash));
        look.gap = std::max(0.0f, ReadFloat(j, "gap", look.gap));
        look.guardRails = ReadBool(j, "guardRails", look.guardRails);
        if (auto it = j.find("laneLines"); it != j.end() && it->is_array()) {
            // A given list replaces the inherited one instead of extending it, so an empty array
            // means a road without lane lines.
            look.laneLines.clear();
            for (const auto& v : *it)
                if (v.is_number()) look.laneLines.push_back(v.get<float>());
        }
    };
    if (auto d = doc.find("default"); d != doc.end()) apply(*d);
    if (auto r = doc.find(roadModelName); r != doc.end())
        apply(*r);
    else
        Log::Warning("Looks",
                     "Looks/Roads has no entry for '" + roadModelName + "'; the default road look is used");
    // Rails stand on the verge, outside the kerbs.
    look.railOffset =
        std::clamp(look.railOffset, look.halfWidth + look.kerbWidth + 0.5f, look.OuterEdge() - 0.5f);
    return look;
}

namespace {
std::shared_ptr<Texture> AsphaltTexture(const LooksTheme& theme) {
    static std::map<std::string, std::shared_ptr<Texture>> cache;
    // One texture is kept per theme name for the life of the process. The reference points into
    // the map, so the assignment at the end fills the cache entry itself.
    auto& tex = cache[theme.name + "/asphalt"];
    if (tex) return tex;
    const int n = 128;
    std::vector<uint8_t> px(static_cast<size_t>(n * n * 4));
    LooksKit::Rng rng(theme.seed * 7 + 3);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Tileable: the noise wraps with the texture (period 8 cells).
            float fx = static_cast<float>(x) / n * 8, fy = static_cast<float>(y) / n * 8;
            float patch = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    // Blends four copies of the noise shifted by 8 cells, weighted by the distance
                    // to each edge. At the left edge only the unshifted sample at 50 counts; near
                    // the right edge fx approaches 8 and the shifted copy, again close to 50,
                    // takes over, so the edges meet.
                    float wx = dx ? fx - 8 : fx, wy = dy ? fy - 8 : fy;
                    float w = (dx ? fx / 8 : 1 - fx / 8) * (dy ? fy / 8 : 1 - fy / 8);
                    patch += w * LooksKit::Fbm(wx + 50, wy + 50, theme.seed, 3);
                }
            // A patch value of 0.5 gives a brightness of 1.0, and the random term adds fine grain
            // of up to 0.035 either way.
            float f = 0.9f + 0.2f * patch + rng.Range(-0.035f, 0.035f);
            Color c = LooksKit::Shade(theme.asphalt, f);
            size_t i = static_cast<size_t>((y * n + x) * 4);
            // Clamped before the cast because converting a float outside the range of uint8_t is
            // undefined.
            px[i] = static_cast<uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255);
            px[i + 1] = static_cast<uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255);
            px[i + 2] = static_cast<uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255);
            px[i + 3] = 255;
        }
    tex = Texture::FromPixels(n, n, std::move(px));
    tex->name = theme.name + "Asphalt";
    return tex;
}

class RoadMesher {
public:
    // Only references are kept, so the track and the look must outlive the mesher.
    RoadMesher(const TrackLayout& track, const RoadLook& look) : t_(track), look_(look) {}

    // Height of the road model above the centre line at `offset` (both sides alike).
    float Dy(float offset) const {
        // The asphalt is flat, the kerb rises from 0.02 to 0.12 and the verge falls from there to
        // -1.2. With the default widths, offset 27 gives 0.12, 30.5 gives -0.54 and 34 gives -1.2;
        // beyond that the height stays at -1.2.
        const float a = std::abs(offset);
        const float kerbOuter = look_.halfWidth + look_.kerbWidth;
        if (a <= look_.halfWidth) return 0;
        if (a <= kerbOuter) return 0.02f + 0.1f * (a - look_.halfWidth) / look_.kerbWidth;
        return 0.12f - 1.32f * std::min(1.0f, (a - kerbOuter) / look_.vergeWidth);
    }
    Vector3 P(size_t i, float offset, float lift = 0) const {
        const auto& s = t_.sections()[i];
        return s.position + s.left * offset + Vector3{0, Dy(offset) + lift, 0};
    }
    // An upward quad between offsets `a` > `b` over segment i.
    void Flat(Mesh& m, size_t i, float a, float b, Color c, float lift = 0, bool uvFromWorld = false) const {
        // Section i + 1 must exist, so callers stop one short of the section count. Passing `a`
        // below `b` would reverse the winding and turn the quad face down.
        Vector3 p0 = P(i, a, lift), p1 = P(i + 1, a, lift), p2 = P(i + 1, b, lift), p3 = P(i, b, lift);
        if (uvFromWorld) {
            // One texture repeat covers 12 units both ways. Taking v from the section's length
            // along the track makes neighbouring quads share the same value at their joint.
            const float v0 = t_.sections()[i].len / 12, v1 = t_.sections()[i + 1].len / 12;
            LooksKit::AddQuad(m, p0, p1, p2, p3, c, {a / 12, v0}, {a / 12, v1}, {b / 12, v1}, {b / 12, v0});
        } else {
            LooksKit::AddQuad(m, p0, p1, p2, p3, c);
        }
    }
    // A dash or block of markings between lengths, as its own quad.
    void Patch(Mesh& m, float len0, float len1, float a, float b, Color c, float lift) const {
        auto at = [&](float len, float off) {
            // Uses PointAt instead of the sections so that a marking can begin and end between two
            // of them.
            Vector3 p = t_.PointAt(len, off);
            p.y += Dy(off) + lift;
            return p;
        };
        LooksKit::AddQuad(m, at(len0, a), at(len1, a), at(len1, b), at(len0, b), c);
    }

private:
    const TrackLayout& t_;
    const RoadLook& look_;
};

void AddGantry(Mesh& m, const TrackLayout& t, const RoadLook& look, const LooksTheme& theme) {
    const auto& s = t.sections().front();
    const Quaternion facing = Quaternion::LookRotation(s.forward);
    const float side = look.halfWidth + look.kerbWidth + 1.4f;
    const float height = 10;
    const Color pillar = LooksKit::Shade(theme.rail, 0.8f);
    for (float sign : {1.0f, -1.0f}) {
        Vector3 base = s.position + s.left * (side * sign);
        // With height 10 the pillar is 12 tall and centred at 4, so it runs from -2 to 10 and its
        // foot is sunk below the road level, where the verge slopes away.
        LooksKit::AddBox(m, base + Vector3{0, height / 2 - 1, 0}, {1.4f, height + 2, 1.4f}, pillar, facing);
        LooksKit::AddBox(m, base + Vector3{0, 0.2f, 0}, {2.2f, 0.6f, 2.2f}, LooksKit::Shade(pillar, 0.7f),
                         facing);
    }
    const Vector3 mid = s.position + Vector3{0, height, 0};
    LooksKit::AddBox(m, mid, {side * 2 + 1.4f, 1.8f, 1.2f}, theme.gantry, facing);
    // The chequered band under the banner.
    const int cells = static_cast<int>(side * 2 / 1.0f);
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < cells; ++k) {
            float off = -side + 0.5f + static_cast<float>(k);
            Color c = (k + row) % 2 ? Color{0.08f, 0.08f, 0.09f, 1} : Color{0.97f, 0.97f, 0.97f, 1};
            // The banner's lower edge is at 9.1. The first row is centred at 8.85 and is 0.5 tall,
            // so it touches that edge, and the second row hangs directly below.
            Vector3 p = mid + s.left * off + Vector3{0, -1.15f - 0.5f * static_cast<float>(row), 0};
            LooksKit::AddBox(m, p, {1.0f, 0.5f, 1.3f}, c, facing);
        }
}
}  // namespace

GameObject* RoadModelBuilder::Build(const std::string& modelName, Transform* parent,
                                    const RoadPathManager* road) {
    GameObject* root = GameObject::Create(modelName, parent);
    if (!road && parent) road = parent->gameObject()->GetComponentInParent<RoadPathManager>();
    if (!road) road = RoadPathManager::Instance;
    // Written as a negated comparison so that a NaN length is rejected along with zero and
    // negative ones.
    if (!road || road->smoothPointList.size() < 2 || !(road->pathLen > 0)) {
        Log::Warning("Looks",
                     "Road/" + modelName + " has no built centre line to follow; the model is empty");
        return root;
    }
    const RoadLook look = RoadLook::For(modelName);
    const LooksTheme& theme = LooksTheme::For(road->sceneName);
    const TrackLayout track(*road, look.sectionStep);
    const RoadMesher r(track, look);
    const size_t n = track.sections().size();
    const float W = look.halfWidth, K = W + look.kerbWidth, V = look.OuterEdge();
    // Kerb colours change on whole sections only. A length of 3 with a step of 2.5 rounds to one
    // section, so each block is really 2.5 long; the minimum of 1 avoids a division by zero below.
    const int blockSections = std::max(1, static_cast<int>(std::lround(look.kerbLength / look.sectionStep)));
    const bool rails = look.guardRails || theme.guardRails;

    auto surface = std::make_shared<Mesh>(modelName + "Surface");
    auto detail = std::make_shared<Mesh>(modelName + "Detail");
    for (size_t i = 0; i + 1 < n; ++i) {
        r.Flat(*surface, i, W, -W, Color::white(), 0, true);
        const bool a = (i / static_cast<size_t>(blockSections)) % 2 == 0;
        for (float sign : {1.0f, -1.0f}) {
            // Kerbs, then the verge sloping down to the ground.
            float k0 = sign > 0 ? K : -W, k1 = sign > 0 ? W : -K;
            r.Flat(*detail, i, k0, k1, a ? theme.kerbA : theme.kerbB);
            float v0 = sign > 0 ? V : -K, v1 = sign > 0 ? K : -V;
            // The side is the second noise coordinate, so the two verges vary independently while
            // neighbouring sections change gradually.
            float shade = 0.94f + 0.08f * LooksKit::Noise2(static_cast<float>(i) * 0.15f, sign, theme.seed);
            r.Flat(*detail, i, v0, v1, LooksKit::Shade(theme.verge, shade));
            // Solid edge lines just inside the kerbs.
            float e0 = sign > 0 ? W - 0.9f : -W + 1.7f, e1 = sign > 0 ? W - 1.7f : -W + 0.9f;
            r.Flat(*detail, i, e0, e1, theme.line, 0.03f);
        }
    }
    // Dashed lane lines.
    const float period = look.dash + look.gap;
    for (float lane : look.laneLines) {
        // Skips a lane line that would run into the edge line: at W = 24 a lane at 22 reaches 22.3
        // and is dropped.
        if (std::abs(lane) + 0.3f >= W - 1.7f) continue;
        // Only dashes that fit completely before the end of the track are laid.
        for (float len = 0; len + look.dash <= track.length(); len += period)
            r.Patch(*detail, len, len + look.dash, lane + 0.2f, lane - 0.2f, theme.lane, 0.03f);
    }
    // The start/finish line: four rows of chequers across the whole width at 0.
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k < static_cast<int>(2 * W); ++k) {
            float off0 = W - static_cast<float>(k), off1 = off0 - 1;
            Color c = (k + row) % 2 ? Color{0.07f, 0.07f, 0.08f, 1} : Color{0.98f, 0.98f, 0.98f, 1};
            // The rows start at -2, -1, 0 and 1, and the negative ones wrap to the end of the lap:
            // on a track 1000 long they begin at 998 and 999. The lift of 0.04 puts the chequers
            // above the edge and lane lines.
            float len0 = -2.0f + static_cast<float>(row);
            r.Patch(*detail, len0 < 0 ? len0 + track.length() : len0,
                    (len0 < 0 ? len0 + track.length() : len0) + 1, off0, off1, c, 0.04f);
        }
    AddGantry(*detail, track, look, theme);
    if (rails) {
        const Color post = LooksKit::Shade(theme.rail, 0.55f);
        for (size_t i = 0; i + 1 < n; ++i)
            for (float sign : {1.0f, -1.0f}) {
                const float off = look.railOffset * sign;
                // P adds the verge height at this offset, so rails and posts follow the slope
                // instead of floating at road level.
                Vector3 a = r.P(i, off), b = r.P(i + 1, off);
                for (float h : {0.55f, 1.05f}) {
                    Vector3 a0 = a + Vector3{0, h, 0}, a1 = a + Vector3{0, h + 0.32f, 0};
                    Vector3 b0 = b + Vector3{0, h, 0}, b1 = b + Vector3{0, h + 0.32f, 0};
                    LooksKit::AddQuad(*detail, a0, a1, b1, b0, theme.rail);
                    // The same four corners in reverse order give the rail a visible back,
                    // slightly darker than its front.
                    LooksKit::AddQuad(*detail, b0, b1, a1, a0, LooksKit::Shade(theme.rail, 0.85f));
                }
                // A post on every second section is enough: 5 units apart at the default step.
                // Each runs from 0.25 below the verge to just under the top of the upper rail.
                if (i % 2 == 0) {
                    const auto& s = track.sections()[i];
                    LooksKit::AddBox(*detail, a + Vector3{0, 0.55f, 0}, {0.22f, 1.6f, 0.22f}, post,
                                     Quaternion::LookRotation(s.forward));
                }
            }
    }
    LooksKit::Finish(*surface);
    LooksKit::Finish(*detail);
    // The theme's asphalt colour is already in the texture, so the material and the surface
    // vertices stay white to avoid tinting it twice.
    auto asphalt = Material::Lit(Color::white(), AsphaltTexture(theme));
    asphalt->name = theme.name + "Road";
    LooksKit::AddMeshObject(root->transform(), "Surface", surface, asphalt);
    LooksKit::AddMeshObject(root->transform(), "Detail", detail, LooksKit::VertexLit());
    return root;
}
