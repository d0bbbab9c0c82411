/*
 * Builds the world around a road for one theme: global fog and ambient settings, a sun, a sky
 * dome, then ground, water and scattered scenery. Ground and scenery take their heights from one
 * Terrain, which blends from just under the road into rolling hills, so pieces stand on the land
 * that is drawn. The keep-out distance has to be set before the scattering reads it. Noise and
 * random draws start from the theme's seed, so the order of the draws is part of the look. Without
 * a usable road, building stops after the sky.
 */
#include "race/presentation/looks/EnvironmentBuilder.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include "race/road/RoadPathManager.h"
#include "race/presentation/looks/LooksKit.h"
#include "race/presentation/looks/LooksTheme.h"
#include "race/presentation/looks/RoadModelBuilder.h"
#include "race/presentation/looks/SceneryModels.h"
#include "race/presentation/looks/TrackLayout.h"

using namespace LooksKit;

namespace {
constexpr float kSkyRadius =
    375;  // inside the race camera's far plane (400); drawn without depth, so scenery shows over it
constexpr float kTile = 180;  // scenery merge tiles, metres
constexpr int kMaxGroundCells = 1024;  // ground grid cells along one side at most

const char* kSkyVertex = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 3) in vec4 a_Color;
layout(location = 4) in vec4 i_Model0;
layout(location = 5) in vec4 i_Model1;
layout(location = 6) in vec4 i_Model2;
layout(location = 7) in vec4 i_Model3;
layout(location = 8) in vec4 i_Color;
uniform mat4 u_ViewProj;
out vec4 v_Color;
void main() {
    mat4 model = mat4(i_Model0, i_Model1, i_Model2, i_Model3);
    v_Color = a_Color * i_Color;
    gl_Position = u_ViewProj * (model * vec4(a_Position, 1.0));
}
)";
const char* kSkyFragment = R"(
in vec4 v_Color;
layout(location = 0) out vec4 o_Color;
void main() { o_Color = vec4(v_Color.rgb, 1.0); }
)";

// One material serves all domes. The shader is looked up by name first, so one already registered
// is reused.
std::shared_ptr<Material> SkyMaterial() {
    static std::shared_ptr<Material> m;
    if (m) return m;
    const auto names = Shader::Names();  // Find would warn on the first call
    Shader* s = std::find(names.begin(), names.end(), "MechaKart/Sky") != names.end()
                    ? Shader::Find("MechaKart/Sky")
                    : nullptr;
    if (!s) {
        auto shader = std::make_unique<Shader>();
        shader->name = "MechaKart/Sky";
        shader->renderQueue = RenderQueue::Background;
        shader->passes.push_back({kSkyVertex, kSkyFragment, ShaderBlend::Off, false, true, false});
        s = Shader::Register(std::move(shader));
    }
    m = Material::Create(s);
    m->name = "Sky";
    return m;
}

// Eased step from 0 at e0 to 1 at e1, flat at both ends: a quarter of the way gives 0.0625 * 2.5 =
// 0.156, halfway 0.5. e0 and e1 must differ, since their difference divides.
float Smooth(float e0, float e1, float x) {
    float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// The land: pulled to just under the road near it, the theme's rolling hills away from it.
class Terrain {
public:
    // Keeps references to the track and the theme, so both must outlive the terrain.
    Terrain(const TrackLayout& track, const LooksTheme& theme, float roadEdge)
        : track_(track), theme_(theme), edge_(roadEdge) {
        // Water stays at least 3 m below the track's lowest point whatever the theme asks: with a
        // theme level of -1 and a track minimum of 0 it becomes -3.
        waterLevel_ = std::min(theme.waterLevel, track.minY() - 3.0f);
    }
    float Height(float x, float z) const {
        const TrackLayout::Nearest n = track_.NearestTo(x, z);
        return HeightWith(x, z, n);
    }
    float HeightWith(float x, float z, const TrackLayout::Nearest& n) const {
        const float nearY = n.roadY - 1.3f;
        // Fbm lies in 0 to 1, so the offset runs from -0.512 to 1.088 times theme.hills. With
        // noise 0.5 and hills of 20 the land rises 0.18 * 1.6 * 20 = 5.76 m above groundHeight.
        const float base =
            theme_.groundHeight +
            theme_.hills * (Fbm(x * theme_.hillScale, z * theme_.hillScale, theme_.seed) - 0.32f) * 1.6f;
        // Up to the road edge this is exactly nearY, from 80 m beyond it the hills alone, and at
        // 40 m the mean of the two.
        return nearY + (base - nearY) * Smooth(edge_, edge_ + 80, n.distance);
    }
    float waterLevel() const { return waterLevel_; }

private:
    const TrackLayout& track_;
    const LooksTheme& theme_;
    float edge_;
    float waterLevel_;
};

std::shared_ptr<Texture> GrainTexture(const LooksTheme& theme) {
    static std::map<std::string, std::shared_ptr<Texture>> cache;
    auto& tex = cache[theme.name];
    if (tex) return tex;
    const int n = 64;
    std::vector<uint8_t> px(static_cast<size_t>(n * n * 4));
    Rng rng(theme.seed + 99);
    for (int i = 0; i < n * n; ++i) {
        const int x = i % n, y = i / n;
        float f = 0.93f + 0.1f * Noise2(static_cast<float>(x) / 8, static_cast<float>(y) / 8, theme.seed) +
                  rng.Range(-0.03f, 0.03f);
        // Wrap the low-frequency part so the tile repeats without a seam.
        if (x >= n - 8 || y >= n - 8) f = 0.98f + rng.Range(-0.03f, 0.03f);
        // Clamped before the cast: the sum can reach 1.06, and 1.06 * 255 = 270 does not fit in a
        // byte.
        const uint8_t v = static_cast<uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255);
        px[static_cast<size_t>(i * 4)] = v;
        px[static_cast<size_t>(i * 4 + 1)] = v;
        px[static_cast<size_t>(i * 4 + 2)] = v;
        px[static_cast<size_t>(i * 4 + 3)] = 255;
    }
    tex = Texture::FromPixels(n, n, std::move(px));
    tex->name = theme.name + "Grain";
    return tex;
}

// Puts the gradient, sun, stars and clouds into one mesh. It is drawn without depth, so triangles
// added later cover earlier ones: the order here is the layering.
Mesh BuildSky(const LooksTheme& theme) {
    Mesh sky("Sky");
    const int rings = 14, segs = 28;
    // At and below the horizon the dome takes the fog colour, so fogged land fades into it. The
    // exponent makes the change quickest near the horizon: at 0.3 rad t is 0.25^0.55, about 0.47,
    // and from 1.2 rad up it is 1.
    auto colourAt = [&](float elevation) {
        if (elevation <= 0) return theme.fogColor;
        const float t = std::pow(std::clamp(elevation / 1.2f, 0.0f, 1.0f), 0.55f);
        return Mix(theme.skyHorizon, theme.skyTop, t);
    };
    for (int r = 0; r < rings; ++r) {
        const float e0 = -0.5f + 2.07f * static_cast<float>(r) / rings,
                    e1 = -0.5f + 2.07f * static_cast<float>(r + 1) / rings;
        for (int s = 0; s < segs; ++s) {
            const float a0 = 6.2831853f * static_cast<float>(s) / segs,
                        a1 = 6.2831853f * static_cast<float>(s + 1) / segs;
            auto p = [&](float e, float a) {
                e = std::min(e, 1.5707f);
                return Vector3{std::cos(e) * std::cos(a), std::sin(e), std::cos(e) * std::sin(a)} *
                       kSkyRadius;
            };
            const Vector3 q0 = p(e0, a0), q1 = p(e1, a0), q2 = p(e1, a1), q3 = p(e0, a1);
            const uint32_t base = static_cast<uint32_t>(sky.vertices.size());
            for (Vector3 v : {q0, q1, q2, q3}) {
                sky.vertices.push_back(v);
                sky.normals.push_back(-v.normalized());
                sky.uv.push_back({0, 0});
                sky.colors.push_back(colourAt(std::asin(std::clamp(v.y / kSkyRadius, -1.0f, 1.0f))));
            }
            sky.indices.insert(sky.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
    // One sequence feeds the stars and then the clouds, so changing the number of stars also moves
    // the clouds.
    Rng rng(theme.seed * 13 + 5);
    // The sun's disc, opposite the light's direction.
    const Vector3 toSun = -(Quaternion::Euler(theme.sunEuler) * Vector3::forward());
    if (toSun.y > 0.02f) {
        const Quaternion face = Quaternion::LookRotation(-toSun);
        const Color disc =
            theme.stars > 0 ? Color{0.95f, 0.93f, 0.85f, 1} : Mix(theme.sunColor, Color::white(), 0.6f);
        AddSphere(sky, toSun * (kSkyRadius * 0.96f), 34, Mix(theme.skyHorizon, disc, 0.35f), {1, 1, 0.05f}, 6,
                  16, face);
        AddSphere(sky, toSun * (kSkyRadius * 0.95f), 22, disc, {1, 1, 0.05f}, 6, 16, face);
    }
    for (int i = 0; i < theme.stars; ++i) {
        const float a = rng.Range(0, 6.2831853f), e = rng.Range(0.12f, 1.4f);
        const Vector3 dir{std::cos(e) * std::cos(a), std::sin(e), std::cos(e) * std::sin(a)};
        AddSphere(sky, dir * (kSkyRadius * 0.97f), rng.Range(1.2f, 2.6f) * (kSkyRadius / 880.0f),
                  {1, 0.97f, 0.9f, 1}, {1, 1, 0.2f},
                  2, 4, Quaternion::LookRotation(dir));
    }
    for (int i = 0; i < theme.clouds; ++i) {
        const float a = rng.Range(0, 6.2831853f), e = rng.Range(0.06f, 0.42f);
        const Vector3 dir{std::cos(e) * std::cos(a), std::sin(e), std::cos(e) * std::sin(a)};
        const Vector3 centre = dir * (kSkyRadius * 0.9f);
        const Quaternion face = Quaternion::LookRotation(-dir);
        // Sized for the dome: the same share of the sky whatever its radius.
        const float size = rng.Range(30, 70) * (kSkyRadius / 880.0f);
        const int puffs = 4 + rng.RangeInt(0, 4);
        for (int k = 0; k < puffs; ++k) {
            const Vector3 off =
                face * Vector3{rng.Range(-1.4f, 1.4f) * size, rng.Range(-0.2f, 0.35f) * size, 0};
            const Color c = Mix(theme.cloudColor, theme.skyHorizon, off.y < 0 ? 0.35f : 0.08f);
            AddSphere(sky, centre + off, size * rng.Range(0.45f, 0.8f), c, {1.4f, 0.6f, 0.15f}, 4, 10, face);
        }
    }
    Finish(sky);
    return sky;
}

struct TileMeshes {
    Mesh lit, glow;
};
}  // namespace

// Runs as a late update, so a camera moved in Update is followed in the same frame. Only the
// position is copied: turning the dome with the camera would pull the sun's disc away from the
// light's direction. Without a main camera the dome stays put.
void SkyDome::LateUpdate() {
    if (Camera* cam = Camera::main()) transform()->SetPosition(cam->transform()->position());
}

// These settings are global, so the latest call wins, and Build makes this call too.
void EnvironmentBuilder::ApplySettings(const std::string& sceneName) {
    const LooksTheme& theme = LooksTheme::For(sceneName);
    RenderSettings::skyColor = theme.fogColor;
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Linear;
    RenderSettings::fogColor = theme.fogColor;
    RenderSettings::fogStartDistance = theme.fogStart;
    RenderSettings::fogEndDistance = theme.fogEnd;
    RenderSettings::ambientLight = theme.ambient;
}

GameObject* EnvironmentBuilder::Build(const std::string& sceneName, Transform* parent,
                                      const RoadPathManager* road) {
    GameObject* root = GameObject::Create(sceneName, parent);
    auto* layout = root->AddComponent<SceneryLayout>();
    const LooksTheme& theme = LooksTheme::For(sceneName);
    ApplySettings(sceneName);

    GameObject* sun = GameObject::Create("Sun", root->transform());
    sun->transform()->SetRotation(Quaternion::Euler(theme.sunEuler));
    auto* light = sun->AddComponent<Light>();
    light->color = theme.sunColor;
    light->intensity = theme.sunIntensity;

    GameObject* sky =
        AddMeshObject(root->transform(), "Sky", std::make_shared<Mesh>(BuildSky(theme)), SkyMaterial());
    sky->AddComponent<SkyDome>();
    if (Camera* cam = Camera::main()) sky->transform()->SetPosition(cam->transform()->position());

    if (!road && parent) road = parent->gameObject()->GetComponentInParent<RoadPathManager>();
    if (!road) road = RoadPathManager::Instance;
    // Written as !(pathLen > 0) so that NaN is refused too; further down, positions are divided by
    // the track's length.
    if (!road || road->smoothPointList.size() < 2 || !(road->pathLen > 0)) {
        Log::Warning("Looks",
                     "Environment/" + sceneName + " has no road to build around; only the sky is shown");
        return root;
    }
    const RoadLook roadLook = RoadLook::For(road->pathModelName.empty() ? "default" : road->pathModelName);
    const TrackLayout track(*road, 4.0f);
    const float edge = roadLook.OuterEdge();
    const Terrain terrain(track, theme, edge);
    layout->keepOutDistance = edge + kSceneryMargin;

    // Ground: a height grid over the loop and its surroundings, in tiles for culling.
    const float margin = 520;
    // The 520 m margin is wider than the race camera's 400 m far plane, so from the road the
    // grid's edge lies out of sight.
    const Vector3 lo = track.minCorner() - Vector3{margin, 0, margin};
    const Vector3 hi = track.maxCorner() + Vector3{margin, 0, margin};
    // 16 m cells; a loop too large for that grid (or one far from finite) gets
    // coarser cells, never a cast of an out-of-range count.
    const float extent = std::max(hi.x - lo.x, hi.z - lo.z);
    // An extent of 2000 m needs 125 cells and keeps 16 m; 20480 m would need 1280, so its cells
    // grow to 20480 / 1024 = 20 m.
    const float cell = std::isfinite(extent) && extent / 16.0f <= kMaxGroundCells ? 16.0f
                       : std::isfinite(extent)                                 ? extent / kMaxGroundCells
                                                                               : 16.0f;
    // The extra cell covers the remainder lost by truncation: 2010 m at 16 m gives 125 + 1 = 126
    // cells. A span that is zero, negative or not finite gives one cell.
    const auto cellsAcross = [&](float span) {
        const float n = span / cell;
        return std::isfinite(n) && n > 0 ? std::min(static_cast<int>(n), kMaxGroundCells) + 1 : 1;
    };
    const int cols = cellsAcross(hi.x - lo.x), rows = cellsAcross(hi.z - lo.z);
    std::vector<float> heights(static_cast<size_t>((cols + 1) * (rows + 1)));
    std::vector<Color> colours(heights.size());
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= cols; ++c) {
            const float x = lo.x + static_cast<float>(c) * cell, z = lo.z + static_cast<float>(r) * cell;
            const TrackLayout::Nearest n = track.NearestTo(x, z);
            float h = terrain.HeightWith(x, z, n);
            const float tone = Fbm(x * 0.012f, z * 0.012f, theme.seed + 7, 3);
            Color col = Mix(theme.groundA, theme.groundB, std::clamp(tone * 1.6f - 0.3f, 0.0f, 1.0f));
            col = Mix(col, theme.groundDetail,
                      std::clamp(Noise2(x * 0.07f, z * 0.07f, theme.seed + 3) - 0.55f, 0.0f, 0.45f));
            col = Mix(theme.verge, col, Smooth(edge - 2, edge + 14, n.distance));
            // Applied last, so the shore tint overrides the other colours up to 1.2 m above the
            // water and everywhere below it.
            if (theme.hasWater && h < terrain.waterLevel() + 1.2f)
                col = Mix(col, {0.83f, 0.76f, 0.58f, 1}, 0.8f);
            heights[static_cast<size_t>(r * (cols + 1) + c)] = h;
            colours[static_cast<size_t>(r * (cols + 1) + c)] = col;
        }
    auto groundMaterial = Material::Lit(Color::white(), GrainTexture(theme));
    groundMaterial->name = theme.name + "Ground";
    const int chunk = 16;
    for (int r0 = 0; r0 < rows; r0 += chunk)
        for (int c0 = 0; c0 < cols; c0 += chunk) {
            auto mesh = std::make_shared<Mesh>("Ground");
            const int r1 = std::min(rows, r0 + chunk), c1 = std::min(cols, c0 + chunk);
            const auto cornerCount = static_cast<size_t>((r1 - r0 + 1) * (c1 - c0 + 1));
            mesh->vertices.reserve(cornerCount);
            mesh->uv.reserve(cornerCount);
            mesh->colors.reserve(cornerCount);
            mesh->indices.reserve(static_cast<size_t>((r1 - r0) * (c1 - c0) * 6));
            // Both ends are included, so neighbouring chunks repeat their border corners from the
            // same arrays and meet without cracks.
            for (int r = r0; r <= r1; ++r)
                for (int c = c0; c <= c1; ++c) {
                    const float x = lo.x + static_cast<float>(c) * cell,
                                z = lo.z + static_cast<float>(r) * cell;
                    const size_t i = static_cast<size_t>(r * (cols + 1) + c);
                    mesh->vertices.push_back({x, heights[i], z});
                    mesh->uv.push_back({x / 16, z / 16});
                    mesh->colors.push_back(colours[i]);
                }
            const uint32_t w = static_cast<uint32_t>(c1 - c0 + 1);
            // In a full chunk w is 17, so the first cell has a = 0, b = 1, d = 17, e = 18 and
            // gives triangles 0, 17, 18 and 0, 18, 1.
            for (uint32_t r = 0; r < static_cast<uint32_t>(r1 - r0); ++r)
                for (uint32_t c = 0; c + 1 < w; ++c) {
                    const uint32_t a = r * w + c, b = a + 1, d = a + w, e = d + 1;
                    // Clockwise seen from above: +z then +x.
                    mesh->indices.insert(mesh->indices.end(), {a, d, e, a, e, b});
                }
            mesh->RecalculateNormals();
            mesh->RecalculateBounds();
            AddMeshObject(root->transform(), "Ground", mesh, groundMaterial);
        }
    // Beyond the grid the land runs flat to the horizon (under the fog).
    {
        auto far = std::make_shared<Mesh>("FarGround");
        const float y = theme.hasWater ? terrain.waterLevel() - 3 : theme.groundHeight - 2;
        const float big = 6000;
        const Color c = theme.hasWater ? theme.waterDeep : Shade(theme.groundA, 0.95f);
        const Vector3 m0 = lo, m1 = hi;
        auto slab = [&](float x0, float z0, float x1, float z1) {
            AddQuad(*far, {x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}, c);
        };
        // Four slabs frame the grid instead of running under it. The first two span the full width
        // and so include the corners; the other two fill the sides. Each reaches 1 m inside the
        // grid, so no gap opens along the border.
        slab(m0.x - big, m0.z - big, m1.x + big, m0.z + 1);
        slab(m0.x - big, m1.z - 1, m1.x + big, m1.z + big);
        slab(m0.x - big, m0.z, m0.x + 1, m1.z);
        slab(m1.x - 1, m0.z, m1.x + big, m1.z);
        Finish(*far);
        AddMeshObject(root->transform(), "FarGround", far, VertexLit());
    }
    if (theme.hasWater) {
        auto water = std::make_shared<Mesh>("Water");
        const float y = terrain.waterLevel();
        const int n = 24;
        const float sx = (hi.x - lo.x) / n, sz = (hi.z - lo.z) / n;
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c) {
                const float x0 = lo.x + sx * static_cast<float>(c), z0 = lo.z + sz * static_cast<float>(r);
                const Color col =
                    Mix(theme.water, theme.waterDeep, Noise2(x0 * 0.01f, z0 * 0.01f, theme.seed + 11));
                AddQuad(*water, {x0, y, z0}, {x0, y, z0 + sz}, {x0 + sx, y, z0 + sz}, {x0 + sx, y, z0}, col);
            }
        Finish(*water);
        AddMeshObject(root->transform(), "Water", water, VertexLit());
    }

    // Scenery.
    std::map<std::pair<int, int>, TileMeshes> tiles;
    struct Placed {
        float x, z, r;
    };
    std::vector<Placed> solids;
    const float keepOut = layout->keepOutDistance;
    for (size_t ri = 0; ri < theme.scenery.size(); ++ri) {
        const SceneryRule& rule = theme.scenery[ri];
        if (!SceneryModels::IsKnown(rule.kind)) {
            Log::Warning("Looks",
                         "Looks/Themes " + theme.name + ": unknown scenery kind '" + rule.kind + "'");
            continue;
        }
        // Seeded per rule from its place in the list, so changing one rule's count leaves the
        // draws of the others as they were. Reordering the rules does change them.
        Rng rng(theme.seed * 31u + static_cast<uint32_t>(ri) * 7919u + 1u);
        const bool roadside = SceneryModels::IsRoadside(rule.kind);
        // Bushes, rocks and hills may overlap anything, so they neither check the solids list nor
        // join it.
        const bool solid = rule.kind != "bush" && rule.kind != "rock" && rule.kind != "hill";
        int placed = 0;
        // The cap ends the loop when there is no room: a count of 10 gives up after 80 attempts.
        for (int attempt = 0; placed < rule.count && attempt < rule.count * 8; ++attempt) {
            float len, side = rng.Value() < 0.5f ? 1.0f : -1.0f;
            if (rule.kind == "grandstand") {
                // Stands come in pairs, one on either side, with 55 m between pairs along the
                // road. With two placed, attempt 2 gives 25 + 55 = 80 m; after two failures,
                // attempt 4 moves on to 90 m.
                side = placed % 2 ? -1.0f : 1.0f;
                len = 25.0f + 55.0f * static_cast<float>(placed / 2) +
                      10.0f * static_cast<float>(attempt / 2 - placed / 2);
            } else if (roadside) {
                // The road is split into count slots and the piece lands near the middle of its
                // own: 1000 m, count 10 and three placed give 330 to 370 m. A failed try stays in
                // the same slot, as placed does not advance.
                len = track.length() * (static_cast<float>(placed) + rng.Range(0.3f, 0.7f)) /
                      static_cast<float>(rule.count);
            } else {
                len = rng.Range(0, track.length());
            }
            // The piece is built before its spot is tested, because its reach sets the distance. A
            // rejected try therefore still uses up random draws.
            const float scale = rng.Range(rule.scaleMin, rule.scaleMax);
            SceneryModels::Piece piece;
            SceneryModels::Build(rule.kind, rule, scale, rng, piece);
            Finish(piece.lit);
            Finish(piece.glow);
            // Horizontal reach of the piece from its origin.
            float reach = 0;
            for (const Mesh* m : {&piece.lit, &piece.glow})
                for (const Vector3& v : m->vertices)
                    reach = std::max(reach, std::sqrt(v.x * v.x + v.z * v.z));
            const float t = rng.Value();
            // Squaring t crowds pieces towards the road. With keepOut 12, reach 3, distances 4 to
            // 44 and t = 0.5, dist is 12 + 3 + 4 + 40 * 0.25 = 29.
            float dist = keepOut + reach + rule.nearDistance + (rule.farDistance - rule.nearDistance) * t * t;
            // Stands leave their reach out and may come closer than a circle around them would
            // allow; the vertex test below decides whether they fit.
            if (rule.kind == "grandstand") dist = keepOut + rule.nearDistance + 6;
            // Picks the section by proportion, which takes sections as evenly spaced: halfway
            // along, 251 sections give index 125. The min keeps a len past the track's end on the
            // last section.
            const TrackLayout::Section& s = track.sections()[std::min(
                track.sections().size() - 1,
                static_cast<size_t>(len / track.length() * static_cast<float>(track.sections().size() - 1)))];
            Vector3 pos = track.PointAt(len, side * dist);
            if (!roadside) pos += s.forward * rng.Range(-6.0f, 6.0f);
            const Vector3 toRoad = (s.position - pos).normalized();
            const Quaternion yaw = roadside ? Quaternion::LookRotation({toRoad.x, 0, toRoad.z})
                                            : Quaternion::Euler(0, rng.Range(0, 360), 0);
            // Never on the road: the whole piece, every vertex, outside the keep-out band.
            const TrackLayout::Nearest centre = track.NearestTo(pos.x, pos.z);
            bool clear = centre.distance >= keepOut + reach;
            // A wide piece may fail the circle test yet fit, as a long stand parallel to the road
            // can, so its turned vertices are tested one by one. Small pieces are simply refused.
            if (!clear && reach > 6) {
                clear = true;
                for (const Mesh* m : {&piece.lit, &piece.glow})
                    for (const Vector3& v : m->vertices) {
                        const Vector3 w = yaw * v + pos;
                        if (track.NearestTo(w.x, w.z).distance < keepOut) {
                            clear = false;
                            break;
                        }
                    }
            }
            if (!clear) continue;
            if (solid) {
                bool overlap = false;
                // The 0.8 applies to squared distances, so circles may overlap by about a tenth:
                // two pieces with a reach of 5 m may stand 8.94 m apart instead of 10.
                for (const Placed& p : solids)
                    if ((p.x - pos.x) * (p.x - pos.x) + (p.z - pos.z) * (p.z - pos.z) <
                        (p.r + reach) * (p.r + reach) * 0.8f) {
                        overlap = true;
                        break;
                    }
                if (overlap) continue;
            }
            pos.y = terrain.HeightWith(pos.x, pos.z, centre) - 0.25f;
            // Must come before the piece joins solids, or a spot refused for water would block
            // later pieces. Hills may stand in water.
            if (theme.hasWater && pos.y < terrain.waterLevel() + 0.5f && rule.kind != "hill") continue;
            if (solid) solids.push_back({pos.x, pos.z, reach});
            // Floor, not a plain cast: x = -10 belongs to tile -1, while truncation would put it
            // in tile 0 together with x = 10. The tile follows the piece's origin, so its mesh may
            // reach past the tile's border.
            TileMeshes& tile = tiles[{static_cast<int>(std::floor(pos.x / kTile)),
                                      static_cast<int>(std::floor(pos.z / kTile))}];
            AppendFast(tile.lit, piece.lit, pos, yaw);
            AppendFast(tile.glow, piece.glow, pos, yaw);
            layout->items.push_back({rule.kind, pos, reach});
            ++placed;
        }
        if (placed < rule.count)
            Log::Info("Looks", theme.name + ": placed " + std::to_string(placed) + " of " +
                                   std::to_string(rule.count) + " " + rule.kind +
                                   " (no more room off the road)");
    }
    GameObject* scenery = GameObject::Create("Scenery", root->transform());
    for (auto& [key, tile] : tiles) {
        const std::string name = "Tile" + std::to_string(key.first) + "_" + std::to_string(key.second);
        if (!tile.lit.vertices.empty()) {
            // AppendFast leaves the bounds alone, so they are refreshed here, once per tile, after
            // the last piece.
            Finish(tile.lit);
            AddMeshObject(scenery->transform(), name, std::make_shared<Mesh>(std::move(tile.lit)),
                          VertexLit());
        }
        if (!tile.glow.vertices.empty()) {
            Finish(tile.glow);
            AddMeshObject(scenery->transform(), name + "Glow", std::make_shared<Mesh>(std::move(tile.glow)),
                          VertexGlow());
        }
    }
    return root;
}
