/*
 * Records meshes and dynamic geometry as draw items with their queue, sorting order and distance
 * along the view direction, and tests boxes against the frustum for callers that want to skip
 * hidden ones. Begin must have set the view, which the adders and the test read. Items hold
 * addresses, so meshes, materials and geometry must outlive the list's use.
 */
#include "platform/render/DrawList.h"

#include <cmath>

#include "platform/render/Material.h"

void DrawCollector::AddMesh(const Mesh& mesh, const Material& material, const glm::mat4& model,
                            int sortingOrder) {
    DrawItem item;
    item.mesh = &mesh;
    item.material = &material;
    item.batchKey = material.batchRoot();
    item.instance.model = model;
    item.instance.color = material.color();
    item.queue = material.renderQueue();
    item.sortingOrder = sortingOrder;
    Vector3 p{model[3].x, model[3].y, model[3].z};
    item.distance = Vector3::Dot(p - view_->position, view_->forward);
    items_.push_back(item);
}

void DrawCollector::AddDynamic(const DynamicGeometry& geometry, const Material& material, Vector3 sortPoint,
                               int sortingOrder) {
    if (geometry.indices.empty()) return;
    DrawItem item;
    item.dynamic = &geometry;
    item.material = &material;
    item.batchKey = &material;
    item.instance.model = glm::mat4(1.0f);
    item.instance.color = material.color();
    item.queue = material.renderQueue();
    item.sortingOrder = sortingOrder;
    item.distance = Vector3::Dot(sortPoint - view_->position, view_->forward);
    items_.push_back(item);
}

bool DrawCollector::Visible(const Bounds& b) {
    for (const glm::vec4& p : view_->frustum) {
        float d = p.x * b.center.x + p.y * b.center.y + p.z * b.center.z + p.w;
        // r is how far the box reaches along the plane normal. On the plane x >= 0, a centre at -3
        // with extent 2 gives -3 + 2 < 0 and is culled; extent 4 crosses the plane and stays.
        float r = std::fabs(p.x) * b.extents.x + std::fabs(p.y) * b.extents.y + std::fabs(p.z) * b.extents.z;
        if (d + r < 0) {
            ++culled_;
            return false;
        }
    }
    return true;
}
