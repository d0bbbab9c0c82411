/*
 * Frames a world-space box with a temporary camera and key light, renders the live scene into an
 * offscreen target and returns the pixels as an Image. SubjectBounds can supply the box by merging
 * renderer bounds; Photograph then aims, fits, lights, renders, reads back and removes its two
 * objects, in that order. Fog and ambient light are set in the shared RenderSettings and stay
 * changed afterwards.
 */
#include "IconStudio.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"

bool SubjectBounds(GameObject* root, Bounds& out) {
    bool any = false;
    Vector3 lo{}, hi{};
    for (Renderer* r : root->GetComponentsInChildren<Renderer>()) {
        Bounds b;
        if (!r->GetWorldBounds(b)) continue;
        const Vector3 bl = b.min(), bh = b.max();
        if (!any) {
            lo = bl;
            hi = bh;
            any = true;
            continue;
        }
        lo = {std::min(lo.x, bl.x), std::min(lo.y, bl.y), std::min(lo.z, bl.z)};
        hi = {std::max(hi.x, bh.x), std::max(hi.y, bh.y), std::max(hi.z, bh.z)};
    }
    // With no usable bounds, out is left untouched, so check the result before using it.
    if (any) out = Bounds::FromMinMax(lo, hi);
    return any;
}

Image Photograph(const Bounds& box, const Shot& shot, std::vector<Vector3>* project) {
    const int w = shot.width * shot.supersample, h = shot.height * shot.supersample;
    RenderSettings::fog = false;
    RenderSettings::ambientLight = {shot.ambient.r, shot.ambient.g, shot.ambient.b, 1};

    GameObject* camObject = GameObject::Create("IconCamera");
    Camera* cam = camObject->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = {0, 0, 0, 0};
    cam->fieldOfView = shot.fieldOfView;
    cam->orthographic = shot.orthographic;
    cam->nearClipPlane = 0.05f;
    cam->farClipPlane = 5000;
    auto target = RenderTexture::Create(w, h, 24);
    cam->targetTexture = target;
    Transform* ct = camObject->transform();
    const Vector3 dir = shot.viewDirection.normalized();
    // LookRotation needs an up vector that is not parallel to the view; when looking nearly
    // straight up or down, forward takes its place.
    ct->SetRotation(Quaternion::LookRotation(dir, std::fabs(dir.y) > 0.99f ? Vector3::forward() : Vector3::up()));
    const Vector3 right = ct->right(), up = ct->up();

    // The box's corners in the view's plane; the frame centres on their extent.
    float rl = 1e9f, rh = -1e9f, ul = 1e9f, uh = -1e9f;
    Vector3 corners[8];
    for (int i = 0; i < 8; ++i) {
        const Vector3 e = box.extents;
        corners[i] = box.center + Vector3{i & 1 ? e.x : -e.x, i & 2 ? e.y : -e.y, i & 4 ? e.z : -e.z};
        const Vector3 p = corners[i] - box.center;
        rl = std::min(rl, Vector3::Dot(p, right));
        rh = std::max(rh, Vector3::Dot(p, right));
        ul = std::min(ul, Vector3::Dot(p, up));
        uh = std::max(uh, Vector3::Dot(p, up));
    }
    const float aspect = static_cast<float>(w) / static_cast<float>(h);
    const float spanR = rh - rl, spanU = uh - ul;
    // Subtracting the shift moves the camera the other way, so a positive shift.x puts the subject
    // right of centre: 0.1 on a span of 2 aims 0.2 to the left.
    const Vector3 centre = box.center + right * ((rl + rh) * 0.5f - shot.shift.x * spanR) +
                           up * ((ul + uh) * 0.5f - shot.shift.y * spanU);
    const float tanV = std::tan(shot.fieldOfView * 0.5f * 3.14159265f / 180.0f) * shot.margin;
    const float tanH = tanV * aspect;
    float distance = 0;
    if (shot.orthographic) {
        // orthographicSize is half the view's height, so the horizontal half-span is divided by
        // aspect before the two compare. Half-spans of 1 up and 1.5 across at aspect 1 give 1.5 /
        // 0.92 = 1.63.
        cam->orthographicSize = std::max(spanU * 0.5f, spanR * 0.5f / aspect) / shot.margin;
        distance = box.extents.magnitude() * 4 + 10;
    } else {
        for (const Vector3& c : corners) {
            const Vector3 p = c - centre;
            const float x = std::fabs(Vector3::Dot(p, right)), y = std::fabs(Vector3::Dot(p, up));
            const float z = Vector3::Dot(p, dir);
            // A corner fits when its offset is at most (distance + z) * tan, so each sets a
            // minimum distance and the largest wins. At 22 degrees and margin 0.92, tanV is about
            // 0.179: y = 1 needs 5.6 at z = 0, and 6.6 for a corner one unit nearer.
            distance = std::max({distance, x / tanH - z, y / tanV - z});
        }
    }
    ct->SetPosition(centre - dir * distance);

    GameObject* lightObject = GameObject::Create("IconKeyLight");
    Light* light = lightObject->AddComponent<Light>();
    light->intensity = shot.keyIntensity;
    lightObject->transform()->SetRotation(ct->rotation() * Quaternion::Euler(shot.keyPitch, shot.keyYaw, 0));

    cam->Render();
    std::vector<uint8_t> rgba;
    RenderSystem::Get()->backend().ReadPixels(target.get(), {0, 0, w, h}, rgba);
    // The projection uses the camera's final position and lens, so it has to run before the camera
    // is destroyed.
    if (project)
        for (Vector3& p : *project) p = cam->WorldToViewportPoint(p);
    GameObject::DestroyImmediate(lightObject);
    GameObject::DestroyImmediate(camObject);
    return Image::FromGl(rgba, w, h);
}
