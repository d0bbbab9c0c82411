/*
 * Checks the geometry of the built-in mesh shapes and what happens to it under appending,
 * transforming, colouring and copying. The checks work on the raw vertex and index arrays, taking
 * each run of three indices as one triangle. Facing is tested by the sign of a dot product between
 * the triangle's cross product and a direction known to point outwards.
 */
#include <gtest/gtest.h>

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
        ASSERT_GT(m.triangleCount(), 0) << s.name;
        EXPECT_EQ(m.normals.size(), m.vertices.size()) << s.name;
        EXPECT_EQ(m.uv.size(), m.vertices.size()) << s.name;
        EXPECT_EQ(m.colors.size(), m.vertices.size()) << s.name;
        for (size_t i = 0; i < m.indices.size(); i += 3) {
            Vector3 a = m.vertices[m.indices[i]], b = m.vertices[m.indices[i + 1]],
                    c = m.vertices[m.indices[i + 2]];
            Vector3 n = Vector3::Cross(b - a, c - a);
            // A closed shape sits around the origin, so the middle of a triangle points outwards.
            // A flat one has no inside, so its expected facing is given: -z for the quad, +y for
            // the plane.
            Vector3 out = std::string(s.name) == "quad"    ? Vector3{0, 0, -1}
                          : std::string(s.name) == "plane" ? Vector3{0, 1, 0}
                                                           : (a + b + c) / 3.0f;
            EXPECT_GT(Vector3::Dot(n, out), 0) << s.name << " triangle " << i / 3;
            EXPECT_GT(Vector3::Dot(m.normals[m.indices[i]], n), 0) << s.name << " normal at " << i / 3;
        }
    }
}

TEST(MeshTest, AppendPlacesPartsAndKeepsBoundsAndWinding) {
    Mesh car("Car");
    car.Append(Mesh::Box({2, 0.5f, 4}, Color::red()), {0, 0.5f, 0});
    car.Append(Mesh::Cylinder(0.4f, 0.3f, 8), {1.1f, 0.4f, 1.2f}, Quaternion::Euler(0, 0, 90));
    // A box has 24 vertices, four for each of six faces, as corners are not shared between faces.
    EXPECT_EQ(car.vertexCount(), 24 + Mesh::Cylinder(0.4f, 0.3f, 8).vertexCount());
    // Turned 90 degrees about z, the cylinder lies along x and reaches half its height, 0.15,
    // beyond its centre at 1.1.
    EXPECT_NEAR(car.bounds().max().x, 1.1f + 0.15f, 1e-4);
    EXPECT_NEAR(car.bounds().min().z, -2, 1e-4);
    EXPECT_EQ(car.colors.front(), Color::red());
    const uint64_t before = car.version();
    // A mirroring scale keeps fronts outside.
    car.Transform({0, 0, 0}, Quaternion::identity(), {-1, 1, 1});
    EXPECT_GT(car.version(), before);
    const Vector3 centre = car.bounds().center;
    int outward = 0;
    // The box was appended first, so its 12 triangles are the first 36 indices.
    for (size_t i = 0; i < 36; i += 3) {  // the body box
        Vector3 a = car.vertices[car.indices[i]], b = car.vertices[car.indices[i + 1]],
                c = car.vertices[car.indices[i + 2]];
        // After mirroring, the car's x centre is (-1.25 + 1) / 2 = -0.125, still inside the body
        // box, so outward can be measured from there.
        outward += Vector3::Dot(Vector3::Cross(b - a, c - a),
                                (a + b + c) / 3.0f - Vector3{centre.x, 0.5f, centre.z}) > 0;
    }
    EXPECT_EQ(outward, 12);
    EXPECT_NEAR(car.bounds().min().x, -1.25f, 1e-4);
}

TEST(MeshTest, CopiesShareNoGpuDataAndColoursApply) {
    Mesh a = Mesh::Box();
    a.SetColor({0.5f, 1, 1, 1});
    a.SetColor({1, 0.5f, 1, 1}, true);
    // The second call multiplies instead of replacing: 0.5 * 1 and 1 * 0.5 leave 0.5 in both red
    // and green.
    EXPECT_EQ(a.colors[3], (Color{0.5f, 0.5f, 1, 1}));
    Mesh b = a;
    EXPECT_EQ(b.gpu, nullptr);
    EXPECT_EQ(b.vertexCount(), a.vertexCount());
}
}  // namespace
