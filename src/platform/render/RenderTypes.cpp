/*
 * Widens a box to take in a point, by way of its corners.
 */
#include "platform/render/RenderTypes.h"

#include <algorithm>

void Bounds::Encapsulate(Vector3 p) {
    Vector3 lo = min(), hi = max();
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    *this = FromMinMax(lo, hi);
}
