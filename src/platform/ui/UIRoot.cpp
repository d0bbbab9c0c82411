/*
 * Converts between window pixels, UI units and design units, and keeps the shared list of enabled
 * roots. The screen size feeds scale(), from which the canvas, the safe rectangle and Apply
 * follow. Enabling a root registers it and applies the scale of that moment, so a later change of
 * screen height takes effect on the transform only through another Apply.
 */
#include "platform/ui/UIRoot.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"

namespace {
std::vector<UIRoot*>& Roots() {
    static std::vector<UIRoot*> roots;
    return roots;
}
}  // namespace

float UIRoot::screenWidth() {
    return static_cast<float>(std::max(Screen::width(), 1));
}
float UIRoot::screenHeight() {
    return static_cast<float>(std::max(Screen::height(), 1));
}

// With designHeight 720, a screen 1080 pixels high gives 1.5.
float UIRoot::scale() const {
    return designHeight > 0 ? screenHeight() / designHeight : 1.0f;
}

Vector2 UIRoot::canvasSize() const {
    const float s = scale();
    return {screenWidth() / s, screenHeight() / s};
}

UIRect UIRoot::canvasRect() const {
    const Vector2 size = canvasSize();
    return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
}

UIRect UIRoot::safeRect() const {
    UIRect r = canvasRect();
    // The upper limit leaves a tenth of each dimension. At 0.05 a 1280 wide canvas loses 64 per
    // side and keeps 1152.
    const float m = std::clamp(safeMargin, 0.0f, 0.45f);
    return {r.x + r.width * m, r.y + r.height * m, r.width * (1 - 2 * m), r.height * (1 - 2 * m)};
}

void UIRoot::Apply() {
    const float s = scale();
    transform()->SetLocalPosition(Vector3::zero());
    transform()->SetLocalScale({s, s, 1});
}

Vector2 UIRoot::ScreenToUI(Vector2 p) {
    return {p.x - screenWidth() * 0.5f, screenHeight() * 0.5f - p.y};
}

Vector2 UIRoot::UIToScreen(Vector2 ui) {
    return {ui.x + screenWidth() * 0.5f, screenHeight() * 0.5f - ui.y};
}

const std::vector<UIRoot*>& UIRoot::All() {
    return Roots();
}

void UIRoot::OnEnable() {
    auto& r = Roots();
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
    Apply();
}

void UIRoot::OnDisable() {
    auto& r = Roots();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}
