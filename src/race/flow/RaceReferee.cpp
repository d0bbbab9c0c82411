/*
 * Decides when and how a race ends. InitGameModel sets the distance, time limit and car lists for
 * the mode, and must run before RefereeStep, which advances the race clock and applies that mode's
 * check. A finish or time-out goes to GameController; the live position goes to GameData, whose
 * event feeds the rank mission. The same step also shows the tip for a car close behind and, at
 * intervals, adjusts the opponents' top speeds to the player's.
 */
#include "race/flow/RaceReferee.h"

#include <algorithm>

#include "data/GameLevelData.h"
#include "data/SelfLocalGameLevelData.h"
#include "data/WuJingScenepathData.h"
#include "platform/core/GameObject.h"
#include "props/PropControl.h"
#include "race/cars/CarMove.h"
#include "race/cars/PlayerCarControl.h"
#include "race/flow/GameController.h"
#include "race/flow/GameData.h"
#include "race/flow/MissionBoard.h"
#include "race/flow/RaceWiring.h"
#include "race/road/RoadPathManager.h"
#include "race/scenes/RaceHooks.h"

// Path ids count from 1, so a missing road or an unset id falls back to the first segment.
int RaceReferee::EndlessSegment() {
    RoadPathManager* road = RoadPathManager::Instance;
    return road && road->wujinPathId > 0 ? road->wujinPathId : 1;
}

void RaceReferee::InitGameModel() {
    // Without a player control the first racer stands in; with no racers either, playerCar is null
    // and RefereeStep does nothing.
    playerCar = PlayerCarControl::Instance ? PlayerCarControl::Instance->carMove
                                           : (racers().empty() ? nullptr : racers().front());
    // The endless mode has no laps to read; its row 0 exists only for old data.
    if (gameLevelModel != GameLevelModel::WuJing)
        circleCount = GameLevelData::Instance().GetCircleCount(curLevel);
    int useTime =
        gameLevelModel == GameLevelModel::WuJing ? 0 : GameLevelData::Instance().GetUseTime(curLevel);
    // Local test values replace the level's own only when positive, so a zero leaves the normal
    // figure in force.
    if (isTestSelfLocalLevelData) {
        if (int laps = SelfLocalGameLevelData::Instance().GetCircleCount(curLevel); laps > 0)
            circleCount = laps;
        if (int limit = SelfLocalGameLevelData::Instance().GetUseTime(curLevel); limit > 0) useTime = limit;
    }
    RoadPathManager* road = RoadPathManager::Instance;
    RaceWiring::Require(road, "the road builder (RoadPathManager)",
                        "add it to the race scene before the racer manager starts: the race length is the road's");
    const float pathLen = road ? road->pathLen : 0;
    switch (gameLevelModel) {
        case GameLevelModel::Rank:
        case GameLevelModel::DualMeet:
            // The race is measured as one running distance: a road of 1200 with 3 laps ends at
            // 3600.
            totalPathLen = pathLen * static_cast<float>(circleCount);
            // A working copy, because CheckRank removes cars from it as they finish; racers() must
            // stay whole for the position count.
            rankTempList = racers();
            rankFinalList.clear();
            // Room for every finisher: the finish steps then allocate nothing.
            rankFinalList.reserve(racers().size());
            break;
        case GameLevelModel::Weedout:
            // The level's time serves twice: as the gap between eliminations and as the moment of
            // the first one.
            weedoutTime = static_cast<float>(useTime);
            weedoutCircleCount = 1;
            totalUseTime = weedoutTime;
            weedoutCarList = racers();
            // The cars still finish somewhere: far beyond any elimination race.
            totalPathLen = pathLen * static_cast<float>(circleCount);
            break;
        case GameLevelModel::LimitTime:
            totalUseTime = static_cast<float>(useTime);
            totalPathLen = pathLen * static_cast<float>(circleCount);
            break;
        case GameLevelModel::WuJing:
            totalUseTime = WuJingScenepathData::Instance().GetInitTime(EndlessSegment());
            // Just one lap at first; CheckWuJing moves the line on each time it is reached.
            totalPathLen = pathLen;
            break;
    }
    isStart = true;
}

void RaceReferee::RefereeStep(float step) {
    if (!playerCar) return;
    // The clock moves before the checks, so they judge the time including this step.
    playerUseTime += step;
    ++raceSteps;
    switch (gameLevelModel) {
        case GameLevelModel::Rank:
            CheckRank(false);
            break;
        case GameLevelModel::DualMeet:
            CheckRank(true);
            break;
        case GameLevelModel::Weedout:
            CheckWeedout();
            break;
        case GameLevelModel::LimitTime:
            CheckLimitTime();
            break;
        case GameLevelModel::WuJing:
            CheckWuJing();
            break;
    }
    // The position the race display and the rank mission follow (the setter
    // ignores it once the race is won).
    if (GameData* data = GameData::Instance; data && !isFinish && finalRank == 0) {
        int rank = GetPlayerRank();
        // Set only on a real change, since each call raises the rank event.
        if (rank != data->rank()) data->SetRank(rank);
    }
    UpdateOpponentTips();
    UpdateOpponentCarSpeedChange();
}

void RaceReferee::Finish(bool isWin) {
    GameController* controller = GameController::Instance;
    if (RaceWiring::Require(controller, "the race controller (GameController)",
                            "add it to the race scene: the referee hands it the finish"))
        controller->FinishGame(isWin);
}

void RaceReferee::Dead() {
    GameController* controller = GameController::Instance;
    if (RaceWiring::Require(controller, "the race controller (GameController)",
                            "add it to the race scene: the referee hands it the time-out"))
        controller->Dead();
}

void RaceReferee::CheckRank(bool dualMeet) {
    // The index stays put after a removal because the next car slides into the freed place;
    // advancing would skip it. Cars that cross in the same step are placed in list order, not by
    // how far past the line they are.
    for (size_t i = 0; i < rankTempList.size();) {
        CarMove* car = rankTempList[i];
        if (car->moveLen < totalPathLen) {
            ++i;
            continue;
        }
        rankFinalList.push_back(car);
        rankTempList.erase(rankTempList.begin() + static_cast<std::ptrdiff_t>(i));
        if (car == playerCar) {
            const int minRank = MissionBoard::Instance ? MissionBoard::Instance->minRank : 5;
            // The player has just been added, so the list size is the finishing place. A duel is
            // won only in first place; in a rank race with minRank 3, third wins and fourth loses.
            Finish(dualMeet ? rankFinalList.size() < 2 : static_cast<int>(rankFinalList.size()) <= minRank);
        }
    }
    // The race goes on after the player's finish until the last car is in, so the remaining
    // opponents still get their places.
    if (rankTempList.empty()) isFinish = true;
}

void RaceReferee::CheckWeedout() {
    if (playerUseTime < totalUseTime) return;
    // The deadline is on the running clock: with a gap of 30 s, eliminations fall at 30, 60 and 90
    // s.
    totalUseTime += weedoutTime;
    weedoutCircleCount += 1;
    if (weedoutCarList.empty()) return;
    CarMove* last = weedoutCarList.front();
    for (CarMove* car : weedoutCarList)
        if (car->moveLen < last->moveLen) last = car;  // strict: the earlier car on a tie
    if (last == playerCar) {
        isFinish = true;
        // The player is last of the cars left, so the list size is the place reached: going out
        // with three left is a win, with four a loss.
        Finish(weedoutCarList.size() < 4);
        return;
    }
    // The car is switched off, not removed from racers(), which is why UpdateOpponentTips has to
    // skip inactive cars.
    last->gameObject()->SetActive(false);
    if (RaceHooks::showWeedOut) RaceHooks::showWeedOut(last->carId);
    std::erase(weedoutCarList, last);
    // Reached only when an opponent went out, as the player's own elimination returns above.
    if (weedoutCarList.size() <= 1) {
        isFinish = true;
        Finish(true);
    }
}

void RaceReferee::CheckLimitTime() {
    // The line is tested before the clock, so crossing it in the very step the time runs out is a
    // win. Using exactly the whole time is not yet a time-out.
    if (playerCar->moveLen >= totalPathLen) {
        isFinish = true;
        Finish(true);
    } else if (playerUseTime > totalUseTime) {
        isFinish = true;
        Dead();
    }
}

void RaceReferee::CheckWuJing() {
    if (playerCar->moveLen >= totalPathLen) {
        const float pathLen = RoadPathManager::Instance ? RoadPathManager::Instance->pathLen : 0;
        auto& segments = WuJingScenepathData::Instance();
        const int id = EndlessSegment();
        totalPathLen += pathLen;
        // The allowance shrinks per lap down to a floor. With 60 s initial, 5 s reduction and a 30
        // s minimum, a lap count of 3 gives 45 s and a count of 8 gives 30 s, not 20. The time
        // already used is added because the limit is compared with the whole race clock: 45 s
        // granted at 100 s sets it to 145, and time saved on the last lap is not carried over.
        totalUseTime = std::max(segments.GetInitTime(id) -
                                    segments.GetReduceTime(id) * static_cast<float>(wujinCircleCount),
                                segments.GetMinTime(id)) +
                       playerUseTime;
        wujinCircleCount += 1;
    } else if (playerUseTime > totalUseTime) {
        isFinish = true;
        Dead();
    }
}

// A place is at least 1, so setting finalRank also stops the live updates in RefereeStep. SetRank
// ignores calls once IsWin is set, so this has to come before that.
void RaceReferee::SetFinalRank() {
    finalRank = GetPlayerRank();
    if (GameData* data = GameData::Instance) data->SetRank(finalRank);
}

void RaceReferee::Reborn() {
    isFinish = false;
    // Extends the limit, not the clock: after a time-out at 60.02 s against 60 s, the player has
    // 19.98 s left.
    totalUseTime += 20;
}

void RaceReferee::UpdateOpponentCarSpeedChange() {
    // Acts on every 40th step, so the opponents' limits change in stages.
    if (++changeSpeedCal < 40) return;
    changeSpeedCal = 0;
    if (racers().empty()) return;
    // The first racer is taken as the player; the loop therefore starts at 1, and the order of
    // racers() must keep to this.
    const CarMove* player = racers().front();
    for (size_t i = 1; i < racers().size(); ++i) {
        CarMove* car = racers()[i];
        const float gap = car->moveLen - player->moveLen;
        // The gap is positive when the opponent leads. One too far ahead is capped below the
        // player's current speed and one too far behind is allowed more than it, which pulls the
        // field together.
        if (gap > aheadSpeedDownDis) {
            // Never below standing still: a stopped player must not send the
            // leader backwards along the road.
            car->maxSpeed = std::max(player->speed - speedUpChangeValue, 0.0f);
        } else if (-gap > lastSpeedUpDis) {
            car->maxSpeed = player->speed + speedDownChangeValue;
        } else {
            const PropControl* prop = car->propCon;
            bool boosted =
                prop && (prop->isSpeedUp || prop->isMushroom || prop->isShapeShift || prop->isSpeedAdd);
            // Back within range, the car regains its own limit, but not during a boost, whose
            // higher limit this would overwrite.
            if (!boosted) car->maxSpeed = car->origMaxSpeed;
        }
    }
}

void RaceReferee::UpdateOpponentTips() {
    if (racers().empty()) return;
    const CarMove* player = racers().front();
    const CarMove* nearest = nullptr;
    float best = 0;
    for (size_t i = 1; i < racers().size(); ++i) {
        const CarMove* car = racers()[i];
        // Only cars still racing and strictly behind the player count.
        if (!car->gameObject()->activeInHierarchy() || car->moveLen >= player->moveLen) continue;
        float gap = player->moveLen - car->moveLen;
        if (!nearest || gap < best) {
            nearest = car;
            best = gap;
        }
    }
    if (nearest && best > 5 && best < tipsMinDistance) {
        // Gives the sideways position relative to the pursuer, with 0.5 meaning directly in line.
        // Offsets of 1 for the player and -1 for the pursuer with a maximum of 4 give 1.0; larger
        // differences go outside 0 to 1.
        float lateral = (player->xOffset - nearest->xOffset) / nearest->maxXOffset + 0.5f;
        if (RaceHooks::showOpponentTip) RaceHooks::showOpponentTip(nearest->carId, lateral, best);
    } else if (RaceHooks::hideOpponentTip) {
        // Also runs when no car is behind, or the nearest is within 5 or too far back, so an old
        // tip does not linger.
        RaceHooks::hideOpponentTip();
    }
}

// Counts the cars strictly ahead, so a tie favours the player: two cars ahead and one level gives
// third place. With no racers the answer is 1.
int RaceReferee::GetPlayerRank() const {
    if (racers().empty()) return 1;
    const float mine = racers().front()->moveLen;
    int ahead = 0;
    for (const CarMove* car : racers())
        if (car->moveLen > mine) ++ahead;
    return 1 + ahead;
}
