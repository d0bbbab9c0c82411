#pragma once
// A whole race entered the way the game enters one: the menu scene's first
// start, its planner choosing the race, the loading page, the countdown; with
// the race scene's real UI (every module layout, the end-of-race screens among
// them). The race is then ended by the race flow's own calls, with the figures
// the test wants on the race state, so each end-of-race screen is seen with
// known earnings.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/UISceneModuleType.h"
#include "support/ShippedUIContent.h"
#include "support/scene/SceneUIFixture.h"

class CarManager;
class CarMove;
class GameData;
class PlayerData;
class UIButton;

class EndOfRaceFixture : public SceneUIFixture {
protected:
    void TearDown() override;

    // Before entering: draw on an offscreen GL context with the shipped art.
    bool UseShippedArt();
    // Enters level `level` (or the endless mode) and runs until the race clock
    // runs; false when it did not start within a minute of game time.
    bool EnterLevel(int level);
    bool EnterEndless();
    // Plans one more race for the next time the menus open.
    void PlanRace(bool endless, int level);

    // Runs 1/50 s frames until `done` holds or `seconds` of game time pass.
    template <class Pred>
    bool RunUntil(Pred done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            if (done()) return true;
            Frame({}, kFrame);
        }
        return done();
    }
    void Run(float seconds) { RunSeconds(seconds, kFrame); }
    static constexpr float kFrame = 0.02f;

    // Ends the running level race as won or lost with these figures, as the
    // race's rule does (finishing order and all), and runs until the result
    // screen has committed.
    struct Earnings {
        int coins = 0;  // race coins before the coin factor
        int eggs = 0;
        int stars = 0;
        std::vector<std::pair<int, int>> fruit;  // item type, count
        std::vector<int> missions;
    };
    bool FinishLevel(bool win, const Earnings& earned);
    // Times the endless run out after `metres` and declines the revive offer.
    bool EndEndless(int metres, int coins, int eggs);

    // Marks the race scene now loaded, so that its replacement can be told apart
    // (a new race's objects may reuse the old ones' addresses).
    void MarkRace();
    // A race scene loaded after the marked one runs.
    bool NewRaceRunning() const;
    bool RunUntilNewRace() {
        return RunUntil([this] { return NewRaceRunning(); }, 60);
    }

    bool Showing(UISceneModuleType type) const;
    // The button at `path` below module `type`; fails the test when missing.
    UIButton* Button(UISceneModuleType type, const std::string& path) const;
    void Click(UISceneModuleType type, const std::string& path);
    // The loading page has taken over (a scene change is under way).
    static bool Leaving();
    static bool BackKeyOn();

    PlayerData& profile() const;
    CarManager* cars() const;
    GameData* data() const;
    CarMove* player() const;

private:
    bool Enter();
    std::optional<ShippedUIContent> art_;
    std::vector<std::pair<bool, int>> planned_;
};
