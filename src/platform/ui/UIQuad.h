#pragma once
// The one currency of the 2-D layer: sprites, sliced and tiled sprites, glyphs
// and effects all turn into textured, coloured quads in UI units (one unit is
// one screen pixel, origin at the screen centre, y up), which the UI batcher
// sorts and draws, one call per run of quads that share a texture.
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

class Texture;

struct UIVertex {
    Vector2 position;  // UI units
    Vector2 uv;        // 0..1 on the texture, v = 0 at the texture's top row
    Color color = Color(1, 1, 1, 1);
};

struct UIQuad {
    // Atlas page, glyph page or render texture; null draws plain colour.
    Texture* texture = nullptr;
    // Bottom-left, bottom-right, top-right, top-left.
    UIVertex v[4];
};

// Where widgets write their quads; reused frame to frame so that a steady
// screen allocates nothing.
using UIQuadList = std::vector<UIQuad>;
