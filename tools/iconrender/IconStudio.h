#pragma once
// Photographs one model at a time into a transparent picture: a camera framing
// the model's world bounds (or a given box) from a direction, a key light from
// the upper left of the view, bright ambient, no fog, a cleared alpha channel,
// and 4x supersampling.
#include <vector>

#include "Image.h"
#include "platform/math/Vector3.h"
#include "platform/render/RenderTypes.h"

class GameObject;

struct Shot {
    int width = 96;   // output pixels
    int height = 96;
    int supersample = 4;
    Vector3 viewDirection{-0.6f, -0.25f, -1.0f};  // from the camera into the scene
    float fieldOfView = 22;
    bool orthographic = false;
    float margin = 0.92f;   // the framed box fills this much of the tighter side
    Vector2 shift{0, 0};    // frame centre moved by this fraction of the view (x right, y up)
    float keyYaw = -40;     // key light, degrees around the view's up from the view direction
    float keyPitch = 45;
    float keyIntensity = 0.85f;
    Rgba ambient{0.55f, 0.55f, 0.6f, 1};
};

// The union of the active renderers' world bounds under `root`; false if none.
bool SubjectBounds(GameObject* root, Bounds& out);
// Renders what is active in the scene, framed on `box`, at the supersampled
// size; the caller downsamples after compositing.
// `project`, when given, has its world points replaced by their viewport points
// (0..1 from the lower left) under the camera the picture was taken with.
Image Photograph(const Bounds& box, const Shot& shot, std::vector<Vector3>* project = nullptr);
