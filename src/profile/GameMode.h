#pragma once
// The mode of the race being started, stored by name under "GameMode".
#include "foundation/EnumNames.h"

enum class GameMode { WuJin = 0, Level = 1 };

template <>
struct EnumTraits<GameMode> {
    static constexpr EnumEntry<GameMode> entries[] = {{GameMode::WuJin, "WuJin"}, {GameMode::Level, "Level"}};
};
