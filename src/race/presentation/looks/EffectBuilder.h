#pragma once
// Particle effects described in resources/Looks/Effects.json: the car effects
// of every CarParticleType, the wheel trails and sparks, the scene effects
// (missile trail, explosions, coin glitter). An effect's root carries the first
// emitter's ParticleSystem; further emitters and meshes (the shield bubble, a
// lightning bolt, circling stars) are its children, so Play/Stop on the root
// reach them all. Also the two screen overlays the race camera shows: speed
// lines and lightning, built to sit under the camera at its origin.
#include <memory>
#include <string>
#include <vector>

class GameObject;
class Texture;
class Transform;

namespace EffectBuilder {
GameObject* Build(const std::string& effectName, Transform* parent);
std::vector<std::string> Names();

// Overlays for a camera with a vertical field of view near 60 degrees; parent
// them to the camera with no offset and switch them with SetActive.
GameObject* BuildSpeedLines(Transform* parent);
GameObject* BuildLightningOverlay(Transform* parent);

// The particle sprites: "dot", "spark", "star", "ring", "smoke".
std::shared_ptr<Texture> Sprite(const std::string& name);
}  // namespace EffectBuilder
