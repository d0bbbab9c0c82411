#pragma once
// The top of a UI tree (a canvas). Children are laid out in design units on a
// 1280x720 design screen scaled by the screen height, so one UI world unit is
// one screen pixel with the origin at the screen centre. Wider and narrower
// screens get more or less design width; anchors keep edges in reach.
// A safe margin (a fraction per side, 0.05 on TVs) keeps anchored content
// inside the part of the picture an overscanning TV shows.
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/ui/UIRect.h"

class UIRoot : public Component {
public:
    float designWidth = 1280;  // design units
    float designHeight = 720;  // design units
    float safeMargin = 0;      // fraction of each side; set from defaultSafeMargin at creation
    // The margin new roots take; the app sets it on TV-like devices.
    static inline float defaultSafeMargin = 0;

    UIRoot() { safeMargin = defaultSafeMargin; }

    // Screen pixels per design unit.
    float scale() const;
    // The design-unit size of the whole screen (height is designHeight).
    Vector2 canvasSize() const;
    // The screen in the root's local units, centred on the origin.
    UIRect canvasRect() const;
    // canvasRect inset by the safe margin: what anchors measure from.
    UIRect safeRect() const;

    // Puts the root at the screen centre with the current scale.
    void Apply();

    // Window pixels (top-left origin, y down) to UI world units, and back.
    static Vector2 ScreenToUI(Vector2 windowPixels);
    static Vector2 UIToScreen(Vector2 ui);
    static float screenWidth();
    static float screenHeight();

    // Enabled roots, in the order they were enabled.
    static const std::vector<UIRoot*>& All();

    void OnEnable() override;
    void OnDisable() override;
};
