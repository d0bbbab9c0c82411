/*
 * Copies the state of a race into a result, then pays that result into the profile or prints it as
 * one line of JSON. FromRace reads the GameData and CarManager singletons, and ToJson works from
 * that copy alone, so the summary shows the same coins, stars and distance that Commit uses.
 * Commit returns to GameData for the reward dictionary only. Nothing marks a result as committed,
 * so a second Commit would add its items again.
 */
#include "race/flow/RaceResult.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "data/LevelData.h"
#include "data/RewardData.h"
#include "data/WuJingConfigData.h"
#include "foundation/ConvertTool.h"
#include "foundation/GlobalConst.h"
#include "platform/core/Log.h"
#include "profile/PlayerData.h"
#include "race/flow/CarManager.h"
#include "race/cars/CarMove.h"
#include "race/flow/GameData.h"

int RaceResult::CreditedCoins(int raceCoins, float percent) {
    // The factors are decimals of hundredths (1, 1.1, 1.5, 2) that a float holds
    // only approximately: 15 x 1.1f is 16.5000002 and would round up. The factor
    // is taken back to whole hundredths and the product rounded in integers.
    if (!std::isfinite(percent) || percent <= 0 || raceCoins <= 0) return 0;
    const double hundredthsD = std::nearbyint(static_cast<double>(percent) * 100.0);
    // Tested while the value is still a double, since converting one too large for the integer
    // type is undefined. The cap also keeps the product near 2e15 at most, well inside long long.
    if (hundredthsD > 1e6) return INT_MAX;  // no factor of the game comes near
    const long long hundredths = static_cast<long long>(hundredthsD);
    const long long product = static_cast<long long>(raceCoins) * hundredths;
    long long whole = product / 100;
    const long long rest = product % 100;
    // Halves go to the even neighbour: 15 coins at 1.1 give 1650, so whole is 16 with rest 50 and
    // stays 16, while 25 coins at 1.5 give 3750 and the odd 37 becomes 38.
    if (rest > 50 || (rest == 50 && whole % 2 != 0)) ++whole;
    return static_cast<int>(std::min<long long>(whole, INT_MAX));
}

// Either singleton may be null; the fields it would have filled then keep their defaults.
RaceResult RaceResult::FromRace() {
    RaceResult r;
    GameData* data = GameData::Instance;
    CarManager* cars = CarManager::Instance;
    PlayerData& profile = PlayerData::Instance();
    r.endless = profile.IsWuJinGameMode();
    r.level = r.endless ? 0 : profile.GetSelectedLevel();
    if (cars) {
        r.mode = EnumName(cars->gameLevelModel);
        // A final rank of 0 means none has been set yet, so the player's present position stands
        // in for it.
        r.rank = cars->finalRank > 0 ? cars->finalRank : cars->GetPlayerRank();
        r.raceTime = cars->playerUseTime;
        if (cars->playerCar) r.distance = static_cast<int>(cars->playerCar->moveLen);
        r.steps = cars->raceSteps;
    }
    if (data) {
        r.win = data->IsWin;
        r.coins = CreditedCoins(data->curCoin(), data->AddCoinPecent);
        r.eggs = data->curEggCount;
        r.crashCars = data->crashCarCount();
        r.propsUsed = data->itemUseCount();
        r.hits = data->beHitCount();
        r.stars = data->StarCount;
        r.missions = data->completeMissionIds;
    }
    // Has to follow the referee block, which fills in the distance. The profile's record is not
    // touched until Commit, so the larger of the two values already shows a new best.
    if (r.endless) {
        r.jewels = WuJingConfigData::Instance().GetJewelCountByDistance(static_cast<float>(r.distance));
        r.bestDistance = std::max(profile.GetWuJinBestDistance(), r.distance);
    }
    return r;
}

// "id=count|id=count": reward ids of the reward table and their counts.
void RaceResult::GrantStarAward(PlayerData& profile, const std::string& cell) {
    auto entries = ConvertTool::StringToAnyTypeList<std::string>(cell, '|');
    if (!entries) return;
    for (const std::string& entry : *entries) {
        auto parts = ConvertTool::StringToAnyTypeList<std::string>(entry, '=');
        if (!parts || parts->size() != 2) continue;
        auto id = ConvertTool::ParseInt((*parts)[0]);
        auto count = ConvertTool::ParseInt((*parts)[1]);
        // Zero and negative numbers are refused along with unreadable ones, so an award can never
        // take items away.
        if (!id || !count || *id <= 0 || *count <= 0) {
            Log::Warning("Race", "star award entry '" + entry + "' is not reward id=count; skipped");
            continue;
        }
        profile.AddItemNum(RewardData::Instance().GetItemType(*id), *count);
    }
}

void RaceResult::Commit() const {
    PlayerData& profile = PlayerData::Instance();
    GameData* data = GameData::Instance;
    if (endless) {
        profile.AddItemNum(ItemType::ColorEgg, eggs);
        profile.AddItemNum(ItemType::Coin, coins);
        // The result screen shows the distance's jewels; they are paid with the rest.
        profile.AddItemNum(ItemType::Jewel, jewels);
        profile.RecordWuJinDistance(distance);
        return;
    }
    if (!win) {
        // A lost race earns nothing; the level counts one more failure.
        profile.SetEachLevelFailCount(1);
        return;
    }
    profile.AddItemNum(ItemType::ColorEgg, eggs);
    const int challenge = profile.GetCurrentChallengeLevel();
    // Only a win on the current challenge level opens the next one: replaying level 3 while the
    // challenge stands at 7 leaves it at 7, and the last level opens nothing.
    if (level == challenge && level < GlobalConst::MaxLevel()) profile.SetCurrentChallengeLevel(level + 1);
    if (!missions.empty()) profile.SetLevelMissionState(level, missions);
    profile.AddItemNum(ItemType::Coin, coins);
    if (profile.GetNewPlayerState()) profile.SetNewPlayerToFalse();
    if (data)
        for (const auto& [type, count] : data->RewardDic)
            if (count > 0) profile.AddItemNum(type, count);
    // Read before the new count is stored, because the awards depend on the difference: going from
    // 1 star to 3 grants the cells for stars 2 and 3, and a replay that earns no more stars grants
    // nothing.
    const int oldStars = profile.GetLevelStarState(level);
    if (stars > oldStars) {
        profile.SetLevelStarState(level, stars);
        for (int k = oldStars + 1; k <= stars && k <= 3; ++k)
            GrantStarAward(profile, LevelData::Instance().GetLevelAwardStar(k, level));
    }
    profile.SetEachLevelFailCount(0);
}

std::string RaceResult::ToJson(double wallSeconds) const {
    std::string ids;
    for (size_t i = 0; i < missions.size(); ++i) ids += (i ? "," : "") + std::to_string(missions[i]);
    char text[512];
    std::snprintf(
        text, sizeof text,
        "{\"mode\":\"%s\",\"level\":%d,\"win\":%s,\"rank\":%d,\"raceTime\":%.2f,\"coins\":%d,\"eggs\":%d,"
        "\"crashCars\":%d,\"propsUsed\":%d,\"hits\":%d,\"stars\":%d,\"missions\":[%s],\"distance\":%d,\"steps\":%lld",
        mode.c_str(), level, win ? "true" : "false", rank, static_cast<double>(raceTime), coins, eggs, crashCars,
        propsUsed, hits, stars, ids.c_str(), distance, steps);
    // The text so far has no closing brace, so each optional field brings its own leading comma
    // and the brace is added last.
    std::string out = text;
    if (endless) {
        std::snprintf(text, sizeof text, ",\"best\":%d", bestDistance);
        out += text;
    }
    if (wallSeconds >= 0) {
        std::snprintf(text, sizeof text, ",\"wallSeconds\":%.3f", wallSeconds);
        out += text;
    }
    return out + "}";
}
