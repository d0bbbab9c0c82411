#include "platform/render/MeshPacking.h"

#include "platform/math/Mathf.h"

namespace MeshPacking {
namespace {
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f);
}
}  // namespace

void Pack(const Mesh& mesh, Packed& out) {
    out.vertices.resize(mesh.vertices.size());
    for (size_t i = 0; i < out.vertices.size(); ++i) {
        const Vector3& p = mesh.vertices[i];
        Vector3 n = i < mesh.normals.size() ? mesh.normals[i] : Vector3::up();
        Vector2 t = i < mesh.uv.size() ? mesh.uv[i] : Vector2{};
        Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::white();
        out.vertices[i] = {{p.x, p.y, p.z},
                           {n.x, n.y, n.z},
                           {t.x, t.y},
                           {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}};
    }
    out.indices.assign(mesh.indices.begin(), mesh.indices.end());
}

void Unpack(const Vertex* vertices, int vertexCount, const uint32_t* indices, int indexCount,
            const Mesh& mesh) {
    const auto nv = static_cast<size_t>(vertexCount);
    std::vector<Vector3> positions(nv), normals(nv);
    std::vector<Vector2> uv(nv);
    std::vector<Color> colors(nv);
    for (size_t i = 0; i < nv; ++i) {
        const Vertex& v = vertices[i];
        positions[i] = {v.position[0], v.position[1], v.position[2]};
        normals[i] = {v.normal[0], v.normal[1], v.normal[2]};
        uv[i] = {v.uv[0], v.uv[1]};
        colors[i] = {v.color[0] / 255.0f, v.color[1] / 255.0f, v.color[2] / 255.0f, v.color[3] / 255.0f};
    }
    mesh.RestoreArrays(std::move(positions), std::move(normals), std::move(uv), std::move(colors),
                       std::vector<uint32_t>(indices, indices + indexCount));
}
}  // namespace MeshPacking
