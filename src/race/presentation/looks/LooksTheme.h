#pragma once
// One scenery theme ("Scene_Meadow", "Scene_Volcano"...) as described in
// resources/Looks/Themes.json: sky, light, fog, ground, road colours, water and
// the scenery mix. Unknown names get the countryside defaults (and a warning).
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "race/presentation/looks/LooksKit.h"

struct SceneryRule {
    std::string kind;  // tree, pine, palm, building, lamp, ...
    int count = 0;
    float nearDistance = 4;  // beyond the road's keep-out edge
    float farDistance = 100;
    float scaleMin = 1, scaleMax = 1;
    std::vector<Color> colors;
    std::vector<Color> roofColors;
    Color trunk{0.42f, 0.29f, 0.18f, 1};
    Color accent{1, 1, 1, 1};  // windows, snow caps
    Color glow{1, 0.9f, 0.6f, 1};
    bool hasAccent = false;
    Color Pick(LooksKit::Rng& rng) const;
    Color PickRoof(LooksKit::Rng& rng) const;
};

struct LooksTheme {
    std::string name;
    std::string style = "countryside";
    uint32_t seed = 1;
    Color skyTop{0.2f, 0.45f, 0.82f, 1}, skyHorizon{0.75f, 0.88f, 1, 1};
    Color fogColor{0.79f, 0.89f, 0.96f, 1};
    float fogStart = 200, fogEnd = 900;
    Color ambient{0.49f, 0.54f, 0.63f, 1};
    Color sunColor{1, 0.94f, 0.82f, 1};
    float sunIntensity = 1;
    Vector3 sunEuler{50, -35, 0};
    int clouds = 20;
    Color cloudColor{1, 1, 1, 1};
    int stars = 0;
    Color groundA{0.36f, 0.61f, 0.22f, 1}, groundB{0.52f, 0.72f, 0.29f, 1},
        groundDetail{0.29f, 0.54f, 0.17f, 1};
    float groundHeight = 0, hills = 30, hillScale = 0.0035f;
    Color verge{0.43f, 0.66f, 0.25f, 1};
    bool hasWater = false;
    Color water{0.12f, 0.43f, 0.61f, 1}, waterDeep{0.08f, 0.33f, 0.47f, 1};
    float waterLevel = -10;
    Color asphalt{0.35f, 0.36f, 0.39f, 1};
    Color kerbA{0.85f, 0.22f, 0.17f, 1}, kerbB{0.96f, 0.96f, 0.95f, 1};
    Color line{0.96f, 0.96f, 0.94f, 1}, lane{0.91f, 0.89f, 0.8f, 1};
    bool guardRails = false;
    Color rail{0.81f, 0.83f, 0.85f, 1};
    Color gantry{0.12f, 0.37f, 0.75f, 1};
    std::vector<SceneryRule> scenery;

    // Limits on what one theme may ask for (the shipped themes stay far below):
    // every count is clamped with a warning, so no document can stall the start.
    static constexpr int kMaxClouds = 200;
    static constexpr int kMaxStars = 4000;
    static constexpr int kMaxSceneryCount = 5000;
    static constexpr float kMaxSceneryDistance = 5000;

    // The theme described by `description` (an object of Themes.json); what is
    // missing or unusable keeps its default, with a warning for bad values.
    static LooksTheme FromJson(const std::string& name, const LooksKit::Json& description);
    // The theme of `sceneName` from the document (cached per resources folder).
    static const LooksTheme& For(std::string_view sceneName);
    // Every theme name the document describes.
    static std::vector<std::string> Names();
};
