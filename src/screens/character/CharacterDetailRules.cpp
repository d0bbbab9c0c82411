/*
 * Turns rows of the ModelData table into numbers, texts and decisions, keeping no state between
 * calls. An id carries its level in its last two digits: 203 is level 3 of the type based at 200,
 * and a remainder of 0 means the character is still to be bought. Figures gathers the values that
 * StatText and the bar fractions then work from.
 */
#include "screens/character/CharacterDetailRules.h"

#include <cstdio>

#include "data/ModelData.h"

namespace CharacterDetailRules {
namespace {
float Read(const ModelData& m, int id, Stat stat) {
    switch (stat) {
        case Stat::RunSpeed: return m.GetRunSpeed(id);
        case Stat::Acceleration: return m.GetAcceleration(id);
        case Stat::ShapeTime: return m.GetShapeTime(id);
    }
    return 0;
}

float Fraction(float value, float max) {
    // This test comes first so that a zero maximum is never divided by; the clamp then holds the
    // bar within 0 to 1, so 13 of 10 gives 1.
    if (max <= 0) return 0;
    const float f = value / max;
    return f < 0 ? 0 : (f > 1 ? 1 : f);
}
}  // namespace

float StatFigures::currentFraction() const { return Fraction(current, max); }
float StatFigures::nextFraction() const { return Fraction(next, max); }

StatFigures Figures(int modelId, Stat stat) {
    const ModelData& m = ModelData::Instance();
    StatFigures f;
    f.current = Read(m, modelId, stat);  // the table reads a level-0 id as its level-1 row
    switch (stat) {
        case Stat::RunSpeed:
            f.next = m.GetNextRunSpeed(modelId);
            f.max = m.GetMaxRunSpeed(modelId);
            break;
        case Stat::Acceleration:
            f.next = m.GetNextAcceleration(modelId);
            f.max = m.GetMaxAcceleration(modelId);
            break;
        case Stat::ShapeTime:
            f.next = m.GetNextShapeTime(modelId);
            f.max = m.GetMaxShapeTime(modelId);
            break;
    }
    return f;
}

std::string FormatNumber(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

std::string StatText(const StatFigures& f, bool atMaxLevel) {
    if (atMaxLevel) return FormatNumber(f.current);
    return FormatNumber(f.current) + "->" + FormatNumber(f.next);
}

bool AtMaxLevel(int modelId) {
    // A level-0 id is ruled out before the table is asked, so a character still to be bought never
    // counts as finished.
    if (modelId % 100 == 0) return false;
    return modelId % 100 >= ModelData::Instance().GetMaxLevel(modelId);
}

int AffordableSteps(int modelId, int coins, int jewels) {
    const ModelData& m = ModelData::Instance();
    if (modelId % 100 == 0) {
        const std::string& type = m.GetZhaohuanCostType(modelId);
        const int price = m.GetZhaohuanCost(modelId);
        const int held = type == "Coin" ? coins : (type == "Jewel" ? jewels : 0);
        return held >= price ? 1 : 0;
    }
    // With id 203 and a maximum level of 5, top is 205 and the loop prices 204, then 205. At the
    // maximum it does not run and the count is 0.
    const int top = modelId - modelId % 100 + m.GetMaxLevel(modelId);
    int count = 0;
    for (int next = modelId + 1; next <= top; ++next) {
        const std::string& type = m.GetUpgradeCostType(next);
        const int price = m.GetUpgradeCost(next);
        // Both purses are by-value parameters, so spending here leaves the player's balance alone.
        // With 250 coins and steps of 100, 120 and 150 coins, 30 remain after two steps and the
        // count is 2.
        int* purse = type == "Coin" ? &coins : (type == "Jewel" ? &jewels : nullptr);
        if (!purse) continue;  // a row priced in anything else neither counts nor stops
        if (*purse < price) break;
        *purse -= price;
        ++count;
    }
    return count;
}

std::optional<SoundName> UpgradeSound(int newLevel, int skillLevel, int maxLevel) {
    // Tested first, so the skill sound wins when the skill level is also the maximum level.
    if (newLevel == skillLevel) return SoundName::UpgredeMidLevel;
    if (newLevel == maxLevel) return SoundName::UpgredeMaxLevel;
    return std::nullopt;
}
}  // namespace CharacterDetailRules
