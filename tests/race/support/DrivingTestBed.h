#pragma once
// A headless race without the race flow: a shipped road, the player's car and
// four opponents of the shipped characters, slow traffic, a running race state,
// and scripted steering, in a GameSession on the shipped resources that
// TearDown ends. Later race tests build on it.
#include <optional>
#include <vector>

#include "race/cars/CarMove.h"
#include "race/scenes/GameSession.h"
#include "support/EngineFixture.h"

class RoadPathManager;
class GameData;

class DrivingTestBed : public EngineFixture {
protected:
    RoadPathManager* road = nullptr;
    GameData* data = nullptr;
    CarMove* player = nullptr;
    std::vector<CarMove*> racers;   // player first
    std::vector<CarMove*> traffic;

    void SetUp() override;
    void TearDown() override;
    // Loads the shipped road row and puts the cars on it.
    void BuildRace(int roadId, int trafficCount);
    // One physics step with the scripted steering of step `step`.
    void Step(int step);
    // A car of the given character at `startLen`, `offset`.
    CarMove* MakeCar(int modelId, CarType type, float startLen, float offset);

private:
    std::optional<GameSession> session_;
};
