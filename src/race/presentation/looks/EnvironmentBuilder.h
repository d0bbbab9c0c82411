#pragma once
// "Environment/<name>": the world around the road of one theme. It sets the
// scene's sky colour, fog and ambient light, adds the sun, a sky dome with
// clouds (stars at night) that follows the main camera, a ground surface that
// meets the road's verges and rolls into the theme's hills (water below the
// harbour), and the theme's scenery scattered by its seed, never closer to the
// centre line than the road's outer edge plus a margin. Scenery is merged into
// one mesh per material per map tile, so it costs a few dozen draw calls.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

class GameObject;
class RoadPathManager;
class Transform;

// What the scattering placed, kept on the environment's root.
class SceneryLayout : public Component {
public:
    struct Item {
        std::string kind;
        Vector3 position;
        float radius = 0;  // horizontal reach of the piece from its position
    };
    std::vector<Item> items;
    float keepOutDistance = 0;  // nothing of the scenery lies closer to the centre line
    std::string TypeName() const override { return "SceneryLayout"; }
};

// Keeps the sky dome centred on the main camera.
class SkyDome : public Component {
public:
    void LateUpdate() override;
    std::string TypeName() const override { return "SkyDome"; }
};

namespace EnvironmentBuilder {
inline constexpr float kSceneryMargin = 2;  // beyond the road model's outer edge
// The scenery of `road` (or of the road builder above `parent`, else the live one).
GameObject* Build(const std::string& sceneName, Transform* parent, const RoadPathManager* road = nullptr);
// The sky, fog, ambient and sun settings of a theme, without building anything.
void ApplySettings(const std::string& sceneName);
}  // namespace EnvironmentBuilder
