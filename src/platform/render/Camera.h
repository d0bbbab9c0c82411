#pragma once
// A view into the scene: projection, the layers it draws, where on the screen
// (or into which texture) and in which order among the other cameras.
#include <glm/mat4x4.hpp>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/RenderTypes.h"

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Component {
public:
    // Skybox clears to RenderSettings::skyColor (there is no sky box geometry).
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 0};
    bool orthographic = false;
    float orthographicSize = 5;  // half the view height, world units
    float fieldOfView = 60;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    // Cameras draw in ascending depth; later ones draw over earlier ones.
    float depth = 0;
    int cullingMask = -1;                          // layers drawn, bit n for layer n
    Rect rect{0, 0, 1, 1};                         // normalised viewport
    std::shared_ptr<RenderTexture> targetTexture;  // null: the screen

    // The first enabled camera tagged "MainCamera"; null if none.
    static Camera* main();
    // Enabled cameras on active objects, in drawing order.
    static std::vector<Camera*> allCameras();
    // The same into `out`, reusing its storage (the renderer asks every frame).
    static void AllCameras(std::vector<Camera*>& out);
    static int allCamerasCount();

    // The viewport in pixels of the target.
    RectInt pixelRect() const;
    int pixelWidth() const { return pixelRect().width; }
    int pixelHeight() const { return pixelRect().height; }
    float aspect() const;

    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const;

    // Screen points are pixels from the lower-left corner of the target; z is the
    // distance in world units in front of the camera. Viewport points are 0..1.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    // Draws this camera now (outside the frame's own pass), e.g. into its target texture.
    void Render();

    void OnEnable() override;
    void OnDisable() override;
    std::string TypeName() const override { return "Camera"; }

    uint64_t order() const { return order_; }

private:
    uint64_t order_ = 0;  // enable order breaks depth ties
};
