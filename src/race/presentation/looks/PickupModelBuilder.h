#pragma once
// The looks of the road pick-ups named in ItemTemplates (coins, prop boxes,
// speed pads, colour eggs, the gift box, guide markers), from
// resources/Looks/Pickups.json. Looks only: the pick-up behaviours and their
// trigger volumes are added by the spawner's templates. A gift box keeps its
// turning model under a child named "Model" (the box's own spin drives it).
#include <string>

class GameObject;
class Transform;

namespace PickupModelBuilder {
GameObject* Build(const std::string& name, Transform* parent);
bool Describes(const std::string& name);
}  // namespace PickupModelBuilder
