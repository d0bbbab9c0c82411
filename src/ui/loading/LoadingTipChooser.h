#pragma once
// Picks the tip of one load: a random tip the player's progress has made
// relevant, none shown twice until every such tip has had its turn, and never
// the same tip on two loads in a row (also not across a refill of the bag).
#include <vector>

class LoadingTipsData;

class LoadingTipChooser {
public:
    // The id of the tip to show for a player at `challengeLevel`, or 0 when the
    // table has no tip for that level.
    int Choose(const LoadingTipsData& tips, int challengeLevel);
    int last() const { return last_; }

private:
    std::vector<int> shown_;  // ids shown since the bag was last refilled
    int last_ = 0;
};
