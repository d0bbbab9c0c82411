#pragma once
// The race modes: the four level modes and the endless mode. The level table
// names a level's mode by these names.
#include "foundation/EnumNames.h"

enum class GameLevelModel { Rank = 0, DualMeet = 1, Weedout = 2, LimitTime = 3, WuJing = 4 };

template <>
struct EnumTraits<GameLevelModel> {
    static constexpr EnumEntry<GameLevelModel> entries[] = {
        {GameLevelModel::Rank, "Rank"},       {GameLevelModel::DualMeet, "DualMeet"},
        {GameLevelModel::Weedout, "Weedout"}, {GameLevelModel::LimitTime, "LimitTime"},
        {GameLevelModel::WuJing, "WuJing"},
    };
};
