/*
 * Converts a mesh's separate arrays into one interleaved vertex buffer plus index bytes, and back.
 * Pack fills gaps in the optional arrays with defaults and picks the index width from the vertex
 * count. Unpack widens everything again and hands the result to Mesh::RestoreArrays, which takes
 * it just for a mesh that is released.
 */
#include "platform/render/MeshPacking.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/math/Mathf.h"

namespace MeshPacking {
namespace {
// 1 becomes 511 (0x1FF) and -1 becomes -511, stored as 0x201. The mask cuts off the upper sign
// bits, which would otherwise overwrite the neighbouring fields.
uint32_t Snorm10(float v) {
    const auto i = static_cast<int32_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 511.0f));
    return static_cast<uint32_t>(i) & 0x3FFu;
}

float FromSnorm10(uint32_t bits) {
    // Sign-extend the 10-bit field.
    const int32_t i = static_cast<int32_t>(bits << 22) >> 22;
    // The field can also hold -512, which would come out slightly below -1 without the limit.
    return std::max(static_cast<float>(i) / 511.0f, -1.0f);
}
}  // namespace

uint32_t PackNormal(Vector3 n) {
    // Straight up, (0, 1, 0), gives 511 << 10 = 0x7FC00. The top two bits stay zero.
    return Snorm10(n.x) | Snorm10(n.y) << 10 | Snorm10(n.z) << 20;
}

Vector3 UnpackNormal(uint32_t packed) {
    return {FromSnorm10(packed & 0x3FFu), FromSnorm10(packed >> 10 & 0x3FFu),
            FromSnorm10(packed >> 20 & 0x3FFu)};
}

// Reads the arrays directly, so it has to run before ReleaseArrays empties them. What out held
// before is replaced.
void Pack(const Mesh& mesh, Packed& out) {
    out.vertices.resize(mesh.vertices.size());
    for (size_t i = 0; i < out.vertices.size(); ++i) {
        const Vector3& p = mesh.vertices[i];
        Vector3 n = i < mesh.normals.size() ? mesh.normals[i] : Vector3::up();
        Vector2 t = i < mesh.uv.size() ? mesh.uv[i] : Vector2{};
        Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::white();
        out.vertices[i] = {
            {p.x, p.y, p.z}, PackNormal(n), {t.x, t.y}, {Mathf::UnitToByte(c.r), Mathf::UnitToByte(c.g), Mathf::UnitToByte(c.b), Mathf::UnitToByte(c.a)}};
    }
    out.indexSize = IndexSize(static_cast<int>(mesh.vertices.size()));
    out.indices.resize(mesh.indices.size() * static_cast<size_t>(out.indexSize));
    if (out.indexSize == 4) {
        std::memcpy(out.indices.data(), mesh.indices.data(), out.indices.size());
    } else {
        for (size_t i = 0; i < mesh.indices.size(); ++i) {
            // Loses nothing as long as indices refer to existing vertices: this branch has at most
            // 65,535 of them, so the highest index is 65,534.
            const auto v = static_cast<uint16_t>(mesh.indices[i]);
            std::memcpy(out.indices.data() + i * 2, &v, 2);
        }
    }
}

// indexSize must be the one Pack chose, as it sets the step through the bytes. Optional arrays
// come back at full length, even where Pack had filled in defaults.
void Unpack(const Vertex* vertices, int vertexCount, const void* indices, int indexCount, int indexSize,
            const Mesh& mesh) {
    const auto nv = static_cast<size_t>(vertexCount);
    std::vector<Vector3> positions(nv), normals(nv);
    std::vector<Vector2> uv(nv);
    std::vector<Color> colors(nv);
    for (size_t i = 0; i < nv; ++i) {
        const Vertex& v = vertices[i];
        positions[i] = {v.position[0], v.position[1], v.position[2]};
        normals[i] = UnpackNormal(v.normal);
        uv[i] = {v.uv[0], v.uv[1]};
        colors[i] = {v.color[0] / 255.0f, v.color[1] / 255.0f, v.color[2] / 255.0f, v.color[3] / 255.0f};
    }
    std::vector<uint32_t> indexList(static_cast<size_t>(indexCount));
    const auto* bytes = static_cast<const uint8_t*>(indices);
    for (size_t i = 0; i < indexList.size(); ++i) {
        if (indexSize == 4) {
            std::memcpy(&indexList[i], bytes + i * 4, 4);
        } else {
            uint16_t v;
            std::memcpy(&v, bytes + i * 2, 2);
            indexList[i] = v;
        }
    }
    mesh.RestoreArrays(std::move(positions), std::move(normals), std::move(uv), std::move(colors),
                       std::move(indexList));
}
}  // namespace MeshPacking
