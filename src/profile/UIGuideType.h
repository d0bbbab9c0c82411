#pragma once
// First-run guide steps. The profile's "UIGuide" object holds one flag per name,
// true while the step is still to be shown; the guide itself uses the values.
// Header-only and kept here because the profile, below the UI layer, reads them.
#include "foundation/EnumNames.h"

enum class UIGuideType {
    LevelInfoGuide = 1,
    MainInterfaceUpgradeGuide = 2,
    MainInterfaceStartGameGuide = 3,
    CharaterDetailGuide = 4,
    GameRebornGuide = 5,
    GameEndingScoreNextGuide = 6,
    GameEndingScoreCloseGuide = 7,
    GamePlayerUILeftGuide = 8,
    GamePlayerUIRightGuide = 9,
    GamePlayerUIUseCurPropGuide = 10,
    GamePlayerUIUseFlyBmobGuide = 11,
    GamePlayerUIUseSpeedupGuide = 12,
    GamePlayerUIShowTextGuide = 13,
    LeftRoleGuide = 14,
};

template <>
struct EnumTraits<UIGuideType> {
    static constexpr EnumEntry<UIGuideType> entries[] = {
        {UIGuideType::LevelInfoGuide, "LevelInfoGuide"},
        {UIGuideType::MainInterfaceUpgradeGuide, "MainInterfaceUpgradeGuide"},
        {UIGuideType::MainInterfaceStartGameGuide, "MainInterfaceStartGameGuide"},
        {UIGuideType::CharaterDetailGuide, "CharaterDetailGuide"},
        {UIGuideType::GameRebornGuide, "GameRebornGuide"},
        {UIGuideType::GameEndingScoreNextGuide, "GameEndingScoreNextGuide"},
        {UIGuideType::GameEndingScoreCloseGuide, "GameEndingScoreCloseGuide"},
        {UIGuideType::GamePlayerUILeftGuide, "GamePlayerUILeftGuide"},
        {UIGuideType::GamePlayerUIRightGuide, "GamePlayerUIRightGuide"},
        {UIGuideType::GamePlayerUIUseCurPropGuide, "GamePlayerUIUseCurPropGuide"},
        {UIGuideType::GamePlayerUIUseFlyBmobGuide, "GamePlayerUIUseFlyBmobGuide"},
        {UIGuideType::GamePlayerUIUseSpeedupGuide, "GamePlayerUIUseSpeedupGuide"},
        {UIGuideType::GamePlayerUIShowTextGuide, "GamePlayerUIShowTextGuide"},
        {UIGuideType::LeftRoleGuide, "LeftRoleGuide"},
    };
};
