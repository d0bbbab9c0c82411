/*
 * Draws every frame by turning cameras and registered renderers into backend calls. Render handles
 * each camera through RenderCamera, which has DrawCameraContents clear, cull and collect draw
 * items; Submit sorts them and SubmitRun issues the calls. Image effects run after the camera's
 * contents and call back into Blit and ShrinkOutput, which find the camera's output in
 * effectOutput_ and effectOutputRect_. Present follows Render, because it adds the GUI labels to
 * the stats_ that Render has just replaced. At most one system is installed at a time.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Debug.h"
#include "platform/render/GUI.h"
#include "platform/render/GlRenderBackend.h"
#include "platform/render/GlWindow.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/Light.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/TextRasterizer.h"

namespace {
// Function-local, so the holder is constructed at first use, whatever order the statics of other
// files start in.
std::unique_ptr<RenderSystem>& Installed() {
    static std::unique_ptr<RenderSystem> instance;
    return instance;
}
constexpr int kRenderPriority = 500;  // before the app's presenter swaps the frame

bool IsTransparent(const DrawItem& d) {
    return d.queue >= RenderQueue::FirstTransparent;
}
}  // namespace

// Any earlier system is taken down first. The returned pointer is owned by Installed() and dies
// with the next Install or Uninstall. A null window selects the recording backend.
RenderSystem* RenderSystem::Install(GlWindow* window) {
    Uninstall();
    std::unique_ptr<RenderBackend> backend;
    if (window)
        backend = std::make_unique<GlRenderBackend>(window);
    else
        backend = std::make_unique<NullRenderBackend>();
    Installed().reset(new RenderSystem(std::move(backend), window));
    Engine::Get().AddSystem(Installed().get(), kRenderPriority);
    ListenForSceneChanges();
    Log::Info("Render", window ? "renderer installed on GL" : "renderer installed on the null device");
    return Installed().get();
}

void RenderSystem::ListenForSceneChanges() {
    // What only the old scene drew is let go before the new one builds, not after
    // the idle rule's frames (the new scene's peak would still hold it).
    SceneManager::AddSceneUnloadedListener([](const std::string&) {
        // Looks the system up when the scene unloads instead of capturing it, so a listener that
        // outlives this system finds its successor or null.
        if (RenderSystem* rs = Get()) rs->backend().SceneChanged();
    });
}

void RenderSystem::Uninstall() {
    if (!Installed()) return;
    Engine::Get().RemoveSystem(Installed().get());
    // Pooled targets go while the backend still exists.
    RenderTexture::ClearPool();
    Installed().reset();
}

RenderSystem* RenderSystem::Get() {
    return Installed().get();
}

// Without a window there is no rasterizer, which Present takes as the sign to draw no labels, and
// Screen keeps the size it had. With one, Screen is set here already, so code running before the
// first Render reads the real size.
RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend, GlWindow* window)
    : backend_(std::move(backend)), window_(window) {
    blitCopy_ = Material::Create(ShaderNames::BlitCopy);
    lineMaterial_ = Material::Create(ShaderNames::Lines);
    textMaterial_ = Material::Create(ShaderNames::GUIText);
    if (window_) text_ = std::make_unique<TextRasterizer>();
    if (window_) {
        Screen::width_ = window_->width();
        Screen::height_ = window_->height();
    }
}

RenderSystem::~RenderSystem() {
    // Uninstall has already done this for the instance it drops; repeated here so that the engine
    // keeps no pointer to a system destroyed another way.
    Engine::Get().RemoveSystem(this);
}

// The unchecked cast holds only as long as NullRenderBackend is the one backend whose isNull()
// returns true.
NullRenderBackend* RenderSystem::nullBackend() {
    return backend_->isNull() ? static_cast<NullRenderBackend*>(backend_.get()) : nullptr;
}

// Ignored with a window, whose own size Render copies into Screen each frame. Sizes below 1 become
// 1.
void RenderSystem::SetScreenSize(int width, int height) {
    if (window_) return;
    Screen::width_ = std::max(width, 1);
    Screen::height_ = std::max(height, 1);
}

// Returns true only if the size changed. Render makes the same copy without reporting it, so a
// caller that must react to a resize has to ask before Render runs.
bool RenderSystem::SyncWindowSize() {
    if (!window_) return false;
    const int w = std::max(window_->width(), 1), h = std::max(window_->height(), 1);
    if (w == Screen::width_ && h == Screen::height_) return false;
    Screen::width_ = w;
    Screen::height_ = h;
    return true;
}

void RenderSystem::Present() {
    const auto& labels = GUI::labels();
    stats_.guiLabels = static_cast<int>(labels.size());
    if (text_) {
        backend_->SetTarget(nullptr, {0, 0, Screen::width(), Screen::height()});
        for (const GUI::LabelRecord& l : labels) {
            std::shared_ptr<Texture> t = text_->Render(l.text, l.style.fontSize, l.style.color);
            if (!t) continue;
            // Label rectangles count from the top-left; GL viewports from the bottom-left.
            RectInt at{static_cast<int>(l.position.x),
                       Screen::height() - static_cast<int>(l.position.y) - t->height(), t->width(),
                       t->height()};
            // On a screen 600 high, a label at y 10 with a texture 20 high gets 600 - 10 - 20 =
            // 570 as its lower edge; its top is then at 590, ten pixels below the screen's top.
            backend_->Blit(t.get(), nullptr, at, *textMaterial_, 0);
            // Goes into stats_ rather than current_, since Render has already published the
            // frame's counts.
            ++stats_.drawCalls;
        }
        backend_->EndFrame();
    }
    // Done without a rasterizer too, so that labels do not carry over into the next frame on the
    // null device.
    GUI::Clear();
}

void RenderSystem::OnEngineReset() {
    ListenForSceneChanges();  // the reset dropped the scene listeners
    RenderTexture::ClearPool();
    Debug::ClearLines();
    GUI::Clear();
    RenderSettings::Reset();
}

void RenderSystem::Render() {
    if (window_) {
        Screen::width_ = std::max(window_->width(), 1);
        Screen::height_ = std::max(window_->height(), 1);
    }
    // Counts build up in current_, so readers of stats_ see the last complete frame until this one
    // ends.
    current_ = {};
    backend_->BeginFrame(Screen::width(), Screen::height());
    Camera::AllCameras(cameras_);
    const std::vector<Camera*>& cameras = cameras_;
    // Unless the first camera on the screen paints all of it, start from black
    // rather than whatever the last frame left.
    const Camera* firstOnScreen = nullptr;
    for (Camera* c : cameras)
        if (!c->targetTexture) {
            firstOnScreen = c;
            break;
        }
    // A first camera that clears only depth or nothing, or whose rect is smaller than the screen,
    // does not count: at 400x600 on an 800x600 screen, half the pixels would keep old content.
    const bool coversScreen =
        firstOnScreen && firstOnScreen->pixelRect() == RectInt{0, 0, Screen::width(), Screen::height()} &&
        (firstOnScreen->clearFlags == CameraClearFlags::Skybox ||
         firstOnScreen->clearFlags == CameraClearFlags::SolidColor);
    if (!coversScreen) {
        backend_->SetTarget(nullptr, {0, 0, Screen::width(), Screen::height()});
        backend_->Clear(true, true, Color::black());
    }
    for (Camera* camera : cameras) RenderCamera(*camera);
    Debug::EndFrame();
    RenderTexture::EndFrame();
    backend_->EndFrame();
    // Stores the number given to MarkVisible during this frame, and only then moves frame_ on.
    Renderer::lastRenderedFrame_ = frame_++;
    stats_ = current_;
}

// Can be re-entered, as an effect may render another camera; hence the per-depth lists and the
// saved output fields. An empty viewport returns before anything is counted or drawn.
void RenderSystem::RenderCamera(Camera& camera) {
    const RectInt px = camera.pixelRect();
    if (px.width <= 0 || px.height <= 0) return;
    ++current_.cameras;
    // One list per nesting depth, so that a nested camera does not overwrite the list an outer
    // call is looping over. Outer calls hold references into effectLists_, so growing it must
    // leave the existing lists in place.
    if (effectLists_.size() <= cameraDepth_) effectLists_.emplace_back();
    std::vector<ImageEffect*>& effects = effectLists_[cameraDepth_];
    // Restores the depth on every way out, including the early return after the OnRenderOver
    // calls.
    struct Nesting {
        size_t& depth;
        explicit Nesting(size_t& d) : depth(d) { ++depth; }
        ~Nesting() { --depth; }
    } nesting(cameraDepth_);
    camera.gameObject()->GetComponents(effects);
    std::erase_if(effects, [](const ImageEffect* e) {
        return !e->isActiveAndEnabled() || e->use() == ImageEffect::Use::Skip;
    });
    RenderTexture* output = camera.targetTexture.get();
    // True for an empty list as well, so a camera without effects draws straight to its output. A
    // single effect that needs the image sends them all, Over ones included, through OnRenderImage
    // below.
    const bool allOver = std::all_of(effects.begin(), effects.end(),
                                     [](const ImageEffect* e) { return e->use() == ImageEffect::Use::Over; });
    if (allOver) {
        DrawCameraContents(camera, output, px);
        // Restored afterwards: an effect may film with a camera of its own.
        RenderTexture* savedOutput = effectOutput_;
        const RectInt savedRect = effectOutputRect_;
        for (ImageEffect* effect : effects) {
            effectOutput_ = output;
            effectOutputRect_ = px;
            Engine::Guard(effect, "OnRenderOver", [&] { effect->OnRenderOver(px.width, px.height); });
        }
        effectOutput_ = savedOutput;
        effectOutputRect_ = savedRect;
        return;
    }
    RenderTexture* source = RenderTexture::GetTemporary(px.width, px.height, 24);
    // The temporary is only as large as the camera's rect, so drawing starts at 0,0 even when the
    // rect is offset in the output.
    DrawCameraContents(camera, source, {0, 0, px.width, px.height});
    // With effects A and B, A reads the scene and writes a second temporary, then B reads that and
    // writes the output. Each source is released once its reader is done.
    for (size_t i = 0; i < effects.size(); ++i) {
        const bool last = i + 1 == effects.size();
        RenderTexture* destination = last ? output : RenderTexture::GetTemporary(px.width, px.height, 0);
        RenderTexture* savedOutput = effectOutput_;
        RectInt savedRect = effectOutputRect_;
        // Set for middle effects too: a blit to null then lands in the camera's viewport,
        // whichever effect makes it.
        effectOutput_ = output;
        effectOutputRect_ = px;
        ImageEffect* effect = effects[i];
        Engine::Guard(effect, "OnRenderImage", [&] { effect->OnRenderImage(source, destination); });
        effectOutput_ = savedOutput;
        effectOutputRect_ = savedRect;
        RenderTexture::ReleaseTemporary(source);
        // After the last effect this is the camera's own output, which is not a temporary; the
        // loop ends before it could be released.
        source = destination;
    }
}

// A negative pass draws all passes in order; one beyond the material's last draws nothing. A null
// material means a plain copy, and a destroyed one skips the blit.
void RenderSystem::Blit(Texture* source, RenderTexture* destination, Material* material, int pass) {
    // Inside an image effect a null destination (or the camera's own target) means
    // the camera's viewport of its output.
    RectInt rect;
    // The width doubles as the "in an effect" flag, since RenderCamera rejects empty rects before
    // it sets one.
    const bool inEffect = effectOutputRect_.width > 0;
    if (inEffect && (!destination || destination == effectOutput_)) {
        destination = effectOutput_;
        rect = effectOutputRect_;
    } else if (destination) {
        rect = {0, 0, destination->width(), destination->height()};
    } else {
        rect = {0, 0, Screen::width(), Screen::height()};
    }
    const Material& m = material ? *material : *blitCopy_;
    if (m.destroyed()) return;
    const int passes = m.passCount();
    for (int p = 0; p < passes; ++p) {
        if (pass >= 0 && p != pass) continue;
        backend_->Blit(source, destination, rect, m, p);
        ++current_.blits;
        ++current_.drawCalls;
    }
}

// Works only during an effect and otherwise returns false. In OnRenderOver the copied area already
// holds the camera's picture; in OnRenderImage that picture is still in a temporary.
bool RenderSystem::ShrinkOutput(RenderTexture* destination) {
    if (!destination || effectOutputRect_.width <= 0) return false;
    backend_->CopyTarget(effectOutput_, effectOutputRect_, destination);
    ++current_.blits;
    ++current_.drawCalls;
    return true;
}

// Returns false on the null backend, which keeps the base class's ReadPixels.
bool RenderSystem::ReadScreenPixels(RectInt rect, std::vector<uint8_t>& rgba) {
    return backend_->ReadPixels(nullptr, rect, rgba);
}

FrameConstants RenderSystem::MakeFrameConstants(const CameraView& view) const {
    FrameConstants f;
    f.viewProjection = view.viewProjection;
    f.cameraPosition = view.position;
    // Only the light with the highest intensity is used; on a tie the one registered first stays.
    // With none, the black default light colour remains.
    const Light* sun = nullptr;
    for (const Light* l : RenderRegistry::lights)
        if (!sun || l->intensity > sun->intensity) sun = l;
    if (sun) {
        // Negated because forward points the way the light shines, while shaders get the direction
        // towards it.
        f.lightDirection = -sun->transform()->forward();
        f.lightColor = sun->color * sun->intensity;
    }
    f.ambient = RenderSettings::ambientLight;
    f.fogColor = RenderSettings::fogColor;
    // FogMode starts at 1, which leaves 0 free to mean no fog.
    f.fogParams = {RenderSettings::fog ? static_cast<float>(RenderSettings::fogMode) : 0.0f,
                   RenderSettings::fogDensity, RenderSettings::fogStartDistance,
                   RenderSettings::fogEndDistance};
    return f;
}

void RenderSystem::DrawCameraContents(Camera& camera, RenderTexture* target, RectInt viewport) {
    backend_->SetTarget(target, viewport);
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
            backend_->Clear(true, true, RenderSettings::skyColor);
            break;
        case CameraClearFlags::SolidColor:
            backend_->Clear(true, true, camera.backgroundColor);
            break;
        // Keeps the colour already there, so this camera draws on top of earlier ones.
        case CameraClearFlags::Depth:
            backend_->Clear(false, true, Color::black());
            break;
        case CameraClearFlags::Nothing:
            break;
    }

    CameraView view;
    view.camera = &camera;
    view.view = camera.worldToCameraMatrix();
    view.projection = camera.projectionMatrix();
    view.viewProjection = view.projection * view.view;
    const Transform* t = camera.transform();
    view.position = t->position();
    view.forward = t->forward();
    view.right = t->right();
    view.up = t->up();
    const glm::mat4& m = view.viewProjection;
    // glm indexes by column first, so a row has to be gathered from four columns. Each plane adds
    // or subtracts a clip-space row and the w row: row 3 + row 0 is x >= -w, the left side. A
    // point is inside where the result is not negative.
    auto row = [&](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    const glm::vec4 planes[6] = {row(3) + row(0), row(3) - row(0), row(3) + row(1),
                                 row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    // Scaled to a unit normal, so that a plane's value at a point is a world distance: (2,0,0,6)
    // becomes (1,0,0,3), and a point at x = -2 lies 1 unit inside. A zero normal is left alone to
    // avoid dividing by zero.
    for (int i = 0; i < 6; ++i) {
        float len = glm::length(glm::vec3(planes[i]));
        view.frustum[i] = len > 0 ? planes[i] / len : planes[i];
    }

    // Nested cameras can share this collector, since effects run only after DrawCameraContents has
    // returned.
    collector_.Begin(view);
    for (Renderer* r : RenderRegistry::renderers) {
        if (!LayerMask::Contains(camera.cullingMask, r->gameObject()->layer())) continue;
        size_t before = collector_.items().size();
        r->CollectDraws(collector_);
        // A renderer counts as visible if it added at least one item; one seen by two cameras is
        // counted twice.
        if (collector_.items().size() > before) {
            r->MarkVisible(frame_);
            ++current_.visibleRenderers;
        }
    }
    current_.culledRenderers += collector_.culled();
    // The target is null only when the camera draws straight to the screen, so lines stay out of
    // render textures. They belong to layer 0.
    if (!target && LayerMask::Contains(camera.cullingMask, 0) && Debug::lineCount() > 0) {
        Debug::BuildGeometry(debugLines_);
        collector_.AddDynamic(debugLines_, *lineMaterial_, view.position, 0);
    }
    const FrameConstants frame = MakeFrameConstants(view);
    Submit(collector_.items(), frame);
}

// Sorts indices into items and leaves the items where they are; order_ holds the opaque part, then
// the transparent part.
void RenderSystem::Submit(std::vector<DrawItem>& items, const FrameConstants& frame) {
    // Opaque items first, each part in submission order (what a stable partition
    // gives, without its buffer).
    order_.clear();
    order_.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        if (!IsTransparent(items[i])) order_.push_back(i);
    const auto opaqueEnd = static_cast<std::ptrdiff_t>(order_.size());
    for (size_t i = 0; i < items.size(); ++i)
        if (IsTransparent(items[i])) order_.push_back(i);
    // Items without a mesh never join, and SubmitRun relies on that: it draws only the lead of a
    // dynamic run. Queue and sorting order must match too, or a batch would pull items across
    // layers.
    auto sameBatch = [&](size_t a, size_t b) {
        const DrawItem& x = items[a];
        const DrawItem& y = items[b];
        return x.mesh && x.mesh == y.mesh && x.batchKey == y.batchKey && x.queue == y.queue &&
               x.sortingOrder == y.sortingOrder;
    };
    // Opaque first: gather each (queue, order, material, mesh) group, then draw the
    // groups nearest-first so that the depth test rejects hidden pixels early.
    auto mid = order_.begin() + opaqueEnd;
    // Comparing the material and mesh pointers only brings equal ones together. Distance comes
    // last, so the first item of each group is its nearest.
    std::sort(order_.begin(), mid, [&](size_t a, size_t b) {
        const DrawItem& x = items[a];
        const DrawItem& y = items[b];
        if (x.queue != y.queue) return x.queue < y.queue;
        if (x.sortingOrder != y.sortingOrder) return x.sortingOrder < y.sortingOrder;
        if (x.batchKey != y.batchKey) return x.batchKey < y.batchKey;
        if (x.mesh != y.mesh) return x.mesh < y.mesh;
        return x.distance < y.distance;
    });
    groupStarts_.clear();
    const size_t opaqueCount = static_cast<size_t>(mid - order_.begin());
    for (size_t i = 0; i < opaqueCount; ++i)
        if (i == 0 || !sameBatch(order_[i - 1], order_[i])) groupStarts_.push_back(i);
    std::vector<std::pair<size_t, size_t>>& groups = groups_;
    groups.clear();
    // Starts 0 and 3 with five opaque items give the pairs (0, 3) and (3, 2). The sort below moves
    // these pairs only, so they stay valid as ranges of order_.
    for (size_t g = 0; g < groupStarts_.size(); ++g) {
        size_t end = g + 1 < groupStarts_.size() ? groupStarts_[g + 1] : opaqueCount;
        groups.emplace_back(groupStarts_[g], end - groupStarts_[g]);
    }
    // Ties keep the gathered order (the group's start): a total order, so a plain
    // sort gives the stable result without a buffer.
    std::sort(groups.begin(), groups.end(), [&](auto a, auto b) {
        const DrawItem& x = items[order_[a.first]];
        const DrawItem& y = items[order_[b.first]];
        if (x.queue != y.queue) return x.queue < y.queue;
        if (x.sortingOrder != y.sortingOrder) return x.sortingOrder < y.sortingOrder;
        if (x.distance != y.distance) return x.distance < y.distance;  // each group's nearest item leads it
        return a.first < b.first;
    });
    // A group is drawn whole: one with items at distances 2 and 50 goes before one at 10, giving
    // up some early depth rejection for fewer calls.
    for (auto [start, count] : groups) SubmitRun(items, &order_[start], count, frame);

    // Transparent: strictly back to front; neighbours that share mesh and material still join.
    // Ties keep submission order (the item index): total, so no stable sort needed.
    std::sort(mid, order_.end(), [&](size_t a, size_t b) {
        const DrawItem& x = items[a];
        const DrawItem& y = items[b];
        if (x.queue != y.queue) return x.queue < y.queue;
        if (x.sortingOrder != y.sortingOrder) return x.sortingOrder < y.sortingOrder;
        if (x.distance != y.distance) return x.distance > y.distance;
        return a < b;
    });
    // Only neighbours join, to keep the blending order. Back to front, meshes A, A, B, A of one
    // material make three runs; the last A cannot join the first two without passing B.
    for (size_t i = opaqueCount; i < order_.size();) {
        size_t j = i + 1;
        while (j < order_.size() && sameBatch(order_[i], order_[j])) ++j;
        SubmitRun(items, &order_[i], j - i, frame);
        i = j;
    }
}

// Takes a run of indices that sameBatch accepted, so the lead's mesh and material stand for all of
// them.
void RenderSystem::SubmitRun(const std::vector<DrawItem>& items, const size_t* first, size_t count,
                             const FrameConstants& frame) {
    const DrawItem& lead = items[first[0]];
    const Material& material = *lead.batchKey;
    const int passes = material.passCount();
    if (lead.dynamic) {
        for (int p = 0; p < passes; ++p) {
            backend_->DrawDynamic(*lead.dynamic, *lead.material, p, frame);
            ++current_.dynamicDraws;
            ++current_.drawCalls;
        }
        return;
    }
    // 2500 instances with a limit of 1000 go out as 1000, 1000 and 500. The limit must be at least
    // 1, or the loop would not advance.
    for (size_t start = 0; start < count; start += static_cast<size_t>(maxInstancesPerDraw)) {
        size_t n = std::min(count - start, static_cast<size_t>(maxInstancesPerDraw));
        instanceScratch_.resize(n);
        // The backend wants one contiguous array, while the run's items lie scattered.
        for (size_t k = 0; k < n; ++k) instanceScratch_[k] = items[first[start + k]].instance;
        for (int p = 0; p < passes; ++p) {
            backend_->DrawMeshInstanced(*lead.mesh, material, p, instanceScratch_.data(), static_cast<int>(n),
                                        frame);
            ++current_.meshDraws;
            ++current_.drawCalls;
            // Counted per pass: 100 instances of a 12-triangle mesh in two passes add 200
            // instances and 2400 triangles.
            current_.instances += static_cast<int>(n);
            current_.triangles += lead.mesh->triangleCount() * static_cast<int>(n);
        }
    }
}
