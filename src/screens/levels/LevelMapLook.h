#pragma once
// The map's pictures that follow from the tables: each button's icon (the
// level's road loop seen from above, on its theme), the small badge of the
// level's race mode, and the dotted road from one level to the next, bright up
// to the current level and faded beyond it.
#include <string>
#include <vector>

#include "platform/math/Vector3.h"

class LevelSelectControllor;
class LevelSelectItem;

namespace LevelMapLook {
// "MapIcon_Oval" for a level raced on "Road_Oval"; the mode icon when the
// level names no road.
std::string IconName(int level);
// "map_patch_Volcano" for a level raced in "Scene_Volcano": the land under its button.
std::string PatchName(int level);
void SetIcons(LevelSelectItem& item, int level);
// Dots along the straight legs between consecutive buttons, under the buttons.
void DrawPath(LevelSelectControllor& map, const std::vector<Vector3>& places, int currentLevel);
// The dots' spacing along a leg, map units.
constexpr float kDotSpacing = 26;
}  // namespace LevelMapLook
