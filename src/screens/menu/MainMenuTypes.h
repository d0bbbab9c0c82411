#pragma once
// Registers the main menu controllers with the prefab registry by name.
namespace MainMenuTypes {
void RegisterAll();
}  // namespace MainMenuTypes
