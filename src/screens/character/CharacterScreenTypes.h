#pragma once
// Registers the character screen controllers with the prefab registry by name.
namespace CharacterScreenTypes {
void RegisterAll();
}  // namespace CharacterScreenTypes
