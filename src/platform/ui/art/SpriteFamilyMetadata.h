#pragma once
// The per-family metadata file (UI/Sprites/<Family>/family.json): defaults and
// per-frame settings a picture alone cannot carry.
//
//   { "defaults": { "pivot": [0.5, 0.5] },
//     "frames": { "panel_cream": { "border": [40, 40, 40, 40] },
//                 "bg_menu":     { "resolution": 0.5 } } }
//
// border: [left, bottom, right, top] in design units; pivot: fractions from the
// bottom-left; resolution: raster density relative to the UI scale (soft
// backdrops may use less); pixelsPerUnit: for PNG frames, source pixels per
// design unit. Frames not named here take the defaults.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/art/SpriteFrame.h"

struct SpriteFrameSettings {
    SpriteBorder border;
    Vector2 pivot = {0.5f, 0.5f};
    float resolution = 1.0f;
    float pixelsPerUnit = 1.0f;
};

struct SpriteFamilyMetadata {
    SpriteFrameSettings defaults;
    std::map<std::string, SpriteFrameSettings, std::less<>> frames;

    const SpriteFrameSettings& For(std::string_view frame) const;

    // Parses `text`; on bad input returns nothing and sets `error` to a message
    // naming `fileName` and the field ("…/family.json: frames.btn.border: …").
    static std::optional<SpriteFamilyMetadata> Parse(std::string_view text, const std::string& fileName,
                                                     std::string* error);
};
