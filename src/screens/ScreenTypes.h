#pragma once
// Makes every screen controller known to the prefab registry by name, so the
// module layouts under resources/UI/Layouts can carry them. The app calls it
// once at start-up, after the module framework's own types.
namespace ScreenTypes {
void RegisterAll();
}  // namespace ScreenTypes
