#pragma once
// What a finished race earned, read from the race state and the referee, and
// its commit to the profile as the end-of-race screen does it: coins and eggs in
// both modes; in level mode, on a win, the fruit rewards, the stars and their
// awards, the completed missions and the next challenge level, on a loss one
// more failure of the level.
#include <string>
#include <vector>

class PlayerData;

struct RaceResult {
    std::string mode;  // the GameLevelModel name
    int level = 0;     // 0 in endless mode
    bool endless = false;
    bool win = false;
    int rank = 0;
    float raceTime = 0;  // seconds of race clock
    int coins = 0;       // credited coins (race coins times the coin factor, rounded)
    int eggs = 0;
    int crashCars = 0;  // traffic cars the player blasted
    int propsUsed = 0;  // props the player used
    int hits = 0;       // times the player's car was hit by a prop
    int stars = 0;
    std::vector<int> missions;
    int distance = 0;  // whole metres the player drove
    int jewels = 0;    // endless: the jewel figure shown for the distance
    int bestDistance = 0;  // endless: the best run in metres, this one included
    long long steps = 0;

    // Reads the running race's state (GameData, CarManager).
    static RaceResult FromRace();
    // Coins credited for `raceCoins` at factor `percent` (a decimal of hundredths):
    // nearest, halves to even, computed exactly; none for no coins or no factor.
    static int CreditedCoins(int raceCoins, float percent);
    // Grants a star award cell ("id=count|id=count": reward-table ids and counts);
    // malformed entries are logged and skipped.
    static void GrantStarAward(PlayerData& profile, const std::string& cell);
    // Writes the result into the profile (not saved here: the next scene load saves).
    void Commit() const;
    // The one-line JSON summary; wallSeconds < 0 leaves that field out.
    std::string ToJson(double wallSeconds) const;
};
