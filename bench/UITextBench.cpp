// UI text. Budgets: 40 unchanged labels laid out and emitted in a small part of
// the 1 ms menu frame; faces and a prewarmed glyph atlas ready in well under
// the 100 ms start-up budget shared with the art.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/text/TextBlock.h"
#include "platform/ui/text/TextContext.h"

namespace {
const std::string kFontList = std::string(MK_SHIPPED_RESOURCES_BENCH) + "/UI/Fonts/Fonts.json";

// What a menu shows: titles, buttons, numbers, a Chinese line, one rich line.
const char* const kLabels[] = {"Start",
                               "Garage",
                               "Shop",
                               "Missions",
                               "Daily reward",
                               "12,480",
                               "x3",
                               "Lv. 27",
                               "中文标签测试",
                               "00:42.17",
                               "<color=#ffd24a>+500</color> coins"};

std::vector<TextStyle> MenuStyles() {
    TextStyle title;
    title.font = "Display";
    title.fontSize = 48;
    title.gradient = true;
    title.effect = TextEffect::Outline;
    title.outlineSize = 3;
    TextStyle button = title;
    button.fontSize = 30;
    button.effect = TextEffect::Shadow;
    TextStyle body;
    body.fontSize = 22;
    body.richText = true;
    return {title, button, body};
}

void BM_TextLabels40Unchanged(benchmark::State& state) {
    TextContext context;
    context.fonts().LoadFile(kFontList);
    const std::vector<TextStyle> styles = MenuStyles();
    std::vector<std::unique_ptr<TextBlock>> labels;
    for (int i = 0; i < 40; ++i) {
        auto block = std::make_unique<TextBlock>(&context);
        block->SetStyle(styles[static_cast<size_t>(i) % styles.size()]);
        block->SetText(kLabels[static_cast<size_t>(i) % std::size(kLabels)]);
        labels.push_back(std::move(block));
    }
    UIQuadList quads;
    quads.reserve(2048);
    auto frame = [&] {
        quads.clear();
        for (size_t i = 0; i < labels.size(); ++i) {
            // Screens set their texts every frame; an unchanged text is a compare.
            labels[i]->SetText(kLabels[i % std::size(kLabels)]);
            labels[i]->Emit(
                quads, Vector2(static_cast<float>(i % 5) * 200 - 400, static_cast<float>(i / 5) * 80 - 300));
        }
        benchmark::DoNotOptimize(quads.data());
    };
    frame();  // the first frame lays out and rasterises
    const uint64_t uploads = context.atlas().uploadCount();
    for (auto _ : state) frame();
    state.counters["quads"] = static_cast<double>(quads.size());
    // Pages marked for upload after the first frame: must stay 0.
    state.counters["uploads"] = static_cast<double>(context.atlas().uploadCount() - uploads);
}
BENCHMARK(BM_TextLabels40Unchanged)->Unit(benchmark::kMicrosecond);

// A race-display timer: new digits every frame, so a layout every frame (the
// glyphs are in the atlas after the first second).
void BM_TextTimerChangingEveryFrame(benchmark::State& state) {
    TextContext context;
    context.fonts().LoadFile(kFontList);
    TextBlock timer(&context);
    timer.SetStyle(MenuStyles()[0]);
    UIQuadList quads;
    quads.reserve(256);
    char text[16];
    int frame = 0;
    for (auto _ : state) {
        const int hundredths = frame++ % 360000;
        std::snprintf(text, sizeof text, "%02d:%02d.%02d", hundredths / 6000, hundredths / 100 % 60,
                      hundredths % 100);
        timer.SetText(text);
        quads.clear();
        timer.Emit(quads, Vector2());
        benchmark::DoNotOptimize(quads.data());
    }
}
BENCHMARK(BM_TextTimerChangingEveryFrame)->Unit(benchmark::kMicrosecond);

// Faces from the shipped list, then the printable ASCII set in the menu's three
// styles and a screenful of Chinese rasterised into the atlas.
void BM_TextStartup(benchmark::State& state) {
    std::string ascii;
    for (char c = ' '; c <= '~'; ++c) ascii += c;
    const std::string chinese =
        "开始游戏商店车库任务每日奖励金币钻石设置音乐音效排行榜第一名关卡无尽模式暂停继续返回确定取消";
    size_t glyphs = 0;
    for (auto _ : state) {
        TextContext context;
        context.fonts().LoadFile(kFontList);
        for (const TextStyle& style : MenuStyles()) context.Prewarm(style, ascii);
        TextStyle body;
        body.fontSize = 22;
        context.Prewarm(body, chinese);
        context.atlas().Flush();
        glyphs = context.atlas().glyphCount();
        benchmark::DoNotOptimize(glyphs);
    }
    state.counters["glyphs"] = static_cast<double>(glyphs);
}
BENCHMARK(BM_TextStartup)->Unit(benchmark::kMillisecond);
}  // namespace
