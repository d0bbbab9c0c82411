#pragma once
// Makes the module framework's components and layouts known to the prefab
// registry: the controller types by name (so layouts can carry them), and
// "UIScene/AndroidTVPoint" as the cursor marker's layout. Also fills a pool
// with the module layouts that exist under resources/UI/Layouts.
#include <string_view>

class SpawnPool;

namespace UIModuleTypes {
void RegisterAll();
// Adds a template per layout found for the framework's own objects and for
// every module type that has one ("UI/Layouts/" + name).
void FillModulesPool(SpawnPool* pool);
}  // namespace UIModuleTypes
