#pragma once
// Registers the end-of-race controllers with the prefab registry by name.
namespace EndOfRaceTypes {
void RegisterAll();
}  // namespace EndOfRaceTypes
