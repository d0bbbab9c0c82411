#pragma once
// What a race lays on its road besides the racers: the pick-up spawner with its
// templates in "ItemPool" (coins, prop boxes, pads, eggs, the gift box, guide
// markers and traffic), and the pick-ups' screen feedback.
class Transform;

namespace RoadContent {
// Off, races are laid with an empty road (benchmarks measure what the road costs).
inline bool layPickups = true;
// Called once per race, after the player's car exists; with or without looks.
void Lay(Transform* carsParent);
// The pick-ups' process-wide state back to a fresh run's (the session's end).
void ResetGlobals();
}  // namespace RoadContent
