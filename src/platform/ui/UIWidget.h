#pragma once
// Base of everything the UI draws or lays out: a size and pivot in local
// units, a colour, and its place in the draw order. Draw order within a UI
// camera: sortingOrder, then depth, then tree order (parents before children,
// earlier siblings first). Widgets emit quads in local units; the batcher
// moves them to the screen, applies panel alpha and clipping and merges draws.
#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/ui/UIQuad.h"
#include "platform/ui/UIRect.h"

class UIWidget : public Component {
public:
    float width = 100;                // local units
    float height = 100;               // local units
    Vector2 pivot = {0.5f, 0.5f};     // fraction of the size from the bottom-left corner
    Color color = Color(1, 1, 1, 1);  // what a designer sets
    // Multiplied with color: press, disabled and focus feedback set it, so that
    // the designer's colour survives.
    Color tint = Color(1, 1, 1, 1);
    int sortingOrder = 0;
    int depth = 0;

    void SetSize(float w, float h) {
        width = w;
        height = h;
    }
    // The widget's rectangle in local units (the pivot at the origin).
    UIRect localRect() const { return {-pivot.x * width, -pivot.y * height, width, height}; }
    Color finalColor() const { return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a}; }

    // Appends this frame's quads in local units; the default draws nothing.
    virtual void BuildQuads(UIQuadList& /*out*/) {}
};
