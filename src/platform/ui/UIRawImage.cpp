#include "platform/ui/UIRawImage.h"

#include "platform/render/Texture.h"
#include "platform/ui/UIGeometry.h"

void UIRawImage::BuildQuads(UIQuadList& out) {
    const UIRect r = localRect();
    if (r.empty()) return;
    // UIQuad uv run from the top row down; the rectangle's bottom-left is its
    // lower row.
    const Vector2 uv0{uvRect.x, uvRect.y + uvRect.height};
    const Vector2 uv1{uvRect.x + uvRect.width, uvRect.y};
    out.push_back(UIGeometry::Rect(r, uv0, uv1, finalColor(), texture.get()));
}
