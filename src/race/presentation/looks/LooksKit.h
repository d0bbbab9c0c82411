#pragma once
// Shared tools of the race's generated looks: the look documents under
// resources/Looks, colour and number reads with clear errors, a private random
// sequence (the looks never draw from the game's Random, so building scenery
// cannot change a seeded race), value noise, shape appends with vertex colours,
// and the few materials and textures every look shares.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

class GameObject;
class Transform;

namespace LooksKit {
using Json = nlohmann::ordered_json;

// The parsed document "Looks/<name>" (cached). A missing or malformed file logs
// an error naming it and gives an empty object, so the look falls back to defaults.
const Json& Document(std::string_view name);
// Drops the cached documents (tests that swap the resources folder).
void ReloadDocuments();
// Bumps whenever the cached documents are dropped (caches built from them key on it).
unsigned DocumentGeneration();

// "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1; `fallback` (and a warning naming
// `where`) when absent or malformed.
Color ReadColor(const Json& j, std::string_view key, Color fallback, std::string_view where = {});
Color ParseColor(const Json& value, Color fallback, std::string_view where);
// A JSON number a float (an int) can hold; empty for anything else. The cast of
// a larger number would be undefined, so nothing here casts without this check.
std::optional<float> AsFloat(const Json& value);
std::optional<int> AsInt(const Json& value);
// Numbers that no float (int) can hold give `fallback` with a warning naming `where`.
float ReadFloat(const Json& j, std::string_view key, float fallback, std::string_view where = {});
int ReadInt(const Json& j, std::string_view key, int fallback, std::string_view where = {});
// A float limited to [lo, hi], a value outside clamped with a warning.
float ReadFloatIn(const Json& j, std::string_view key, float fallback, float lo, float hi,
                  std::string_view where = {});
// How many of something to build: 0 to `maxCount`, anything beyond clamped with a
// warning, so no document can make a look build forever.
int ReadCount(const Json& j, std::string_view key, int fallback, int maxCount, std::string_view where = {});
bool ReadBool(const Json& j, std::string_view key, bool fallback);
std::string ReadString(const Json& j, std::string_view key, std::string fallback);
Vector3 ReadVector(const Json& j, std::string_view key, Vector3 fallback);
// [min, max] or a single number.
void ReadRange(const Json& j, std::string_view key, float& lo, float& hi);

// A small, fast, seedable sequence (xorshift).
class Rng {
public:
    explicit Rng(uint32_t seed) : state_(seed ? seed * 2654435761u + 1 : 0x9E3779B9u) {}
    uint32_t NextU32();
    float Value() { return static_cast<float>(NextU32() >> 8) / 16777216.0f; }  // [0, 1)
    float Range(float lo, float hi) { return lo + (hi - lo) * Value(); }
    int RangeInt(int lo, int hiExclusive);

private:
    uint32_t state_;
};

// Smooth value noise in [0, 1], period-free; Fbm sums octaves.
float Noise2(float x, float y, uint32_t seed);
float Fbm(float x, float y, uint32_t seed, int octaves = 4);

Color Mix(Color a, Color b, float t);
Color Shade(Color c, float factor);  // rgb scaled, alpha kept

// Shape appends: the shape coloured `color`, placed by position/rotation/scale.
void AddBox(Mesh& m, Vector3 center, Vector3 size, Color color, Quaternion rotation = Quaternion::identity());
void AddCylinder(Mesh& m, Vector3 center, float radius, float height, Color color, int segments = 10,
                 Quaternion rotation = Quaternion::identity());
void AddCone(Mesh& m, Vector3 center, float radius, float height, Color color, int segments = 10,
             Quaternion rotation = Quaternion::identity());
void AddSphere(Mesh& m, Vector3 center, float radius, Color color, Vector3 scale = Vector3::one(),
               int rings = 6, int segments = 10, Quaternion rotation = Quaternion::identity());
// A quad from four corners given clockwise seen from its front.
void AddQuad(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color, Vector2 uvA = {0, 0},
             Vector2 uvB = {0, 1}, Vector2 uvC = {1, 1}, Vector2 uvD = {1, 0});
// Appends `shape` placed by the transform without refreshing bounds (merged
// scenery appends thousands of shapes; Finish refreshes once).
void AppendFast(Mesh& m, const Mesh& shape, Vector3 position, Quaternion rotation = Quaternion::identity(),
                Vector3 scale = Vector3::one());
// Flat normals for meshes built by AddQuad without them; bounds refreshed.
void Finish(Mesh& m);

// The mesh `name` of the look family `family` ("Pickups", "Props" ...): built by
// `build` (then finished) the first time, and the same mesh again while any
// look still holds it, so pooled copies share one geometry and one GPU copy.
// Rebuilt once the documents are reloaded.
std::shared_ptr<Mesh> SharedMesh(std::string_view family, const std::string& name,
                                 const std::function<void(Mesh&)>& build);

// The lit material that shows vertex colours (shared by every merged look).
std::shared_ptr<Material> VertexLit();
// Unlit vertex colours: glowing parts (windows at night, lava, lamps).
std::shared_ptr<Material> VertexGlow();
// Additive and alpha-blended vertex-coloured materials for overlays and bubbles.
std::shared_ptr<Material> VertexAdditive();
std::shared_ptr<Material> VertexTransparent();

// A renderer on a new child object `name` of `parent` drawing `mesh`. The mesh
// is final from here on: its arrays go once it is on the GPU (releaseAfterUpload).
GameObject* AddMeshObject(Transform* parent, std::string name, std::shared_ptr<Mesh> mesh,
                          std::shared_ptr<Material> material);
}  // namespace LooksKit
