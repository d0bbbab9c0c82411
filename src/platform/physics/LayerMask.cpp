/*
 * Keeps one shared table of 32 layer names, built on first use, and turns names into indices and
 * bit masks. Lookups and renames all work on the table that Names() returns by reference, so a
 * rename shows in the next lookup.
 */
#include "platform/physics/LayerMask.h"

#include <array>

#include "platform/core/Log.h"

namespace {
std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        // Racing cars' volumes: what the opponents' look-ahead rays test against.
        n[8] = "ItemCar";
        return n;
    }();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this an empty name would match the first of
    // them.
    if (name.empty()) return -1;
    auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning("Physics", "LayerMask::GetMask: no layer is named '" + std::string(name) + "'");
            continue;
        }
        // "Water" (4) and "UI" (5) give 16 | 32 = 48.
        mask |= 1 << layer;
    }
    return mask;
}

bool LayerMask::SetLayerName(int layer, std::string_view name) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Error("Physics", "layer " + std::to_string(layer) + " is outside 0..31");
        return false;
    }
    const int holder = NameToLayer(name);
    // A layer may be given its own name again. An empty name finds no holder, so it clears the
    // layer's name.
    if (holder >= 0 && holder != layer) {
        Log::Error("Physics",
                   "layer name '" + std::string(name) + "' already names layer " + std::to_string(holder));
        return false;
    }
    Names()[layer] = std::string(name);
    return true;
}
