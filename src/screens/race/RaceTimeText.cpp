/*
 * Formats race times and position suffixes for display.
 */
#include "screens/race/RaceTimeText.h"

namespace RaceTimeText {
std::string SecondsToTimeStr(float sec) {
    const int whole = static_cast<int>(sec);
    // Both casts cut off instead of rounding, so hundredths stay below 100 and the seconds never
    // run ahead: 59.999 gives 0:59:99, not 1:00:00.
    const int hundredths = static_cast<int>((sec - static_cast<float>(whole)) * 100);
    const int seconds = whole % 60;
    const int minutes = whole / 60;
    auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return std::to_string(minutes) + ":" + two(seconds) + ":" + two(hundredths);
}

const char* RankSuffix(int rank) {
    switch (rank) {
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return "th";
    }
}
}  // namespace RaceTimeText
