#pragma once
// The projectiles, traps and car-borne effects of the props as templates of the
// shared "ItemPool": each object carries its behaviour, a trigger volume on a
// kinematic body of its own and, with looks, its model.
#include <string>
#include <vector>

class SpawnPool;

namespace PropItems {
// The template names, as PropControl spawns them.
inline constexpr const char* kMissile = "MissileBehaviour";
inline constexpr const char* kMine = "MineBehaviour";
inline constexpr const char* kGreenShell = "GreenTurtleShellBehaviour";
inline constexpr const char* kRedShell = "RedTurtleShellBehaviour";
inline constexpr const char* kFlyBomb = "FlyBombBehaviour";
inline constexpr const char* kBanana = "BananaPeelBehaviour";
inline constexpr const char* kMushroom = "MushroomBehaviour";
inline constexpr const char* kGloves = "GlovesBehaviour";
inline constexpr const char* kFireBall = "FireBallBehaviour";
inline constexpr const char* kLighting = "LightingBehaviour";
const std::vector<std::string>& TemplateNames();

// Adds every template to `pool`; with models the objects carry their looks.
void FillItemPool(SpawnPool& pool, bool withModels);
// Builds idle copies of each template up to what a busy race has out at once.
void Prewarm(SpawnPool& pool);
// The race's "ItemPool", made, filled and prewarmed (with looks in a race with looks)
// when the scene has none or its templates lack the props'.
SpawnPool* EnsureItemPool();
// The live "ItemPool", or null.
SpawnPool* ItemPool();
}  // namespace PropItems
