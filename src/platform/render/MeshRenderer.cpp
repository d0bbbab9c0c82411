/*
 * Offers a mesh, its material and its world matrix to the draw collector if its world bounds are
 * visible, and reports those bounds on request.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/render/RenderMath.h"

bool MeshRenderer::GetWorldBounds(Bounds& out) const {
    if (!mesh_) return false;
    out = RenderMath::TransformBounds(mesh_->bounds(), RenderMath::LocalToWorld(*transform()));
    return true;
}

void MeshRenderer::CollectDraws(DrawCollector& collector) {
    const Material* m = sharedMaterial();
    // indexCount() and bounds() still hold after the arrays are released, so such a mesh keeps
    // being drawn.
    if (!mesh_ || !m || m->destroyed() || mesh_->indexCount() == 0) return;
    const glm::mat4 world = RenderMath::LocalToWorld(*transform());
    if (!collector.Visible(RenderMath::TransformBounds(mesh_->bounds(), world))) return;
    collector.AddMesh(*mesh_, *m, world, sortingOrder);
}
