/*
 * Checks the box geometry on its own: ray entry, overlap between two boxes, closest point,
 * containment and axis-aligned bounds. Box() builds each volume from a full size and a turn about
 * y, and the tests compare results with numbers worked out by hand. The ray test is driven by a
 * table of cases against one fixed box, and the overlap test walks a table of its own.
 */
#include "platform/physics/OrientedBox.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {
// Sizes are full edge lengths and get halved here, so {2, 2, 4} becomes half extents {1, 1, 2}.
OrientedBox Box(Vector3 center, Vector3 size, float yawDegrees = 0) {
    PhysicsBox b;
    b.center = center;
    b.halfExtents = size * 0.5f;
    b.rotation = Quaternion::Euler(0, yawDegrees, 0);
    return OrientedBox::From(b);
}

struct RayCase {
    const char* label;
    Vector3 origin;
    Vector3 direction;
    float maxDistance;
    bool hits;
    float distance;
    Vector3 normal;
};
// A readable case name in test listings (and stable ctest names).
void PrintTo(const RayCase& c, std::ostream* os) { *os << c.label; }

class OrientedBoxRayTest : public ::testing::TestWithParam<RayCase> {};

// After the turn the box spans x -2 to 2, y 0 to 2 and z 9 to 11, and the distances in the table
// follow from these faces. From z 0 the front face is 9 away, so a limit of 8.9 misses.
TEST_P(OrientedBoxRayTest, EntersThroughTheRightFace) {
    const RayCase& c = GetParam();
    // A 2 x 2 x 4 box at (0, 1, 10), turned 90 degrees: long along x.
    const OrientedBox box = Box({0, 1, 10}, {2, 2, 4}, 90);
    float t = -1;
    Vector3 normal;
    ASSERT_EQ(box.Raycast(c.origin, c.direction.normalized(), c.maxDistance, t, normal), c.hits) << c.label;
    // A miss has no distance or normal to compare.
    if (!c.hits) return;
    EXPECT_NEAR(t, c.distance, 1e-4f) << c.label;
    EXPECT_NEAR(normal.x, c.normal.x, 1e-4f) << c.label;
    EXPECT_NEAR(normal.y, c.normal.y, 1e-4f) << c.label;
    EXPECT_NEAR(normal.z, c.normal.z, 1e-4f) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OrientedBoxRayTest,
    ::testing::Values(RayCase{"front face", {0, 1, 0}, {0, 0, 1}, 20, true, 9, {0, 0, -1}},
                      RayCase{"too short", {0, 1, 0}, {0, 0, 1}, 8.9f, false, 0, {}},
                      RayCase{"long side after the turn", {-10, 1, 10}, {1, 0, 0}, 20, true, 8, {-1, 0, 0}},
                      RayCase{"passes beside", {2.5f, 1, 0}, {0, 0, 1}, 20, false, 0, {}},
                      RayCase{"from above", {1.5f, 5, 10}, {0, -1, 0}, 20, true, 3, {0, 1, 0}},
                      RayCase{"pointing away", {0, 1, 0}, {0, 0, -1}, 20, false, 0, {}},
                      RayCase{"origin inside sees no entry", {0, 1, 10}, {0, 0, 1}, 20, false, 0, {}},
                      RayCase{"parallel outside the slab", {0, 3, 0}, {0, 0, 1}, 20, false, 0, {}}),
    [](const ::testing::TestParamInfo<RayCase>& info) {
        std::string name = info.param.label;
        // Test names may hold only letters, digits and underscores, so "front face" becomes
        // "front_face".
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// In the last 45 degree case the x axis alone shows no gap (1 + 1.414 > 1.8). Along the diagonal
// the centres are 2.546 apart while the boxes reach only 1.414 + 1, so that axis separates them.
TEST(OrientedBoxTest, OverlapFindsSeparatingAxesOfTurnedBoxes) {
    const OrientedBox a = Box({0, 0, 0}, {2, 2, 2});
    struct Case {
        Vector3 center;
        float yaw;
        bool overlaps;
    };
    const Case cases[] = {
        {{1.9f, 0, 0}, 0, true},       // overlapping faces
        {{2.0f, 0, 0}, 0, true},       // touching counts
        {{2.1f, 0, 0}, 0, false},      // a face apart
        {{2.3f, 0, 0}, 45, true},      // the turned corner reaches in (1 + 1.414 > 2.3)
        {{2.5f, 0, 0}, 45, false},     // and no further
        {{1.8f, 0, 1.8f}, 0, true},    // corner against corner
        {{1.8f, 0, 1.8f}, 45, false},  // a turned box's face lies beyond the diagonal
        {{0, 2.5f, 0}, 30, false},
    };
    for (const Case& c : cases) {
        const OrientedBox b = Box(c.center, {2, 2, 2}, c.yaw);
        EXPECT_EQ(a.Overlaps(b), c.overlaps) << c.center.x << "," << c.center.z << " yaw " << c.yaw;
        // The answer must not depend on which box is asked.
        EXPECT_EQ(b.Overlaps(a), c.overlaps) << "reversed";
    }
}

TEST(OrientedBoxTest, ClosestPointAndContainment) {
    const OrientedBox box = Box({0, 0, 0}, {2, 2, 2}, 45);
    // The point lies 0.9 * 1.414 = 1.27 along the diagonal, past the face at 1.
    EXPECT_TRUE(box.Contains({0.9f, 0, 0.9f}) == false);  // beyond the turned face
    EXPECT_TRUE(box.Contains({1.4f, 0, 0}));              // towards the corner
    const Vector3 p = box.ClosestPoint({10, 0, 0});
    EXPECT_NEAR(p.x, 1.41421f, 1e-4f);
    EXPECT_NEAR(p.z, 0, 1e-4f);
    Vector3 min, max;
    box.Bounds(min, max);
    EXPECT_NEAR(max.x, 1.41421f, 1e-4f);
    EXPECT_NEAR(min.z, -1.41421f, 1e-4f);
    EXPECT_NEAR(max.y, 1, 1e-5f);
}
}  // namespace
