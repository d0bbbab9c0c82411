/*
 * Checks that a mesh survives conversion to the GPU's packed form. One test pins the vertex count
 * at which indices grow from two to four bytes, one sends single normals through packing and back,
 * and the last packs a whole mesh, drops its arrays, rebuilds them from the packed data and packs
 * again. Comparing the two packed results catches loss that piles up over repeated round trips.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/render/MeshPacking.h"

namespace {
// `count` vertices on a line and one triangle per three of them, using the last vertex.
Mesh LineOfVertices(int count) {
    Mesh m("Line");
    for (int i = 0; i < count; ++i) m.vertices.push_back({static_cast<float>(i), 0, 0});
    // Ending every triangle at count - 1 puts the highest index in the list whatever the count.
    // With 65536 vertices the last step is i = 65532, so i and i + 1 alone would never reach
    // 65535.
    for (int i = 0; i + 2 < count; i += 3)
        m.indices.insert(m.indices.end(), {static_cast<uint32_t>(i), static_cast<uint32_t>(i + 1),
                                           static_cast<uint32_t>(count - 1)});
    return m;
}

std::vector<uint32_t> IndicesOf(const MeshPacking::Packed& p) {
    std::vector<uint32_t> out(p.indices.size() / static_cast<size_t>(p.indexSize));
    for (size_t i = 0; i < out.size(); ++i) {
        if (p.indexSize == 2) {
            uint16_t v;
            // The indices are raw bytes, so each one is copied out at its own width and widened to
            // 32 bits for comparison.
            std::memcpy(&v, p.indices.data() + i * 2, 2);
            out[i] = v;
        } else {
            std::memcpy(&out[i], p.indices.data() + i * 4, 4);
        }
    }
    return out;
}

TEST(MeshPackingTest, IndicesAreShortBelowTheSixteenBitVertexLimit) {
    const struct {
        int vertices;
        // The width follows the vertex count: 65536 vertices already need four bytes, though their
        // highest index, 65535, would still fit in two.
        int indexSize;
    } cases[] = {{3, 2}, {65535, 2}, {65536, 4}, {70001, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vertices);
        const Mesh m = LineOfVertices(c.vertices);
        MeshPacking::Packed p;
        MeshPacking::Pack(m, p);
        EXPECT_EQ(p.indexSize, c.indexSize);
        EXPECT_EQ(p.indices.size(), m.indices.size() * static_cast<size_t>(c.indexSize));
        // The highest index (count - 1) survives either width.
        EXPECT_EQ(IndicesOf(p), m.indices);
    }
}

TEST(MeshPackingTest, NormalsKeepTheirDirectionAndSign) {
    const Vector3 normals[] = {{1, 0, 0},           {-1, 0, 0},       {0, 1, 0},
                               {0, 0, -1},          {0.6f, -0.8f, 0}, {-0.57735f, 0.57735f, -0.57735f},
                               {0.001f, -0.002f, 1}};
    for (const Vector3& n : normals) {
        SCOPED_TRACE(testing::Message() << n.x << "," << n.y << "," << n.z);
        const uint32_t packed = MeshPacking::PackNormal(n);
        const Vector3 back = MeshPacking::UnpackNormal(packed);
        // 1/1022 is half a step of 1/511, the rounding error of a signed ten-bit component.
        EXPECT_NEAR(back.x, n.x, 1.0f / 1022);
        EXPECT_NEAR(back.y, n.y, 1.0f / 1022);
        EXPECT_NEAR(back.z, n.z, 1.0f / 1022);
        EXPECT_EQ(packed >> 30, 0u);  // the unused w field stays clear
        EXPECT_EQ(MeshPacking::PackNormal(back), packed);
    }
}

// A mesh read back from its packed form packs to the same bytes: drawn again on
// a new backend it looks exactly as before.
TEST(MeshPackingTest, UnpackedArraysPackToTheSameBytes) {
    // The 70000 extra vertices push the mesh past the 16-bit limit, so both index widths make the
    // round trip.
    for (int extra : {0, 70000}) {
        SCOPED_TRACE(extra);
        Mesh m = Mesh::Sphere(2, 6, 9);
        for (size_t i = 0; i < m.vertices.size(); ++i) {
            m.colors[i] = {static_cast<float>(i % 7) / 6, 0.33f, 1, static_cast<float>(i % 2)};
            m.uv[i] = {static_cast<float>(i) * 13.37f, -static_cast<float>(i) * 0.5f};
        }
        m.vertices.resize(m.vertices.size() + static_cast<size_t>(extra), Vector3{4, 5, 6});
        m.normals.resize(m.vertices.size(), Vector3{0, 0, -1});
        m.uv.resize(m.vertices.size());
        m.colors.resize(m.vertices.size(), Color::white());
        MeshPacking::Packed first;
        MeshPacking::Pack(m, first);
        // Copied while the arrays still exist, since copying a released mesh asserts.
        const Mesh original = m;
        m.ReleaseArrays();
        MeshPacking::Unpack(first.vertices.data(), static_cast<int>(first.vertices.size()),
                            first.indices.data(), original.indexCount(), first.indexSize, m);
        ASSERT_TRUE(m.hasArrays());
        EXPECT_EQ(m.vertices, original.vertices);
        EXPECT_EQ(m.uv, original.uv);
        EXPECT_EQ(m.indices, original.indices);
        MeshPacking::Packed second;
        MeshPacking::Pack(m, second);
        ASSERT_EQ(second.vertices.size(), first.vertices.size());
        // Colours and normals may be rounded by packing, so they are compared only here, as packed
        // bytes.
        EXPECT_EQ(std::memcmp(second.vertices.data(), first.vertices.data(),
                              first.vertices.size() * sizeof(MeshPacking::Vertex)),
                  0);
        EXPECT_EQ(second.indices, first.indices);
    }
}
}  // namespace
