#pragma once
// The two background tunes: the menu scene's and the race scene's.
#include "foundation/EnumNames.h"

enum class MusicName {
    UIBackground = 0,
    GameBackground = 1,
};

template <>
struct EnumTraits<MusicName> {
    static constexpr EnumEntry<MusicName> entries[] = {
        {MusicName::UIBackground, "UIBackground"},
        {MusicName::GameBackground, "GameBackground"},
    };
};
