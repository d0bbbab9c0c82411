#pragma once
// Every object template an item group may name, defined once: the pick-up
// templates carry these ids, the content check resolves group entries against
// this list, and the prop table holds a row for every id that pays coins.
#include <span>
#include <string_view>

#include "data/EditItemType.h"

struct ItemTemplate {
    std::string_view name;  // the template's name in "ItemPool"
    EditItemType type;
    int id;                 // the ItemBase id: a prop-table row (0: none)
    bool paysCoins;         // the prop table's AddCoin of `id` is paid on pick-up or blast
    std::string_view role;  // what a designer places it for
};

inline constexpr ItemTemplate kItemTemplates[] = {
    {"SmallCoin", EditItemType::PickupProp, 1, true, "coin"},
    {"BigCoin", EditItemType::PickupProp, 2, true, "big coin"},
    {"RandomProp", EditItemType::PickupProp, 0, false, "prop box (extra info 'id&propId' fixes the prop)"},
    {"SpeedUpProp", EditItemType::RoadProp, 25, false, "speed pad"},
    {"ColorEgg", EditItemType::PickupProp, 0, false, "colour egg"},
    {"LiBao", EditItemType::PickupProp, 0, false, "gift box"},
    {"GuideItem", EditItemType::Other, 0, false, "first-run guide marker (extra info 'Guide&step')"},
    {"NormalCar1", EditItemType::Traffic, 31, true, "traffic car"},
    {"NormalCar2", EditItemType::Traffic, 32, true, "traffic car"},
    {"NormalCar3", EditItemType::Traffic, 33, true, "traffic car"},
    {"NormalCar4", EditItemType::Traffic, 34, true, "traffic car"},
    {"NormalCar5", EditItemType::Traffic, 35, true, "traffic truck"},
    {"NormalNPCCar1", EditItemType::Traffic, 41, true, "traffic kart"},
    {"NormalNPCCar2", EditItemType::Traffic, 42, true, "traffic kart"},
    {"NormalNPCCar3", EditItemType::Traffic, 43, true, "traffic kart"},
    {"NormalNPCCar4", EditItemType::Traffic, 44, true, "traffic kart"},
};

inline std::span<const ItemTemplate> ItemTemplates() {
    return kItemTemplates;
}

inline const ItemTemplate* FindItemTemplate(std::string_view name) {
    for (const auto& t : kItemTemplates)
        if (t.name == name) return &t;
    return nullptr;
}
