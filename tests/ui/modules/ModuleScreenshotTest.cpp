// The backdrop tiers and a module sliding in, drawn on a real GL context
// (SDL's offscreen driver) at 960 x 540 with the shipped art, and checked by
// colour: a dimmed backdrop darkens the menu under it, a clear one does not,
// and the sliding panel crosses the screen from the right. With
// MK_SCREENSHOT_DIR set, every frame is also written there as a PNG.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "ModulesFixture.h"
#include "foundation/QualitySetting.h"
#include "platform/core/GameObject.h"
#include "platform/core/SystemInfo.h"
#include "platform/render/GlWindow.h"
#include "platform/render/OffscreenGl.h"
#include "platform/render/RenderSystem.h"
#include "platform/pools/SpawnPool.h"
#include "platform/render/Screen.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/art/SpriteAtlasLibrary.h"
#include "platform/ui/text/TextContext.h"
#include "support/GlContextRequirement.h"
#include "support/PixelProbe.h"
#include "ui/modules/TranslucentUIMaskManager.h"
#include "ui/modules/UIBoxTween.h"

namespace {
using M = UISceneModuleType;
constexpr int kW = 960, kH = 540;

class ModuleScreenshotTest : public ModulesFixture {
protected:
    void SetUp() override {
        ModulesFixture::SetUp();
        if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        gl.emplace(kW, kH);
        MK_REQUIRE_GL_CONTEXT(gl->window(), gl->error());
        UISystem::Install();
        atlas.LoadShipped(SpriteAtlasLibrary::UIScaleForScreenHeight(kH));
        SpriteAtlasLibrary::SetActive(&atlas);
        text.fonts().LoadShipped();
        text.SetScale(kH / 720.0f);
        UILabel::defaultContext = &text;
        QualitySetting::deviceQualityLevel = DeviceQualityLevel::High;

        GameObject::Create("UICamera")->AddComponent<UICamera>();
        GameObject* rootObject = GameObject::Create("UIRoot");
        rootObject->SetLayer(5);
        rootObject->AddComponent<UIRoot>();
        root = rootObject->transform();
        // The menu under the pop-ups: its background and a few buttons.
        Transform* bg = pool->Spawn("MainBg", root);
        bg->gameObject()->SetActive(true);
        Sprite("Title", {0, 280}, "title_plate", {440, 84}, 0, UISpriteType::Sliced);
        Sprite("Play", {-200, -200}, "btn_green", {200, 80}, 0, UISpriteType::Sliced);
        Sprite("Shop", {200, -200}, "btn_orange", {200, 80}, 0, UISpriteType::Sliced);
        mask = pool->Spawn("TranslucentUIMask", root)->gameObject()->GetComponent<TranslucentUIMaskManager>();
        mask->Init();
    }
    void TearDown() override {
        gl.reset();  // the world goes before the context it draws with
        SystemInfo::SetGraphics({});
        UISystem::Uninstall();
        SpriteAtlasLibrary::SetActive(nullptr);
        UILabel::defaultContext = nullptr;
        ModulesFixture::TearDown();
    }
    UISprite* Sprite(const char* name, Vector2 at, const char* frame, Vector2 size, int order,
                     UISpriteType type = UISpriteType::Simple, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent ? parent : root);
        go->SetLayer(5);
        go->transform()->SetLocalPosition({at.x, at.y, 0});
        auto* s = go->AddComponent<UISprite>();
        s->SetSpriteName(frame);
        s->type = type;
        s->SetSize(size.x, size.y);
        s->sortingOrder = order;
        return s;
    }
    // Draws one frame, saves it when asked and returns its pixels.
    std::vector<uint8_t> Shot(const std::string& name) {
        Frame();
        std::vector<uint8_t> px;
        EXPECT_TRUE(gl->renderSystem()->ReadScreenPixels({0, 0, kW, kH}, px));
        if (const char* dir = std::getenv("MK_SCREENSHOT_DIR")) {
            std::string error;
            EXPECT_TRUE(gl->window()->SaveScreenshot(std::string(dir) + "/" + name + ".png", &error)) << error;
        }
        return px;
    }
    static float Brightness(const std::vector<uint8_t>& px, float x0, float y0, float x1, float y1) {
        const Rgb c = MeanRgb(px, x0, y0, x1, y1, kW, kH);
        return (c.r + c.g + c.b) / 3;
    }

    std::optional<OffscreenGl> gl;
    SpriteAtlasLibrary atlas;
    TextContext text;
    Transform* root = nullptr;
    TranslucentUIMaskManager* mask = nullptr;
};

TEST_F(ModuleScreenshotTest, BackdropTiers) {
    mask->Show(M::MainInterface, 0.3f);
    RunSeconds(0.4f);
    const auto clear = Shot("backdrop_clear_MainInterface");
    const float clearCentre = Brightness(clear, 0.3f, 0.3f, 0.7f, 0.7f);
    struct Tier {
        M type;
        const char* name;
    } tiers[] = {{M::Setting, "backdrop_image_11_Setting"},
                 {M::GamePause, "backdrop_black_11_GamePause"},
                 {M::Turnplate, "backdrop_image_12_Turnplate"},
                 {M::CharacterDetail, "backdrop_image_12_mirrored_CharacterDetail"},
                 {M::Shop, "backdrop_image_13_Shop"},
                 {M::ShopSecondSure, "backdrop_both_14_ShopSecondSure"}};
    for (const Tier& t : tiers) {
        mask->Show(t.type, 0.3f);
        RunSeconds(0.4f);
        const auto px = Shot(t.name);
        EXPECT_LT(Brightness(px, 0.3f, 0.3f, 0.7f, 0.7f), clearCentre * 0.8f) << t.name;
    }
    // Back to the menu: the backdrop fades out again.
    mask->Show(M::MainInterface, 0.3f);
    RunSeconds(0.4f);
    EXPECT_NEAR(Brightness(Shot("backdrop_clear_again"), 0.3f, 0.3f, 0.7f, 0.7f), clearCentre, 0.02f);
}

TEST_F(ModuleScreenshotTest, AModuleSlidingIn) {
    mask->Show(M::Shop, 0.3f);
    GameObject* panelObject = GameObject::Create("ShopPanel", root);
    panelObject->SetLayer(5);
    Sprite("Frame", {0, 0}, "panel_cream", {640, 400}, 100, UISpriteType::Sliced, panelObject->transform());
    Sprite("Ribbon", {0, 190}, "ribbon_blue", {340, 64}, 101, UISpriteType::Sliced, panelObject->transform());
    Sprite("Coin", {-150, 20}, "coin_icon", {120, 120}, 101, UISpriteType::Simple, panelObject->transform());
    Sprite("Buy", {120, -110}, "btn_yellow", {200, 76}, 101, UISpriteType::Sliced, panelObject->transform());
    auto* tween = panelObject->AddComponent<UIBoxTween>();
    tween->ShowTweenMode = _ShowTweenMode::RightToLeft;
    tween->ShowUIBoxTween();
    // From the right edge across the centre; the back-out ease overshoots a
    // little to the left before it settles.
    std::vector<float> xs;
    for (int i = 0; i <= 6; ++i) {
        xs.push_back(panelObject->transform()->localPosition().x);
        Shot("slide_in_" + std::to_string(i));
        RunFrames(3);  // 0.05 s
    }
    EXPECT_FLOAT_EQ(xs.front(), 1000);
    EXPECT_GT(xs[1], 0);
    EXPECT_LT(xs[1], 1000);
    EXPECT_LT(*std::min_element(xs.begin(), xs.end()), 0);  // the overshoot
    RunSeconds(0.2f);
    const auto shown = Shot("slide_in_done");
    EXPECT_EQ(panelObject->transform()->localPosition(), Vector3(0, 0, 0));
    // The cream panel covers the centre-left (the coin sits left of centre).
    const Rgb centre = MeanRgb(shown, 0.55f, 0.45f, 0.62f, 0.55f, kW, kH);
    EXPECT_GT(centre.r, 0.75f);
    EXPECT_GT(centre.g, 0.7f);
}
}  // namespace
