#pragma once
// The templates the spawner takes from "ItemPool", one per ItemTemplates entry:
// the behaviour on the root (a PropsBase subclass, a guide marker, or a traffic
// car with its NormalCarItem), a trigger child tagged "Item" for pick-ups, and,
// in races with looks, the model registered as "Items/<name>" under it.
#include <string_view>

class GameObject;
class SpawnPool;
class Transform;

namespace PickupTemplates {
// A fresh object of template `name`; null for a name ItemTemplates does not list.
GameObject* Build(std::string_view name, Transform* parent, bool withLooks);
// Adds (or replaces) every template of ItemTemplates in `pool`.
void Fill(SpawnPool& pool, bool withLooks);
}  // namespace PickupTemplates
