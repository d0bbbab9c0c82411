// The profile store. Budget: SaveData of a full profile under 2 ms (it runs on
// the main loop at scene loads and when the app is sent to the background).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "profile/PlayerData.h"
#include "race/scenes/GameSession.h"

namespace {
// A late-game profile: every level played, missions, gifts and codes recorded.
class FullProfile {
public:
    // Members are initialised in the order they are declared, so the log is already silenced when
    // the GameSession is built.
    FullProfile() : oldSink_(Log::SetSink([](const LogRecord&) {})), session_(Options()) {
        PlayerData& data = PlayerData::Instance();
        for (int level = 1; level <= 60; ++level) {
            // Remainders give the levels differing values: level 42 gets 42 % 4 = 2 stars and the
            // missions 1, 10 and 15.
            data.SetLevelStarState(level, level % 4);
            data.SetLevelMissionState(level, {level % 7 + 1, level % 5 + 8, 15});
            data.SetSelectedLevel(level);
            data.SetEachLevelFailCount(level % 3);
            data.SetPassGameGiftGetedState(level, level % 2 == 0);
        }
        for (int i = 0; i < 20; ++i) data.AddExchangeCode("CODE" + std::to_string(1000 + i));
        data.SetModelState({105, 204, 303, 402, 505});
        data.SetPhoneNumber("\xE7\x94\xB5\xE8\xAF\x9D 13800000000");
    }
    // The body of a destructor runs before the members are destroyed, so the old sink is back
    // before session_ is torn down.
    ~FullProfile() { Log::SetSink(std::move(oldSink_)); }

private:
    // Static because it is called from the initialiser list, before the object is complete.
    static GameSessionOptions Options() {
        GameSessionOptions o;
        o.resourcesPath = MK_DEFAULT_RESOURCES;
        o.profileKey = "b3nchk3y";
        return o;
    }
    // Must stay declared above session_, or the session would be built before the log is silenced.
    Log::Sink oldSink_;
    GameSession session_;
};
}  // namespace

static void BM_PlayerDataSaveFullProfile(benchmark::State& state) {
    FullProfile profile;
    PlayerData& data = PlayerData::Instance();
    int coins = 0;
    for (auto _ : state) {
        // A new coin count each pass means that no save has the same content as the one before it.
        data.SetItemNum(ItemType::Coin, ++coins);
        benchmark::DoNotOptimize(data.SaveData());
    }
    // Dumped once after the loop, so measuring the size adds nothing to the timing.
    state.counters["json_bytes"] = static_cast<double>(JsonValue::Dump(data.miniJsonData).size());
}
BENCHMARK(BM_PlayerDataSaveFullProfile)->Unit(benchmark::kMicrosecond);

static void BM_PlayerDataLoadFullProfile(benchmark::State& state) {
    FullProfile profile;
    // The filled profile exists only in the instance until it is saved, and the loop destroys that
    // instance on its first pass.
    PlayerData::Instance().SaveData();
    for (auto _ : state) {
        // Forces the next Instance() call to construct the store again. A reference kept from
        // before this line would dangle, so the loop asks for the instance each time.
        PlayerData::DestroyInstanceForTests();
        benchmark::DoNotOptimize(&PlayerData::Instance());
    }
}
BENCHMARK(BM_PlayerDataLoadFullProfile)->Unit(benchmark::kMicrosecond);

// The reads screens make every frame or on every refresh.
static void BM_PlayerDataTypicalReads(benchmark::State& state) {
    FullProfile profile;
    PlayerData& data = PlayerData::Instance();
    for (auto _ : state) {
        benchmark::DoNotOptimize(data.GetItemNum(ItemType::Coin));
        benchmark::DoNotOptimize(data.GetProperty("DailyMission", "CurMissionId"));
        benchmark::DoNotOptimize(data.GetSoundVolume());
    }
}
BENCHMARK(BM_PlayerDataTypicalReads);

static void BM_PlayerDataPerLevelListRead(benchmark::State& state) {
    FullProfile profile;
    PlayerData& data = PlayerData::Instance();
    // Level 42 is one of the 60 the constructor recorded, so the read finds a stored entry.
    for (auto _ : state) benchmark::DoNotOptimize(data.GetLevelStarState(42));
}
BENCHMARK(BM_PlayerDataPerLevelListRead);
