#pragma once
// Named layers (0..31) and masks built from their names. The engine's own names
// are fixed; the game names the rest at start-up.
#include <initializer_list>
#include <string>
#include <string_view>

class LayerMask {
public:
    static constexpr int kLayerCount = 32;
    static constexpr int kEverything = ~0;
    static constexpr int kIgnoreRaycastLayer = 2;
    // Everything but "Ignore Raycast".
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

    // -1 for a name no layer carries.
    static int NameToLayer(std::string_view name);
    // "" for an unnamed layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers; an unknown name adds nothing and is logged.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Names a layer; false (logged) for an index outside 0..31 or a name already
    // carried by another layer.
    static bool SetLayerName(int layer, std::string_view name);
};
