#include "race/scenes/HeadlessRace.h"

#include <chrono>
#include <cstdio>

#include "foundation/GlobalConst.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "profile/PlayerData.h"
#include "race/flow/CarManager.h"
#include "race/cars/CarMove.h"
#include "race/flow/GameData.h"
#include "race/scenes/MenuSceneSeam.h"
#include "race/scenes/RaceScenes.h"
#include "race/scenes/RaceUISeam.h"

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
    } else {
        int lap = std::min(player->circleCount, cars->circleCount);
        std::snprintf(text, sizeof text, "lap %d/%d  rank %d/%zu  time %.1f s  coins %d", lap,
                      cars->circleCount, cars->GetPlayerRank(), cars->carMoveList.size(),
                      static_cast<double>(cars->playerUseTime), coins);
    }
    return text;
}

int HeadlessRace::Run(const Options& options) {
    auto print = [&](const std::string& line) {
        if (options.print)
            options.print(line);
        else
            Log::Info("Race", line);
    };
    results.clear();
    std::vector<double> wall;
    int planned = 0;
    bool idle = false;
    auto raceStart = std::chrono::steady_clock::now();

    // The session (GameSession) has installed the systems, tables and scenes;
    // a demo session always has the driver at the wheel.
    RaceScenes::autoplay = true;
    RaceUISeam::leaveAfterResult = true;
    RaceUISeam::acceptRevive = nullptr;  // the revive offer is declined
    RaceUISeam::onResult = [&](const RaceResult& r) {
        results.push_back(r);
        wall.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - raceStart).count());
        print(std::string(r.win ? "won" : "lost") + "  rank " + std::to_string(r.rank) + "  time " +
              std::to_string(static_cast<int>(r.raceTime)) + " s  coins " + std::to_string(r.coins) +
              "  stars " + std::to_string(r.stars));
    };
    MenuSceneSeam::nextRace = [&](MenuSceneSeam::PlannedRace& race) {
        if (planned >= options.races) return false;
        race.endless = options.endless;
        race.level = std::min(options.level + planned, GlobalConst::MaxLevel());
        ++planned;
        raceStart = std::chrono::steady_clock::now();
        print(race.endless ? std::string("endless race") : "level " + std::to_string(race.level));
        return true;
    };
    MenuSceneSeam::onIdle = [&] { idle = true; };

    GlobalConst::FirstIn = true;
    SceneManager::LoadScene("UIScene");
    Engine& engine = Engine::Get();
    float nextProgress = options.progressEvery;
    const CarManager* lastRace = nullptr;
    bool failed = false;
    // Loading pages and menus take seconds; a session far beyond its races' time is stuck.
    const double budget = (static_cast<double>(options.maxRaceSeconds) + 120.0) * std::max(options.races, 1);
    const long long maxFrames = static_cast<long long>(budget / options.frameSeconds);
    long long frames = 0;
    while (!idle) {
        if (++frames > maxFrames) {
            print(std::string("the session stalled: ") +
                  (CarManager::Instance ? "in the race" : "outside the race") + ", loading page " +
                  (GlobalConst::IsReady ? "ready" : "not ready") + "/" +
                  (GlobalConst::IsUIReady ? "UI ready" : "UI not ready"));
            failed = true;
            break;
        }
        if (options.stop && options.stop()) {
            failed = true;
            break;
        }
        engine.Frame(options.frameSeconds);
        CarManager* cars = CarManager::Instance;
        if (cars != lastRace) {
            lastRace = cars;
            nextProgress = options.progressEvery;
        }
        if (!cars) continue;
        if (options.progressEvery > 0 && cars->playerUseTime >= nextProgress && !cars->isFinish) {
            print(ProgressLine());
            nextProgress += options.progressEvery;
        }
        if (cars->playerUseTime > options.maxRaceSeconds) {
            print("the race did not end within " + std::to_string(static_cast<int>(options.maxRaceSeconds)) +
                  " s");
            failed = true;
            break;
        }
    }
    PlayerData::Instance().SaveData();
    for (size_t i = 0; i < results.size(); ++i)
        print(results[i].ToJson(options.printWallSeconds ? wall[i] : -1.0));
    RaceUISeam::onResult = nullptr;
    MenuSceneSeam::nextRace = nullptr;
    MenuSceneSeam::onIdle = nullptr;
    RaceUISeam::leaveAfterResult = false;
    return failed || static_cast<int>(results.size()) < options.races ? 1 : 0;
}
