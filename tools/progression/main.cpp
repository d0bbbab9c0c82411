// progression [resources] [--share F] [--race-coins-file FILE] [--builds-file OUT]
// Prints, level by level, what a player who wins each level once with every
// star has earned in all (star awards and road coins), the fastest hero build
// those earnings buy, and the first level at which each hero and each upgrade
// of the starter becomes affordable. FILE holds "level coins" lines measured
// by the sweep tool; without it a share of the coins laid on the road counts.
// OUT gets "level heroId" lines, the best build per level, which the sweep
// tool races each level with.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include "Earnings.h"
#include "HeroBuilds.h"
#include "data/GameLevelData.h"
#include "data/ModelData.h"
#include "platform/core/Application.h"

namespace {
std::map<int, int> ReadMeasured(const std::string& path) {
    std::map<int, int> measured;
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "progression: cannot read %s\n", path.c_str());
        std::exit(2);
    }
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line.substr(0, line.find('#')));
        int level = 0, coins = 0;
        if (fields >> level >> coins) measured[level] = coins;
    }
    return measured;
}
}  // namespace

int main(int argc, char** argv) {
    std::string resources = MK_SOURCE_RESOURCES;
    float share = 0.5f;
    std::map<int, int> measured;
    std::string buildsFile;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--share" && i + 1 < argc)
            share = std::stof(argv[++i]);
        else if (arg == "--race-coins-file" && i + 1 < argc)
            measured = ReadMeasured(argv[++i]);
        else if (arg == "--builds-file" && i + 1 < argc)
            buildsFile = argv[++i];
        else if (arg.rfind("--", 0) != 0)
            resources = arg;
        else {
            std::fprintf(stderr, "usage: progression [resources] [--share F] [--race-coins-file FILE] [--builds-file OUT]\n");
            return 2;
        }
    }
    try {
        Application::SetResourcesPath(resources);
        const std::vector<HeroBuild> builds = AllHeroBuilds();
        std::map<std::pair<int, int>, int> firstAffordable;  // (type, level) -> level of the game
        long coins = 0, jewels = 0;
        const int levels = static_cast<int>(GameLevelData::Instance().RowKeys().size()) - 1;
        std::ofstream curve;
        if (!buildsFile.empty()) {
            curve.open(buildsFile);
            if (!curve) throw std::runtime_error("cannot write " + buildsFile);
        }
        std::printf("level  award  road  race  coins  jewels  best build (speed)\n");
        for (int level = 1; level <= levels; ++level) {
            const LevelEarnings e = EarningsOf(level, share, measured);
            coins += e.awardCoins + e.raceCoins;
            jewels += e.awardJewels;
            for (const HeroBuild& b : builds)
                if (b.coins <= coins && b.jewels <= jewels) firstAffordable.try_emplace({b.type, b.level}, level);
            const HeroBuild* best = BestAffordable(builds, coins, jewels);
            std::printf("%5d %6d %5d %5d %6ld %7ld  %s %d (%.1f)\n", level, e.awardCoins, e.roadCoins, e.raceCoins,
                        coins, jewels, best ? best->name.c_str() : "-", best ? best->level : 0,
                        best ? best->runSpeed : 0.0f);
            if (curve.is_open() && best) curve << level << ' ' << best->type * 100 + best->level << '\n';
        }
        std::printf("\nfirst level at which a build is affordable from nothing (all earnings on it):\n");
        for (const HeroBuild& b : builds) {
            auto it = firstAffordable.find({b.type, b.level});
            std::printf("  %-8s level %d  %6d coins %4d jewels  speed %.1f  -> %s\n", b.name.c_str(), b.level,
                        b.coins, b.jewels, b.runSpeed,
                        it == firstAffordable.end() ? "never" : ("game level " + std::to_string(it->second)).c_str());
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "progression: %s\n", e.what());
        return 1;
    }
}
