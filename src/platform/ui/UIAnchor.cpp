/*
 * Maps anchor presets to parent fractions and to names through one table that both lookups search,
 * so a new preset needs an enum value and a row here.
 */
#include "platform/ui/UIAnchor.h"

#include <array>
#include <utility>

namespace {
struct Entry {
    std::string_view name;
    UIAnchor anchor;
    UIAnchorPoints points;
};
// Y grows upwards, so the top edge is 1. Equal min and max pin an axis to a point, different ones
// stretch it. The array size must match the row count, or the spare rows would be zero-filled.
constexpr std::array<Entry, 12> kAnchors = {{
    {"Center", UIAnchor::Center, {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"Top", UIAnchor::Top, {{0.5f, 1}, {0.5f, 1}}},
    {"Bottom", UIAnchor::Bottom, {{0.5f, 0}, {0.5f, 0}}},
    {"Left", UIAnchor::Left, {{0, 0.5f}, {0, 0.5f}}},
    {"Right", UIAnchor::Right, {{1, 0.5f}, {1, 0.5f}}},
    {"TopLeft", UIAnchor::TopLeft, {{0, 1}, {0, 1}}},
    {"TopRight", UIAnchor::TopRight, {{1, 1}, {1, 1}}},
    {"BottomLeft", UIAnchor::BottomLeft, {{0, 0}, {0, 0}}},
    {"BottomRight", UIAnchor::BottomRight, {{1, 0}, {1, 0}}},
    {"Stretch", UIAnchor::Stretch, {{0, 0}, {1, 1}}},
    {"StretchHorizontal", UIAnchor::StretchHorizontal, {{0, 0.5f}, {1, 0.5f}}},
    {"StretchVertical", UIAnchor::StretchVertical, {{0.5f, 0}, {0.5f, 1}}},
}};
}  // namespace

UIAnchorPoints AnchorPoints(UIAnchor anchor) {
    for (const Entry& e : kAnchors)
        if (e.anchor == anchor) return e.points;
    // A value outside the table falls back to Center, which therefore has to stay the first row.
    return kAnchors[0].points;
}

// The match is exact, so "top" finds nothing.
std::optional<UIAnchor> ParseAnchor(std::string_view name) {
    for (const Entry& e : kAnchors)
        if (e.name == name) return e.anchor;
    return std::nullopt;
}
