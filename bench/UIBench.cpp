// One menu frame of the 2-D layer: 300 widgets (20 sliced panels holding 280
// buttons with a sprite and a hit box each) and 40 labels whose text does not
// change, laid out, batched and "drawn" on the null device at 1280 x 720.
//   BM_UIMenuFrame:   a whole engine frame (input routing, layout, quads, sort,
//                     batching, backend calls): the UI's CPU cost per frame.
// Uses the shipped atlas and fonts when they load, plain quads otherwise.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/UIBoxCollider.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/art/SpriteAtlasLibrary.h"
#include "platform/ui/text/TextContext.h"

namespace {
// Puts up a complete menu on the null device, lets the benchmark run frames on it, and takes it
// down again. The constructor installs the renderer, UI system, atlas and text context before it
// creates any widget, then runs a few frames so that one-off work stays out of the timing. Frames
// work through the engine's global systems, so they need a living scene although Frame itself is
// static. Teardown empties the engine first and removes the systems afterwards.
struct MenuScene {
    // The active atlas and UILabel::defaultContext are set from raw pointers to these two objects.
    // Both must stay alive while widgets can use them.
    std::unique_ptr<SpriteAtlasLibrary> atlas;
    std::unique_ptr<TextContext> text;
    int widgets = 0;
    int labels = 0;

    MenuScene() {
        Log::SetEnabled(false);
        Engine::Get().Reset();
        Application::SetResourcesPath(MK_SHIPPED_RESOURCES_BENCH);
        RenderSystem::Install(nullptr)->SetScreenSize(1280, 720);
        UISystem::Install();
        Input::Reset();
        atlas = std::make_unique<SpriteAtlasLibrary>();
        atlas->LoadShipped(1.0f);
        SpriteAtlasLibrary::SetActive(atlas.get());
        text = std::make_unique<TextContext>();
        text->fonts().LoadShipped();
        UILabel::defaultContext = text.get();

        std::string panelFrame, buttonFrame;
        // Picks the first sliced frame for panels and the first unsliced one for buttons, so the
        // order of Frames() decides the art. A name stays empty if no such frame exists.
        for (const SpriteFrame* f : atlas->Frames()) {
            if (panelFrame.empty() && f->IsSliced()) panelFrame = f->name;
            else if (buttonFrame.empty() && !f->IsSliced()) buttonFrame = f->name;
        }
        GameObject::Create("UICamera")->AddComponent<UICamera>();
        UIRoot* root = GameObject::Create("UIRoot")->AddComponent<UIRoot>();
        for (int p = 0; p < 20; ++p) {
            GameObject* panel = GameObject::Create("Panel" + std::to_string(p), root->transform());
            // A grid of five columns and four rows: p = 7 is column 2, row 1, at (0, -90). Steps
            // of 280 by 180 leave 20 units between panels of 260 by 160.
            panel->transform()->SetLocalPosition({-560.0f + (p % 5) * 280, -270.0f + (p / 5) * 180, 0});
            auto* ps = panel->AddComponent<UISprite>();
            ps->SetSpriteName(panelFrame);
            ps->type = UISpriteType::Sliced;
            ps->SetSize(260, 160);
            ++widgets;
            for (int b = 0; b < 14; ++b) {
                GameObject* go = GameObject::Create("Button" + std::to_string(b), panel->transform());
                // Two rows of seven inside the panel: b = 9 is column 2, row 1, at (-35, 30). The
                // 35 step leaves 3 units between buttons.
                go->transform()->SetLocalPosition({-105.0f + (b % 7) * 35, -30.0f + (b / 7) * 60, 0});
                auto* s = go->AddComponent<UISprite>();
                s->SetSpriteName(buttonFrame);
                s->SetSize(32, 32);
                s->sortingOrder = 1;
                go->AddComponent<UIBoxCollider>();
                go->AddComponent<UIButton>()->AddEventListener([] {});
                ++widgets;
            }
            for (int l = 0; l < 2; ++l) {
                GameObject* go = GameObject::Create("Label" + std::to_string(l), panel->transform());
                go->transform()->SetLocalPosition({0, 60.0f - l * 120, 0});
                auto* label = go->AddComponent<UILabel>();
                label->SetFontSize(l == 0 ? 26 : 18);
                label->SetFont(l == 0 ? "Display" : "Body");
                // The first label differs per panel and the second is the same in all, so the 40
                // labels hold 21 distinct texts.
                label->SetText(l == 0 ? "Level " + std::to_string(p + 1) : "Best 12,345  \xE2\x98\x85\xE2\x98\x85");
                label->sortingOrder = 2;
                ++labels;
            }
        }
        for (int i = 0; i < 5; ++i) Frame();  // glyphs rasterised, buffers at size
    }
    ~MenuScene() {
        // Reset comes first, while the atlas, text context and both systems still exist. The
        // global pointers are cleared here because the members they point to are freed right after
        // this body.
        Engine::Get().Reset();
        UILabel::defaultContext = nullptr;
        SpriteAtlasLibrary::SetActive(nullptr);
        UISystem::Uninstall();
        RenderSystem::Uninstall();
        Log::SetEnabled(true);
    }
    static void Frame() {
        Input::NewFrame();
        Engine::Get().Frame(1.0f / 60);
    }
};

void BM_UIMenuFrame(benchmark::State& state) {
    MenuScene scene;
    for (auto _ : state) MenuScene::Frame();
    // This refers to data inside the UI system, so it must be read before scene is destroyed and
    // uninstalls that system.
    const UIBatchStats& s = UISystem::Get()->batcher().stats();
    // Should read 300: 20 panels plus 20 times 14 buttons; labels are counted apart.
    state.counters["widgets"] = scene.widgets;
    state.counters["labels"] = scene.labels;
    state.counters["quads"] = s.quads;
    state.counters["draws"] = s.draws;
}
BENCHMARK(BM_UIMenuFrame)->Unit(benchmark::kMicrosecond);
}  // namespace
