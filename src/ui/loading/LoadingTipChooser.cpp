/*
 * Draws tips at random from those that suit the level and have text, remembering the shown ids in
 * shown_ until none is left.
 */
#include "ui/loading/LoadingTipChooser.h"

#include <algorithm>

#include "platform/core/Random.h"
#include "ui/loading/LoadingTipsData.h"

int LoadingTipChooser::Choose(const LoadingTipsData& tips, int challengeLevel) {
    std::vector<int> eligible;
    for (int id : tips.Ids())
        if (tips.GetMinLevel(id) <= challengeLevel && !tips.GetTip(id).empty()) eligible.push_back(id);
    if (eligible.empty()) return 0;
    auto unseen = [&] {
        std::vector<int> out;
        for (int id : eligible)
            if (std::find(shown_.begin(), shown_.end(), id) == shown_.end()) out.push_back(id);
        return out;
    };
    std::vector<int> candidates = unseen();
    if (candidates.empty()) {
        shown_.clear();
        candidates = eligible;
        // After a refill the last tip is left out: with 1, 2 and 3 eligible and 2 shown last, the
        // draw is between 1 and 3. A single eligible tip has to stay, or the list would be empty.
        if (candidates.size() > 1) candidates.erase(std::remove(candidates.begin(), candidates.end(), last_),
                                                    candidates.end());
    }
    const int id = candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
    shown_.push_back(id);
    last_ = id;
    return id;
}
