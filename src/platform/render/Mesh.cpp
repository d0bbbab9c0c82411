/*
 * Builds, edits, moves and combines triangle meshes, and tracks those whose arrays have been
 * handed to the GPU. Edits change the arrays in place and raise a version number, which tells
 * newer contents from an older GPU copy. ReleaseArrays enters a mesh by address in a shared list,
 * so restoring, assigning to, moving or destroying that mesh must keep the list right. The shape
 * generators add vertices first, then triangles that refer to them, and finish with
 * RecalculateBounds.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/math/Mathf.h"

namespace {
// One list for the whole program, built on first use. No lock guards it, so threads must not
// release, restore, move or destroy released meshes at the same time.
std::vector<const Mesh*>& ReleasedList() {
    static std::vector<const Mesh*> list;
    return list;
}

std::string Named(const Mesh& m) {
    return "mesh '" + m.name + "'";
}
}  // namespace

Mesh::Mesh(const Mesh& other)
    : name(other.name),
      vertices(other.vertices),
      normals(other.normals),
      uv(other.uv),
      colors(other.colors),
      indices(other.indices),
      bounds_(other.bounds_) {
    // A released source has empty vectors: the copy would get its bounds with no geometry behind
    // them.
    MK_ASSERT(other.hasArrays(), Named(other) + " copied while its arrays live only on the GPU");
}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this == &other) return *this;
    MK_ASSERT(other.hasArrays(), Named(other) + " copied while its arrays live only on the GPU");
    // This mesh may itself be released. It is about to own arrays again, so it leaves the list and
    // hasArrays() turns true.
    Unlist();
    name = other.name;
    vertices = other.vertices;
    normals = other.normals;
    uv = other.uv;
    colors = other.colors;
    indices = other.indices;
    bounds_ = other.bounds_;
    gpu.reset();
    ++version_;
    return *this;
}

// The GPU copy travels together with the version number, so one that was current stays current.
Mesh::Mesh(Mesh&& other) noexcept
    : name(std::move(other.name)),
      vertices(std::move(other.vertices)),
      normals(std::move(other.normals)),
      uv(std::move(other.uv)),
      colors(std::move(other.colors)),
      indices(std::move(other.indices)),
      releaseAfterUpload(other.releaseAfterUpload),
      gpu(std::move(other.gpu)),
      bounds_(other.bounds_),
      version_(other.version_),
      released_(other.released_),
      keptVertices_(other.keptVertices_),
      keptIndices_(other.keptIndices_) {
    TakeListingOf(other);
}

Mesh& Mesh::operator=(Mesh&& other) noexcept {
    if (this == &other) return *this;
    // Must run before released_ is overwritten below: if the flag became false first, the
    // destructor would skip the list and leave this address in it after the mesh is gone.
    Unlist();
    name = std::move(other.name);
    vertices = std::move(other.vertices);
    normals = std::move(other.normals);
    uv = std::move(other.uv);
    colors = std::move(other.colors);
    indices = std::move(other.indices);
    gpu = std::move(other.gpu);
    releaseAfterUpload = other.releaseAfterUpload;
    bounds_ = other.bounds_;
    // Newer than both: a GPU copy of either one's old contents is never taken for current.
    version_ = std::max(version_, other.version_) + 1;
    if (gpu) gpu->version = version_;
    released_ = other.released_;
    keptVertices_ = other.keptVertices_;
    keptIndices_ = other.keptIndices_;
    TakeListingOf(other);
    return *this;
}

// Both callers copy released_ from other first, since it decides here whether there is an entry to
// rename. Clearing other's flag then keeps its destructor away from the list.
void Mesh::TakeListingOf(Mesh& other) {
    // The list names meshes by address: this one takes the other's place.
    if (released_)
        std::replace(ReleasedList().begin(), ReleasedList().end(), static_cast<const Mesh*>(&other),
                     static_cast<const Mesh*>(this));
    other.released_ = false;
    other.bounds_ = {};
    ++other.version_;
}

Mesh::~Mesh() {
    Unlist();
}

// Fills the gap with the last entry and pops the end, so the list's order is not kept: removing A
// from [A, B, C] leaves [C, B].
void Mesh::Unlist() const {
    if (!released_) return;
    auto& list = ReleasedList();
    if (auto it = std::find(list.begin(), list.end(), this); it != list.end()) {
        *it = list.back();
        list.pop_back();
    }
    const_cast<Mesh*>(this)->released_ = false;
}

void Mesh::RequireArrays() const {
    MK_ASSERT(!released_, Named(*this) + " changed after its arrays were released to the GPU");
}

void Mesh::MarkChanged() {
    RequireArrays();
    ++version_;
}

void Mesh::ReleaseArrays() const {
    if (released_) return;
    auto& self = const_cast<Mesh&>(*this);
    // The counts must be taken before the swaps empty the vectors. The version stays the same,
    // because the contents moved but did not change.
    self.keptVertices_ = static_cast<int>(vertices.size());
    self.keptIndices_ = static_cast<int>(indices.size());
    // Swapped with empty ones: clear() would keep the storage.
    std::vector<Vector3>().swap(self.vertices);
    std::vector<Vector3>().swap(self.normals);
    std::vector<Vector2>().swap(self.uv);
    std::vector<Color>().swap(self.colors);
    std::vector<uint32_t>().swap(self.indices);
    self.released_ = true;
    ReleasedList().push_back(this);
}

void Mesh::RestoreArrays(std::vector<Vector3> positions, std::vector<Vector3> normalList,
                         std::vector<Vector2> uvs, std::vector<Color> colorList,
                         std::vector<uint32_t> indexList) const {
    if (!released_) return;
    auto& self = const_cast<Mesh&>(*this);
    MK_ASSERT(static_cast<int>(positions.size()) == keptVertices_ &&
                  static_cast<int>(indexList.size()) == keptIndices_,
              Named(*this) + ": the arrays read back do not match its counts");
    self.vertices = std::move(positions);
    self.normals = std::move(normalList);
    self.uv = std::move(uvs);
    self.colors = std::move(colorList);
    self.indices = std::move(indexList);
    Unlist();
}

// This is the live list, not a copy. RestoreArrays takes its mesh out and reorders the rest, so a
// loop that restores meshes must not iterate over it directly; it can restore the last entry until
// none are left.
const std::vector<const Mesh*>& Mesh::Released() {
    return ReleasedList();
}

void Mesh::Clear() {
    RequireArrays();
    vertices.clear();
    normals.clear();
    uv.clear();
    colors.clear();
    indices.clear();
    RecalculateBounds();
}

// Needs no released check, since empty vectors have nothing to lose, and no new version, since the
// values stay the same.
void Mesh::ShrinkToFit() {
    vertices.shrink_to_fit();
    normals.shrink_to_fit();
    uv.shrink_to_fit();
    colors.shrink_to_fit();
    indices.shrink_to_fit();
}

void Mesh::RecalculateBounds() {
    RequireArrays();
    if (vertices.empty()) {
        bounds_ = {};
    } else {
        // Starts from the first vertex, not from zero, which would pull the origin into the box: x
        // values 2 and 5 must give 2 to 5.
        Vector3 lo = vertices[0], hi = vertices[0];
        for (const Vector3& v : vertices) {
            lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
            hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
        }
        bounds_ = Bounds::FromMinMax(lo, hi);
    }
    MarkChanged();
}

void Mesh::RecalculateNormals() {
    RequireArrays();
    normals.assign(vertices.size(), Vector3::zero());
    // Skips an incomplete last triangle. Writing size() - 2 instead would wrap round to a huge
    // number for an empty list.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // Clockwise fronts: Cross(b - a, c - a) points outward.
        Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        // The cross product's length is twice the triangle's area, so larger triangles weigh more.
        // Vertices that share a position but not an index are not blended, which keeps hard edges.
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vector3& n : normals) n = n.normalized();
    MarkChanged();
}

void Mesh::SetColor(Color color, bool multiply) {
    RequireArrays();
    // Missing colours become white first, so multiplying an uncoloured mesh by a colour gives that
    // colour.
    colors.resize(vertices.size(), Color::white());
    for (Color& c : colors)
        c = multiply ? Color{c.r * color.r, c.g * color.g, c.b * color.b, c.a * color.a} : color;
    MarkChanged();
}

// Scales first, then turns, then moves. The winding follows the sign of the scale's product: (-1,
// 1, 1) turns indices 0 1 2 into 0 2 1, while (-1, -1, 1) leaves them, as two mirrorings make a
// half turn.
void Mesh::Transform(Vector3 position, Quaternion rotation, Vector3 scale) {
    RequireArrays();
    for (Vector3& v : vertices) v = rotation * Vector3::Scale(v, scale) + position;
    // Normals take the inverse scale so that squashed shapes still light right.
    Vector3 inv{scale.x != 0 ? 1 / scale.x : 0, scale.y != 0 ? 1 / scale.y : 0,
                scale.z != 0 ? 1 / scale.z : 0};
    for (Vector3& n : normals) n = (rotation * Vector3::Scale(n, inv)).normalized();
    // A mirroring scale turns the winding inside out; swap to keep fronts outside.
    if (scale.x * scale.y * scale.z < 0)
        for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    RecalculateBounds();
}

void Mesh::Append(const Mesh& other, Vector3 position, Quaternion rotation, Vector3 scale) {
    RequireArrays();
    MK_ASSERT(other.hasArrays(), Named(other) + " appended while its arrays live only on the GPU");
    // Transform works in place, so it gets a copy; this also lets a mesh be appended to itself.
    Mesh placed = other;
    if (placed.normals.size() != placed.vertices.size()) placed.RecalculateNormals();
    placed.Transform(position, rotation, scale);
    // Taken before the insert, as the new vertices start here: after a box's 24 vertices, the
    // source's index 3 becomes 27.
    const uint32_t base = static_cast<uint32_t>(vertices.size());
    // Keep the optional arrays parallel to the vertices.
    if (normals.size() != vertices.size()) RecalculateNormals();
    // Must run while vertices still has its old length; afterwards, filler would take the places
    // meant for the source's values.
    uv.resize(vertices.size());
    colors.resize(vertices.size(), Color::white());
    vertices.insert(vertices.end(), placed.vertices.begin(), placed.vertices.end());
    normals.insert(normals.end(), placed.normals.begin(), placed.normals.end());
    placed.uv.resize(placed.vertices.size());
    uv.insert(uv.end(), placed.uv.begin(), placed.uv.end());
    placed.colors.resize(placed.vertices.size(), Color::white());
    colors.insert(colors.end(), placed.colors.begin(), placed.colors.end());
    for (uint32_t i : placed.indices) indices.push_back(base + i);
    RecalculateBounds();
}

// Grows the four arrays together so they stay parallel. Neither this nor AddTriangle updates
// bounds or version, so builders must end with RecalculateBounds.
uint32_t Mesh::AddVertex(Vector3 p, Vector3 n, Vector2 t, Color c) {
    vertices.push_back(p);
    normals.push_back(n);
    uv.push_back(t);
    colors.push_back(c);
    return static_cast<uint32_t>(vertices.size() - 1);
}

// The corners must already be added, since their positions decide the winding. outward need not be
// the exact normal; it has to point to the correct side of the triangle.
void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c, Vector3 outward) {
    Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    if (Vector3::Dot(n, outward) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

// Access for the shape helpers without widening the public interface.
struct MeshBuild {
    // Mesh befriends the global MeshBuild, so this struct has to stay outside the unnamed
    // namespaces to keep its access.
    static uint32_t Add(Mesh& m, Vector3 p, Vector3 n, Vector2 t, Color c) { return m.AddVertex(p, n, t, c); }
    static void Tri(Mesh& m, uint32_t a, uint32_t b, uint32_t c, Vector3 o) { m.AddTriangle(a, b, c, o); }
};

namespace {
// One flat face: centre, outward normal, and the half-size vectors along the
// viewer's right and up as seen from outside.
void AddFace(Mesh& m, Vector3 c, Vector3 n, Vector3 r, Vector3 u, Color color) {
    // The four corners belong to this face alone, which keeps its normal flat and the edges
    // between faces sharp.
    uint32_t bl = MeshBuild::Add(m, c - r - u, n, {0, 0}, color);
    uint32_t br = MeshBuild::Add(m, c + r - u, n, {1, 0}, color);
    uint32_t tr = MeshBuild::Add(m, c + r + u, n, {1, 1}, color);
    uint32_t tl = MeshBuild::Add(m, c - r + u, n, {0, 1}, color);
    MeshBuild::Tri(m, bl, tl, tr, n);
    MeshBuild::Tri(m, bl, tr, br, n);
}
}  // namespace

// Six faces of four vertices make 24 vertices and 36 indices. For size (2, 4, 6), h is (1, 2, 3)
// and the +x face gets centre (1, 0, 0), right (0, 0, 3) and up (0, 2, 0).
Mesh Mesh::Box(Vector3 size, Color color) {
    Mesh m("Box");
    Vector3 h = size * 0.5f;
    struct Face {
        Vector3 n, r, u;
    };
    const Face faces[] = {
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    for (const Face& f : faces) {
        Vector3 c = Vector3::Scale(f.n, h);
        AddFace(m, c, f.n, Vector3::Scale(f.r, h), Vector3::Scale(f.u, h), color);
    }
    m.RecalculateBounds();
    return m;
}

Mesh Mesh::Quad(float width, float height, Color color) {
    Mesh m("Quad");
    AddFace(m, {}, {0, 0, -1}, {width * 0.5f, 0, 0}, {0, height * 0.5f, 0}, color);
    m.RecalculateBounds();
    return m;
}

Mesh Mesh::Plane(float width, float depth, Color color) {
    Mesh m("Plane");
    AddFace(m, {}, {0, 1, 0}, {width * 0.5f, 0, 0}, {0, 0, depth * 0.5f}, color);
    m.RecalculateBounds();
    return m;
}

namespace {
// Side wall and caps of a solid of revolution around y; radiusTop 0 gives a cone.
Mesh Revolve(const char* name, float radiusBottom, float radiusTop, float height, int segments, Color color) {
    Mesh m(name);
    // With two segments d0 and d1 would be opposite, and their sum below would have no direction.
    segments = std::max(segments, 3);
    const float h = height * 0.5f;
    // The y part of the wall normal before normalizing: 0 for a cylinder, 0.5 for a cone of radius
    // 0.5 and height 1. The lower limit avoids dividing by a zero height.
    const float slope = (radiusBottom - radiusTop) / std::max(height, 1e-6f);
    for (int i = 0; i < segments; ++i) {
        float a0 = 2 * Mathf::PI * i / segments, a1 = 2 * Mathf::PI * (i + 1) / segments;
        Vector3 d0{std::cos(a0), 0, std::sin(a0)}, d1{std::cos(a1), 0, std::sin(a1)};
        Vector3 n0 = Vector3{d0.x, slope, d0.z}.normalized(), n1 = Vector3{d1.x, slope, d1.z}.normalized();
        float u0 = static_cast<float>(i) / segments, u1 = static_cast<float>(i + 1) / segments;
        // Segments do not share vertices, so the last one can end at u = 1 where the first starts
        // at 0, without the texture running backwards in between.
        uint32_t b0 = MeshBuild::Add(m, d0 * radiusBottom + Vector3{0, -h, 0}, n0, {u0, 0}, color);
        uint32_t b1 = MeshBuild::Add(m, d1 * radiusBottom + Vector3{0, -h, 0}, n1, {u1, 0}, color);
        uint32_t t0 = MeshBuild::Add(m, d0 * radiusTop + Vector3{0, h, 0}, n0, {u0, 1}, color);
        uint32_t t1 = MeshBuild::Add(m, d1 * radiusTop + Vector3{0, h, 0}, n1, {u1, 1}, color);
        Vector3 out = (d0 + d1).normalized();
        // A zero radius collapses one of the two triangles; leave it out.
        if (radiusTop > 0) MeshBuild::Tri(m, b0, t0, t1, out);
        if (radiusBottom > 0) MeshBuild::Tri(m, b0, t1, b1, out);
    }
    for (int cap = 0; cap < 2; ++cap) {
        float r = cap == 0 ? radiusBottom : radiusTop;
        if (r <= 0) continue;
        Vector3 n{0, cap == 0 ? -1.0f : 1.0f, 0};
        // Caps get their own vertices because the rim needs a vertical normal here and a sideways
        // one on the wall.
        uint32_t centre = MeshBuild::Add(m, n * h, n, {0.5f, 0.5f}, color);
        uint32_t first = static_cast<uint32_t>(m.vertices.size());
        for (int i = 0; i < segments; ++i) {
            float a = 2 * Mathf::PI * i / segments;
            MeshBuild::Add(m, Vector3{std::cos(a) * r, n.y * h, std::sin(a) * r}, n,
                           {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}, color);
        }
        // The modulo closes the ring: with 16 segments, the last triangle joins first + 15 to
        // first.
        for (int i = 0; i < segments; ++i)
            MeshBuild::Tri(m, centre, first + i, first + (i + 1) % segments, n);
    }
    m.RecalculateBounds();
    return m;
}
}  // namespace

Mesh Mesh::Cylinder(float radius, float height, int segments, Color color) {
    return Revolve("Cylinder", radius, radius, height, segments, color);
}

Mesh Mesh::Cone(float radius, float height, int segments, Color color) {
    return Revolve("Cone", radius, 0, height, segments, color);
}

// Lays out (rings + 1) x (segments + 1) vertices; the last column repeats the first one's place
// with u = 1. The defaults, 8 and 16, give 9 x 17 = 153 vertices and 224 triangles.
Mesh Mesh::Sphere(float radius, int rings, int segments, Color color) {
    Mesh m("Sphere");
    rings = std::max(rings, 2);
    segments = std::max(segments, 3);
    for (int r = 0; r <= rings; ++r) {
        float phi = Mathf::PI * r / rings;  // 0 at the top
        for (int s = 0; s <= segments; ++s) {
            float theta = 2 * Mathf::PI * s / segments;
            Vector3 n{std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta)};
            MeshBuild::Add(m, n * radius, n,
                           {static_cast<float>(s) / segments, 1 - static_cast<float>(r) / rings}, color);
        }
    }
    const uint32_t row = static_cast<uint32_t>(segments + 1);
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            // The corners of one grid cell, a and b above c and d. With 16 segments row is 17, so
            // r = 1, s = 0 gives 17, 18, 34 and 35.
            uint32_t a = r * row + s, b = a + 1, c = a + row, d = c + 1;
            Vector3 out = (m.vertices[a] + m.vertices[d]).normalized();
            // In the first ring a and b meet at the top pole, in the last c and d meet at the
            // bottom one, so one of the two triangles has no area there and is left out.
            if (r != 0) MeshBuild::Tri(m, a, b, d, out);
            if (r != rings - 1) MeshBuild::Tri(m, a, d, c, out);
        }
    }
    m.RecalculateBounds();
    return m;
}
