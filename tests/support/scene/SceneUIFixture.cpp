/*
 * Builds one scene's UI for a test, drives it with made-up SDL input and a fixed time step, and
 * takes everything down again. SetUp opens the session and registers the UI types; the test may
 * then ask for a real GL window, and BuildSceneUI installs whatever is still lacking and runs
 * frames until the module manager is ready. Input, waiting and screenshots all go through Frame,
 * so the UI advances only when the test says so. The window has to be requested before the first
 * build, because that build chooses between it and the null renderer. TearDown depends on its
 * order, as objects point at the art, fonts and renderer.
 */
#include "support/scene/SceneUIFixture.h"

#include <SDL.h>

#include <cstdlib>

#include "foundation/GlobalConst.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/GlWindow.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/art/SpriteAtlasLibrary.h"
#include "screens/ScreenTypes.h"
#include "ui/modules/PublicSceneObject.h"
#include "ui/modules/UIModuleGlobals.h"
#include "ui/modules/UIModuleTypes.h"
#include "ui/scenes/SceneUI.h"
#include "ui/widgets/WidgetTypes.h"

namespace {
// One rasterised atlas per process and UI scale: loading the shipped art takes
// long enough that every test doing it would slow the suite down.
SpriteAtlasLibrary& SharedAtlas(float scale) {
    static SpriteAtlasLibrary atlas;
    // No real scale is negative, so the first call loads. Later calls reload only when the scale
    // differs from the last one, and the same object is refilled, so its address stays valid.
    static float loaded = -1;
    if (loaded != scale) {
        atlas.LoadShipped(scale);
        loaded = scale;
    }
    return atlas;
}
}  // namespace

void SceneUIFixture::SetUp() {
    GameSessionOptions options;
    options.resourcesPath = MK_SHIPPED_RESOURCES;
    options.profileKey = "scene-ui-test-key";
    session_.emplace(options);
    // The sink captures this fixture, so it must be replaced before the fixture dies. Messages
    // logged while the session was being made are not in `logs`.
    oldSink_ = Log::SetSink([this](const LogRecord& r) { logs.push_back(r); });
    Input::Reset();
    UIModuleTypes::RegisterAll();
    WidgetTypes::RegisterAll();
    ScreenTypes::RegisterAll();
    SceneUI::Install();
}

void SceneUIFixture::TearDown() {
    Input::Reset();
    // The world goes before the context it draws with and the art it points at.
    Engine::Get().Reset();
    // Remembered now because the reset on the next line clears it.
    const bool hadWindow = gl_.has_value();
    gl_.reset();  // takes its render system down
    UISystem::Uninstall();
    // Without a window, BuildSceneUI installed the null renderer itself, so nothing else would
    // remove it.
    if (!hadWindow) RenderSystem::Uninstall();
    SpriteAtlasLibrary::SetActive(nullptr);
    // Cleared before the context is freed, or labels of the next test would start with a dangling
    // pointer.
    UILabel::defaultContext = nullptr;
    text_.reset();
    session_.reset();
    UIModuleGlobals::Reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Log::SetSink(std::move(oldSink_));
}

bool SceneUIFixture::UseOffscreenWindow(int width, int height) {
    // SDL picks its video driver when the subsystem starts, so a running one has to stop before
    // the variable below can take effect.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    gl_.emplace(width, height);
    if (!gl_->ok()) {
        // Elsewhere a filled gl_ means a working context, so a failed one is not kept.
        gl_.reset();
        return false;
    }
    screenWidth = width;
    screenHeight = height;
    return true;
}

ModuleManager* SceneUIFixture::BuildSceneUI(bool raceScene, bool firstStart) {
    // A second call is the next scene: the renderer, art and fonts stay, as in the game.
    if (!text_) {
        if (!gl_) RenderSystem::Install(nullptr)->SetScreenSize(screenWidth, screenHeight);
        Input::SetScreenSize(screenWidth, screenHeight);
        UISystem::Install();
        SpriteAtlasLibrary::SetActive(&SharedAtlas(SpriteAtlasLibrary::UIScaleForScreenHeight(screenHeight)));
        text_ = std::make_unique<TextContext>();
        text_->fonts().LoadShipped();
        // Text is laid out for a height of 720: a 1080 screen gives 1.5, so glyphs are rasterised
        // at the size they are shown.
        text_->SetScale(screenHeight / 720.0f);
        UILabel::defaultContext = text_.get();
    }

    GlobalConst::FirstIn = firstStart;
    // The shared object decides the device's tier when it wakes; the test's tier goes over it.
    PublicSceneObject::Instance();
    QualitySetting::deviceQualityLevel = quality;
    GlobalConst::SceneName = raceScene ? SceneType::GameScene : SceneType::UIScene;
    SceneUI::Build(raceScene);
    manager = SceneUI::CurrentManager();
    uiRoot = GameObject::Find("UI Root");
    // The limit of 200 frames, about 3.3 s of game time, keeps a stuck creation sequence from
    // hanging the suite.
    for (int i = 0; i < 200 && manager && !manager->created(); ++i) RunFrames(1);
    // An EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a value.
    // The caller may therefore get a null or unfinished manager.
    EXPECT_TRUE(manager && manager->created()) << "the creation sequence did not end";
    return manager;
}

void SceneUIFixture::Frame(std::initializer_list<SDL_Event> events, float dt) {
    // Opens the new input frame first, so the events below belong to the frame the engine is about
    // to run.
    Input::NewFrame();
    for (const SDL_Event& e : events) Input::ProcessEvent(e);
    Engine::Get().Frame(dt);
}

void SceneUIFixture::RunFrames(int n, float dt) {
    for (int i = 0; i < n; ++i) Frame({}, dt);
}

// Rounds to the nearest frame; plain truncation could lose one when the division lands just under
// a whole number, as it may for 0.85 s and its 51 frames.
void SceneUIFixture::RunSeconds(float seconds, float dt) { RunFrames(static_cast<int>(seconds / dt + 0.5f), dt); }

SDL_Event SceneUIFixture::Mouse(uint32_t type, Vector2 ui) {
    const Vector2 p = UIRoot::UIToScreen(ui);
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so only the member that matches the type may be filled.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = static_cast<int>(p.x);
        e.motion.y = static_cast<int>(p.y);
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(p.x);
        e.button.y = static_cast<int>(p.y);
    }
    return e;
}

SDL_Event SceneUIFixture::Key(uint32_t type, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
    return e;
}

void SceneUIFixture::Tap(Vector2 ui) {
    // The pointer moves before it presses, and the release waits for the next frame, so the UI
    // sees the button held for one frame.
    Frame({Mouse(SDL_MOUSEMOTION, ui), Mouse(SDL_MOUSEBUTTONDOWN, ui)});
    Frame({Mouse(SDL_MOUSEBUTTONUP, ui)});
}

void SceneUIFixture::PressKey(SDL_Keycode sym) {
    Frame({Key(SDL_KEYDOWN, sym)});
    Frame({Key(SDL_KEYUP, sym)});
}

Vector2 SceneUIFixture::CentreOf(std::string_view path) const {
    const std::string p(path);
    GameObject* go = GameObject::Find(p);
    EXPECT_NE(go, nullptr) << "no object at " << p;
    // A missing object fails the test but still returns the origin, which is the middle of the
    // screen.
    if (!go) return {};
    const Vector3 at = go->transform()->position();
    return {at.x, at.y};
}

std::vector<uint8_t> SceneUIFixture::Shot(const std::string& name) {
    // Draws the current state first, which also moves the game on by 1/60 s.
    Frame();
    std::vector<uint8_t> px;
    if (!gl_) {
        ADD_FAILURE() << "Shot needs UseOffscreenWindow()";
        return px;
    }
    EXPECT_TRUE(gl_->renderSystem()->ReadScreenPixels({0, 0, screenWidth, screenHeight}, px));
    if (const char* dir = std::getenv("MK_SCREENSHOT_DIR")) {
        std::string error;
        EXPECT_TRUE(gl_->window()->SaveScreenshot(std::string(dir) + "/" + name + ".png", &error)) << error;
    }
    return px;
}

bool SceneUIFixture::LogContains(std::string_view text) const {
    for (const auto& r : logs)
        if (r.message.find(text) != std::string::npos) return true;
    return false;
}
