#pragma once
// The seam between the render system and a graphics API. The system decides
// what to draw (culling, sorting, batching); a backend only carries it out.
#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/DrawList.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/UIQuad.h"

// Per-camera values every mesh shader reads.
struct FrameConstants {
    glm::mat4 viewProjection{1.0f};
    Vector3 cameraPosition;
    Vector3 lightDirection{0, 1, 0};    // towards the light
    Color lightColor = Color::black();  // colour x intensity; black: no light
    Color ambient;
    Color fogColor;
    Vector4 fogParams;  // mode, density, start, end
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual bool isNull() const = 0;

    virtual void BeginFrame(int /*screenWidth*/, int /*screenHeight*/) {}
    virtual void EndFrame() {}
    // Where the next clears and draws go; null target = the screen.
    virtual void SetTarget(RenderTexture* target, RectInt viewport) = 0;
    virtual void Clear(bool color, bool depth, Color clearColor) = 0;
    // Makes the GPU copy of a finished mesh now instead of at its first draw, so
    // that a mesh marked releaseAfterUpload holds its compact GPU form only.
    virtual void PrepareMesh(const Mesh& /*mesh*/) {}
    virtual void DrawMeshInstanced(const Mesh& mesh, const Material& material, int pass,
                                   const InstanceData* instances, int count, const FrameConstants& frame) = 0;
    virtual void DrawDynamic(const DynamicGeometry& geometry, const Material& material, int pass,
                             const FrameConstants& frame) = 0;
    // `count` 2-D quads (the UI layer; four vertices each, in UIQuad corner order) in one call, all sampling `texture` (null: plain
    // colour), positions mapped by `projection`; straight alpha blending as in the
    // 3-D layer's transparent passes, no depth test, no culling.
    virtual void DrawQuads2D(const UIVertex* vertices, int count, Texture* texture, const glm::mat4& projection) = 0;
    // Draws `source` over the whole of `viewport` of `destination` (null: the screen).
    virtual void Blit(Texture* source, RenderTexture* destination, RectInt viewport, const Material& material,
                      int pass) = 0;
    // Copies `rect` of `source` (null: the screen) over the whole of
    // `destination`, filtered bilinearly when the sizes differ.
    virtual void CopyTarget(RenderTexture* source, RectInt rect, RenderTexture* destination) = 0;

    // The scene changed: GPU copies that can be had again and that the new scene
    // does not draw in its first frames are dropped then, not after the idle rule.
    virtual void SceneChanged() {}

    virtual bool IsShaderSupported(const Shader& shader) = 0;
    virtual bool supportsImageEffects() const = 0;
    virtual bool supportsRenderTextures() const = 0;
    // RGBA rows bottom-up from the screen (null) or a render texture; false when unsupported.
    virtual bool ReadPixels(RenderTexture* /*source*/, RectInt /*rect*/, std::vector<uint8_t>& /*rgba*/) {
        return false;
    }
};
