#pragma once
// Puts together the physics and control parts every car object carries: the
// "ItemCar" trigger box, a kinematic body, the prop holder, the effect
// controller and the movement model. The car's looks are added by whoever
// spawns it (its template).
#include <string>

#include "race/cars/CarType.h"

class CarMove;
class Transform;

namespace CarAssembly {
// Traffic keeps a slow template speed; racers take their character's speeds.
inline constexpr float kTrafficTopSpeed = 16;
inline constexpr float kTrafficAcceleration = 0.2f;

CarMove* Build(const std::string& name, int modelId, CarType type, Transform* parent = nullptr);
}  // namespace CarAssembly
