/*
 * Turns render calls into a list of records instead of pixels, which can then be counted by kind.
 * SetTarget stores the current target and viewport, and later clears, mesh draws, dynamic draws
 * and 2D quads are stamped with them. Blits and copies name their own destination instead.
 */
#include "platform/render/NullRenderBackend.h"

#include <algorithm>

// Sets the fields common to the record kinds; the caller fills in the rest through the returned
// reference before another record is added.
NullRenderBackend::Record& NullRenderBackend::Add(Kind kind, RenderTexture* target, RectInt viewport) {
    Record& r = records_.emplace_back();
    r.kind = kind;
    r.target = target;
    r.viewport = viewport;
    return r;
}

void NullRenderBackend::NoteMaterial(Record& r, const Material& material, int pass) {
    // Stores the address, so the record's material can be looked at just as long as that material
    // lives. The shader is noted by name.
    r.material = &material;
    r.shader = material.shader() ? material.shader()->name : "";
    r.pass = pass;
}

// Runs even while recording is off, so that records made after it is turned on carry the right
// target.
void NullRenderBackend::SetTarget(RenderTexture* target, RectInt viewport) {
    target_ = target;
    viewport_ = viewport;
}

void NullRenderBackend::Clear(bool color, bool depth, Color clearColor) {
    if (!recording) return;
    Record& r = Add(Kind::Clear, target_, viewport_);
    r.clearColor = color;
    r.clearDepth = depth;
    r.color = clearColor;
}

void NullRenderBackend::DrawMeshInstanced(const Mesh& mesh, const Material& material, int pass,
                                          const InstanceData* instances, int count, const FrameConstants&) {
    if (!recording) return;
    Record& r = Add(Kind::Mesh, target_, viewport_);
    r.mesh = &mesh;
    NoteMaterial(r, material, pass);
    r.instances = count;
    // Adds one colour per instance, in draw order; a count of zero leaves the list empty.
    for (int i = 0; i < count; ++i) r.instanceColors.push_back(instances[i].color);
}

void NullRenderBackend::DrawDynamic(const DynamicGeometry& geometry, const Material& material, int pass,
                                    const FrameConstants&) {
    if (!recording) return;
    Record& r = Add(Kind::Dynamic, target_, viewport_);
    NoteMaterial(r, material, pass);
    // For this kind, instances holds the number of vertices.
    r.instances = static_cast<int>(geometry.vertices.size());
}

void NullRenderBackend::Blit(Texture* source, RenderTexture* destination, RectInt viewport,
                             const Material& material, int pass) {
    if (!recording) return;
    Record& r = Add(Kind::Blit, destination, viewport);
    NoteMaterial(r, material, pass);
    r.source = source;
    // The size is noted now, with 0 x 0 standing for a missing source.
    r.sourceWidth = source ? source->width() : 0;
    r.sourceHeight = source ? source->height() : 0;
    for (auto& [name, tex] : material.textures()) r.textures.emplace_back(name, tex);
}

void NullRenderBackend::CopyTarget(RenderTexture* source, RectInt rect, RenderTexture* destination) {
    if (!recording) return;
    // The copied rectangle serves as the record's viewport, and its size as the source size, not
    // the full size of the source texture.
    Record& r = Add(Kind::Copy, destination, rect);
    r.source = source;
    r.sourceWidth = rect.width;
    r.sourceHeight = rect.height;
}

int NullRenderBackend::Count(Kind kind) const {
    return static_cast<int>(
        std::count_if(records_.begin(), records_.end(), [kind](const Record& r) { return r.kind == kind; }));
}

void NullRenderBackend::DrawQuads2D(const UIVertex*, int count, Texture* texture, const glm::mat4&) {
    Record& r = Add(Kind::Quads2D, target_, viewport_);
    // The texture goes into source, and instances holds the count as passed in; the vertices and
    // the matrix are not kept.
    r.source = texture;
    r.instances = count;
}
