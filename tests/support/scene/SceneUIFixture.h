#pragma once
// A game session on the shipped resources with every UI type registered (the
// module framework, the widgets, every screen's RegisterAll) and the shipped
// art and fonts active, that builds one scene's UI the way the game does
// (SceneUI::Build: the UI root and cameras, "UIModulesPool", the shared object,
// the scene's module manager and its stand-in) without the rest of the scene,
// so a screen's layout and controller can be tested alone:
//
//     class MyScreenTest : public SceneUIFixture {};
//     TEST_F(MyScreenTest, OpensAndCloses) {
//         BuildSceneUI(/*raceScene=*/false);
//         auto* box = Controller<MyScreenControllor>(UISceneModuleType::LevelInfo);
//         Show(UISceneModuleType::LevelInfo);
//         RunSeconds(0.5f);
//         Tap(ButtonCentre("LevelInfo/Close"));
//         ...
//     }
//
// Frames are drawn by the null renderer unless UseOffscreenWindow() was called
// first (then Shot() writes PNGs; set MK_SCREENSHOT_DIR to keep them).
#include <SDL_events.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/QualitySetting.h"
#include "foundation/UISceneModuleType.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/math/Vector3.h"
#include "platform/render/OffscreenGl.h"
#include "platform/ui/text/TextContext.h"
#include "race/scenes/GameSession.h"
#include "ui/modules/ModuleManager.h"

class SceneUIFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Before BuildSceneUI: draw on a real GL context (SDL's offscreen driver) of
    // this size; false (and the test should GTEST_SKIP) when none can be made.
    bool UseOffscreenWindow(int width = 1280, int height = 720);
    // The race scene's (true) or the menu scene's (false) UI, with its creation
    // sequence run to the end. The loading page is not opened (the run's first
    // start is marked done) unless `firstStart`. Called again after the test
    // destroyed `uiRoot`, it builds the next scene's UI (the shared object stays).
    ModuleManager* BuildSceneUI(bool raceScene, bool firstStart = false);

    template <class T>
    T* Controller(UISceneModuleType type) const {
        return manager ? dynamic_cast<T*>(manager->Controller(type)) : nullptr;
    }
    Transform* Module(UISceneModuleType type) const { return manager ? manager->Module(type) : nullptr; }
    void Show(UISceneModuleType type) { manager->ShowModule(type); }
    void Hide(UISceneModuleType type) { manager->HideModule(type); }

    // One frame (1/60 s unless given) with these SDL events arriving before it.
    void Frame(std::initializer_list<SDL_Event> events = {}, float dt = 1.0f / 60.0f);
    void RunFrames(int n, float dt = 1.0f / 60.0f);
    void RunSeconds(float seconds, float dt = 1.0f / 60.0f);
    // A press and release at a UI point (screen pixels from the centre, y up), over two frames.
    void Tap(Vector2 ui);
    void PressKey(SDL_Keycode sym);
    static SDL_Event Mouse(uint32_t type, Vector2 ui);
    static SDL_Event Key(uint32_t type, SDL_Keycode sym);
    // The UI world centre of the object at `path` (from the scene root, e.g.
    // "UI Root/FirstCanvas/LevelInfo/Close"); fails the test when missing.
    Vector2 CentreOf(std::string_view path) const;
    // Draws one frame and writes it to MK_SCREENSHOT_DIR/<name>.png when that is
    // set; returns the frame's RGBA pixels (bottom row first). Needs UseOffscreenWindow.
    std::vector<uint8_t> Shot(const std::string& name);
    bool LogContains(std::string_view text) const;
    // The offscreen window and its renderer (null without UseOffscreenWindow).
    GlWindow* window() const { return gl_ ? gl_->window() : nullptr; }
    RenderSystem* renderer() const { return gl_ ? gl_->renderSystem() : nullptr; }

    ModuleManager* manager = nullptr;
    GameObject* uiRoot = nullptr;
    std::vector<LogRecord> logs;
    DeviceQualityLevel quality = DeviceQualityLevel::High;  // set before BuildSceneUI
    int screenWidth = 1280, screenHeight = 720;

private:
    std::optional<GameSession> session_;
    std::optional<OffscreenGl> gl_;
    std::unique_ptr<TextContext> text_;
    Log::Sink oldSink_;
};
