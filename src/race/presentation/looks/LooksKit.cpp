/*
 * Supplies the looks builders with tolerant JSON reading, repeatable randomness and noise,
 * coloured mesh shapes and shared materials. Documents are parsed once and cached, and the readers
 * turn missing or unusable values into the caller's fallback. A generation counter ties the caches
 * together: when documents are dropped it goes up, and SharedMesh then forgets its meshes. Shapes
 * are appended to a mesh with their colours in the vertices; Finish must follow the last append,
 * and AddMeshObject comes after that because it uploads the mesh and lets its arrays go.
 */
#include "race/presentation/looks/LooksKit.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <map>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/resources/Resources.h"

namespace LooksKit {
namespace {
// The transparent comparator lets a string_view be looked up without making a string. A std::map
// also keeps references to its entries valid as others are added, which Document relies on.
std::map<std::string, Json, std::less<>>& Cache() {
    static std::map<std::string, Json, std::less<>> cache;
    return cache;
}
std::string& CacheRoot() {
    static std::string root;
    return root;
}
unsigned& Generation() {
    static unsigned generation = 1;
    return generation;
}

// Appends `shape` placed by the transform without refreshing bounds (merged
// scenery appends thousands of shapes; Finish refreshes once).
void AppendPlaced(Mesh& m, const Mesh& shape, Vector3 position, Quaternion rotation, Vector3 scale) {
    // AddMeshObject marks meshes for release after upload, so appending must be finished before
    // that call.
    MK_ASSERT(shape.hasArrays() && m.hasArrays(),
              "looks append onto or from a mesh whose arrays were released");
    const uint32_t base = static_cast<uint32_t>(m.vertices.size());
    // Earlier vertices without these attributes get defaults first, so all four arrays stay in
    // step before the new ones are added.
    m.normals.resize(m.vertices.size(), Vector3::up());
    m.uv.resize(m.vertices.size());
    m.colors.resize(m.vertices.size(), Color::white());
    // Normals scale by the inverse so they stay perpendicular on stretched shapes: under scale (2,
    // 1, 1) the normal (0.71, 0.71, 0) becomes (0.45, 0.89, 0). A zero scale uses 0 instead of
    // dividing by it.
    Vector3 inv{scale.x != 0 ? 1 / scale.x : 0, scale.y != 0 ? 1 / scale.y : 0,
                scale.z != 0 ? 1 / scale.z : 0};
    // shape must be a different mesh from m: the loop would otherwise grow the array it is
    // measuring and not end.
    for (size_t i = 0; i < shape.vertices.size(); ++i) {
        m.vertices.push_back(rotation * Vector3::Scale(shape.vertices[i], scale) + position);
        Vector3 n = i < shape.normals.size() ? shape.normals[i] : Vector3::up();
        m.normals.push_back((rotation * Vector3::Scale(n, inv)).normalized());
        m.uv.push_back(i < shape.uv.size() ? shape.uv[i] : Vector2{0, 0});
        m.colors.push_back(i < shape.colors.size() ? shape.colors[i] : Color::white());
    }
    // An odd number of negative factors turns the shape inside out, so two corners of each
    // triangle are swapped to restore the winding; two negatives cancel out.
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    for (size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
        uint32_t a = shape.indices[i], b = shape.indices[i + 1], c = shape.indices[i + 2];
        if (mirrored) std::swap(b, c);
        m.indices.insert(m.indices.end(), {base + a, base + b, base + c});
    }
}

void Recolor(Mesh& shape, Color color) {
    shape.colors.assign(shape.vertices.size(), color);
}

const Mesh& UnitBox() {
    static const Mesh box = Mesh::Box(Vector3::one());
    return box;
}

// For cylinders and cones a is the segment count and b is unused; spheres take rings and segments.
// Callers copy the result before recolouring it, so the cached shape stays as built.
const Mesh& UnitShape(char kind, int a, int b) {
    static std::map<std::tuple<char, int, int>, Mesh> shapes;
    auto key = std::make_tuple(kind, a, b);
    auto it = shapes.find(key);
    if (it != shapes.end()) return it->second;
    Mesh m;
    if (kind == 'c')
        m = Mesh::Cylinder(1, 1, a);
    else if (kind == 'k')
        m = Mesh::Cone(1, 1, a);
    else
        m = Mesh::Sphere(1, a, b);
    if (m.normals.size() != m.vertices.size()) m.RecalculateNormals();
    return shapes.emplace(key, std::move(m)).first->second;
}

std::shared_ptr<Material> MakeVertexMaterial(const char* shader, const char* name) {
    auto m = Material::Create(shader);
    m->name = name;
    return m;
}
}  // namespace

void AppendFast(Mesh& m, const Mesh& shape, Vector3 position, Quaternion rotation, Vector3 scale) {
    AppendPlaced(m, shape, position, rotation, scale);
}

// The reference holds until the cache is cleared, by ReloadDocuments or by a changed resources
// path. A missing or broken document is cached as an empty object, so the error is logged once and
// readers get their fallbacks.
const Json& Document(std::string_view name) {
    if (CacheRoot() != Application::ResourcesPath()) {
        Cache().clear();
        ++Generation();
        CacheRoot() = Application::ResourcesPath();
    }
    auto it = Cache().find(name);
    if (it != Cache().end()) return it->second;
    const std::string path = "Looks/" + std::string(name);
    Json doc = Json::object();
    if (auto text = Resources::LoadText(path)) {
        try {
            doc = Json::parse(*text);
            if (!doc.is_object()) {
                Log::Error("Looks", path + ": the document must be a JSON object; using defaults");
                doc = Json::object();
            }
        } catch (const std::exception& e) {
            Log::Error("Looks", path + ": not valid JSON (" + e.what() + "); using defaults");
            doc = Json::object();
        }
    } else {
        Log::Error("Looks", path + " is missing; using default looks");
    }
    return Cache().emplace(std::string(name), std::move(doc)).first->second;
}

// Invalidates references handed out by Document, and the new generation makes SharedMesh rebuild.
void ReloadDocuments() {
    Cache().clear();
    ++Generation();
}

unsigned DocumentGeneration() {
    return Generation();
}

// "#ff8000" becomes 0xff8000ff once the opaque alpha is added, then (1, 0.50, 0, 1). Array
// components are taken as they are, without a limit to 0 to 1.
Color ParseColor(const Json& v, Color fallback, std::string_view where) {
    auto bad = [&]() {
        Log::Warning("Looks",
                     std::string(where) + ": '" + v.dump() + "' is not a colour (\"#rrggbb\" or [r, g, b])");
        return fallback;
    };
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return bad();
        unsigned long value = 0;
        try {
            value = std::stoul(s.substr(1), nullptr, 16);
        } catch (...) {
            return bad();
        }
        if (s.size() == 7) value = (value << 8) | 0xFF;
        return Color{static_cast<float>((value >> 24) & 0xFF) / 255.0f,
                     static_cast<float>((value >> 16) & 0xFF) / 255.0f,
                     static_cast<float>((value >> 8) & 0xFF) / 255.0f,
                     static_cast<float>(value & 0xFF) / 255.0f};
    }
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        float c[4] = {0, 0, 0, 1};
        for (size_t i = 0; i < v.size(); ++i) {
            auto component = AsFloat(v[i]);
            if (!component) return bad();
            c[i] = *component;
        }
        return Color{c[0], c[1], c[2], c[3]};
    }
    return bad();
}

Color ReadColor(const Json& j, std::string_view key, Color fallback, std::string_view where) {
    if (!j.is_object()) return fallback;
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    return ParseColor(*it, fallback, std::string(where) + "." + std::string(key));
}

// Checked as a double, because converting a value beyond float's range is undefined; null, text
// and infinities give no value.
std::optional<float> AsFloat(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    const double d = value.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
}

std::optional<int> AsInt(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    const double d = value.get<double>();
    // Truncated towards zero like a cast, but only when the result is an int.
    if (!(d > static_cast<double>(INT_MIN) - 1 && d < static_cast<double>(INT_MAX) + 1)) return std::nullopt;
    return static_cast<int>(d);
}

namespace {
void WarnOutOfRange(const Json& value, std::string_view key, std::string_view where, const std::string& kept) {
    Log::Warning("Looks", std::string(where.empty() ? "Looks" : where) + "." + std::string(key) + ": " +
                              value.dump() + " is out of range; " + kept + " is used");
}
}  // namespace

float ReadFloat(const Json& j, std::string_view key, float fallback, std::string_view where) {
    if (!j.is_object()) return fallback;
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return fallback;
    if (auto v = AsFloat(*it)) return *v;
    WarnOutOfRange(*it, key, where, std::to_string(fallback));
    return fallback;
}

// A fallback outside lo to hi is clamped too, without a warning when the key is absent. lo must
// not exceed hi.
float ReadFloatIn(const Json& j, std::string_view key, float fallback, float lo, float hi, std::string_view where) {
    const float v = ReadFloat(j, key, fallback, where);
    if (v >= lo && v <= hi) return v;
    const float kept = std::clamp(v, lo, hi);
    if (auto it = j.find(key); it != j.end()) WarnOutOfRange(*it, key, where, std::to_string(kept));
    return kept;
}

int ReadInt(const Json& j, std::string_view key, int fallback, std::string_view where) {
    if (!j.is_object()) return fallback;
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return fallback;
    if (auto v = AsInt(*it)) return *v;
    WarnOutOfRange(*it, key, where, std::to_string(fallback));
    return fallback;
}

// With a limit of 100, 2.7 gives 2, -3 gives 0 and 5e9 gives 100, the last two with a warning. The
// fallback is returned unclamped.
int ReadCount(const Json& j, std::string_view key, int fallback, int maxCount, std::string_view where) {
    if (!j.is_object()) return fallback;
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return fallback;
    const double d = it->get<double>();
    // Clamped in double, so a number beyond int (or infinity) becomes the limit.
    const int count = d >= maxCount ? maxCount : d > 0 ? static_cast<int>(d) : 0;
    if (d > maxCount || d < 0) WarnOutOfRange(*it, key, where, std::to_string(count));
    return count;
}

bool ReadBool(const Json& j, std::string_view key, bool fallback) {
    if (!j.is_object()) return fallback;
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

std::string ReadString(const Json& j, std::string_view key, std::string fallback) {
    if (!j.is_object()) return fallback;
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

Vector3 ReadVector(const Json& j, std::string_view key, Vector3 fallback) {
    if (!j.is_object()) return fallback;
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != 3) return fallback;
    float c[3];
    for (size_t i = 0; i < 3; ++i) {
        auto v = AsFloat((*it)[i]);
        if (!v) {
            if ((*it)[i].is_number()) WarnOutOfRange(*it, key, {}, "the default");
            return fallback;
        }
        c[i] = *v;
    }
    return {c[0], c[1], c[2]};
}

// lo and hi arrive holding the caller's defaults and are written together or left alone. One
// number sets both; a pair is kept in the order given, without sorting.
void ReadRange(const Json& j, std::string_view key, float& lo, float& hi) {
    if (!j.is_object()) return;
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_number()) {
        if (auto v = AsFloat(*it)) lo = hi = *v;
        else WarnOutOfRange(*it, key, {}, "the default");
    } else if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
        auto a = AsFloat((*it)[0]), b = AsFloat((*it)[1]);
        if (!a || !b) {
            WarnOutOfRange(*it, key, {}, "the default");
            return;
        }
        lo = *a;
        hi = *b;
    }
}

// Xorshift step: the same seed gives the same sequence on any platform. Zero would map to itself,
// so the state must not be zero.
uint32_t Rng::NextU32() {
    uint32_t x = state_;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    state_ = x;
    return x;
}

// The upper bound is excluded, so (0, 4) gives 0 to 3. An empty range returns lo without a draw
// and leaves the sequence where it was.
int Rng::RangeInt(int lo, int hiExclusive) {
    if (hiExclusive <= lo) return lo;
    return lo + static_cast<int>(NextU32() % static_cast<uint32_t>(hiExclusive - lo));
}

namespace {
// Unsigned arithmetic wraps by definition, so negative cells hash consistently too. The low 24
// bits fit a float exactly and map to 0 to 1, both ends included.
float Hash2(int x, int y, uint32_t seed) {
    uint32_t h =
        static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFF) / 16777215.0f;
}
}  // namespace

// Floor keeps cells even across zero: x = -0.25 lies in cell -1 at fx = 0.75. The easing makes the
// slope zero at cell borders, which softens the grid lines; the result stays within 0 to 1.
float Noise2(float x, float y, uint32_t seed) {
    const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    float fx = x - static_cast<float>(xi), fy = y - static_cast<float>(yi);
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    const float a = Hash2(xi, yi, seed), b = Hash2(xi + 1, yi, seed);
    const float c = Hash2(xi, yi + 1, seed), d = Hash2(xi + 1, yi + 1, seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// Dividing by the summed weights keeps the result within 0 to 1: three octaves sum to 0.5 + 0.25 +
// 0.125 = 0.875. octaves must be at least 1, or this divides zero by zero.
float Fbm(float x, float y, uint32_t seed, int octaves) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * Noise2(x, y, seed + static_cast<uint32_t>(i) * 101u);
        norm += amp;
        x *= 2.03f;
        y *= 2.03f;
        amp *= 0.5f;
    }
    return sum / norm;
}

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Shade(Color c, float f) {
    return {std::min(c.r * f, 1.0f), std::min(c.g * f, 1.0f), std::min(c.b * f, 1.0f), c.a};
}

void AddBox(Mesh& m, Vector3 center, Vector3 size, Color color, Quaternion rotation) {
    Mesh shape = UnitBox();
    Recolor(shape, color);
    AppendPlaced(m, shape, center, rotation, size);
}

void AddCylinder(Mesh& m, Vector3 center, float radius, float height, Color color, int segments,
                 Quaternion rotation) {
    Mesh shape = UnitShape('c', segments, 0);
    Recolor(shape, color);
    AppendPlaced(m, shape, center, rotation, {radius, height, radius});
}

void AddCone(Mesh& m, Vector3 center, float radius, float height, Color color, int segments,
             Quaternion rotation) {
    Mesh shape = UnitShape('k', segments, 0);
    Recolor(shape, color);
    AppendPlaced(m, shape, center, rotation, {radius, height, radius});
}

// radius and scale multiply, so radius 34 with scale (1, 1, 0.05) gives half-axes of 34, 34 and
// 1.7: the flat disc used for the sun's halo.
void AddSphere(Mesh& m, Vector3 center, float radius, Color color, Vector3 scale, int rings, int segments,
               Quaternion rotation) {
    Mesh shape = UnitShape('s', rings, segments);
    Recolor(shape, color);
    AppendPlaced(m, shape, center, rotation, scale * radius);
}

// Corner order decides the facing: a = (0, 0, 0), b = (0, 0, 1), c = (1, 0, 1) gives the normal
// (0, 1, 0). d is assumed to lie in the same plane.
void AddQuad(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color, Vector2 uvA, Vector2 uvB,
             Vector2 uvC, Vector2 uvD) {
    const uint32_t base = static_cast<uint32_t>(m.vertices.size());
    m.normals.resize(m.vertices.size(), Vector3::up());
    m.uv.resize(m.vertices.size());
    m.colors.resize(m.vertices.size(), Color::white());
    Vector3 n = Vector3::Cross(b - a, c - a).normalized();
    for (Vector3 p : {a, b, c, d}) m.vertices.push_back(p);
    for (Vector2 t : {uvA, uvB, uvC, uvD}) m.uv.push_back(t);
    for (int i = 0; i < 4; ++i) {
        m.normals.push_back(n);
        m.colors.push_back(color);
    }
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Missing normals are filled with straight up, not computed from the triangles. The append helpers
// leave bounds stale, so this has to follow the last of them.
void Finish(Mesh& m) {
    m.normals.resize(m.vertices.size(), Vector3::up());
    m.uv.resize(m.vertices.size());
    m.colors.resize(m.vertices.size(), Color::white());
    m.RecalculateBounds();
}

// A new document generation empties the cache, so the next request builds the mesh again, while
// looks already holding an old mesh keep it. family keeps equal names of different kinds apart.
std::shared_ptr<Mesh> SharedMesh(std::string_view family, const std::string& name,
                                 const std::function<void(Mesh&)>& build) {
    // Weak: a mesh goes with the last look that shows it.
    static std::map<std::string, std::weak_ptr<Mesh>, std::less<>> cache;
    static unsigned generation = 0;
    if (generation != DocumentGeneration()) {
        cache.clear();
        generation = DocumentGeneration();
    }
    std::string key = std::string(family) + "/" + name;
    std::weak_ptr<Mesh>& slot = cache[std::move(key)];
    if (auto mesh = slot.lock()) return mesh;
    auto mesh = std::make_shared<Mesh>(name);
    build(*mesh);
    Finish(*mesh);
    slot = mesh;
    return mesh;
}

std::shared_ptr<Material> VertexLit() {
    static auto m = MakeVertexMaterial("Mobile/Diffuse", "LooksVertexLit");
    return m;
}

std::shared_ptr<Material> VertexGlow() {
    static auto m = MakeVertexMaterial("Unlit/Texture", "LooksVertexGlow");
    return m;
}

std::shared_ptr<Material> VertexAdditive() {
    static auto m = MakeVertexMaterial("Particles/Additive", "LooksVertexAdditive");
    return m;
}

std::shared_ptr<Material> VertexTransparent() {
    static auto m = MakeVertexMaterial("Unlit/Transparent", "LooksVertexTransparent");
    return m;
}

GameObject* AddMeshObject(Transform* parent, std::string name, std::shared_ptr<Mesh> mesh,
                          std::shared_ptr<Material> material) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    // Looks are built once and never edited: their arrays need not outlive the
    // upload, and until then they carry no growth slack.
    if (mesh) {
        mesh->releaseAfterUpload = true;
        // A shared mesh may come back for another object after its arrays are gone, hence the
        // check.
        if (mesh->hasArrays()) mesh->ShrinkToFit();
    }
    // Uploaded now: a look out of view (scenery far along the loop, a pooled
    // pick-up not yet laid) holds its compact GPU form, not its arrays.
    if (mesh)
        if (RenderSystem* rs = RenderSystem::Get()) rs->backend().PrepareMesh(*mesh);
    auto* r = go->AddComponent<MeshRenderer>();
    // The upload above has to come before this move, which leaves mesh empty.
    r->SetMesh(std::move(mesh));
    r->SetSharedMaterial(std::move(material));
    return go;
}
}  // namespace LooksKit
