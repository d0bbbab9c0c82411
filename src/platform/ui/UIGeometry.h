#pragma once
// Building and cutting quads on the CPU: rectangles with uv, clipping to a
// rectangle (with uv and colour interpolated), and moving quads by an affine map.
#include "platform/ui/UIAffine.h"
#include "platform/ui/UIQuad.h"
#include "platform/ui/UIRect.h"

namespace UIGeometry {
// An axis-aligned quad over `rect` whose corners sample uv0 (bottom-left) to
// uv1 (top-right), in UIQuad order (bottom-left, bottom-right, top-right, top-left).
UIQuad Rect(const UIRect& rect, Vector2 uv0, Vector2 uv1, Color color, Texture* texture);

// Cuts an axis-aligned quad to `clip`; false when nothing is left. Quads that
// are not axis-aligned are kept whole when they overlap the clip and dropped
// when they do not (rotated content inside scroll areas is rare).
bool Clip(UIQuad& quad, const UIRect& clip);

// The smallest rectangle holding the quad's corners.
UIRect Bounds(const UIQuad& quad);

void Transform(UIQuad& quad, const UIAffine& m);
}  // namespace UIGeometry
