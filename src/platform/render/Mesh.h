#pragma once
// Triangle geometry built in code: positions, normals, uvs, vertex colours and
// indices. Front faces wind clockwise seen from outside. Generators build models
// from the shape helpers below, then Append/Transform them into one mesh.
//
// A mesh that nobody edits once it is drawn can let its arrays go after the GPU
// copy is made (releaseAfterUpload): bounds and counts stay, the arrays come back
// read from the GPU copy before that copy goes (the backend's teardown), so a
// later backend can upload it again. Editing a mesh whose arrays are gone is a
// programmer mistake and asserts.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/RenderTypes.h"

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string meshName) : name(std::move(meshName)) {}
    // Copies the geometry, not the GPU copy (nor releaseAfterUpload).
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    // Takes the geometry and the GPU copy; `other` is left empty.
    Mesh(Mesh&& other) noexcept;
    Mesh& operator=(Mesh&& other) noexcept;
    ~Mesh();

    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;  // empty: computed by RecalculateNormals
    std::vector<Vector2> uv;
    std::vector<Color> colors;      // empty: white
    std::vector<uint32_t> indices;  // triangle list

    // The builder's promise that the arrays never change once drawn: the GL
    // backend frees them after uploading (see the top of this file).
    bool releaseAfterUpload = false;

    // Counts and bounds hold whether or not the arrays are here.
    int vertexCount() const { return released_ ? keptVertices_ : static_cast<int>(vertices.size()); }
    int indexCount() const { return released_ ? keptIndices_ : static_cast<int>(indices.size()); }
    int triangleCount() const { return indexCount() / 3; }
    const Bounds& bounds() const { return bounds_; }
    // False while the only copy of the arrays is the GPU's.
    bool hasArrays() const { return !released_; }
    // Recomputes the bounds and marks the contents changed (the GPU copy is redone).
    void RecalculateBounds();
    // Smooth normals from the triangles (area weighted).
    void RecalculateNormals();
    // Call after editing the arrays by hand; the helpers below do it themselves.
    void MarkChanged();
    uint64_t version() const { return version_; }
    void Clear();
    // Gives back the arrays' growth slack (contents unchanged); for finished meshes.
    void ShrinkToFit();

    // Every vertex colour set to `color` (multiplied when `multiply`).
    void SetColor(Color color, bool multiply = false);
    // Moves, turns and scales every vertex (normals follow).
    void Transform(Vector3 position, Quaternion rotation = Quaternion::identity(),
                   Vector3 scale = Vector3::one());
    // Adds `other`'s triangles, placed by position/rotation/scale.
    void Append(const Mesh& other, Vector3 position = Vector3::zero(),
                Quaternion rotation = Quaternion::identity(), Vector3 scale = Vector3::one());

    // Shapes centred on the origin. Box: size per axis. Cylinder: along y, with caps.
    // Sphere: latitude rings x longitude segments. Quad: in the xy plane, facing -z.
    // Plane: in the xz plane, facing +y.
    static Mesh Box(Vector3 size = Vector3::one(), Color color = Color::white());
    static Mesh Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 16,
                         Color color = Color::white());
    static Mesh Cone(float radius = 0.5f, float height = 1.0f, int segments = 16,
                     Color color = Color::white());
    static Mesh Sphere(float radius = 0.5f, int rings = 8, int segments = 16, Color color = Color::white());
    static Mesh Quad(float width = 1.0f, float height = 1.0f, Color color = Color::white());
    static Mesh Plane(float width = 10.0f, float depth = 10.0f, Color color = Color::white());

    std::shared_ptr<Mesh> Share() const { return std::make_shared<Mesh>(*this); }

    // The backend's copy; null until first drawn.
    mutable std::unique_ptr<GpuResource> gpu;

    // Backend side of releaseAfterUpload. The arrays are a copy of the GPU's from
    // then on, so dropping and restoring them leaves the mesh as it was (hence const).
    void ReleaseArrays() const;
    // Puts back the arrays read from the GPU copy.
    void RestoreArrays(std::vector<Vector3> positions, std::vector<Vector3> normalList,
                       std::vector<Vector2> uvs, std::vector<Color> colorList,
                       std::vector<uint32_t> indexList) const;
    // Every mesh whose arrays are released now, for the backend that holds them.
    static const std::vector<const Mesh*>& Released();

private:
    friend struct MeshBuild;
    // A triangle a, b, c wound so that its front faces `outward`.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c, Vector3 outward);
    uint32_t AddVertex(Vector3 p, Vector3 n, Vector2 t, Color c);
    void Unlist() const;
    // End of a move: the released list names this mesh instead of `other`, which is left empty.
    void TakeListingOf(Mesh& other);
    // Asserts when the arrays are gone (every edit starts with it).
    void RequireArrays() const;
    Bounds bounds_;
    uint64_t version_ = 1;
    bool released_ = false;
    int keptVertices_ = 0, keptIndices_ = 0;  // the counts while released
};
