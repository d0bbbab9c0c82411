/*
 * Lists the mission kinds and ties each value to the text that names it. A new kind needs both an
 * enumerator and an EnumTraits entry, since the entries are what links value and name.
 */
#pragma once
// The kinds of in-race missions; the mission table names them.
#include "foundation/EnumNames.h"

enum class MissionType {
    LimitTime = 0,
    Ranking = 1,
    Coin = 2,
    Crash = 3,
    Item = 4,
    BeHitByItem = 5,
    SpeedUp = 6,
    CrashCar = 7,
};

template <>
struct EnumTraits<MissionType> {
    static constexpr EnumEntry<MissionType> entries[] = {
        {MissionType::LimitTime, "LimitTime"}, {MissionType::Ranking, "Ranking"},
        {MissionType::Coin, "Coin"},           {MissionType::Crash, "Crash"},
        {MissionType::Item, "Item"},           {MissionType::BeHitByItem, "BeHitByItem"},
        {MissionType::SpeedUp, "SpeedUp"},     {MissionType::CrashCar, "CrashCar"},
    };
};
