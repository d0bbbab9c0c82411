#pragma once
// How the level screens move their panels: over GlobalConst.PlayTime with a
// back-out ease on a high-quality device, at once elsewhere. `done` runs when
// the panel has arrived (at once without the slide).
#include <functional>

#include "platform/math/Vector3.h"

class Transform;

namespace ScreenSlide {
void To(Transform* panel, Vector3 to, std::function<void()> done = nullptr);
// Stops a panel's slide where it is.
void Stop(Transform* panel);
}  // namespace ScreenSlide
