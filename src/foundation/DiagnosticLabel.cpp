/*
 * Builds the UI objects behind the diagnostics overlays. Callers run EnsureRoot on their own
 * object first and then add labels with Make, each label becoming a child object on the same
 * layer.
 */
#include "foundation/DiagnosticLabel.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"

namespace DiagnosticLabel {
void EnsureRoot(Transform* owner, int layer) {
    GameObject* go = owner->gameObject();
    if (go->GetComponentInParent<UIRoot>()) return;
    go->SetLayer(layer);
    go->AddComponent<UIRoot>();
}

UILabel* Make(Transform* parent, const std::string& name, Vector2 topLeft, Vector2 size, float fontSize,
              Color color, int layer) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(layer);
    auto* rect = go->AddComponent<RectTransform>();
    rect->SetAnchor(UIAnchor::TopLeft);
    rect->pivot = {0, 1};
    // Callers measure y downwards from the top edge, whereas the anchored position grows upwards,
    // so y changes sign: a topLeft of {500, 80} becomes {500, -80}.
    rect->anchoredPosition = {topLeft.x, -topLeft.y};
    rect->sizeDelta = size;
    rect->ignoreSafeArea = true;
    auto* label = go->AddComponent<UILabel>();
    label->autoSize = false;
    label->wrapToWidth = true;
    label->pivot = {0, 1};
    label->sortingOrder = 1000;  // over every screen
    label->SetFontSize(fontSize);
    label->SetTextColor(color);
    return label;
}
}  // namespace DiagnosticLabel
