#pragma once
// Matrices for transforms and cameras in the engine's left-handed, y-up frame.
#include <glm/mat4x4.hpp>

#include "platform/core/Transform.h"
#include "platform/render/RenderTypes.h"

namespace RenderMath {
glm::mat4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
// Local-to-world of a transform, through its parents.
glm::mat4 LocalToWorld(const Transform& transform);
// The box around `local` once placed by `matrix`.
Bounds TransformBounds(const Bounds& local, const glm::mat4& matrix);
Vector3 MultiplyPoint(const glm::mat4& m, Vector3 p);
}  // namespace RenderMath
