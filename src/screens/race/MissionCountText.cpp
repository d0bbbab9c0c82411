/*
 * Turns a mission's progress into its row text, worded by type: a clock, a position against a
 * goal, a count against a limit, or a plain fraction.
 */
#include "screens/race/MissionCountText.h"

#include <algorithm>

#include "screens/race/RaceTimeText.h"

namespace MissionCountText {
std::string Format(MissionType type, float curNum, float maxNum, bool isComplete) {
    // The casts drop fractions, so 2.9 counts as 2. The time limit formats the uncut curNum
    // instead, held at zero once time has run out.
    const int cur = static_cast<int>(curNum);
    const int max = static_cast<int>(maxNum);
    switch (type) {
        case MissionType::LimitTime:
            return RaceTimeText::SecondsToTimeStr(std::max(curNum, 0.0f));
        case MissionType::Ranking: {
            const std::string goal = "top " + std::to_string(max);
            // No position is known yet, so only the goal is shown, such as "top 3".
            if (cur <= 0) return goal;
            return std::to_string(cur) + RaceTimeText::RankSuffix(cur) + " / " + goal;
        }
        // A mission with maxNum 3 and one crash so far reads "1 / max 2".
        case MissionType::Crash:
        case MissionType::BeHitByItem:
            // Kept while below the number: the most allowed is one less.
            return std::to_string(cur) + " / max " + std::to_string(std::max(max - 1, 0));
        case MissionType::Coin:
        case MissionType::Item:
        case MissionType::SpeedUp:
        case MissionType::CrashCar:
            break;
    }
    // A reached count goal reads full, not beyond it ("3/3", not "10/3").
    const int shown = isComplete ? std::min(cur, max) : cur;
    return std::to_string(shown) + "/" + std::to_string(max);
}
}  // namespace MissionCountText
