/*
 * Builds the scene object for a pick-up from its named entry in the Pickups look document. Build
 * reads the entry's style, colours and sizes, then attaches one or two mesh children to a root
 * object it returns in every case. Geometry comes through SharedMesh under the pick-up's name, so
 * later copies reuse what the first one made, and sizes must depend on the entry alone, not on the
 * single copy. Spinning styles get a LooksSpinner, while pads get a SpeedPadScroll that moves the
 * texture of a material shared by name.
 */
#include "race/presentation/looks/PickupModelBuilder.h"

#include <cmath>
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "race/presentation/looks/LooksKit.h"
#include "race/presentation/looks/LooksSpinner.h"

using namespace LooksKit;
using Q = Quaternion;

// Scrolls the shared speed-pad arrows along the pad; driven by the clock, so
// every pad shares one offset however many there are.
class SpeedPadScroll : public Component {
public:
    float metresPerSecond = 0.9f;  // in texture repeats
    // The offset comes from the clock rather than a running sum, so pads sharing a material write
    // the same value in a frame and don't speed it up. At 2 s the default rate gives 1.8 repeats,
    // wrapped to 0.8; whole repeats look alike, so the wrap doesn't show.
    void Update() override {
        auto* r = gameObject()->GetComponent<MeshRenderer>();
        if (!r || !r->sharedMaterial()) return;
        const float v = std::fmod(Time::time() * metresPerSecond, 1.0f);
        r->sharedMaterial()->SetMainTextureOffset({0, -v});
    }
    std::string TypeName() const override { return "SpeedPadScroll"; }
};

namespace {
// Never returns an empty list: a missing key, a non-array or an empty array gives a single white.
// Callers rely on this when they take colors[0] or a remainder by size(). A malformed entry turns
// white but keeps its place, so later colours don't shift.
std::vector<Color> Colors(const Json& j, const char* key, const std::string& where) {
    std::vector<Color> out;
    if (auto it = j.find(key); it != j.end() && it->is_array())
        for (const auto& c : *it) out.push_back(ParseColor(c, Color::white(), where));
    if (out.empty()) out.push_back(Color::white());
    return out;
}

GameObject* Model(GameObject* root, const char* name, const std::shared_ptr<Mesh>& mesh, float y, float spin,
                  bool glow = false) {
    GameObject* go = AddMeshObject(root->transform(), name, mesh, glow ? VertexGlow() : VertexLit());
    go->transform()->SetLocalPosition({0, y, 0});
    // A spin of 0 leaves the spinner out altogether, so such a model doesn't bob either.
    if (spin != 0) {
        auto* s = go->AddComponent<LooksSpinner>();
        s->degreesPerSecond = {0, spin, 0};
        s->bobHeight = 0.25f;
        s->bobPeriod = 1.4f;
    }
    return go;
}

std::shared_ptr<Texture> ChevronTexture(Color base, Color arrow) {
    const int n = 64;
    std::vector<uint8_t> px(static_cast<size_t>(n * n * 4));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // u is the distance from the centre line, 0 in the middle and 1 at the left edge,
            // which mirrors the two arms.
            const float u = std::abs(static_cast<float>(x) / n - 0.5f) * 2, v = static_cast<float>(y) / n;
            // One chevron per repeat pointing along +v.
            const float d = std::fmod(v - u * 0.45f + 1.0f, 1.0f);
            // Full arrow colour up to 0.28, then a linear fade to nothing at 0.34, so d = 0.31 is
            // half mixed.
            const float t = d < 0.28f ? 1.0f : (d < 0.34f ? (0.34f - d) / 0.06f : 0.0f);
            // Texels with u of 0.92 or more stay in the base colour, leaving a plain margin on
            // both sides.
            const Color c = Mix(base, arrow, t * (u < 0.92f ? 1.0f : 0.0f));
            const size_t i = static_cast<size_t>((y * n + x) * 4);
            px[i] = static_cast<uint8_t>(c.r * 255);
            px[i + 1] = static_cast<uint8_t>(c.g * 255);
            px[i + 2] = static_cast<uint8_t>(c.b * 255);
            px[i + 3] = 255;
        }
    return Texture::FromPixels(n, n, std::move(px));
}
}  // namespace

namespace PickupModelBuilder {
// Tests only that the key exists; Build also needs its value to be an object.
bool Describes(const std::string& name) {
    return Document("Pickups").contains(name);
}

GameObject* Build(const std::string& name, Transform* parent) {
    GameObject* root = GameObject::Create(name, parent);
    const Json& doc = Document("Pickups");
    auto it = doc.find(name);
    if (it == doc.end() || !it->is_object()) {
        Log::Warning("Looks", "Looks/Pickups has no '" + name + "'; the pick-up has no model");
        return root;
    }
    const Json& j = *it;
    const std::string where = "Looks/Pickups " + name;
    const std::string style = ReadString(j, "style", "");
    const float h = ReadFloat(j, "height", 1.4f), spin = ReadFloat(j, "spin", 0);
    // Every pooled copy of a pick-up shows the same geometry: built once, shared.
    auto shared = [&name](const char* part, const std::function<void(Mesh&)>& build) {
        // The part suffix keeps two meshes of one pick-up apart: a pad uses its plain name for the
        // surface and the name plus "Frame" for the border.
        return SharedMesh("Pickups", name + part, build);
    };
    if (style == "coin") {
        const float r = ReadFloat(j, "radius", 0.8f);
        // The rim falls back to the face colour, so face has to be read first.
        const Color face = ReadColor(j, "color", {1, 0.8f, 0.15f, 1}, where),
                    rim = ReadColor(j, "rim", face, where);
        const Color emblem = ReadColor(j, "emblem", Color::white(), where);
        const Q upright = Q::Euler(90, 0, 0);
        auto mesh = shared("", [&](Mesh& m) {
            // Each layer is thicker than the one before, so it shows on both sides: 0.22r for the
            // rim, 0.26r for the face and 0.3r for the star bars. Equal depths would make the
            // surfaces coincide and flicker.
            AddCylinder(m, Vector3::zero(), r, 0.22f * r, rim, 20, upright);
            AddCylinder(m, Vector3::zero(), r * 0.8f, 0.26f * r, face, 20, upright);
            for (int arm = 0; arm < 5; ++arm)  // a star on both faces
                AddBox(m, Vector3::zero(), {0.16f * r, 0.85f * r, 0.3f * r}, emblem,
                       Q::Euler(0, 0, 72.0f * arm));
        });
        Model(root, "Model", mesh, h, spin);
    } else if (style == "box") {
        const float s = ReadFloat(j, "size", 2);
        const auto colors = Colors(j, "colors", where);
        const Color mark = ReadColor(j, "emblem", Color::white(), where);
        auto mesh = shared("", [&](Mesh& m) {
            AddBox(m, Vector3::zero(), Vector3::one() * s, colors[0]);
            // Each face its own colour, then a "?" on every side.
            const Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
            for (int f = 0; f < 6; ++f) {
                const Vector3 n = normals[f];
                const Q face = Q::FromToRotation(Vector3::back(), n);
                // The plate is centred on the cube's surface, so half of its 0.04 thickness stands
                // out, and at 0.92 of the size it leaves a border of the core colour. Fewer than
                // six colours repeat: with two, faces 0, 2 and 4 share the first.
                AddBox(m, n * (s * 0.5f), {s * 0.92f, s * 0.92f, 0.04f},
                       colors[static_cast<size_t>(f) % colors.size()], face);
                // Offsets and sizes are fractions of the box size in the face's own plane. At size
                // 2 the plate ends at 1.02 and the mark spans 1.02 to 1.06. The plate's thickness
                // doesn't scale, so the mark stands clear of it only for sizes above about 0.67.
                auto mark3 = [&](Vector3 local, Vector3 size) {
                    AddBox(m, n * (s * 0.52f) + face * (local * s), size * s, mark, face);
                };
                mark3({0, 0.22f, 0}, {0.36f, 0.1f, 0.02f});
                mark3({0.16f, 0.12f, 0}, {0.1f, 0.22f, 0.02f});
                mark3({0.06f, 0.0f, 0}, {0.2f, 0.1f, 0.02f});
                mark3({0, -0.08f, 0}, {0.1f, 0.14f, 0.02f});
                mark3({0, -0.27f, 0}, {0.1f, 0.1f, 0.02f});
            }
        });
        GameObject* model = Model(root, "Model", mesh, h, spin);
        model->transform()->SetLocalEulerAngles({20, 0, 15});
    } else if (style == "pad") {
        const float w = ReadFloat(j, "width", 7), l = ReadFloat(j, "length", 9);
        const Color base = ReadColor(j, "color", {0.1f, 0.16f, 0.29f, 1}, where);
        const Color arrow = ReadColor(j, "arrow", {0.24f, 0.94f, 1, 1}, where);
        const Color edge = ReadColor(j, "edge", {1, 0.88f, 0.29f, 1}, where);
        auto mesh = shared("", [&](Mesh& m) {
            // The texture repeats three times along the pad whatever its length, so a length of 9
            // gives 3 m per chevron. White vertices leave the colouring to the texture.
            AddQuad(m, {-w / 2, 0.06f, -l / 2}, {-w / 2, 0.06f, l / 2}, {w / 2, 0.06f, l / 2},
                    {w / 2, 0.06f, -l / 2}, Color::white(), {0, 0}, {0, 3}, {1, 3}, {1, 0});
        });
        static std::map<std::string, std::shared_ptr<Material>> materials;
        auto& mat = materials[name];
        // The chevrons are painted only for the first pad of a name; later pads take the stored
        // material.
        if (!mat) {
            mat = Material::Create("Unlit/Texture");
            mat->SetMainTexture(ChevronTexture(base, arrow));
            mat->name = name + "Arrows";
        }
        GameObject* pad = AddMeshObject(root->transform(), "Pad", mesh, mat);
        pad->AddComponent<SpeedPadScroll>();
        auto frame = shared("Frame", [&](Mesh& m) {
            for (float s : {1.0f, -1.0f}) {
                // Bars are 0.4 wide and centred 0.2 outside the pad, so their inner sides meet its
                // edge: a width of 7 puts them from 3.5 to 3.9. The extra 0.8 of length fills the
                // corners.
                AddBox(m, {s * (w / 2 + 0.2f), 0.1f, 0}, {0.4f, 0.2f, l + 0.8f}, edge);
                AddBox(m, {0, 0.1f, s * (l / 2 + 0.2f)}, {w + 0.8f, 0.2f, 0.4f}, edge);
            }
        });
        AddMeshObject(root->transform(), "Frame", frame, VertexGlow());
    } else if (style == "egg") {
        const float r = ReadFloat(j, "radius", 0.9f);
        const auto colors = Colors(j, "colors", where);
        const Color base = ReadColor(j, "base", Color::white(), where);
        auto mesh = shared("", [&](Mesh& m) {
            Mesh egg = Mesh::Sphere(1, 12, 16, base);
            for (size_t i = 0; i < egg.vertices.size(); ++i) {
                Vector3& v = egg.vertices[i];
                if (v.y > 0) v.y *= 1.35f;  // pointed top
                // Bands are measured after the stretch, on the unit shape, so the radius doesn't
                // change their number. Heights from -1 to 1.35 give bands 0 to 7; odd ones take
                // the listed colours in turn and even ones keep the base. At y = 0 the band is 3,
                // which picks the second colour if there is one.
                const int band = static_cast<int>(std::floor((v.y + 1.0f) * 3.2f));
                if (band % 2 == 1) egg.colors[i] = colors[static_cast<size_t>(band / 2) % colors.size()];
            }
            // Stretching the top half changed the slopes, so the sphere's normals no longer fit.
            egg.RecalculateNormals();
            AppendFast(m, egg, Vector3::zero(), Q::identity(), {r, r, r});
        });
        Model(root, "Model", mesh, h, spin);
    } else if (style == "gift") {
        const float s = ReadFloat(j, "size", 2.2f);
        const Color box = ReadColor(j, "color", {0.88f, 0.19f, 0.25f, 1}, where);
        const Color ribbon = ReadColor(j, "ribbon", {1, 0.82f, 0.23f, 1}, where);
        auto mesh = shared("", [&](Mesh& m) {
            AddBox(m, Vector3::zero(), Vector3{1, 0.85f, 1} * s, box);
            AddBox(m, {0, 0.47f * s, 0}, Vector3{1.08f, 0.16f, 1.08f} * s, box);
            // The strips are 1.1 long against the lid's 1.08, so they stand out 0.01 of the size
            // beyond it on each side.
            AddBox(m, Vector3::zero(), Vector3{0.2f, 0.9f, 1.1f} * s, ribbon);
            AddBox(m, Vector3::zero(), Vector3{1.1f, 0.9f, 0.2f} * s, ribbon);
            for (float side : {1.0f, -1.0f})
                AddSphere(m, {side * 0.22f * s, 0.62f * s, 0}, 0.2f * s, ribbon, {1.3f, 0.8f, 0.6f}, 5, 8,
                          Q::Euler(0, 0, side * 30));
        });
        // The fixed 0 means a gift neither turns nor bobs, whatever "spin" its entry holds.
        Model(root, "Model", mesh, h, 0);
    } else if (style == "marker") {
        const Color c = ReadColor(j, "color", {0.24f, 0.94f, 1, 1}, where);
        const Color edge = ReadColor(j, "edge", Color::white(), where);
        auto mesh = shared("", [&](Mesh& m) {
            // Four segments make the cone a pyramid, flipped to point down. The marker's sizes and
            // its spin of 120 are fixed; the entry sets just its colours and height.
            AddCone(m, {0, 0, 0}, 0.9f, 1.4f, c, 4, Q::Euler(180, 45, 0));
            AddBox(m, {0, 1.2f, 0}, {0.6f, 1.2f, 0.6f}, c);
            AddSphere(m, {0, 2.2f, 0}, 0.3f, edge, Vector3::one(), 4, 8);
        });
        Model(root, "Model", mesh, h, 120, true);
    } else {
        // An entry without a style also ends here, with an empty style name, and the caller gets
        // the bare root.
        Log::Warning("Looks", where + ": unknown pick-up style '" + style + "'");
    }
    return root;
}
}  // namespace PickupModelBuilder
