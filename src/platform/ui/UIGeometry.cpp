/*
 * Builds, measures, cuts and moves single quads. Clip does the most: it intersects the quad's
 * Bounds with the clip, turns the remaining edges into fractions along the quad's own sides, and
 * blends position, uv and colour there. It finds corners by index, so it relies on the corner
 * order that Rect produces.
 */
#include "platform/ui/UIGeometry.h"

#include <algorithm>
#include <cmath>

namespace {
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Vector2 Mix(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
}  // namespace

namespace UIGeometry {
UIQuad Rect(const UIRect& r, Vector2 uv0, Vector2 uv1, Color color, Texture* texture) {
    UIQuad q;
    q.texture = texture;
    q.v[0] = {{r.xMin(), r.yMin()}, {uv0.x, uv0.y}, color};
    q.v[1] = {{r.xMax(), r.yMin()}, {uv1.x, uv0.y}, color};
    q.v[2] = {{r.xMax(), r.yMax()}, {uv1.x, uv1.y}, color};
    q.v[3] = {{r.xMin(), r.yMax()}, {uv0.x, uv1.y}, color};
    return q;
}

UIRect Bounds(const UIQuad& q) {
    float x0 = q.v[0].position.x, x1 = x0, y0 = q.v[0].position.y, y1 = y0;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, q.v[i].position.x);
        x1 = std::max(x1, q.v[i].position.x);
        y0 = std::min(y0, q.v[i].position.y);
        y1 = std::max(y1, q.v[i].position.y);
    }
    return UIRect::FromMinMax(x0, y0, x1, y1);
}

bool Clip(UIQuad& q, const UIRect& clip) {
    const UIRect b = Bounds(q);
    const UIRect in = b.Intersect(clip);
    if (in.empty()) return false;
    if (in == b) return true;
    // Checks for a level v0-v1 edge and an upright v1-v2 edge. A quad turned by 90 degrees fails
    // this and is kept whole.
    const bool aligned = std::fabs(q.v[0].position.y - q.v[1].position.y) < 1e-4f &&
                         std::fabs(q.v[1].position.x - q.v[2].position.x) < 1e-4f;
    if (!aligned) return true;
    // Corners may be mirrored (negative scale): work from the quad's own corner
    // order. v0..v1 runs along x, v0..v3 along y.
    const float qx0 = q.v[0].position.x, qx1 = q.v[1].position.x;
    const float qy0 = q.v[0].position.y, qy1 = q.v[3].position.y;
    auto fx = [&](float x) { return qx1 != qx0 ? (x - qx0) / (qx1 - qx0) : 0.0f; };
    auto fy = [&](float y) { return qy1 != qy0 ? (y - qy0) / (qy1 - qy0) : 0.0f; };
    // Copied because at() must read the original corners while q.v is being overwritten.
    const UIVertex o[4] = {q.v[0], q.v[1], q.v[2], q.v[3]};
    auto at = [&](float tx, float ty) {
        UIVertex v;
        v.position = Mix(Mix(o[0].position, o[1].position, tx), Mix(o[3].position, o[2].position, tx), ty);
        v.uv = Mix(Mix(o[0].uv, o[1].uv, tx), Mix(o[3].uv, o[2].uv, tx), ty);
        v.color = Mix(Mix(o[0].color, o[1].color, tx), Mix(o[3].color, o[2].color, tx), ty);
        return v;
    };
    // The clipped corner nearest each original corner, in the original order.
    const float ax = std::clamp(fx(qx0 <= qx1 ? in.xMin() : in.xMax()), 0.0f, 1.0f);
    // A quad from x 0 to 100 cut to 25..75 gets ax 0.25 and bx 0.75, and its uv shrinks in step. A
    // mirrored one from 100 to 0 cut to 20..50 gets ax 0.5 and bx 0.8, so it stays mirrored.
    const float bx = std::clamp(fx(qx0 <= qx1 ? in.xMax() : in.xMin()), 0.0f, 1.0f);
    const float ay = std::clamp(fy(qy0 <= qy1 ? in.yMin() : in.yMax()), 0.0f, 1.0f);
    const float by = std::clamp(fy(qy0 <= qy1 ? in.yMax() : in.yMin()), 0.0f, 1.0f);
    q.v[0] = at(ax, ay);
    q.v[1] = at(bx, ay);
    q.v[2] = at(bx, by);
    q.v[3] = at(ax, by);
    return true;
}

void Transform(UIQuad& q, const UIAffine& m) {
    // Only positions move; uv, colour and corner order stay, so a flipping map yields a mirrored
    // quad.
    for (UIVertex& v : q.v) v.position = m.Apply(v.position);
}
}  // namespace UIGeometry
