/*
 * Turns the "Effects" document into scene objects: a root whose own particle system is the play
 * and stop handle, with emitters and glowing meshes below it. Build creates a child for each
 * emitter entry and lets Configure fill its system from the JSON; mesh entries go through
 * AddMeshPart. Sprites are drawn in code and, like the particle materials, are kept in
 * function-level caches that all effects share. The speed lines and the lightning overlay are made
 * from constants alone, as vertex-coloured meshes placed just in front of a camera.
 */
#include "race/presentation/looks/EffectBuilder.h"

#include <cmath>
#include <map>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include "race/presentation/looks/LooksFlicker.h"
#include "race/presentation/looks/LooksKit.h"
#include "race/presentation/looks/LooksSpinner.h"

using namespace LooksKit;

namespace {
// No emitter of a document may hold or emit more particles than this at once.
constexpr int kMaxParticles = 10000;
// Draws a 32x32 white sprite whose shape lies only in its alpha, so the particle's colour can tint
// it. An unrecognised kind falls through to the round dot and gives no warning.
std::shared_ptr<Texture> MakeSprite(const std::string& kind) {
    const int n = 32;
    std::vector<uint8_t> px(static_cast<size_t>(n * n * 4));
    Rng rng(77);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Sampling at pixel centres keeps the picture symmetric: x = 0 gives -0.96875 and x =
            // 31 gives 0.96875, so r is the distance from the sprite's middle.
            const float u = (static_cast<float>(x) + 0.5f) / n * 2 - 1,
                        v = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
            const float r = std::sqrt(u * u + v * v);
            float a = 0;
            if (kind == "spark") {
                // The factor 1.6 pushes the middle past full alpha, so everything within about r =
                // 0.145 is solid before the steep falloff starts.
                a = std::pow(std::max(0.0f, 1 - r), 3.0f) * 1.6f;
            } else if (kind == "star") {
                const float ang = std::atan2(v, u);
                // |cos(2.5 * ang)| peaks every 72 degrees, which gives five arms. The sixth power
                // narrows them, and the reach runs from 0.35 between arms to 1 at a tip.
                const float arm = 0.35f + 0.65f * std::pow(std::abs(std::cos(ang * 2.5f)), 6.0f);
                a = std::clamp((arm - r) * 5, 0.0f, 1.0f) + std::max(0.0f, 1 - r * 3) * 0.5f;
            } else if (kind == "ring") {
                // Full alpha at r = 0.78, falling to zero 1/9 away on either side, so the band
                // spans about 0.67 to 0.89 and stays clear of the sprite's border.
                a = std::max(0.0f, 1 - std::abs(r - 0.78f) * 9);
            } else if (kind == "smoke") {
                const float n2 = Noise2(static_cast<float>(x) * 0.25f, static_cast<float>(y) * 0.25f, 5);
                a = std::clamp((1 - r) * 1.6f, 0.0f, 1.0f) * (0.55f + 0.45f * n2);
            } else {  // dot
                a = std::pow(std::max(0.0f, 1 - r), 1.6f);
            }
            // Spark and star can exceed 1 near the middle (star reaches up to 1.5), and a float
            // above 255 must not be cast to uint8_t.
            a = std::clamp(a, 0.0f, 1.0f);
            const size_t i = static_cast<size_t>((y * n + x) * 4);
            px[i] = px[i + 1] = px[i + 2] = 255;
            px[i + 3] = static_cast<uint8_t>(a * 255);
        }
    auto tex = Texture::FromPixels(n, n, std::move(px));
    tex->name = "Sprite_" + kind;
    tex->wrapMode = TextureWrapMode::Clamp;
    return tex;
}

// One material exists per sprite and blend pair, keyed like "dot+" for additive and "dot~" for
// alpha. The same pointer goes to each caller, so changing a returned material changes all effects
// that use it.
std::shared_ptr<Material> ParticleMaterial(const std::string& sprite, bool additive) {
    static std::map<std::string, std::shared_ptr<Material>> cache;
    const std::string key = sprite + (additive ? "+" : "~");
    // The reference is to the map's own slot, empty on first use, so filling m below also stores
    // it in the cache.
    auto& m = cache[key];
    if (m) return m;
    m = Material::Create(additive ? ShaderNames::ParticlesAdditive : ShaderNames::ParticlesAlpha);
    m->SetMainTexture(EffectBuilder::Sprite(sprite));
    m->name = "FX_" + key;
    return m;
}

// The curve's present ends are passed in as starting values, so whatever ReadRange leaves
// untouched keeps the particle system's own default.
void ReadCurve(const Json& j, const char* key, MinMaxCurve& out) {
    float lo = out.min, hi = out.max;
    ReadRange(j, key, lo, hi);
    out = MinMaxCurve(lo, hi);
}

// Fills one emitter from its JSON entry; "where" only labels warnings. Build calls it while the
// host object is inactive, and bursts have to be in place before that object is enabled.
void Configure(ParticleSystem& ps, const Json& e, const std::string& where) {
    ps.loop = ReadBool(e, "loop", true);
    ps.duration = ReadFloatIn(e, "duration", 1, 0.01f, 600, where);
    ps.playOnAwake = ReadBool(e, "playOnAwake", true);
    ps.rateOverTime = ReadFloatIn(e, "rate", 20, 0, kMaxParticles, where);
    ReadCurve(e, "lifetime", ps.startLifetime);
    ReadCurve(e, "speed", ps.startSpeed);
    ReadCurve(e, "size", ps.startSize);
    ps.startRotation = MinMaxCurve(0, 360);
    std::vector<Color> colors;
    if (auto it = e.find("colors"); it != e.end() && it->is_array())
        for (const auto& c : *it) colors.push_back(ParseColor(c, Color::white(), where + ".colors"));
    // One colour is fixed and two form a range; entries after the second are parsed but not used.
    // With no colours the system keeps its default.
    if (colors.size() == 1) ps.startColor = MinMaxGradient(colors[0]);
    if (colors.size() >= 2) ps.startColor = MinMaxGradient(colors[0], colors[1]);
    if (auto it = e.find("fade"); it != e.end() && it->is_array()) {
        ps.colorOverLifetimeEnabled = true;
        // Each key is a [time, colour] pair. Malformed pairs are skipped and the others are
        // appended in document order without sorting, so the document has to list them by time.
        for (const auto& k : *it)
            if (k.is_array() && k.size() == 2 && AsFloat(k[0]))
                ps.colorOverLifetime.keys.push_back(
                    {*AsFloat(k[0]), ParseColor(k[1], Color::white(), where + ".fade")});
    }
    if (auto it = e.find("grow"); it != e.end() && it->is_array()) {
        ps.sizeOverLifetimeEnabled = true;
        for (const auto& k : *it)
            if (k.is_array() && k.size() == 2 && AsFloat(k[0]) && AsFloat(k[1]))
                ps.sizeOverLifetime.keys.push_back({*AsFloat(k[0]), *AsFloat(k[1])});
    }
    if (auto it = e.find("bursts"); it != e.end() && it->is_array())
        for (const auto& b : *it)
            if (b.is_array() && b.size() >= 2 && AsFloat(b[0]) && b[1].is_number()) {
                ParticleBurst burst;
                burst.time = *AsFloat(b[0]);
                const double count = b[1].get<double>();
                // The limits are checked while the count is still a double, because casting an
                // oversized value to int would be undefined. So 1e12 becomes 10000, 2.9 becomes 2
                // and -3 becomes 0.
                burst.count = count >= kMaxParticles ? kMaxParticles : count > 0 ? static_cast<int>(count) : 0;
                ps.bursts.push_back(burst);
            }
    const std::string shape = ReadString(e, "shape", "cone");
    ps.shape = shape == "sphere"  ? ParticleShape::Sphere
               : shape == "box"   ? ParticleShape::Box
               : shape == "point" ? ParticleShape::Point
                                  : ParticleShape::Cone;
    if (shape != "cone" && shape != "sphere" && shape != "box" && shape != "point")
        Log::Warning("Looks", where + ": unknown emitter shape '" + shape + "'; a cone is used");
    ps.shapeAngle = ReadFloat(e, "angle", 25, where);
    ps.shapeRadius = ReadFloat(e, "radius", 0.5f, where);
    ps.shapeBoxSize = ReadVector(e, "box", {1, 1, 1});
    ps.gravityModifier = ReadFloat(e, "gravity", 0, where);
    ps.simulationSpace =
        ReadBool(e, "world", false) ? ParticleSimulationSpace::World : ParticleSimulationSpace::Local;
    ps.maxParticles = ReadCount(e, "max", 300, kMaxParticles, where);
    // Only the exact word "alpha" selects alpha blending; any other "blend" value gives the
    // additive material.
    ps.SetSharedMaterial(
        ParticleMaterial(ReadString(e, "texture", "dot"), ReadString(e, "blend", "add") != "alpha"));
}

// The rim shell is 2% larger so that it lies outside the fill instead of coinciding with it:
// radius 3 gives 3.06.
std::shared_ptr<Mesh> BubbleMesh(float radius, Color fill, Color rim) {
    auto m = std::make_shared<Mesh>("Bubble");
    AddSphere(*m, Vector3::zero(), radius, fill, Vector3::one(), 10, 18);
    // Brighter near the silhouette: a second, slightly larger shell band at the equator.
    AddSphere(*m, Vector3::zero(), radius * 1.02f, rim, {1, 0.12f, 1}, 3, 18);
    Finish(*m);
    return m;
}

// Builds a jagged bolt from the top down in nine segments, each starting where the last one ended.
// The seed fixes the zigzag, so the same seed and height give the same bolt.
std::shared_ptr<Mesh> BoltMesh(float height, Color color, uint32_t seed) {
    auto m = std::make_shared<Mesh>("Bolt");
    Rng rng(seed);
    Vector3 p{0, height, 0};
    const int steps = 9;
    for (int i = 0; i < steps; ++i) {
        // The last joint is pinned to x = z = 0 at y = 0.5 so the bolt lands on its axis. For
        // height 12 the joints before it step down evenly from 10.67 to 1.33.
        Vector3 q = i == steps - 1
                        ? Vector3{0, 0.5f, 0}
                        : Vector3{rng.Range(-1.2f, 1.2f), height * (1 - static_cast<float>(i + 1) / steps),
                                  rng.Range(-0.6f, 0.6f)};
        // This is half the ribbon's width, and it tapers from 0.32 in the first segment to about
        // 0.18 in the last.
        const float w = 0.32f * (1 - 0.5f * static_cast<float>(i) / steps);
        // Two crossed ribbons so the bolt reads from any side.
        for (Vector3 side : {Vector3{w, 0, 0}, Vector3{0, 0, w}}) {
            AddQuad(*m, p - side, p + side, q + side, q - side, color);
        }
        p = q;
    }
    Finish(*m);
    return m;
}

// Adds one mesh entry under root. An unknown kind logs a warning and returns null; Build ignores
// the result, so the effect's other parts are still made.
GameObject* AddMeshPart(GameObject* root, const Json& spec, const std::string& where) {
    const std::string kind = ReadString(spec, "kind", "");
    const Vector3 at = ReadVector(spec, "position", Vector3::zero());
    const Color color = ReadColor(spec, "color", Color::white(), where);
    GameObject* go = nullptr;
    if (kind == "bubble") {
        go = AddMeshObject(
            root->transform(), "Bubble",
            BubbleMesh(ReadFloat(spec, "radius", 3), color, ReadColor(spec, "rim", color, where)),
            VertexAdditive());
    } else if (kind == "bolt") {
        go = GameObject::Create("Bolt", root->transform());
        // The two strikes use seeds 11 and 18, so their zigzags differ, and the second is turned
        // 90 degrees about y. The flicker sits on their shared parent and so drives them as one.
        for (uint32_t k = 0; k < 2; ++k) {
            GameObject* b =
                AddMeshObject(go->transform(), "Strike" + std::to_string(k),
                              BoltMesh(ReadFloat(spec, "height", 12), color, 11 + k * 7), VertexAdditive());
            b->transform()->SetLocalEulerAngles({0, 90.0f * static_cast<float>(k), 0});
        }
        auto* f = go->AddComponent<LooksFlicker>();
        f->interval = ReadFloat(spec, "flicker", 0.06f);
        f->turnAboutY = true;
        f->turnDegrees = 40;
        f->blankChance = 0.3f;
    } else if (kind == "stars") {
        auto m = std::make_shared<Mesh>("OrbitStars");
        const float r = ReadFloat(spec, "radius", 1);
        for (int k = 0; k < 5; ++k) {
            const float a = 6.2831853f * static_cast<float>(k) / 5;
            // Five stars stand 72 degrees apart on a circle that bobs twice per turn. With radius
            // 1, k = 1 lands near (0.31, 0.09, 0.95).
            const Vector3 c{std::cos(a) * r, 0.15f * std::sin(a * 2), std::sin(a) * r};
            for (int arm = 0; arm < 5; ++arm)
                AddCone(*m, c, 0.09f, 0.5f, color, 4,
                        Quaternion::Euler(0, 0, 72.0f * static_cast<float>(arm)));
        }
        Finish(*m);
        go = AddMeshObject(root->transform(), "OrbitStars", m, VertexAdditive());
        go->AddComponent<LooksSpinner>()->degreesPerSecond = {0, 200, 0};
    } else {
        Log::Warning("Looks", where + ": unknown effect mesh '" + kind + "'");
        return nullptr;
    }
    go->transform()->SetLocalPosition(at);
    const Vector3 spin = ReadVector(spec, "spin", Vector3::zero());
    if (spin.sqrMagnitude() > 0) go->AddComponent<LooksSpinner>()->degreesPerSecond = spin;
    return go;
}
}  // namespace

namespace EffectBuilder {
// Returns the shared texture for a sprite name, drawing it on first request. An unknown name gets
// its own cached copy of the dot.
std::shared_ptr<Texture> Sprite(const std::string& name) {
    static std::map<std::string, std::shared_ptr<Texture>> cache;
    auto& tex = cache[name];
    if (!tex) tex = MakeSprite(name);
    return tex;
}

// Lists only entries that are objects, the same test Build applies, so each name returned here
// avoids Build's plain puff.
std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (const auto& [k, v] : Document("Effects").items())
        if (v.is_object()) out.push_back(k);
    return out;
}

// Returns a root with a ParticleSystem on it even when the name is unknown, so callers can play or
// stop the result without a special case.
GameObject* Build(const std::string& name, Transform* parent) {
    GameObject* root = GameObject::Create(name, parent);
    const Json& doc = Document("Effects");
    auto it = doc.find(name);
    const std::string where = "Looks/Effects " + name;
    if (it == doc.end() || !it->is_object()) {
        // An effect must still carry an emitter: a plain white puff marks the gap.
        Log::Warning("Looks", where + " is not described; a plain puff is used");
        root->AddComponent<ParticleSystem>()->SetSharedMaterial(ParticleMaterial("dot", true));
        return root;
    }
    // The root's own system emits nothing: it is the handle that plays and stops
    // the emitters below it, each placed where its effect needs it.
    auto* handle = root->AddComponent<ParticleSystem>();
    handle->rateOverTime = 0;
    handle->maxParticles = 1;
    handle->duration = 1;
    handle->SetSharedMaterial(ParticleMaterial("dot", true));
    if (auto em = it->find("emitters"); em != it->end() && em->is_array()) {
        // The handle must loop if at least one emitter does, so it starts at false and is raised
        // in the loop. The default of true for "loop" has to match the one in Configure.
        handle->loop = false;
        for (const auto& e : *em) {
            const std::string ename = ReadString(e, "name", "Emitter");
            GameObject* host = GameObject::Create(ename, root->transform());
            // Configured while inactive: a system takes its bursts when it is enabled.
            host->SetActive(false);
            host->transform()->SetLocalPosition(ReadVector(e, "position", Vector3::zero()));
            host->transform()->SetLocalEulerAngles(ReadVector(e, "rotation", Vector3::zero()));
            Configure(*host->AddComponent<ParticleSystem>(), e, where + " " + ename);
            host->SetActive(true);
            if (ReadBool(e, "loop", true)) handle->loop = true;
        }
    }
    if (auto ms = it->find("meshes"); ms != it->end() && ms->is_array())
        for (const auto& m : *ms) AddMeshPart(root, m, where);
    const Vector3 spin = ReadVector(*it, "spin", Vector3::zero());
    // The effect's spin goes on each emitter's own object, so emitters turn in place instead of
    // orbiting the root. Mesh parts are left out and use the "spin" of their own entry. This has
    // to run after the emitters are created.
    if (spin.sqrMagnitude() > 0)
        for (ParticleSystem* ps : root->GetComponentsInChildren<ParticleSystem>())
            if (ps->gameObject() != root)
                ps->gameObject()->AddComponent<LooksSpinner>()->degreesPerSecond = spin;
    return root;
}

// Builds 72 thin triangles pointing at the screen's middle, transparent at the inner tip and
// brighter towards the outer base. The fixed seed and the order of the draws determine the
// pattern, so an added draw would change the lines after it.
GameObject* BuildSpeedLines(Transform* parent) {
    GameObject* root = GameObject::Create("SpeedUpEffect", parent);
    auto m = std::make_shared<Mesh>("SpeedLines");
    Rng rng(4242);
    const float z = 1.2f;  // in front of the near plane, behind nothing
    for (int i = 0; i < 72; ++i) {
        // Lines are 5 degrees apart, and the jitter of 0.3 of a step moves each by at most 1.5
        // degrees, so neighbours cannot swap places.
        const float a = 6.2831853f * (static_cast<float>(i) + rng.Range(-0.3f, 0.3f)) / 72;
        const Vector3 dir{std::cos(a), std::sin(a), 0};
        const Vector3 side{-dir.y, dir.x, 0};
        // Lines start on an oval inside the screen's edge and run off it. At
        // depth z the race camera (60 degree view) shows +-tan(30) * z vertically.
        const float halfHeight = 0.577f * z;
        // With z = 1.2 the half height is about 0.69, so tips start between 0.43 and 0.62 and
        // bases end at 1.25, well beyond the visible edge.
        const float inner = rng.Range(0.62f, 0.9f) * halfHeight, outer = 1.8f * halfHeight;
        const float w = rng.Range(0.008f, 0.02f) * halfHeight;
        const Color tip{1, 1, 1, 0}, base{0.9f, 0.95f, 1, rng.Range(0.35f, 0.7f)};
        Vector3 p0 = dir * inner, p1 = dir * outer;
        // Stretching x by 1.78, about 16:9, turns the circle into an oval that fits a wide screen.
        p0.x *= 1.78f, p1.x *= 1.78f;
        p0.z = p1.z = z;
        // Taken before the vertices are pushed, so it is the index of this triangle's first
        // corner.
        const uint32_t b = static_cast<uint32_t>(m->vertices.size());
        for (Vector3 v : {p0, p1 - side * w * 3, p1 + side * w * 3}) m->vertices.push_back(v);
        m->colors.insert(m->colors.end(), {tip, base, base});
        m->uv.insert(m->uv.end(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}});
        m->normals.insert(m->normals.end(), 3, Vector3::back());
        m->indices.insert(m->indices.end(), {b, b + 1, b + 2});
    }
    Finish(*m);
    GameObject* lines = AddMeshObject(root->transform(), "Lines", m, VertexAdditive());
    auto* f = lines->AddComponent<LooksFlicker>();
    f->interval = 0.04f;
    f->blankChance = 0;
    f->turnDegrees = 4;
    f->scaleJitter = 0.06f;
    return root;
}

// Builds the lightning screen effect: a pulsing bluish frame with three flickering bolts slightly
// behind it. The depth matches the speed lines, so both assume the same camera.
GameObject* BuildLightningOverlay(Transform* parent) {
    GameObject* root = GameObject::Create("LightingEffect", parent);
    const float z = 1.2f;
    auto tint = std::make_shared<Mesh>("LightningTint");
    const Color edge{0.45f, 0.65f, 1, 0.55f}, centre{0.45f, 0.65f, 1, 0.0f};
    // A frame that glows at the screen's edges and leaves the middle clear.
    const float hw = 0.75f * z * 1.78f, hh = 0.75f * z, iw = hw * 0.6f, ih = hh * 0.55f;
    const Vector3 o[4] = {{-hw, -hh, z}, {-hw, hh, z}, {hw, hh, z}, {hw, -hh, z}};
    const Vector3 in[4] = {{-iw, -ih, z}, {-iw, ih, z}, {iw, ih, z}, {iw, -ih, z}};
    for (int k = 0; k < 4; ++k) {
        // Wraps the last corner back to the first, so the four quads close into a frame. Each runs
        // from two glowing outer corners to two transparent inner ones.
        const int n = (k + 1) % 4;
        const uint32_t b = static_cast<uint32_t>(tint->vertices.size());
        for (Vector3 v : {o[k], o[n], in[n], in[k]}) tint->vertices.push_back(v);
        tint->colors.insert(tint->colors.end(), {edge, edge, centre, centre});
        tint->uv.insert(tint->uv.end(), 4, Vector2{0.5f, 0.5f});
        tint->normals.insert(tint->normals.end(), 4, Vector3::back());
        tint->indices.insert(tint->indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    Finish(*tint);
    GameObject* frame = AddMeshObject(root->transform(), "Tint", tint, VertexAdditive());
    auto* pulse = frame->AddComponent<LooksFlicker>();
    pulse->interval = 0.07f;
    pulse->blankChance = 0.35f;
    pulse->turnDegrees = 0;
    pulse->scaleJitter = 0.03f;
    for (int k = 0; k < 3; ++k) {
        GameObject* bolt = AddMeshObject(
            root->transform(), "Bolt" + std::to_string(k),
            BoltMesh(1.2f, {0.85f, 0.93f, 1, 0.9f}, 300 + static_cast<uint32_t>(k)), VertexAdditive());
        // Places the bolts at x = -1.08, 0 and 1.08. After the 0.75 scale their tops reach y =
        // 0.8, just above the visible edge, so they seem to strike from outside the picture.
        bolt->transform()->SetLocalPosition({(static_cast<float>(k) - 1) * 0.9f * z, -0.1f, z * 1.05f});
        bolt->transform()->SetLocalScale({0.06f, 0.75f, 0.02f});
        auto* f = bolt->AddComponent<LooksFlicker>();
        // Intervals of 0.05, 0.07 and 0.09 keep the three bolts from flickering in step.
        f->interval = 0.05f + 0.02f * static_cast<float>(k);
        f->blankChance = 0.55f;
        f->turnDegrees = 15;
    }
    return root;
}
}  // namespace EffectBuilder
