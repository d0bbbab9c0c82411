#include "platform/render/NullRenderBackend.h"

#include <algorithm>

void NullRenderBackend::SetTarget(RenderTexture* target, RectInt viewport) {
    target_ = target;
    viewport_ = viewport;
}

void NullRenderBackend::Clear(bool color, bool depth, Color clearColor) {
    if (!recording) return;
    Record r;
    r.kind = Kind::Clear;
    r.target = target_;
    r.viewport = viewport_;
    r.clearColor = color;
    r.clearDepth = depth;
    r.color = clearColor;
    records_.push_back(std::move(r));
}

void NullRenderBackend::DrawMeshInstanced(const Mesh& mesh, const Material& material, int pass,
                                          const InstanceData* instances, int count, const FrameConstants&) {
    if (!recording) return;
    Record r;
    r.kind = Kind::Mesh;
    r.target = target_;
    r.viewport = viewport_;
    r.mesh = &mesh;
    r.material = &material;
    r.shader = material.shader() ? material.shader()->name : "";
    r.pass = pass;
    r.instances = count;
    for (int i = 0; i < count; ++i) r.instanceColors.push_back(instances[i].color);
    records_.push_back(std::move(r));
}

void NullRenderBackend::DrawDynamic(const DynamicGeometry& geometry, const Material& material, int pass,
                                    const FrameConstants&) {
    if (!recording) return;
    Record r;
    r.kind = Kind::Dynamic;
    r.target = target_;
    r.viewport = viewport_;
    r.material = &material;
    r.shader = material.shader() ? material.shader()->name : "";
    r.pass = pass;
    r.instances = static_cast<int>(geometry.vertices.size());
    records_.push_back(std::move(r));
}

void NullRenderBackend::Blit(Texture* source, RenderTexture* destination, RectInt viewport,
                             const Material& material, int pass) {
    if (!recording) return;
    Record r;
    r.kind = Kind::Blit;
    r.target = destination;
    r.viewport = viewport;
    r.material = &material;
    r.shader = material.shader() ? material.shader()->name : "";
    r.pass = pass;
    r.source = source;
    r.sourceWidth = source ? source->width() : 0;
    r.sourceHeight = source ? source->height() : 0;
    for (auto& [name, tex] : material.textures()) r.textures.emplace_back(name, tex);
    records_.push_back(std::move(r));
}

void NullRenderBackend::CopyTarget(RenderTexture* source, RectInt rect, RenderTexture* destination) {
    if (!recording) return;
    Record r;
    r.kind = Kind::Copy;
    r.target = destination;
    r.viewport = rect;
    r.source = source;
    r.sourceWidth = rect.width;
    r.sourceHeight = rect.height;
    records_.push_back(std::move(r));
}

int NullRenderBackend::Count(Kind kind) const {
    return static_cast<int>(
        std::count_if(records_.begin(), records_.end(), [kind](const Record& r) { return r.kind == kind; }));
}

void NullRenderBackend::DrawQuads2D(const UIVertex*, int count, Texture* texture, const glm::mat4&) {
    Record r;
    r.kind = Kind::Quads2D;
    r.target = target_;
    r.viewport = viewport_;
    r.source = texture;
    r.instances = count;
    records_.push_back(std::move(r));
}
