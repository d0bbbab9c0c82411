#pragma once
// Draws the frame: every enabled camera in depth order, each with the renderers
// on its layers that lie in its view, batched into instanced calls by (mesh,
// material); opaque queues grouped by material and near groups first,
// transparent ones back to front. Then the cameras' image effects.
//
// The app installs it once after opening its window, and uninstalls it before
// the window closes:
//     RenderSystem::Install(window.get());   // or Install(nullptr) headless
//     ... frames ...
//     RenderSystem::Uninstall();
// With no window it runs the null backend: same scene API, no GL calls, and a
// record of what would have been drawn. It clears and draws the frame in the
// Render phase and the diagnostics labels in the Present phase; swapping the
// buffers stays with the app.
#include <deque>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderBackend.h"

class Camera;
class GlWindow;
class ImageEffect;
class NullRenderBackend;
class TextRasterizer;

struct RenderStats {
    int drawCalls = 0;     // every call to the device: mesh, dynamic and blit
    int meshDraws = 0;     // instanced mesh calls
    int dynamicDraws = 0;  // particles and lines
    int blits = 0;
    int instances = 0;  // mesh instances drawn
    int visibleRenderers = 0;
    int culledRenderers = 0;
    int cameras = 0;
    int triangles = 0;
    int guiLabels = 0;  // diagnostics labels drawn over the frame
};

class RenderSystem : public EngineSystem {
public:
    // Creates the renderer and adds it to the engine's Render phase. A null window
    // gives the null backend. Replaces an earlier install.
    static RenderSystem* Install(GlWindow* window);
    static void Uninstall();
    static RenderSystem* Get();
    ~RenderSystem() override;

    RenderBackend& backend() { return *backend_; }
    // The null backend's records, or null on GL.
    NullRenderBackend* nullBackend();
    GlWindow* window() const { return window_; }
    // The headless screen size (a window reports its own).
    void SetScreenSize(int width, int height);
    // The window's drawable size becomes the screen size (after a resize or a
    // full-screen switch); true when it changed.
    bool SyncWindowSize();

    // The last completed frame's figures.
    const RenderStats& stats() const { return stats_; }
    int drawCalls() const { return stats_.drawCalls; }
    // Largest instance count in one call; bigger groups are split.
    int maxInstancesPerDraw = 512;

    void Render() override;
    // Draws this frame's diagnostics labels (asked for in OnGUI) over everything.
    void Present() override;
    void OnEngineReset() override;

    // One camera now, with its image effects.
    void RenderCamera(Camera& camera);
    void Blit(Texture* source, RenderTexture* destination, Material* material, int pass);
    // Inside an image effect: the camera's output so far, scaled to fill
    // `destination`; false outside one.
    bool ShrinkOutput(RenderTexture* destination);
    // The screen's pixels (RGBA, rows bottom-up); false on the null backend.
    bool ReadScreenPixels(RectInt rect, std::vector<uint8_t>& rgba);

private:
    RenderSystem(std::unique_ptr<RenderBackend> backend, GlWindow* window);
    static void ListenForSceneChanges();
    void DrawCameraContents(Camera& camera, RenderTexture* target, RectInt viewport);
    void Submit(std::vector<DrawItem>& items, const FrameConstants& frame);
    void SubmitRun(const std::vector<DrawItem>& items, const size_t* first, size_t count,
                   const FrameConstants& frame);
    FrameConstants MakeFrameConstants(const CameraView& view) const;

    std::unique_ptr<RenderBackend> backend_;
    GlWindow* window_;
    std::shared_ptr<Material> blitCopy_;
    std::shared_ptr<Material> lineMaterial_;
    std::shared_ptr<Material> textMaterial_;
    std::unique_ptr<TextRasterizer> text_;
    DynamicGeometry debugLines_;
    DrawCollector collector_;
    std::vector<InstanceData> instanceScratch_;
    std::vector<size_t> order_;
    std::vector<size_t> groupStarts_;
    std::vector<std::pair<size_t, size_t>> groups_;  // (start, count) in order_
    // Per-frame lists that keep their storage: the cameras, and the image effects
    // of each camera being drawn (one list per nesting level: an effect may draw
    // another camera).
    std::vector<Camera*> cameras_;
    std::deque<std::vector<ImageEffect*>> effectLists_;
    size_t cameraDepth_ = 0;
    RenderTexture* effectOutput_ = nullptr;
    RectInt effectOutputRect_;
    int frame_ = 0;
    RenderStats current_;
    RenderStats stats_;
};
