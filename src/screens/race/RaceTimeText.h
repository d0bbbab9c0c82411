#pragma once
// The race display's time format, shared by the clock and the rank rows:
// minutes (not padded), seconds and hundredths, "1:15:50" for 75.5 s.
#include <string>

namespace RaceTimeText {
std::string SecondsToTimeStr(float sec);
// "st", "nd", "rd" for 1, 2, 3; "th" for any other position.
const char* RankSuffix(int rank);
}  // namespace RaceTimeText
