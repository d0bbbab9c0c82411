#pragma once
// What a race lays on its road besides the racers: until the pick-up spawner
// places them, a few slow traffic cars in the outer and inner lanes.
class Transform;

namespace RoadContent {
// Called once per race with looks, after the player's car exists.
void Lay(Transform* carsParent);
}  // namespace RoadContent
