#pragma once
// Turns the UI trees into draws. Once per frame it walks every enabled UIRoot
// depth-first: applies RectTransforms (parents first), composes each object's
// local-to-screen map, lets widgets emit quads, applies panel alpha and
// clipping, and records where each hit box was drawn. Then, for each UI camera
// in depth order, it takes the widgets on the camera's layers, orders them by
// sorting order, depth and tree order, and draws each run of quads that share
// a texture in one call. Scratch lists are kept, so a steady frame allocates
// nothing.
#include <cstdint>
#include <vector>

#include "platform/ui/UIAffine.h"
#include "platform/ui/UIQuad.h"
#include "platform/ui/UIRect.h"

class GameObject;
class RenderBackend;
class UICamera;

struct UIBatchStats {
    int widgets = 0;  // widgets that emitted quads
    int quads = 0;    // quads drawn, summed over cameras
    int draws = 0;    // backend calls
    int cameras = 0;
};

class UIBatcher {
public:
    // Lays out and collects every root's quads.
    void Collect();
    // Draws what Collect gathered (no backend: ordering and counting only).
    void Draw(RenderBackend* backend);

    const UIBatchStats& stats() const { return stats_; }
    // The quads the last camera drew, in draw order (tests).
    const UIQuadList& lastCameraQuads() const { return sorted_; }
    uint64_t frame() const { return frame_; }

private:
    void CollectPass();
    struct Item {
        int layer = 0;
        int sortingOrder = 0;
        int depth = 0;
        int tree = 0;
        uint32_t first = 0;
        uint32_t count = 0;
    };
    struct Context {
        UIAffine world;
        UIRect rect;  // the parent's rectangle, in its local units
        UIRect clip;
        bool clipped = false;
        float alpha = 1;
        int sortingOrder = 0;  // of the nearest widget above, for hit boxes
        int depth = 0;
    };
    void Visit(GameObject* object, const Context& parent, bool rootChild, const UIRect& canvas);
    void DrawCamera(RenderBackend* backend, const UICamera* camera);

    UIQuadList quads_;
    UIQuadList sorted_;
    std::vector<UIVertex> vertices_;
    std::vector<Item> items_;
    std::vector<uint32_t> order_;
    UIBatchStats stats_;
    uint64_t frame_ = 0;
    int tree_ = 0;
};
