#pragma once
// The headless backend: no GL calls; it records what would have been drawn this
// frame so that tests can assert on it.
#include <string>
#include <vector>

#include "platform/render/RenderBackend.h"

class NullRenderBackend : public RenderBackend {
public:
    enum class Kind { Clear, Mesh, Dynamic, Blit, Quads2D, Copy };
    struct Record {
        Kind kind = Kind::Clear;
        RenderTexture* target = nullptr;  // null: the screen
        RectInt viewport;
        const Mesh* mesh = nullptr;
        const Material* material = nullptr;
        std::string shader;
        int pass = 0;
        int instances = 0;  // mesh instances; quads of a Quads2D draw
        std::vector<Color> instanceColors;
        bool clearColor = false, clearDepth = false;
        Color color;
        Texture* source = nullptr;  // blit or copy source; the texture of a Quads2D draw
        int sourceWidth = 0, sourceHeight = 0;
        // Textures bound by name at a blit (e.g. "_BlurTex"), with their sizes.
        std::vector<std::pair<std::string, Texture*>> textures;
    };

    // Off, the calls are only counted by the renderer and nothing is kept, as on a
    // GL device (allocation and speed checks of the renderer itself).
    bool recording = true;

    bool isNull() const override { return true; }
    void BeginFrame(int, int) override { records_.clear(); }
    void SetTarget(RenderTexture* target, RectInt viewport) override;
    void Clear(bool color, bool depth, Color clearColor) override;
    void DrawMeshInstanced(const Mesh& mesh, const Material& material, int pass,
                           const InstanceData* instances, int count, const FrameConstants& frame) override;
    void DrawDynamic(const DynamicGeometry& geometry, const Material& material, int pass,
                     const FrameConstants& frame) override;
    void Blit(Texture* source, RenderTexture* destination, RectInt viewport, const Material& material,
              int pass) override;
    void DrawQuads2D(const UIVertex* vertices, int count, Texture* texture, const glm::mat4& projection) override;
    // Recorded with the copied rect as `viewport` and `destination` as `target`.
    void CopyTarget(RenderTexture* source, RectInt rect, RenderTexture* destination) override;
    bool IsShaderSupported(const Shader&) override { return false; }
    bool supportsImageEffects() const override { return false; }
    bool supportsRenderTextures() const override { return false; }

    // This frame's records, in order.
    const std::vector<Record>& records() const { return records_; }
    int Count(Kind kind) const;

private:
    // A new record of `kind` drawn into `target`'s `viewport`.
    Record& Add(Kind kind, RenderTexture* target, RectInt viewport);
    // The material, its shader's name and the pass.
    static void NoteMaterial(Record& r, const Material& material, int pass);
    std::vector<Record> records_;
    RenderTexture* target_ = nullptr;
    RectInt viewport_;
};
