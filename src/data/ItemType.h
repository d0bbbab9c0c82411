#pragma once
// Inventory items. The profile's "Item" object holds one count per name; the
// reward table's rows 1 to 19 mirror these values. There is no value 0.
// The tables parse item names, so the type lives with them; the profile counts by it.
#include "foundation/EnumNames.h"

enum class ItemType {
    Coin = 1,
    Jewel = 2,
    Strength = 3,
    DoubleCoin = 4,
    FlyBomb = 5,
    ProtectShield = 6,
    SpeedUp = 7,
    ChangeToRobot = 8,
    AddTime = 9,
    Apple = 10,
    Pear = 11,
    Banana = 12,
    Grape = 13,
    Ginseng = 14,
    Ganoderma = 15,
    Magnet = 16,
    ExtraPower = 17,
    ColorEgg = 18,
    Score = 19,
};

template <>
struct EnumTraits<ItemType> {
    static constexpr EnumEntry<ItemType> entries[] = {
        {ItemType::Coin, "Coin"},
        {ItemType::Jewel, "Jewel"},
        {ItemType::Strength, "Strength"},
        {ItemType::DoubleCoin, "DoubleCoin"},
        {ItemType::FlyBomb, "FlyBomb"},
        {ItemType::ProtectShield, "ProtectShield"},
        {ItemType::SpeedUp, "SpeedUp"},
        {ItemType::ChangeToRobot, "ChangeToRobot"},
        {ItemType::AddTime, "AddTime"},
        {ItemType::Apple, "Apple"},
        {ItemType::Pear, "Pear"},
        {ItemType::Banana, "Banana"},
        {ItemType::Grape, "Grape"},
        {ItemType::Ginseng, "Ginseng"},
        {ItemType::Ganoderma, "Ganoderma"},
        {ItemType::Magnet, "Magnet"},
        {ItemType::ExtraPower, "ExtraPower"},
        {ItemType::ColorEgg, "ColorEgg"},
        {ItemType::Score, "Score"},
    };
};
