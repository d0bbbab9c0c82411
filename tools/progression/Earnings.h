#pragma once
// What one won level pays a player who takes it once with all its stars: the
// coins and jewels of its star awards and the coins picked up on the road.
#include <map>
#include <string>

struct LevelEarnings {
    int level = 0;
    int awardCoins = 0;
    int awardJewels = 0;
    int raceCoins = 0;    // picked up during the race
    int roadCoins = 0;    // laid on the road for the race's distance
    float raceMetres = 0;
};

// Estimates the road coins of `level` from its groups in the order a race lays
// them; `share` of their value is taken as picked up unless `measured` holds
// the level's coins (from a sweep of real races).
LevelEarnings EarningsOf(int level, float share, const std::map<int, int>& measured);
