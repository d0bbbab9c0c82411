#pragma once
// Registers the race display controllers with the prefab registry by name.
namespace RaceDisplayTypes {
void RegisterAll();
}  // namespace RaceDisplayTypes
