// Loading every race, character and item table from the shipped resources.
// Budget: under 10 ms for all of them together.
#include <benchmark/benchmark.h>

#include "data/DataTables.h"
#include "data/ItemGroupData.h"
#include "data/LevelData.h"
#include "data/RoadData.h"
#include "platform/core/EngineSession.h"

namespace {
void BM_LoadAllTables(benchmark::State& state) {
    EngineSessionOptions resources;
    resources.resourcesPath = MK_DEFAULT_RESOURCES;
    EngineSession session(resources);  // put back at the end
    for (auto _ : state) {
        DataTables::UnloadAll();
        DataTables::LoadAll();
        benchmark::DoNotOptimize(LevelData::Instance().GetDataRow());
    }
    DataTables::UnloadAll();
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

// What a race start adds on top: the road's way-points and every level group parsed.
void BM_ParseRoadAndGroups(benchmark::State& state) {
    EngineSessionOptions resources;
    resources.resourcesPath = MK_DEFAULT_RESOURCES;
    EngineSession session(resources);  // put back at the end
    DataTables::LoadAll();
    const RoadData& roads = RoadData::Instance();
    const ItemGroupData& groups = ItemGroupData::Instance();
    for (auto _ : state) {
        size_t objects = roads.GetPointList(10).size();
        for (const auto& key : groups.RowKeys()) objects += groups.GetContentList(std::stoi(key)).size();
        benchmark::DoNotOptimize(objects);
    }
    DataTables::UnloadAll();
}
BENCHMARK(BM_ParseRoadAndGroups)->Unit(benchmark::kMicrosecond);
}  // namespace
