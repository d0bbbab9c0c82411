#pragma once
// What a mission row of the race display reads under its description. The
// board's own count ("4I3") only suits the counted goals; a position or a limit
// read as a fraction looks over-achieved while the player is failing it.
#include <string>

#include "data/MissionType.h"

namespace MissionCountText {
// curNum/maxNum as the mission board holds them: the position for a ranking
// (0 before the first position is known), the seconds left for a time limit,
// the count so far otherwise. A limit (crashes, hits taken) is kept while the
// count stays below maxNum.
std::string Format(MissionType type, float curNum, float maxNum, bool isComplete);
}  // namespace MissionCountText
