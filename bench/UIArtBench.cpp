// Start-up cost of the interface art: every shipped sprite family rasterised
// and packed (cold), and the same set read back from the atlas cache.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/render/Texture.h"
#include "platform/ui/art/SpriteAtlasLibrary.h"

namespace {

// Times SpriteAtlasLibrary::Load on this one sprite folder, at the interface scale for a screen
// height given as the benchmark argument. The cold run uses default settings, while the cached run
// points the settings at a folder of its own and fills it once before timing. Both turn logging
// off for the run and on again at the end.
const std::string kSprites = std::string(MK_SHIPPED_RESOURCES_BENCH) + "/UI/Sprites";

void BM_UIAtlasSetupCold(benchmark::State& state) {
    Log::SetEnabled(false);
    const float scale = SpriteAtlasLibrary::UIScaleForScreenHeight(static_cast<int>(state.range(0)));
    size_t frames = 0, pages = 0;
    double megapixels = 0;
    for (auto _ : state) {
        // Built anew each pass, so nothing held by an earlier library can shorten the load.
        SpriteAtlasLibrary lib;
        lib.Load(kSprites, scale);
        frames = lib.Frames().size();
        pages = lib.pages().size();
        // Cleared each pass, so the counter describes one load and not the sum of all.
        megapixels = 0;
        for (const auto& p : lib.pages()) megapixels += p->width() * p->height() / 1e6;
        benchmark::DoNotOptimize(lib.pages().data());
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["pages"] = static_cast<double>(pages);
    state.counters["page_Mpx"] = megapixels;
    Log::SetEnabled(true);
}
BENCHMARK(BM_UIAtlasSetupCold)->Arg(720)->Arg(1080)->Unit(benchmark::kMillisecond);

void BM_UIAtlasSetupCached(benchmark::State& state) {
    Log::SetEnabled(false);
    // The process id keeps benchmark processes that run at the same time out of each other's
    // cache.
    const auto folder =
        std::filesystem::temp_directory_path() / ("mk_uiart_bench_" + std::to_string(::getpid()));
    SpriteAtlasSettings settings;
    settings.cacheFolder = folder.string();
    const float scale = SpriteAtlasLibrary::UIScaleForScreenHeight(static_cast<int>(state.range(0)));
    {
        // This load fills the cache. The library is gone at the end of the block, so the timed
        // ones share only the folder with it.
        SpriteAtlasLibrary warm(settings);
        warm.Load(kSprites, scale);
    }
    bool cached = true;
    for (auto _ : state) {
        SpriteAtlasLibrary lib(settings);
        lib.Load(kSprites, scale);
        // One load that misses the cache leaves this false for good, and the run then ends as an
        // error instead of reporting a mixed time.
        cached = cached && lib.lastLoadFromCache();
        benchmark::DoNotOptimize(lib.pages().data());
    }
    if (!cached) state.SkipWithError("the atlas cache was not used");
    std::filesystem::remove_all(folder);
    Log::SetEnabled(true);
}
BENCHMARK(BM_UIAtlasSetupCached)->Arg(720)->Arg(1080)->Unit(benchmark::kMillisecond);

}  // namespace
