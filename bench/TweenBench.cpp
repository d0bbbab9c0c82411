// One frame of 500 running tweens of the kinds the screens use (moves, scales,
// rotations, colour and number tweens, sequences). Budget: under 0.2 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/EngineSession.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

namespace {
// Creates widgets in a cycle of six tween kinds until 500 tweens are made, then times
// TweenSystem::Advance directly, without an engine frame around it. The tweens loop without end,
// so the load does not shrink however many passes are run. The callbacks write to the local
// colours and sink, which must therefore stay alive and in place through every Advance.
void BM_TweenFrame500(benchmark::State& state) {
    EngineSession session;  // a clean engine, put back at the end
    TweenSystem::Install();
    TweenSystem& tweens = TweenSystem::Get();
    // Sized once and never resized, because the colour tweens keep pointers to its elements.
    std::vector<Color> colours(100);
    float sink = 0;
    int made = 0;
    // Runs on made, not i. Six widgets make 5 + 3 = 8 tweens, so 62 rounds give 496 and four more
    // widgets reach exactly 500.
    for (int i = 0; made < 500; ++i) {
        GameObject* widget = GameObject::Create("Widget");
        Transform* t = widget->transform();
        // Durations from 0.3 to 0.79 s, so the tweens do not all turn round in the same frame.
        const float d = 0.3f + 0.01f * static_cast<float>(i % 50);
        switch (i % 6) {
            case 0:
                Tweens::LocalMove(t, {600, 0, 0}, d)->SetEase(Ease::OutBack)->SetLoops(-1, LoopType::Yoyo);
                ++made;
                break;
            case 1:
                Tweens::Scale(t, 1.8f, d)->SetEase(Ease::OutBounce)->SetLoops(-1, LoopType::Yoyo);
                ++made;
                break;
            case 2:
                // Relative and incremental together make each loop carry on from where the last
                // one ended, so the widget keeps turning.
                Tweens::LocalRotate(t, {0, 180, 0}, d, RotateMode::FastBeyond360)
                    ->SetRelative()
                    ->SetEase(Ease::Linear)
                    ->SetLoops(-1, LoopType::Incremental);
                ++made;
                break;
            case 3: {
                Color* c = &colours[static_cast<size_t>(i) % colours.size()];
                Tweens::ColorTo([c] { return *c; }, [c](Color v) { *c = v; }, Color::black(), d, widget)
                    ->SetLoops(-1, LoopType::Yoyo);
                ++made;
                break;
            }
            case 4:
                Tweens::Value(
                    0, 1000, d, [&sink](float v) { sink += v; }, widget)
                    ->SetEase(Ease::OutCubic)
                    ->SetLoops(-1, LoopType::Restart);
                ++made;
                break;
            case 5: {
                auto seq = Tweens::NewSequence();
                seq->Append(Tweens::LocalMove(t, {0, 30, 0}, 0.5f));
                seq->Append(Tweens::LocalMove(t, {0, 0, 0}, 0.5f));
                seq->SetLoops(-1);
                // The sequence counts as one, and its two moves as one each.
                made += 3;
                break;
            }
        }
    }
    tweens.Advance(1.0f / 60, 1.0f / 60);  // the sequences take their parts
    for (auto _ : state) tweens.Advance(1.0f / 60, 1.0f / 60);
    state.counters["running"] = tweens.activeCount();
    state.counters["tweens"] = made;
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_TweenFrame500)->Unit(benchmark::kMicrosecond);
}  // namespace
