#pragma once
// Every hero at every level as a build with its total price from nothing: the
// purchase (the level-1 row's price; the starter's is 0) plus each upgrade on
// the way, in coins and jewels.
#include <string>
#include <vector>

struct HeroBuild {
    int type = 0;
    int level = 0;
    std::string name;
    int coins = 0;
    int jewels = 0;
    float runSpeed = 0;
    float acceleration = 0;
};

std::vector<HeroBuild> AllHeroBuilds();
// The fastest build (then the cheaper) whose whole price fits `coins` and `jewels`.
const HeroBuild* BestAffordable(const std::vector<HeroBuild>& builds, long coins, long jewels);
