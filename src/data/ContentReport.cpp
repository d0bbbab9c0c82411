/*
 * Writes the report to the stream in one pass: levels grouped by mode, then endless segments, then
 * characters. Each figure comes from the table singletons, joined by id: a level names its road
 * and missions, and a road's point list gives its lap length. The median top speed is worked out
 * first because the race estimates divide by it. Output goes out as it is built, so a DataError
 * from a bad cell can leave a partly written report in the stream.
 */
#include "data/ContentReport.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "data/GameLevelData.h"
#include "data/LevelData.h"
#include "data/MissionData.h"
#include "data/ModelData.h"
#include "data/RoadData.h"
#include "data/RoadGeometry.h"
#include "data/WuJingScenepathData.h"
#include "foundation/ConvertTool.h"

namespace {
// Arguments go through C varargs, so text must be passed as c_str(), and each type must match its
// specifier. Results longer than 511 characters are cut by snprintf.
std::string Format(const char* pattern, auto... args) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, pattern, args...);
    return buffer;
}

// The middle of all characters' top speeds: what a typical race is paced at.
float MedianRunSpeed() {
    const ModelData& model = ModelData::Instance();
    std::vector<float> speeds;
    for (const auto& key : model.RowKeys())
        if (auto id = ConvertTool::ParseInt(key)) speeds.push_back(model.GetRunSpeed(*id));
    // With no usable character row, a fixed speed keeps the estimates' divisor above zero.
    if (speeds.empty()) return 45;
    std::sort(speeds.begin(), speeds.end());
    // An even count takes the upper of the two middle values: with four speeds this is index 2,
    // the third smallest.
    return speeds[speeds.size() / 2];
}

// Both checks run before GetProperty so that an unknown road gives an empty name.
std::string RoadName(int roadId) {
    const RoadData& roads = RoadData::Instance();
    return roads.HasRow(roadId) && roads.ColumnNames().size() > 1 ? roads.GetProperty("Name", roadId) : "";
}

// Ids and amounts are paired by position. Two missions with a single amount 3 read "first 3;
// second".
std::string MissionSummary(int level) {
    const LevelData& levels = LevelData::Instance();
    auto ids = levels.GetMissionIdList(level);
    auto nums = levels.GetMissionNumList(level);
    std::string text;
    // A level without a mission list ends the loop at once and gives empty text.
    for (size_t i = 0; ids && i < ids->size(); ++i) {
        if (!text.empty()) text += "; ";
        text += MissionData::Instance().GetGameDes((*ids)[i]);
        if (nums && i < nums->size()) text += " " + std::to_string((*nums)[i]);
    }
    return text;
}
}  // namespace

void WriteContentReport(std::ostream& out) {
    const LevelData& levels = LevelData::Instance();
    const GameLevelData& game = GameLevelData::Instance();
    const RoadData& roads = RoadData::Instance();
    const float speed = MedianRunSpeed();

    out << "MechaKart content report\n\n";
    out << Format("Levels: %d. Race times are estimated at the median top speed of %.1f.\n",
                  levels.GetDataRow(), speed);
    std::map<int, std::vector<int>> byMode;
    // Levels are looked up by number, so their ids must run from 1 to the row count without gaps.
    // The map then orders the groups by enum value, with levels ascending inside each.
    for (int level = 1; level <= levels.GetDataRow(); ++level)
        byMode[static_cast<int>(game.GetGameLevelModelValue(level))].push_back(level);
    for (const auto& [mode, list] : byMode) {
        out << "\n" << EnumName(static_cast<GameLevelModel>(mode)) << " (" << list.size() << " levels)\n";
        out << "  level  laps  time  road                     lap len  race len  est. time  opponents  "
               "missions\n";
        for (int level : list) {
            int road = game.GetRoadPointIDValue(level);
            float lap = RoadGeometry::LapLength(roads.GetPointList(road));
            int laps = game.GetCircleCount(level);
            int useTime = game.GetUseTime(level);
            auto opponents = game.GetOpponentList(level);
            GameLevelModel m = static_cast<GameLevelModel>(mode);
            // Weedout ignores distance: an interval of 30 gives 120 seconds. The other modes
            // divide distance by speed, so 3 laps of 1500 at 45 give 100 seconds.
            float estimate = m == GameLevelModel::Weedout ? 4.0f * useTime : laps * lap / speed;
            // The dash is padded to five characters, the width of "%4ds", so the columns after it
            // stay aligned.
            std::string timeText = (m == GameLevelModel::LimitTime || m == GameLevelModel::Weedout)
                                       ? Format("%4ds", useTime)
                                       : std::string("    -");
            out << Format("  %5d  %4d  %s  %-22s  %7.0f  %8.0f  %6.0fs    ", level, laps, timeText.c_str(),
                          RoadName(road).c_str(), lap, laps * lap, estimate)
                << (opponents ? ConvertTool::Join(*opponents, " ") : std::string("none")) << "  "
                << MissionSummary(level) << "\n";
        }
    }

    const WuJingScenepathData& endless = WuJingScenepathData::Instance();
    out << "\nEndless segments (the last row is never drawn)\n";
    out << "  row  road                     lap len  start  less/lap  floor\n";
    for (const auto& key : endless.RowKeys()) {
        int row = ConvertTool::ParseInt(key).value_or(0);
        int road = endless.GetPathID(row);
        out << Format("  %3d  %-22s  %7.0f  %4.0fs  %7.0fs  %4.0fs\n", row, RoadName(road).c_str(),
                      RoadGeometry::LapLength(roads.GetPointList(road)), endless.GetInitTime(row),
                      endless.GetReduceTime(row), endless.GetMinTime(row));
    }

    const ModelData& model = ModelData::Instance();
    out << "\nCharacters (" << model.GetUseModelDataCount() << " offered)\n";
    out << "  id   name      speed  accel  opp speed  robot s  price\n";
    for (const auto& key : model.RowKeys()) {
        int id = ConvertTool::ParseInt(key).value_or(0);
        std::string price = Format("%d %s", model.GetUpgradeCost(id), model.GetUpgradeCostType(id).c_str());
        // Ids ending in 01, such as 101 or 201, are marked "obtain"; 102 shows its cost alone.
        if (id % 100 == 1) price = "obtain " + price;
        out << Format("  %3d  %-8s  %5.1f  %5.2f  %9.1f  %7.1f  %s\n", id, model.GetName(id).c_str(),
                      model.GetRunSpeed(id), model.GetAcceleration(id), model.GetOppRunSpeed(id),
                      model.GetShapeTime(id), price.c_str());
    }
}
