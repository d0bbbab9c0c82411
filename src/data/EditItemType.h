/*
 * Defines the kinds and the names that stand for them in text.
 */
#pragma once
// What kind of road object an item-group entry is.
#include "foundation/EnumNames.h"

enum class EditItemType { PickupProp = 0, RoadProp = 1, Obstacle = 2, Traffic = 3, Other = 4 };

template <>
struct EnumTraits<EditItemType> {
    // A new kind needs its entry here too, because C++ derives no names from enumerators.
    static constexpr EnumEntry<EditItemType> entries[] = {
        {EditItemType::PickupProp, "PickupProp"}, {EditItemType::RoadProp, "RoadProp"},
        {EditItemType::Obstacle, "Obstacle"},     {EditItemType::Traffic, "Traffic"},
        {EditItemType::Other, "Other"},
    };
};
