/*
 * Shares ownership of its mesh, so several renderers can use the same one. A null mesh is allowed:
 * it has no world bounds and draws nothing.
 */
#pragma once
// Draws a mesh with one material at its object's transform.
#include <memory>

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

class MeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

    bool GetWorldBounds(Bounds& out) const override;
    void CollectDraws(DrawCollector& collector) override;
    std::string TypeName() const override { return "MeshRenderer"; }

private:
    std::shared_ptr<Mesh> mesh_;
};
