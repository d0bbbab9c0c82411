/*
 * Plays a fixed number of races without a window by driving the engine frame by frame from one
 * loop. Run hangs callbacks on the menu, race set-up and result seams, loads the menu scene, and
 * then steps frames until the menu reports idle, a stop is requested or something fails. The
 * callbacks talk to the loop through locals of Run and the static results and failure, so the loop
 * reads its outcome from there after a frame. ProgressLine and Summary turn the live race and a
 * finished one into text.
 */
#include "race/scenes/HeadlessRace.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "data/GameLevelData.h"
#include "foundation/GlobalConst.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "profile/PlayerData.h"
#include "race/flow/CarManager.h"
#include "race/cars/CarMove.h"
#include "race/flow/GameController.h"
#include "race/flow/GameData.h"
#include "race/scenes/MenuSceneSeam.h"
#include "race/scenes/RaceScenes.h"
#include "race/scenes/RaceUISeam.h"

// Empty while no race or player car exists. Otherwise the mode picks the fields: time left and
// distance for the endless race, time left without a rank for LimitTime, and lap, rank and elapsed
// time for the rest.
std::string HeadlessRace::ProgressLine() {
    CarManager* cars = CarManager::Instance;
    if (!cars || !cars->playerCar) return {};
    const CarMove* player = cars->playerCar;
    const int coins = GameData::Instance ? GameData::Instance->curCoin() : 0;
    char text[160];
    if (cars->gameLevelModel == GameLevelModel::WuJing) {
        std::snprintf(text, sizeof text, "segment %d  time left %.1f s  distance %d m  coins %d",
                      cars->wujinCircleCount, static_cast<double>(cars->totalUseTime - cars->playerUseTime),
                      static_cast<int>(player->moveLen), coins);
    } else if (cars->gameLevelModel == GameLevelModel::LimitTime) {
        // Against the clock: the time left counts, not the place.
        int lap = std::min(player->circleCount, cars->circleCount);
        std::snprintf(text, sizeof text, "lap %d/%d  time %.1f s  time left %.1f s  coins %d", lap, cars->circleCount,
                      static_cast<double>(cars->playerUseTime),
                      static_cast<double>(cars->totalUseTime - cars->playerUseTime), coins);
    } else {
        // The car's own lap counter may pass the race's count, so it is capped: a counter of 4 in
        // a 3-lap race prints as "lap 3/3".
        int lap = std::min(player->circleCount, cars->circleCount);
        std::snprintf(text, sizeof text, "lap %d/%d  rank %d/%zu  time %.1f s  coins %d", lap,
                      cars->circleCount, cars->GetPlayerRank(), cars->carMoveList.size(),
                      static_cast<double>(cars->playerUseTime), coins);
    }
    return text;
}

namespace {
// The last two digits are tested before the last one, because 11, 12 and 13 break the pattern: 21
// gives "21st", but 11 and 111 give "11th" and "111th".
std::string Ordinal(int n) {
    const int tens = n % 100;
    const char* suffix = (tens >= 11 && tens <= 13) ? "th"
                         : n % 10 == 1              ? "st"
                         : n % 10 == 2              ? "nd"
                         : n % 10 == 3              ? "rd"
                                                    : "th";
    return std::to_string(n) + suffix;
}

std::string Seconds(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", static_cast<double>(seconds));
    return text;
}

// ", Rank": the mode of a level, as the level table names it; nothing when the
// table cannot say (the race's set-up then reports why).
std::string ModeText(int level) {
    // The text only decorates the announcement of a race, so a lookup that throws must not end the
    // session here.
    try {
        return ", " + GameLevelData::Instance().GetGameLevelModel(level);
    } catch (const std::exception&) {
        return {};
    }
}

// The player's holdings a race can change, to tell what it earned.
struct Holdings {
    std::vector<std::pair<ItemType, int>> items;
    int challengeLevel = 0;

    static Holdings Read() {
        PlayerData& profile = PlayerData::Instance();
        Holdings h;
        // Items are stored in the enum table's order, zero counts included, so two snapshots can
        // be compared index by index.
        for (const auto& entry : EnumTraits<ItemType>::entries)
            h.items.emplace_back(entry.value, profile.GetItemNum(entry.value));
        h.challengeLevel = profile.GetCurrentChallengeLevel();
        return h;
    }
};
}  // namespace

// The endless flag is tested before the mode string, so an endless result reads as distance and
// time whatever its mode says. Stars are left out for it at the end.
std::string HeadlessRace::Summary(const RaceResult& r) {
    std::string text;
    if (r.endless) {
        text = "time ran out: " + std::to_string(r.distance) + " m in " + Seconds(r.raceTime) + ", jewels " +
               std::to_string(r.jewels);
    } else if (r.mode == "LimitTime") {
        // Against the clock the place does not count.
        text = r.win ? "won: the distance in " + Seconds(r.raceTime)
                     : "lost: the time ran out after " + Seconds(r.raceTime);
    } else {
        text =
            std::string(r.win ? "won" : "lost") + ": " + Ordinal(r.rank) + " place in " + Seconds(r.raceTime);
    }
    text += ", coins " + std::to_string(r.coins);
    text += ", eggs " + std::to_string(r.eggs) + ", crashed traffic " + std::to_string(r.crashCars) +
            ", props used " + std::to_string(r.propsUsed) + ", hits " + std::to_string(r.hits);
    if (!r.endless) text += ", stars " + std::to_string(r.stars);
    return text;
}

int HeadlessRace::Run(const Options& options) {
    auto print = [&](const std::string& line) {
        if (options.print)
            options.print(line);
        else
            Log::Info("Race", line);
    };
    // Both are static and survive a call, so they are emptied first; the loop below treats a
    // non-empty failure as a reason to end.
    results.clear();
    failure.clear();
    std::vector<double> wall;
    Holdings before;
    int planned = 0;
    bool idle = false;
    auto raceStart = std::chrono::steady_clock::now();

    // The session (GameSession) has installed the systems, tables and scenes;
    // a demo session always has the driver at the wheel.
    RaceScenes::autoplay = true;
    RaceUISeam::leaveAfterResult = true;
    RaceUISeam::acceptRevive = nullptr;  // the revive offer is declined
    // Runs when a race delivers its result. It compares the profile with the snapshot that
    // nextRace took, so rewards must already be in the profile by the time this is called.
    RaceUISeam::onResult = [&](const RaceResult& r) {
        results.push_back(r);
        // Pushed together with the result, so wall[i] belongs to results[i] when the JSON lines
        // are printed. The time counts from the moment nextRace handed the race out, so loading is
        // included.
        wall.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - raceStart).count());
        print(Summary(r));
        // What the profile gained from it (coins, eggs, fruit, star awards) and what it opened.
        const Holdings after = Holdings::Read();
        std::string earned;
        for (size_t i = 0; i < after.items.size() && i < before.items.size(); ++i) {
            // Widened before subtracting so the difference cannot overflow an int. Holdings that
            // shrank, such as 5 down to 3, give a negative gain and are not listed.
            const long long gain = static_cast<long long>(after.items[i].second) - before.items[i].second;
            if (gain > 0)
                earned += (earned.empty() ? "" : ", ") + EnumName(after.items[i].first) + " +" +
                          std::to_string(gain);
        }
        if (!earned.empty()) print("earned: " + earned);
        if (!r.endless && after.challengeLevel > before.challengeLevel)
            print("level " + std::to_string(after.challengeLevel) + " unlocked");
        // Staying: the last result screen stays up until the run is stopped.
        if (options.stayAfterLast && static_cast<int>(results.size()) >= options.races)
            RaceUISeam::leaveAfterResult = false;
    };
    // Only records the error; the loop sees the non-empty failure on its next pass and ends the
    // run with 1. Level 0 stands for the endless race here.
    GameController::onSetUpFailed = [&](const std::string& error) {
        const int level =
            PlayerData::Instance().IsWuJinGameMode() ? 0 : PlayerData::Instance().GetSelectedLevel();
        failure = (level > 0 ? "level " + std::to_string(level) : std::string("the endless race")) +
                  " cannot start: " + error;
    };
    // Hands out the next race and returns false once the requested number has been given. The
    // level climbs with each one: starting at 5, the third race has planned at 2 and gets level 7,
    // capped at MaxLevel.
    MenuSceneSeam::nextRace = [&](MenuSceneSeam::PlannedRace& race) {
        if (planned >= options.races) return false;
        race.endless = options.endless;
        race.level = std::min(options.level + planned, GlobalConst::MaxLevel());
        ++planned;
        raceStart = std::chrono::steady_clock::now();
        // Taken before the race starts, as the baseline for what onResult reports as earned and
        // unlocked.
        before = Holdings::Read();
        print(race.endless ? std::string("endless race")
                           : "level " + std::to_string(race.level) + ModeText(race.level));
        return true;
    };
    MenuSceneSeam::onIdle = [&] { idle = true; };

    GlobalConst::FirstIn = true;
    SceneManager::LoadScene("UIScene");
    Engine& engine = Engine::Get();
    float nextProgress = options.progressEvery;
    const CarManager* lastRace = nullptr;
    bool failed = false;
    bool stopped = false;
    // Loading pages and menus take seconds; a session far beyond its races' time is stuck.
    const double budget = (static_cast<double>(options.maxRaceSeconds) + 120.0) * std::max(options.races, 1);
    const long long maxFrames = static_cast<long long>(budget / options.frameSeconds);
    long long frames = 0;
    while (!idle) {
        const bool staying = options.stayAfterLast && static_cast<int>(results.size()) >= options.races;
        // Frames are not counted while staying on the last result screen, so that wait can last
        // until stop ends it.
        if (!staying && ++frames > maxFrames) {
            failure = std::string("the session stalled: ") +
                      (CarManager::Instance ? "in the race" : "outside the race") + ", loading page " +
                      (GlobalConst::IsReady ? "ready" : "not ready") + "/" +
                      (GlobalConst::IsUIReady ? "UI ready" : "UI not ready");
            failed = true;
            break;
        }
        if (options.stop && options.stop()) {
            // Asked to stop: the races not yet run are not a failure of this run.
            stopped = true;
            break;
        }
        if (!failure.empty()) {
            failed = true;
            break;
        }
        // Frames need no speed here, so the short sleep keeps the wait from using a whole
        // processor core.
        if (staying) std::this_thread::sleep_for(std::chrono::milliseconds(5));  // a result screen waits
        engine.Frame(options.frameSeconds);
        CarManager* cars = CarManager::Instance;
        // A different CarManager means a race began or ended, so the progress mark goes back to
        // the first interval. With 15 s, lines fall due at 15, 30 and 45 s of each race.
        if (cars != lastRace) {
            lastRace = cars;
            nextProgress = options.progressEvery;
        }
        // Menu and loading frames have no car manager; the race checks below need one.
        if (!cars) continue;
        if (options.progressEvery > 0 && cars->playerUseTime >= nextProgress && !cars->isFinish) {
            print(ProgressLine());
            nextProgress += options.progressEvery;
        }
        if (cars->playerUseTime > options.maxRaceSeconds) {
            failure = "the race did not end within " + std::to_string(static_cast<int>(options.maxRaceSeconds)) + " s";
            failed = true;
            break;
        }
    }
    // Reached on each way out of the loop, including a stop or a failure, so progress made up to
    // then is saved.
    PlayerData::Instance().SaveData();
    for (size_t i = 0; i < results.size(); ++i)
        print(results[i].ToJson(options.printWallSeconds ? wall[i] : -1.0));
    // These callbacks hold references to locals of Run and must be gone before it returns; a later
    // call would reach dead variables.
    RaceUISeam::onResult = nullptr;
    GameController::onSetUpFailed = nullptr;
    MenuSceneSeam::nextRace = nullptr;
    MenuSceneSeam::onIdle = nullptr;
    RaceUISeam::leaveAfterResult = false;
    if (failed) return 1;
    // Going idle is not enough for success: with fewer results than requested races the run still
    // returns 1, unless stop ended it.
    return stopped || static_cast<int>(results.size()) >= options.races ? 0 : 1;
}
