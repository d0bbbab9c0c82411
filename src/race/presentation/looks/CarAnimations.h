#pragma once
// The animation state machines of the racers' models, made from their parts'
// rest poses: the kart's lean, bounce, show, cheer and slump, and the robot's
// unfold, stride and strike. One controller per model name, shared by every copy.
#include <memory>
#include <string>

class AnimatorController;
class Transform;

namespace CarAnimations {
std::shared_ptr<AnimatorController> KartController(Transform& root, const std::string& modelName);
std::shared_ptr<AnimatorController> MechaController(Transform& root, const std::string& modelName);
}  // namespace CarAnimations
