#pragma once
// The racers' models (resources/Looks/Cars.json): each character's kart, its
// robot form and the traffic vehicles.
//
// A kart "<M>" is laid out as the race code expects:
//   <M>            root, with the Animator of the car-form triggers
//     <M>che       the body (its renderer on itself)
//       lun_FL, lun_FR, lun_RL, lun_RR   four wheels, each with PlayerWheelsRotation
//     <M>          the driver; its first child <M>Skin carries the suit's renderer
//       <M>Skin, Head, ArmL, ArmR
// A robot "<R>" has Hips, Torso, Head, ArmL, ArmR, LegL, LegR and Back under its
// root, and an Animator with "OpenTrigger" (unfold) and "AttackTrigger" (strike).
#include <memory>
#include <string>
#include <vector>

class AnimatorController;
class GameObject;
class Transform;

namespace CarModelBuilder {
inline constexpr const char* kWheelNames[4] = {"lun_FL", "lun_FR", "lun_RL", "lun_RR"};

GameObject* BuildKart(const std::string& modelName, Transform* parent);
GameObject* BuildMecha(const std::string& modelName, Transform* parent);
// A traffic vehicle's looks (no physics): wheels with PlayerWheelsRotation.
GameObject* BuildTrafficModel(const std::string& name, Transform* parent);

std::vector<std::string> KartNames();
std::vector<std::string> MechaNames();
std::vector<std::string> TrafficNames();

// The triggers each controller answers.
const std::vector<std::string>& KartTriggers();
const std::vector<std::string>& MechaTriggers();
}  // namespace CarModelBuilder
