// The main of the benchmarks: like the tests they run in a home of their own
// (HOME and the XDG folders in a private folder removed at the end, the game's
// data folder set there) with the shipped resources, so a benchmark run never
// touches a player's files.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/Application.h"
#include "platform/core/EngineSession.h"

int main(int argc, char** argv) {
    const std::string home = EngineSession::MakeTempFolder("mk-bench-home");
    if (home.empty()) {
        std::fprintf(stderr, "cannot make a private home folder for the benchmarks\n");
        return 1;
    }
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home + "/.cache").c_str(), 1);
    Application::SetPersistentDataPath(home + "/data");
    Application::SetResourcesPath(MK_SHIPPED_RESOURCES_BENCH);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    return 0;
}
