#pragma once
// The GPU form of a mesh's arrays (one interleaved vertex buffer and an index
// buffer) and the way back, so that a mesh whose arrays went to the GPU can
// have them again before that copy goes. Pure CPU work: the backend uploads
// and reads the bytes.
//
// A vertex is 28 bytes: position and uv as floats (road uvs tile to large
// values), the normal as signed normalized 10:10:10:2 (GL_INT_2_10_10_10_REV),
// the colour as normalized bytes. Indices are 16-bit below 65,536 vertices.
// Packing what Unpack gave gives the same bytes again, so a mesh read back and
// uploaded anew draws exactly as before.
#include <cstdint>
#include <vector>

#include "platform/render/Mesh.h"

namespace MeshPacking {
struct Vertex {
    float position[3];
    uint32_t normal;  // x in bits 0-9, y 10-19, z 20-29, each two's complement over 511
    float uv[2];
    uint8_t color[4];
};
static_assert(sizeof(Vertex) == 28);

// Fewer vertices than this take 16-bit indices.
constexpr int kShortIndexVertexLimit = 65536;
// Bytes per index for a mesh of `vertexCount` vertices: 2 or 4.
constexpr int IndexSize(int vertexCount) {
    return vertexCount < kShortIndexVertexLimit ? 2 : 4;
}

uint32_t PackNormal(Vector3 n);
Vector3 UnpackNormal(uint32_t packed);

struct Packed {
    std::vector<Vertex> vertices;
    std::vector<uint8_t> indices;  // IndexSize(vertex count) bytes each
    int indexSize = 2;
};

// Missing normals read as up, missing uvs as zero, missing colours as white.
void Pack(const Mesh& mesh, Packed& out);
// Gives `mesh` back its arrays from their packed form; counts must match the mesh's.
void Unpack(const Vertex* vertices, int vertexCount, const void* indices, int indexCount, int indexSize,
            const Mesh& mesh);
}  // namespace MeshPacking
