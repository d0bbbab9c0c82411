/*
 * Turns a camera's settings and transform into matrices, pixel rectangles and point conversions,
 * and keeps enabled cameras in a shared registry that main and AllCameras read. World points go
 * through view and projection to viewport coordinates and then, by way of pixelRect, to pixels.
 * The reverse path rebuilds the point from its depth, so z must hold the distance in front of the
 * camera.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/render/RenderMath.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"

namespace {
uint64_t g_nextOrder = 1;
}

void Camera::OnEnable() {
    // A fresh number on each enable puts a camera that was switched off and on behind the others
    // of equal depth.
    order_ = g_nextOrder++;
    RenderRegistry::Add(RenderRegistry::cameras, this);
}

void Camera::OnDisable() {
    RenderRegistry::Remove(RenderRegistry::cameras, this);
}

Camera* Camera::main() {
    Camera* best = nullptr;
    // Depth plays no part here: among tagged cameras the one enabled earliest wins.
    for (Camera* c : RenderRegistry::cameras)
        if (c->gameObject()->CompareTag("MainCamera") && (!best || c->order_ < best->order_)) best = c;
    return best;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    AllCameras(out);
    return out;
}

void Camera::AllCameras(std::vector<Camera*>& out) {
    out.assign(RenderRegistry::cameras.begin(), RenderRegistry::cameras.end());
    // Creation orders are unique, so the order is total and a plain sort (which,
    // unlike a stable one, needs no buffer) gives it.
    std::sort(out.begin(), out.end(), [](Camera* a, Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->order_ < b->order_;
    });
}

int Camera::allCamerasCount() {
    return static_cast<int>(RenderRegistry::cameras.size());
}

// Edges are rounded, not sizes, so neighbouring views meet without gap or overlap: on a target 101
// pixels wide split at 0.5, the left view covers 0 to 51 and the right one 51 to 101.
RectInt Camera::pixelRect() const {
    const int tw = targetTexture ? targetTexture->width() : Screen::width();
    const int th = targetTexture ? targetTexture->height() : Screen::height();
    float x0 = Mathf::Clamp01(rect.x), y0 = Mathf::Clamp01(rect.y);
    float x1 = Mathf::Clamp01(rect.xMax()), y1 = Mathf::Clamp01(rect.yMax());
    RectInt r;
    r.x = static_cast<int>(std::lround(x0 * tw));
    r.y = static_cast<int>(std::lround(y0 * th));
    r.width = std::max(0, static_cast<int>(std::lround(x1 * tw)) - r.x);
    r.height = std::max(0, static_cast<int>(std::lround(y1 * th)) - r.y);
    return r;
}

float Camera::aspect() const {
    RectInt r = pixelRect();
    return r.height > 0 ? static_cast<float>(r.width) / r.height : 1.0f;
}

glm::mat4 Camera::worldToCameraMatrix() const {
    // The view keeps the left-handed frame: x right, y up, z forward.
    const Transform* t = transform();
    // Unit scale keeps a scaled object from stretching the view.
    return glm::inverse(RenderMath::TRS(t->position(), t->rotation(), Vector3::one()));
}

glm::mat4 Camera::projectionMatrix() const {
    float a = aspect();
    if (orthographic)
        return glm::orthoLH_NO(-orthographicSize * a, orthographicSize * a, -orthographicSize,
                               orthographicSize, nearClipPlane, farClipPlane);
    return glm::perspectiveLH_NO(fieldOfView * Mathf::Deg2Rad, a, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    glm::vec4 v = worldToCameraMatrix() * glm::vec4(world.x, world.y, world.z, 1);
    glm::vec4 clip = projectionMatrix() * v;
    // In perspective w is the depth, so a point level with the camera would divide by zero.
    if (std::fabs(clip.w) < 1e-6f) clip.w = 1e-6f;
    return {(clip.x / clip.w + 1) * 0.5f, (clip.y / clip.w + 1) * 0.5f, v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToScreenPoint(Vector3 vp) const {
    RectInt r = pixelRect();
    return {r.x + vp.x * r.width, r.y + vp.y * r.height, vp.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    RectInt r = pixelRect();
    // An empty viewport yields 0 instead of a division by zero.
    return {r.width ? (s.x - r.x) / r.width : 0, r.height ? (s.y - r.y) / r.height : 0, s.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const {
    float nx = vp.x * 2 - 1, ny = vp.y * 2 - 1;
    // Half the view height at this depth: a 90 degree field at z 10 gives 10 * tan(45 degrees) =
    // 10 units. An orthographic view has the same height at every depth.
    float halfH = orthographic ? orthographicSize : vp.z * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    Vector3 local{nx * halfH * aspect(), ny * halfH, vp.z};
    const Transform* t = transform();
    return t->position() + t->rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

void Camera::Render() {
    if (RenderSystem* rs = RenderSystem::Get()) rs->RenderCamera(*this);
}
