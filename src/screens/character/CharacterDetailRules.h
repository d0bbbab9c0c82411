#pragma once
// The character screen's arithmetic, apart from its display: the statistic
// figures of a character id (current, next level, maximum level), their texts
// and bar fractions, how many upgrades the player can pay for now, and which
// sound an upgrade to a level earns.
#include <optional>
#include <string>

#include "audio/SoundName.h"

namespace CharacterDetailRules {
enum class Stat { RunSpeed, Acceleration, ShapeTime };

struct StatFigures {
    float current = 0;  // the id's row (level 0 reads the level-1 row)
    float next = 0;     // one level up (the level-2 row for level 0; the same at the top)
    float max = 0;      // the maximum level's row
    // The bars' fractions, 0 to 1 (0 when the maximum is not positive).
    float currentFraction() const;
    float nextFraction() const;
};

StatFigures Figures(int modelId, Stat stat);
// A number in general decimal format: 12.5, 13, 0.43 (no trailing zeros).
std::string FormatNumber(float value);
// "12.5->13" below the maximum level, the single value at it.
std::string StatText(const StatFigures& f, bool atMaxLevel);
// The id's level is at or above its type's maximum level.
bool AtMaxLevel(int modelId);

// Upgrades (or for a level-0 id: 1 when the purchase is affordable) that these
// coins and jewels pay for in a row, each level's price in its own currency.
int AffordableSteps(int modelId, int coins, int jewels);
// What reaching `newLevel` plays: the skill sound at the skill level, the top
// sound at the maximum level, otherwise nothing.
std::optional<SoundName> UpgradeSound(int newLevel, int skillLevel, int maxLevel);
}  // namespace CharacterDetailRules
