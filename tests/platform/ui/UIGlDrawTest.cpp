// The UI's quads on a real GL context (SDL's offscreen driver): they land in
// screen pixels from the centre, sample textures the right way up, blend with
// straight alpha and draw after the 3-D cameras. Skips when no context can be made.
#include <SDL.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/GlRenderBackend.h"
#include "platform/render/GlWindow.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/art/SpriteFrame.h"
#include "platform/ui/text/TextContext.h"
#include "support/EngineFixture.h"
#include "support/SanitizedAllocator.h"

namespace {
struct Px {
    int r, g, b;
};

class UIGlDrawTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        std::string error;
        if (!OpenWindow(&error)) GTEST_SKIP() << "no GL context: " << error;
        UISystem::Install();
        // A 3-D camera clearing to blue under the UI.
        Camera* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
        cam->clearFlags = CameraClearFlags::SolidColor;
        cam->backgroundColor = Color(0, 0, 1, 1);
        root = GameObject::Create("UIRoot")->AddComponent<UIRoot>();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        UISystem::Uninstall();
        RenderSystem::Uninstall();
        window.reset();
    }
    bool OpenWindow(std::string* error) {
        if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        WindowOptions o;
        o.width = 320;
        o.height = 240;
        o.vsync = false;
        window = GlWindow::Create(o, error);
        if (!window) return false;
        rs = RenderSystem::Install(window.get());
        return true;
    }
    // A pixel given in window coordinates from the top-left.
    Px At(int x, int y) {
        std::vector<uint8_t> px;
        EXPECT_TRUE(rs->ReadScreenPixels({x, 240 - 1 - y, 1, 1}, px));
        return px.size() >= 3 ? Px{px[0], px[1], px[2]} : Px{-1, -1, -1};
    }
    // A frame showing the whole of `page`.
    static SpriteFrame WholePage(const char* name, Texture* page) {
        SpriteFrame frame;
        frame.name = name;
        frame.page = page;
        frame.uvMin = {0, 0};
        frame.uvMax = {1, 1};
        frame.size = {100, 100};
        return frame;
    }
    UISprite* Quad(Vector2 at, Vector2 size, Color c) {
        GameObject* go = GameObject::Create("Quad", root->transform());
        go->transform()->SetLocalPosition({at.x, at.y, 0});
        auto* s = go->AddComponent<UISprite>();
        s->SetSize(size.x, size.y);
        s->color = c;
        return s;
    }
    std::unique_ptr<GlWindow> window;
    RenderSystem* rs = nullptr;
    UIRoot* root = nullptr;
};

TEST_F(UIGlDrawTest, QuadsLandWhereTheUIPutsThemOverThe3DFrame) {
    // Scale 240 / 720: a 150-unit square at (300, 150) is 50 pixels wide,
    // centred 100 pixels right of and 50 above the screen centre (260, 70).
    Quad({300, 150}, {150, 150}, Color(1, 0, 0, 1));
    Quad({-300, -150}, {150, 150}, Color(0, 1, 0, 0.5f));  // half over blue
    Engine::Get().Frame(1.0f / 60);
    const Px red = At(260, 70), blended = At(60, 170), clear = At(20, 20);
    EXPECT_GT(red.r, 240);
    EXPECT_LT(red.b, 10);
    EXPECT_NEAR(blended.g, 128, 4);
    EXPECT_NEAR(blended.b, 128, 4);
    EXPECT_LT(clear.r, 10);
    EXPECT_GT(clear.b, 240);
}

TEST_F(UIGlDrawTest, TexturesAreSampledTheRightWayUp) {
    // A 1 x 2 texture: bottom row black, top row white (rows are stored bottom-up).
    std::vector<uint8_t> rgba = {0, 0, 0, 255, 255, 255, 255, 255};
    auto tex = Texture::FromPixels(1, 2, rgba);
    tex->filterMode = FilterMode::Point;
    SpriteFrame frame = WholePage("split", tex.get());
    UISprite* s = Quad({0, 0}, {600, 600}, Color(1, 1, 1, 1));
    s->SetFrame(&frame);
    Engine::Get().Frame(1.0f / 60);
    EXPECT_GT(At(160, 80).r, 240);  // upper half white
    EXPECT_LT(At(160, 160).r, 10);  // lower half black
}

TEST_F(UIGlDrawTest, ATextureWithAPixelSourceDropsItsCopyAndDrawsAgainOnANewContext) {
    const std::vector<uint8_t> rgba = {0, 0, 0, 255, 255, 255, 255, 255};  // bottom black, top white
    int made = 0;
    auto tex = Texture::FromPixels(1, 2, rgba);
    tex->filterMode = FilterMode::Point;
    tex->SetPixelSource([&](std::vector<uint8_t>& out) {
        ++made;
        out = rgba;
        return true;
    });
    SpriteFrame frame = WholePage("restorable", tex.get());
    UISprite* s = Quad({0, 0}, {600, 600}, Color(1, 1, 1, 1));
    s->SetFrame(&frame);

    const auto gpuBefore = GlRenderBackend::textureMemory();
    Engine::Get().Frame(1.0f / 60);
    EXPECT_FALSE(tex->hasPixels()) << "the CPU copy stays after the upload";
    EXPECT_EQ(made, 0) << "the first upload has the pixels it was made with";
    EXPECT_GT(At(160, 80).r, 240);
    EXPECT_LT(At(160, 160).r, 10);
    EXPECT_GE(GlRenderBackend::textureMemory().bytes, gpuBefore.bytes + rgba.size());

    // The context goes (the window is made anew): the next draw needs the pixels again.
    RenderSystem::Uninstall();
    window.reset();
    std::string error;
    ASSERT_TRUE(OpenWindow(&error)) << error;
    Engine::Get().Frame(1.0f / 60);
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(tex->hasPixels());
    EXPECT_GT(At(160, 80).r, 240);
    EXPECT_LT(At(160, 160).r, 10);

    // Read back through the source, as tools and tests do.
    EXPECT_EQ(tex->GetPixel(0, 1), Color::white());
    EXPECT_EQ(made, 2);
    const size_t held = GlRenderBackend::textureMemory().bytes;
    frame.page = nullptr;
    tex.reset();
    EXPECT_EQ(GlRenderBackend::textureMemory().bytes, held - rgba.size()) << "a freed texture's GPU copy counts no more";
}

TEST_F(UIGlDrawTest, IdleCopiesThatCanBeHadAgainAreReleasedAndComeBackOnUse) {
    auto& gl = dynamic_cast<GlRenderBackend&>(rs->backend());
    gl.idleFramesBeforeRelease = 2;
    const std::vector<uint8_t> rgba = {0, 0, 0, 255, 255, 255, 255, 255};
    int made = 0;
    auto sourced = Texture::FromPixels(1, 2, rgba);
    sourced->filterMode = FilterMode::Point;
    sourced->SetPixelSource([&](std::vector<uint8_t>& out) {
        ++made;
        out = rgba;
        return true;
    });
    auto plain = Texture::FromPixels(1, 2, rgba);  // no source: its copy is all there is
    SpriteFrame a, b;
    for (auto [frame, tex] : {std::pair{&a, sourced.get()}, std::pair{&b, plain.get()}}) {
        frame->name = "idle";
        frame->page = tex;
        frame->uvMin = {0, 0};
        frame->uvMax = {1, 1};
        frame->size = {100, 100};
    }
    UISprite* shown = Quad({0, 0}, {600, 600}, Color(1, 1, 1, 1));
    shown->SetFrame(&a);
    UISprite* other = Quad({-500, 300}, {60, 60}, Color(1, 1, 1, 1));
    other->SetFrame(&b);
    auto frames = [](int n) {
        for (int i = 0; i < n; ++i) Engine::Get().Frame(1.0f / 60);
    };
    frames(31);
    EXPECT_NE(sourced->gpu, nullptr) << "drawn every frame, so never idle";

    ASSERT_NE(plain->gpu, nullptr);
    shown->gameObject()->SetActive(false);
    other->gameObject()->SetActive(false);
    frames(31);
    EXPECT_EQ(sourced->gpu, nullptr) << "an idle texture with a source keeps its GPU copy";
    EXPECT_NE(plain->gpu, nullptr) << "a texture with no source lost its only copy";
    EXPECT_EQ(made, 0);

    shown->gameObject()->SetActive(true);
    frames(1);
    EXPECT_EQ(made, 1) << "drawn again: the pixels come from the source";
    EXPECT_GT(At(160, 80).r, 240);
    EXPECT_LT(At(160, 160).r, 10);
}

TEST_F(UIGlDrawTest, ATextureReadInBandsDrawsAsTheWholeImageWouldAndFallsBackWhenBandsFail) {
    // 1 x 200: the lower 100 rows black, the upper 100 white (rows bottom-up):
    // more rows than one band, and a last band that is not full.
    const int rows = 200;
    std::vector<uint8_t> rgba(static_cast<size_t>(rows) * 4, 255);
    for (int y = 0; y < rows / 2; ++y) std::fill_n(&rgba[static_cast<size_t>(y) * 4], 3, 0);
    struct Case {
        const char* what;
        bool bandsFail;  // after handing over a first band of wrong colours
        int made;        // whole images made by the pixel source
    };
    for (const Case& c : {Case{"bands", false, 0}, Case{"bands fail half way", true, 1}}) {
        SCOPED_TRACE(c.what);
        auto tex = Texture::FromPixels(1, rows, rgba);
        tex->filterMode = FilterMode::Point;
        int made = 0, bands = 0;
        tex->SetPixelSource([&](std::vector<uint8_t>& out) {
            ++made;
            out = rgba;
            return true;
        });
        tex->SetBandSource([&](int bandRows, const Texture::BandSink& put) {
            for (int first = 0; first < rows; first += bandRows) {
                const int n = std::min(bandRows, rows - first);
                ++bands;
                if (c.bandsFail) {
                    std::vector<uint8_t> red(static_cast<size_t>(n) * 4, 0);
                    for (int i = 0; i < n; ++i)
                        red[static_cast<size_t>(i) * 4] = red[static_cast<size_t>(i) * 4 + 3] = 255;
                    put(first, n, red.data());
                    return false;
                }
                put(first, n, &rgba[static_cast<size_t>(first) * 4]);
            }
            return true;
        });
        ASSERT_TRUE(tex->ReleasePixels());
        SpriteFrame frame = WholePage("bands", tex.get());
        UISprite* quad = Quad({0, 0}, {600, 600}, Color(1, 1, 1, 1));
        quad->SetFrame(&frame);
        Engine::Get().Frame(1.0f / 60);
        EXPECT_GT(bands, c.bandsFail ? 0 : 1);
        EXPECT_EQ(made, c.made);
        EXPECT_FALSE(tex->hasPixels()) << "no whole copy kept";
        const Px top = At(160, 40), bottom = At(160, 200);
        EXPECT_GT(top.r + top.g + top.b, 3 * 240) << "upper half white";
        EXPECT_LT(bottom.r + bottom.g + bottom.b, 3 * 10) << "lower half black";
        GameObject::Destroy(quad->gameObject());
        Engine::Get().Frame(1.0f / 60);
    }
}

TEST_F(UIGlDrawTest, WhatOnlyTheOldSceneDrewGoesSoonAfterASceneChange) {
    auto& gl = dynamic_cast<GlRenderBackend&>(rs->backend());
    gl.sceneSettleFrames = 3;
    const std::vector<uint8_t> rgba = {0, 0, 0, 255, 255, 255, 255, 255};
    int made = 0, sharedMade = 0;
    auto sourced = Texture::FromPixels(1, 2, rgba);
    sourced->SetPixelSource([&](std::vector<uint8_t>& out) {
        ++made;
        out = rgba;
        return true;
    });
    auto shared = Texture::FromPixels(1, 2, rgba);  // both scenes draw it
    shared->SetPixelSource([&](std::vector<uint8_t>& out) {
        ++sharedMade;
        out = rgba;
        return true;
    });
    auto plain = Texture::FromPixels(1, 2, rgba);
    auto fresh = Texture::FromPixels(1, 2, rgba);  // first drawn by the new scene
    fresh->SetPixelSource([&](std::vector<uint8_t>& out) {
        out = rgba;
        return true;
    });
    auto target = RenderTexture::Create(16, 16, 24);
    SpriteFrame frames[4];
    Texture* pages[4] = {sourced.get(), plain.get(), shared.get(), fresh.get()};
    for (int i = 0; i < 4; ++i) {
        frames[i].name = "scene";
        frames[i].page = pages[i];
        frames[i].uvMin = {0, 0};
        frames[i].uvMax = {1, 1};
        frames[i].size = {100, 100};
    }
    std::vector<UISprite*> sprites;  // the last scene's
    auto build = [&](std::vector<SpriteFrame*> drawn, bool stage) {
        return [&, drawn, stage] {
            GameObject::Create("Main Camera")->AddComponent<Camera>();
            UIRoot* r = GameObject::Create("UIRoot")->AddComponent<UIRoot>();
            sprites.clear();
            for (SpriteFrame* f : drawn) {
                auto* s = GameObject::Create("Quad", r->transform())->AddComponent<UISprite>();
                s->SetSize(100, 100);
                s->color = Color(1, 1, 1, 1);
                s->SetFrame(f);
                sprites.push_back(s);
            }
            if (stage) GameObject::Create("Stage")->AddComponent<Camera>()->targetTexture = target;
        };
    };
    SceneManager::Register("TexturesOld",
                           SceneDefinition{{}, build({&frames[0], &frames[1], &frames[2]}, true)});
    SceneManager::Register("TexturesNew", SceneDefinition{{}, build({&frames[2], &frames[3]}, false)});
    auto run = [](int n) {
        for (int i = 0; i < n; ++i) Engine::Get().Frame(1.0f / 60);
    };
    SceneManager::LoadScene("TexturesOld");
    run(2);
    ASSERT_NE(sourced->gpu, nullptr);
    ASSERT_NE(plain->gpu, nullptr);
    ASSERT_NE(target->gpu, nullptr);
    const size_t held = GlRenderBackend::textureMemory().bytes;
    SceneManager::LoadScene("TexturesNew");
    run(3);
    EXPECT_NE(sourced->gpu, nullptr) << "the new scene has its first frames to draw what it uses";
    run(1);
    EXPECT_EQ(sourced->gpu, nullptr) << "a source makes it again: not kept for the idle rule";
    EXPECT_EQ(target->gpu, nullptr) << "a render target is refilled by its camera: not kept either";
    EXPECT_NE(plain->gpu, nullptr) << "a texture with no source keeps its only copy";
    EXPECT_NE(shared->gpu, nullptr) << "drawn by the new scene too: kept";
    EXPECT_EQ(GlRenderBackend::textureMemory().bytes, held - 16 * 16 * 8) << "one 1x2 copy went, one came";
    EXPECT_EQ(made + sharedMade, 0);

    // The new scene stops drawing both of its textures: the one the old scene
    // made goes after the settling frames, its own waits for the idle rule.
    for (UISprite* s : sprites) s->gameObject()->SetActive(false);
    run(5);
    EXPECT_EQ(shared->gpu, nullptr) << "made before the change and idle since";
    EXPECT_NE(fresh->gpu, nullptr) << "made by the new scene: the idle rule's 600 frames";

    SceneManager::LoadScene("TexturesOld");
    run(1);
    EXPECT_EQ(made, 1) << "drawn again: the pixels come from the source";
    EXPECT_EQ(sharedMade, 1);
    EXPECT_NE(target->gpu, nullptr);
}

TEST_F(UIGlDrawTest, TextFromTheCoveragePageDrawsInItsColourWithNoBoxAroundIt) {
    TextContext text;
    text.fonts().AddSearchFolder("/usr/share/fonts");
    ASSERT_TRUE(text.fonts().AddFace("Body", {"dejavu/DejaVuSans.ttf"})) << "install fonts-dejavu-core";
    text.SetScale(240.0f / 720.0f);
    UILabel::defaultContext = &text;
    GameObject* go = GameObject::Create("Label", root->transform());
    auto* label = go->AddComponent<UILabel>();
    label->SetFont("Body");
    label->SetFontSize(180);
    label->SetTextColor(Color(1, 0, 0, 1));
    label->SetText("HH");
    Engine::Get().Frame(1.0f / 60);
    UILabel::defaultContext = nullptr;
    ASSERT_EQ(text.atlas().pages().size(), 1u);
    EXPECT_EQ(text.atlas().pages()[0]->format(), TextureFormat::Alpha8);

    // Over the blue clear: the letters' strokes red, between them still blue,
    // never the black of a page sampled without its white.
    std::vector<uint8_t> px;
    ASSERT_TRUE(rs->ReadScreenPixels({100, 90, 120, 60}, px));
    int red = 0, blue = 0, dark = 0;
    for (size_t i = 0; i + 3 < px.size(); i += 4) {
        red += px[i] > 200 && px[i + 2] < 60;
        blue += px[i + 2] > 200 && px[i] < 60;
        dark += px[i] < 60 && px[i + 2] < 60;
    }
    EXPECT_GT(red, 200) << "no red strokes";
    EXPECT_GT(blue, 200) << "the label's box covers the background";
    EXPECT_EQ(dark, 0);
}
}  // namespace


// A threaded software rasteriser holds on to every texture that a queued batch
// drew until it reuses that batch; unbounded, a page dropped after a scene
// change kept its memory for the rest of the run. glibc hands blocks this large
// back to the system as they are freed, so the mapped total shows it.
TEST_F(UIGlDrawTest, ADroppedPageGivesItsMemoryBackWithinAFrame) {
#ifdef MK_SANITIZED_ALLOCATOR
    GTEST_SKIP() << "the sanitizer's allocator keeps freed blocks";
#else
    auto& gl = dynamic_cast<GlRenderBackend&>(rs->backend());
    if (gl.drawsPerFlush == 0) GTEST_SKIP() << "not a software rasteriser: the GPU holds textures itself";
    auto mapped = [] { return static_cast<double>(mallinfo2().hblkhd) / (1024 * 1024); };
    // Enough batches per frame to keep the rasteriser's queue busy.
    std::vector<SpriteFrame> small(12);
    std::vector<std::shared_ptr<Texture>> smallPages;
    for (size_t i = 0; i < small.size(); ++i) {
        smallPages.push_back(Texture::FromPixels(2, 2, std::vector<uint8_t>(16, static_cast<uint8_t>(20 * i))));
        small[i] = WholePage("small", smallPages.back().get());
        Quad({-300.0f + 50 * i, 0}, {300, 300}, Color(1, 1, 1, 1))->SetFrame(&small[i]);
    }
    auto page = Texture::FromPixels(2048, 1024, std::vector<uint8_t>(2048 * 1024 * 4, 100));
    SpriteFrame big = WholePage("big", page.get());
    UISprite* bigQuad = Quad({0, 0}, {600, 600}, Color(1, 1, 1, 1));
    bigQuad->SetFrame(&big);
    for (int i = 0; i < 5; ++i) Engine::Get().Frame(1.0f / 60);
    const double drawing = mapped();
    GameObject::Destroy(bigQuad->gameObject());
    Engine::Get().Frame(1.0f / 60);
    page->gpu.reset();  // as the scene-change release drops it
    Engine::Get().Frame(1.0f / 60);
    Engine::Get().Frame(1.0f / 60);
    EXPECT_LT(mapped(), drawing - 6.0) << "the 8 MB page is still held (" << drawing << " MB mapped before)";
    EXPECT_LE(gl.flushesPending(), gl.flushesInFlight);
#endif
}
