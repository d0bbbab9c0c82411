#pragma once
// The referee of a race: applies the rule of the race's mode every physics step
// (finish order, eliminations, time limits, endless segments), keeps the
// player's position, holds the opponents close to the player by their top
// speeds and drives the hint that warns of an opponent close behind.
//
// It judges the racers of a roster it does not own (the player's car first) and
// is one half of CarManager, which keeps the roster; the race reaches both
// through CarManager::Instance.
#include <vector>

#include "data/GameLevelModel.h"

class CarMove;

class RaceReferee {
public:
    // ---- mode rules ----
    GameLevelModel gameLevelModel = GameLevelModel::Rank;
    int curLevel = 0;
    int circleCount = 1;
    bool isStart = false;
    bool isFinish = false;
    float playerUseTime = 0;  // seconds
    float totalUseTime = 0;   // seconds: the limit, or the next elimination
    float totalPathLen = 0;   // the distance that ends the race (or the endless segment)
    std::vector<CarMove*> rankTempList, rankFinalList;
    float weedoutTime = 0;
    float weedoutCircleCount = 1;
    std::vector<CarMove*> weedoutCarList;
    int wujinCircleCount = 1;
    int finalRank = 0;
    long long raceSteps = 0;  // physics steps the race clock ran
    CarMove* playerCar = nullptr;
    // Level races read lap count and time limit from the local override table.
    bool isTestSelfLocalLevelData = false;

    // ---- balancing and hint ----
    float aheadSpeedDownDis = 150;
    float lastSpeedUpDis = 150;
    float speedUpChangeValue = 20;
    float speedDownChangeValue = 70;
    int changeSpeedCal = 0;
    float tipsMinDistance = 100;

    // Limits of the mode from the level tables and the road; the racers must be
    // on the roster already.
    void InitGameModel();
    // The physics-step work (clock, mode rule, rank, hint, balancing).
    void RefereeStep(float step);
    void SetFinalRank();
    // A revive: the race goes on with 20 s more on the clock.
    void Reborn();
    void UpdateOpponentCarSpeedChange();
    void UpdateOpponentTips();
    // 1 + the racers that have driven strictly further than the player.
    int GetPlayerRank() const;

protected:
    // The roster judged, the player's car first; set once by the owner.
    void JudgeRoster(const std::vector<CarMove*>& racers) { racers_ = &racers; }

private:
    const std::vector<CarMove*>& racers() const { return *racers_; }
    void CheckRank(bool dualMeet);
    void CheckWeedout();
    void CheckLimitTime();
    void CheckWuJing();
    static int EndlessSegment();
    static void Finish(bool isWin);
    static void Dead();

    const std::vector<CarMove*>* racers_ = &kNoRacers;
    static inline const std::vector<CarMove*> kNoRacers;
};
