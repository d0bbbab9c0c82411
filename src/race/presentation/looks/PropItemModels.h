#pragma once
// The looks of the props' projectiles, traps and car-borne effects (the
// "ItemPool" templates of PropItems), at race scale, from the looks kit's
// shapes in the race's vertex-colour materials, in the prop icons' palette.
// Parts that move get their own named children: "LeftGlove"/"RightGlove" of the
// gloves, one child per fire ball.
#include <string>

class GameObject;
class Transform;

namespace PropItemModels {
// The model under `parent` (child "Model"), or null for a name without one.
GameObject* Build(const std::string& templateName, Transform* parent);
}  // namespace PropItemModels
