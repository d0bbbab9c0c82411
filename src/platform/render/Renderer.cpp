/*
 * Holds a renderer's material, shared until material() swaps in a private copy, and lists the
 * renderer in the registry between enable and disable.
 */
#include "platform/render/Renderer.h"

#include "platform/render/RenderRegistry.h"

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    // Otherwise material() would hand out the new shared material as if it were a private copy.
    ownsInstance_ = false;
}

Material* Renderer::material() {
    if (!material_) return nullptr;
    if (!ownsInstance_) {
        auto copy = std::make_shared<Material>(*material_);
        copy->source_ = material_.get();
        // The source is noted by raw pointer, so this reference keeps it alive once material_ is
        // replaced.
        copy->sourceKeepAlive_ = material_;
        copy->sourceVersion_ = material_->version_;
        copy->versionAtCopy_ = copy->version_;
        material_ = std::move(copy);
        ownsInstance_ = true;
    }
    return material_.get();
}

bool Renderer::GetWorldBounds(Bounds&) const {
    return false;
}

void Renderer::OnEnable() {
    RenderRegistry::Add(RenderRegistry::renderers, this);
}
void Renderer::OnDisable() {
    RenderRegistry::Remove(RenderRegistry::renderers, this);
}
