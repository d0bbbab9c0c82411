#pragma once
// Registers the level map controllers with the prefab registry by name.
namespace LevelMapTypes {
void RegisterAll();
}  // namespace LevelMapTypes
