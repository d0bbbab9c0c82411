#pragma once
// One named picture on an atlas page: where it lies on the page, how big it is
// in design units (UI units at UI scale 1, i.e. pixels of a 720-line screen),
// its nine-slice borders and its pivot.
#include <string>

#include "platform/math/Vector3.h"

class Texture;

// Nine-slice insets in design units; all zero draws the frame as one piece.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

struct SpriteFrame {
    std::string name;    // "coin_icon"
    std::string family;  // "Icons": the folder under UI/Sprites it came from
    // The page group it is on ("" for the common pages), and whether it is a
    // scene's copy of a frame whose home is on other pages.
    std::string group;
    bool copy = false;
    // The page it lives on; owned by the atlas library and replaced when the
    // library re-rasterises at a new UI scale (the frame object itself stays).
    Texture* page = nullptr;
    // Corners on the page in UIQuad uv (v = 0 at the page's top row):
    // uvMin is the frame's top-left, uvMax its bottom-right.
    Vector2 uvMin;
    Vector2 uvMax;
    Vector2 size;  // design units
    SpriteBorder border;
    Vector2 pivot = {0.5f, 0.5f};  // fraction of size from the bottom-left corner
    int pixelWidth = 0;            // rasterised size on the page
    int pixelHeight = 0;

    bool IsSliced() const { return !border.IsZero(); }
    // Page uv of a point given as fractions of the frame from its bottom-left
    // corner, UI style (y up): UVAt(0, 0) is the bottom-left, UVAt(1, 1) the top-right.
    Vector2 UVAt(float fx, float fy) const {
        return {uvMin.x + (uvMax.x - uvMin.x) * fx, uvMax.y + (uvMin.y - uvMax.y) * fy};
    }
};
