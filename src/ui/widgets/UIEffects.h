#pragma once
// The UI's particle looks, by name: the one-shot effects the UI particle player
// plays ("ButtonClick", "LevelUpgrade", "SelectPlayer") and the looping ones
// layouts place ("Stars", "Sparkles", "Glow", "Confetti"). Each is a particle
// system drawn as UI quads (UIParticleLayer), sized in UI units.
#include <string>
#include <string_view>
#include <vector>

class GameObject;
class Transform;

class UIEffects {
public:
    static const std::vector<std::string>& Names();
    static bool Exists(std::string_view name);
    // Puts the effect's systems on `owner` (the first) and on new children for
    // its other layers; false for an unknown name. One-shots do not start by
    // themselves; looping looks play at once.
    static bool Apply(GameObject* owner, std::string_view name, int sortingOrder = 0);
    // A new object named `name` under `parent` carrying the effect, on `layer`.
    static GameObject* Build(std::string_view name, Transform* parent, int layer = 5);
};
