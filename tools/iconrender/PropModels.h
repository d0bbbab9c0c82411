#pragma once
// Models for the pick-up props' icons (PropConfigData rows 11-25). The race
// shows these props as effects on the cars rather than as objects of their
// own, so their icon models are put together here from the looks kit's
// shapes, in the race's lit vertex-colour material, each around its own origin.
#include <string>
#include <vector>

class GameObject;

namespace PropModels {
// Null for a name without a model.
GameObject* Build(const std::string& iconName);
const std::vector<std::string>& Names();
}  // namespace PropModels
