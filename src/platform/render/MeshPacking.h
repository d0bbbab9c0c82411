#pragma once
// The GPU form of a mesh's arrays (one interleaved vertex buffer and an index
// buffer) and the way back, so that a mesh whose arrays went to the GPU can
// have them again before that copy goes. Pure CPU work: the backend uploads
// and reads the bytes.
#include <cstdint>
#include <vector>

#include "platform/render/Mesh.h"

namespace MeshPacking {
struct Vertex {
    float position[3];
    float normal[3];
    float uv[2];
    uint8_t color[4];
};

struct Packed {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

// Missing normals read as up, missing uvs as zero, missing colours as white.
void Pack(const Mesh& mesh, Packed& out);
// The arrays of `mesh` from its packed form; counts must match the mesh's.
void Unpack(const Vertex* vertices, int vertexCount, const uint32_t* indices, int indexCount,
            const Mesh& mesh);
}  // namespace MeshPacking
