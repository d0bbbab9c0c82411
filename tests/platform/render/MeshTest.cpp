/*
 * Covers the mesh type from building shapes to giving up its CPU arrays. The first tests check the
 * winding, normals, bounds and colours of generated and combined meshes. The later ones follow
 * ownership: a move hands over arrays, GPU copy and the entry in the shared list of released
 * meshes, while a released mesh keeps its counts and bounds but refuses edits and copies until its
 * arrays are restored. That refusal is observed by swapping in an assert handler that throws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/render/Mesh.h"

namespace {
struct ShapeCase {
    const char* name;
    Mesh mesh;
};

// Every shape must face outwards (clockwise fronts: Cross(b - a, c - a) points away
// from the centre) or back-face culling would show its inside.
TEST(MeshTest, ShapesFaceOutwardsWithMatchingArrays) {
    const ShapeCase shapes[] = {{"box", Mesh::Box({2, 1, 3})},  {"cylinder", Mesh::Cylinder(0.5f, 2, 12)},
                                {"cone", Mesh::Cone(1, 2, 10)}, {"sphere", Mesh::Sphere(1, 6, 10)},
                                {"quad", Mesh::Quad(2, 1)},     {"plane", Mesh::Plane(4, 4)}};
    for (const ShapeCase& s : shapes) {
        const Mesh& m = s.mesh;
        // Without triangles the loop below would check nothing and still pass.
        ASSERT_GT(m.triangleCount(), 0) << s.name;
        EXPECT_EQ(m.normals.size(), m.vertices.size()) << s.name;
        EXPECT_EQ(m.uv.size(), m.vertices.size()) << s.name;
        EXPECT_EQ(m.colors.size(), m.vertices.size()) << s.name;
        for (size_t i = 0; i < m.indices.size(); i += 3) {
            Vector3 a = m.vertices[m.indices[i]], b = m.vertices[m.indices[i + 1]],
                    c = m.vertices[m.indices[i + 2]];
            Vector3 n = Vector3::Cross(b - a, c - a);
            // The closed shapes surround the origin, so a triangle's centroid serves as its
            // outward direction. A quad or plane lies flat through the origin, where the centroid
            // is perpendicular to the normal and the dot product would be 0, so those two get a
            // fixed facing instead.
            Vector3 out = std::string(s.name) == "quad"    ? Vector3{0, 0, -1}
                          : std::string(s.name) == "plane" ? Vector3{0, 1, 0}
                                                           : (a + b + c) / 3.0f;
            EXPECT_GT(Vector3::Dot(n, out), 0) << s.name << " triangle " << i / 3;
            // Only the sign is compared, because a smooth vertex normal may lean away from its
            // triangle's own normal.
            EXPECT_GT(Vector3::Dot(m.normals[m.indices[i]], n), 0) << s.name << " normal at " << i / 3;
        }
    }
}

TEST(MeshTest, AppendPlacesPartsAndKeepsBoundsAndWinding) {
    Mesh car("Car");
    car.Append(Mesh::Box({2, 0.5f, 4}, Color::red()), {0, 0.5f, 0});
    car.Append(Mesh::Cylinder(0.4f, 0.3f, 8), {1.1f, 0.4f, 1.2f}, Quaternion::Euler(0, 0, 90));
    EXPECT_EQ(car.vertexCount(), 24 + Mesh::Cylinder(0.4f, 0.3f, 8).vertexCount());
    // The 90 degree roll lays the cylinder's axis along x, so half its 0.3 height reaches past its
    // centre at 1.1, beyond the box's side at 1.
    EXPECT_NEAR(car.bounds().max().x, 1.1f + 0.15f, 1e-4);
    EXPECT_NEAR(car.bounds().min().z, -2, 1e-4);
    EXPECT_EQ(car.colors.front(), Color::red());
    const uint64_t before = car.version();
    // A mirroring scale keeps fronts outside.
    car.Transform({0, 0, 0}, Quaternion::identity(), {-1, 1, 1});
    EXPECT_GT(car.version(), before);
    // Mirroring turns the x range -1 to 1.25 into -1.25 to 1, so this centre sits at x = -0.125.
    // That is off the box's own centre but still inside it, which is enough to tell outward from
    // inward.
    const Vector3 centre = car.bounds().center;
    int outward = 0;
    // The box was appended first, so its 12 triangles fill the first 36 indices.
    for (size_t i = 0; i < 36; i += 3) {  // the body box
        Vector3 a = car.vertices[car.indices[i]], b = car.vertices[car.indices[i + 1]],
                c = car.vertices[car.indices[i + 2]];
        outward += Vector3::Dot(Vector3::Cross(b - a, c - a),
                                (a + b + c) / 3.0f - Vector3{centre.x, 0.5f, centre.z}) > 0;
    }
    EXPECT_EQ(outward, 12);
    EXPECT_NEAR(car.bounds().min().x, -1.25f, 1e-4);
}

TEST(MeshTest, CopiesShareNoGpuDataAndColoursApply) {
    Mesh a = Mesh::Box();
    a.SetColor({0.5f, 1, 1, 1});
    // With true the new colour multiplies the old one: (0.5, 1, 1) times (1, 0.5, 1) gives (0.5,
    // 0.5, 1).
    a.SetColor({1, 0.5f, 1, 1}, true);
    EXPECT_EQ(a.colors[3], (Color{0.5f, 0.5f, 1, 1}));
    Mesh b = a;
    EXPECT_EQ(b.gpu, nullptr);
    EXPECT_EQ(b.vertexCount(), a.vertexCount());
}

bool Listed(const Mesh& m) {
    const auto& list = Mesh::Released();
    // The list holds addresses, so a mesh is found by identity, and a move has to replace the
    // entry.
    return std::find(list.begin(), list.end(), &m) != list.end();
}

TEST(MeshTest, MovesTakeTheArraysAndTheGpuCopyWithoutCopying) {
    Mesh a = Mesh::Sphere(1, 6, 10);
    // Raw pointers taken before the move show that the same buffer and GPU object change hands,
    // not equal copies.
    const Vector3* storage = a.vertices.data();
    a.gpu = std::make_unique<GpuResource>();
    GpuResource* copy = a.gpu.get();
    Mesh b = std::move(a);
    EXPECT_EQ(b.vertices.data(), storage);
    EXPECT_EQ(b.gpu.get(), copy);
    EXPECT_EQ(a.vertexCount(), 0);
    EXPECT_EQ(a.gpu, nullptr);
    Mesh c;
    c = std::move(b);
    EXPECT_EQ(c.vertices.data(), storage);
    EXPECT_EQ(c.gpu.get(), copy);
    // The moved copy stays the current one for the new version.
    EXPECT_EQ(c.gpu->version, c.version());
}

TEST(MeshTest, ReleasedArraysKeepCountsBoundsAndFollowTheMesh) {
    // The list is shared by all meshes, so the end of the test compares with this size, not with
    // zero.
    const size_t listedBefore = Mesh::Released().size();
    Mesh a = Mesh::Box({2, 4, 6});
    const int vertices = a.vertexCount(), triangles = a.triangleCount();
    const Bounds bounds = a.bounds();
    const uint64_t version = a.version();
    a.ReleaseArrays();
    EXPECT_FALSE(a.hasArrays());
    EXPECT_TRUE(a.vertices.empty() && a.indices.empty() && a.normals.empty() && a.uv.empty() &&
                a.colors.empty());
    // Zero capacity shows that the memory was given back; clearing a vector would normally keep
    // it.
    EXPECT_EQ(a.vertices.capacity(), 0u);
    EXPECT_EQ(a.vertexCount(), vertices);
    EXPECT_EQ(a.triangleCount(), triangles);
    EXPECT_EQ(a.bounds().size(), bounds.size());
    EXPECT_EQ(a.version(), version);
    EXPECT_TRUE(Listed(a));
    {
        // A move hands the listing on; a destroyed mesh leaves the list.
        Mesh b = std::move(a);
        EXPECT_FALSE(Listed(a));
        EXPECT_TRUE(Listed(b));
        EXPECT_EQ(b.vertexCount(), vertices);
        Mesh c;
        c = std::move(b);
        EXPECT_FALSE(Listed(b));
        EXPECT_TRUE(Listed(c));
        EXPECT_FALSE(c.hasArrays());
    }
    // The mesh a is still alive here, but its entry went with the first move and ended when c was
    // destroyed.
    EXPECT_EQ(Mesh::Released().size(), listedBefore);
}

TEST(MeshTest, RestoredArraysMakeTheMeshEditableAgain) {
    Mesh a = Mesh::Quad(2, 1);
    // This copy has to come before the release, as it supplies the arrays to restore.
    Mesh original = a;
    a.ReleaseArrays();
    a.RestoreArrays(original.vertices, original.normals, original.uv, original.colors, original.indices);
    EXPECT_TRUE(a.hasArrays());
    EXPECT_FALSE(Listed(a));
    EXPECT_EQ(a.vertices.size(), original.vertices.size());
    a.SetColor(Color::red());
    EXPECT_EQ(a.colors.front(), Color::red());
}

// A type of its own lets the catch below accept only exceptions raised by the assert handler.
struct AssertFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// Asserts throw while it lives, so that a test can see them.
struct ThrowingAsserts {
    // Throwing leaves the asserting method at once, so nothing after its assert runs. The previous
    // handler is kept and put back by the destructor, also when a test exits early.
    AssertHandler old = SetAssertHandler([](const char*, const char*, int, std::string_view message) {
        throw AssertFailure(std::string(message));
    });
    ~ThrowingAsserts() { SetAssertHandler(std::move(old)); }
};

// Editing, copying or appending a mesh whose arrays live only on the GPU would
// draw stale geometry or build an empty copy; each must stop at the assert.
TEST(MeshTest, EveryUseOfReleasedArraysAsserts) {
    ThrowingAsserts asserts;
    struct Case {
        const char* what;
        std::function<void(Mesh& released)> use;
    };
    const Case cases[] = {
        {"MarkChanged", [](Mesh& m) { m.MarkChanged(); }},
        {"RecalculateBounds", [](Mesh& m) { m.RecalculateBounds(); }},
        {"RecalculateNormals", [](Mesh& m) { m.RecalculateNormals(); }},
        {"SetColor", [](Mesh& m) { m.SetColor(Color::red()); }},
        {"Transform",
         [](Mesh& m) {
             m.Transform({1, 0, 0});
         }},
        {"Clear", [](Mesh& m) { m.Clear(); }},
        {"Append onto", [](Mesh& m) { m.Append(Mesh::Box()); }},
        {"Append from", [](Mesh& m) { Mesh::Box().Append(m); }},
        {"copy", [](Mesh& m) { Mesh copy(m); }},
        {"copy assignment",
         [](Mesh& m) {
             // Declared first so that the next line runs the assignment operator and not the copy
             // constructor.
             Mesh copy;
             copy = m;
         }},
        {"Share", [](Mesh& m) { (void)m.Share(); }},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh mesh, so one case cannot affect the next.
        Mesh m = Mesh::Box();
        m.name = "Crate";
        const uint64_t version = m.version();
        m.ReleaseArrays();
        try {
            c.use(m);
            ADD_FAILURE() << c.what << " did not assert";
        } catch (const AssertFailure& e) {
            // The message has to quote the mesh's name, so that a failed assert tells which mesh
            // was misused.
            EXPECT_NE(std::string(e.what()).find("'Crate'"), std::string::npos) << c.what << ": " << e.what();
        }
        // An unchanged version and the box's 24 vertices, four for each of six faces, show that
        // the call stopped before altering the mesh.
        EXPECT_EQ(m.version(), version) << c.what;
        EXPECT_EQ(m.vertexCount(), 24) << c.what;
    }
}
}  // namespace
