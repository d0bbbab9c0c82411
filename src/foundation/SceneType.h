#pragma once
// The working scenes the loading page switches between.
#include "foundation/EnumNames.h"

enum class SceneType { UIScene = 0, GameScene = 1 };

template <>
struct EnumTraits<SceneType> {
    static constexpr EnumEntry<SceneType> entries[] = {{SceneType::UIScene, "UIScene"},
                                                       {SceneType::GameScene, "GameScene"}};
};
