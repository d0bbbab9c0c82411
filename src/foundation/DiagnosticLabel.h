#pragma once
// The diagnostics overlays draw with the UI toolkit's labels; this places one
// label by its top-left corner in screen pixels from the top-left of the
// screen, as an immediate-mode overlay would, inside a rectangle of that size.
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

class Transform;
class UILabel;

namespace DiagnosticLabel {
// The object carrying `owner` gets a UIRoot on `layer` when it has none above it.
void EnsureRoot(Transform* owner, int layer);
UILabel* Make(Transform* parent, const std::string& name, Vector2 topLeft, Vector2 size, float fontSize,
              Color color, int layer);
}  // namespace DiagnosticLabel
