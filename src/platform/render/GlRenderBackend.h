#pragma once
// The OpenGL ES 3.0-level backend (also runs on a desktop 3.3 core context):
// instanced meshes, streamed particles and lines, render targets and blits.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/RenderBackend.h"

class GlWindow;

class GlRenderBackend : public RenderBackend {
public:
    explicit GlRenderBackend(GlWindow* window);
    ~GlRenderBackend() override;

    bool isNull() const override { return false; }
    void BeginFrame(int screenWidth, int screenHeight) override;
    void EndFrame() override;
    void SetTarget(RenderTexture* target, RectInt viewport) override;
    void Clear(bool color, bool depth, Color clearColor) override;
    void PrepareMesh(const Mesh& mesh) override;
    void DrawMeshInstanced(const Mesh& mesh, const Material& material, int pass,
                           const InstanceData* instances, int count, const FrameConstants& frame) override;
    void DrawDynamic(const DynamicGeometry& geometry, const Material& material, int pass,
                     const FrameConstants& frame) override;
    void Blit(Texture* source, RenderTexture* destination, RectInt viewport, const Material& material,
              int pass) override;
    void DrawQuads2D(const UIVertex* vertices, int count, Texture* texture,
                     const glm::mat4& projection) override;
    void CopyTarget(RenderTexture* source, RectInt rect, RenderTexture* destination) override;
    bool IsShaderSupported(const Shader& shader) override;
    bool supportsImageEffects() const override { return true; }
    bool supportsRenderTextures() const override { return true; }
    bool ReadPixels(RenderTexture* source, RectInt rect, std::vector<uint8_t>& rgba) override;

    // GPU copies of textures alive now (render targets with their depth), over
    // every GL backend of the process, and uploads made so far.
    struct TextureMemory {
        int textures = 0;
        size_t bytes = 0;
        uint64_t uploads = 0;
    };
    static TextureMemory textureMemory();

    // GPU copies of meshes alive now (vertex and index buffers), over every GL
    // backend of the process, and uploads made so far.
    struct MeshMemory {
        int meshes = 0;
        size_t bytes = 0;
        uint64_t uploads = 0;
    };
    static MeshMemory meshMemory();

    // GPU copies not bound for this many frames are dropped (a scene's art
    // after the scene went, a hidden showcase's target) when they can be had
    // again: from a pixel source, or refilled by their camera. 0: never.
    int idleFramesBeforeRelease = 600;
    // Drops such copies now; how many went (BeginFrame calls it every 30 frames).
    int ReleaseIdleTextures();
    // After a scene change, copies made before it go once idle for this many
    // frames (what only the old scene drew, or the new one only at its start),
    // while what both scenes keep drawing stays up rather than being made again.
    int sceneSettleFrames = 30;
    void SceneChanged() override;

    // GL programs linked now: passes of the same sources share one.
    int linkedPrograms() const;
    // Whether the GLSL compiler's state has been let go (glReleaseShaderCompiler,
    // at the end of a frame that built something) since the last build.
    bool compilerReleased() const { return !compilerInUse_; }

    // 3-D draws between flushes; 0: flush only as GL itself does. A software
    // rasteriser keeps the triangles it has binned in main memory until it runs
    // them, a frame's worth by default: flushing every few draws, and after each
    // 2-D batch (large screen areas) and target change, bounds that memory. On by
    // default on a software rasteriser (16: on two cores the level-5 race peaks
    // as with 8 and frames cost no more than before the flushes, 0 lets binned
    // frames pile up to gigabytes); a GPU queues the work in its own memory.
    int drawsPerFlush = 0;
    // Flushed batches the rasteriser may still be working on when another is
    // flushed; the next flush waits for the oldest beyond this. A threaded
    // software rasteriser keeps every batch it ever had to queue at once, with
    // its binned commands and a hold on each texture and buffer it drew, until
    // it happens to reuse it: unbounded, a dropped texture's memory stays taken
    // and the race held about 11 MB more (and ran slower on two cores). 1 on a
    // software rasteriser (with drawsPerFlush); 0: no limit.
    int flushesInFlight = 0;
    // Flushed batches being waited on now (at most flushesInFlight).
    int flushesPending() const { return static_cast<int>(inFlight_.size()); }

private:
    struct Program {
        unsigned id = 0;
        bool ok = false;
        std::unordered_map<std::string, int> uniforms;
        int viewProj = -1, cameraPos = -1, lightDir = -1, lightColor = -1, ambient = -1, fogColor = -1,
            fogParams = -1, mainTex = -1, mainTexST = -1, mainTexTexel = -1;
    };
    // The linked program a shader's pass draws with, resolved once per (shader,
    // pass): passes of the same sources share one (blend, depth and culling are
    // set per draw, not linked in).
    Program* GetProgram(const Shader& shader, int pass);
    // Compiles and links `sp`'s sources; 0 (with the errors logged) when they do not build.
    unsigned LinkProgram(const ShaderPass& sp, const std::string& what);
    void FindUniforms(Program& program);
    unsigned BindTexture(Texture* texture, int unit);
    unsigned TargetFramebuffer(RenderTexture* target);
    void ApplyPassState(const ShaderPass& pass);
    void SetFrameUniforms(const Program& program, const FrameConstants& frame);
    // Binds the material's values; `mainOverride` replaces "_MainTex" (blits).
    void SetMaterialUniforms(const Program& program, const Material& material, Texture* mainOverride);
    // False when the mesh cannot be drawn (its arrays were lost).
    bool UploadMesh(const Mesh& mesh);
    // Meshes whose arrays only this backend holds get them back from its buffers
    // (teardown); without our context they are lost, and said so.
    void ReadBackReleasedMeshes(bool contextCurrent);
    bool PrepareQuads2D();
    void Flush();
    // Drops the reloadable copies of this backend made by frame `madeBy` and not
    // bound for more than `idleFrames` frames.
    int ReleaseTextures(int64_t idleFrames, const char* why, uint64_t madeBy = UINT64_MAX);
    // After a draw call: flushes when `large` or when drawsPerFlush are due.
    void Drawn(bool large);

    GlWindow* window_;
    std::shared_ptr<bool> alive_;
    void* context_ = nullptr;  // the GL context current when this was made: ours
    std::string header_;
    // Programs by their sources (vertex, a zero byte, fragment); a failed one stays
    // as not ok so that it is neither built nor reported again.
    std::map<std::string, std::unique_ptr<Program>> linked_;
    std::map<std::pair<const Shader*, int>, Program*> programs_;
    // Sources checked by IsShaderSupported without being kept: whether they build.
    // A pass is linked for real when first drawn.
    std::map<std::string, bool> checked_;
    // Something was compiled since the GLSL compiler's state was last let go.
    bool compilerInUse_ = true;
    bool canReleaseCompiler_ = false;
    unsigned instanceVbo_ = 0, dynamicVao_ = 0, dynamicVbo_ = 0, dynamicIbo_ = 0, quadVao_ = 0, quadVbo_ = 0;
    std::shared_ptr<Texture> white_;
    std::shared_ptr<Texture> uiWhite_;  // what plain 2-D quads sample
    // The 2-D layer: its own small program, one VAO, one streamed vertex buffer
    // reused by every UI draw, and a shared quad index buffer grown on demand.
    unsigned uiProgram_ = 0, uiVao_ = 0, uiVbo_ = 0, uiIbo_ = 0;
    int uiProjection_ = -1, uiTexture_ = -1;
    int uiIndexQuads_ = 0;  // quads the index buffer covers
    bool uiFailed_ = false;
    RenderTexture* target_ = nullptr;
    RectInt viewport_;
    uint64_t frame_ = 0;
    int drawsSinceFlush_ = 0;
    std::vector<void*> inFlight_;  // GLsync fences of flushed batches, oldest first
    uint64_t sceneChangeFrame_ = 0;
    bool sceneChanged_ = false;
};
