#pragma once
// Anchor presets: where on the parent's rectangle an object is pinned.
#include <optional>
#include <string_view>

#include "platform/math/Vector3.h"

enum class UIAnchor {
    Center,
    Top,
    Bottom,
    Left,
    Right,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    Stretch,            // all four edges follow the parent
    StretchHorizontal,  // left and right edges follow, vertically centred
    StretchVertical,    // top and bottom edges follow, horizontally centred
};

struct UIAnchorPoints {
    Vector2 min, max;
};

UIAnchorPoints AnchorPoints(UIAnchor anchor);
// "TopLeft", "Stretch"...; none for an unknown name.
std::optional<UIAnchor> ParseAnchor(std::string_view name);
