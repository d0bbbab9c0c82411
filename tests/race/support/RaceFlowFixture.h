#pragma once
// A clean game per test: a GameSession on the shipped tables with a fresh
// profile in a private data folder, physics and tweens installed, every race
// hook and global flag at its start value, and all of it put back in TearDown.
// Races are built either as whole scenes (BuildRace) or piece by piece by the
// tests themselves.
#include <optional>
#include <string>

#include "race/scenes/GameSession.h"
#include "support/EngineFixture.h"

class CarMove;
class CarManager;
class GameController;
class GameData;
class MissionBoard;
class PlayerData;

class RaceFlowFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    PlayerData& profile();
    // Chooses the race in the profile as the level screens do.
    void SelectLevel(int level);
    void SelectEndless();
    // Builds the race scene at once (no loading page) and runs its first frame.
    void BuildRace();
    // Runs physics-step frames until `done` or `maxSeconds` of game time pass;
    // returns whether `done` held.
    template <class Pred>
    bool RunUntil(Pred done, float maxSeconds) {
        for (int i = 0; i < static_cast<int>(maxSeconds / kStep); ++i) {
            if (done()) return true;
            Engine::Get().Frame(kStep);
        }
        return done();
    }
    static constexpr float kStep = 0.02f;

    // Races from here on read a copy of the shipped tables in which `table`
    // (e.g. "WuJingScenepathData.txt") has the given content.
    void OverrideTable(const std::string& table, const std::string& content);

    CarManager* cars();
    GameData* data();
    CarMove* player();

    std::string dataDir_;

private:
    std::optional<GameSession> session_;
};
