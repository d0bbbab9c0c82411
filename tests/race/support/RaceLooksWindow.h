#pragma once
// A race test that draws: SDL's offscreen GL driver under the test's fixture
// (any race fixture), with the race's looks built. The window lives for the
// whole test and goes after the fixture's session (world, looks' templates).
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/render/GlWindow.h"
#include "platform/render/OffscreenGl.h"
#include "race/scenes/RaceScenes.h"
#include "support/GlContextRequirement.h"

template <class Fixture>
class RaceLooksWindow : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        gl.emplace(1280, 720);
        window = gl->window();
        MK_REQUIRE_GL_CONTEXT(window, gl->error());
        RaceScenes::withLooks = true;
    }
    void TearDown() override {
        Fixture::TearDown();
        gl.reset();
    }
    // The window as a PNG under MK_SCREENSHOT_DIR, when that is set.
    void SaveShot(const std::string& file) {
        if (const char* dir = std::getenv("MK_SCREENSHOT_DIR"))
            window->SaveScreenshot(std::string(dir) + "/" + file, nullptr);
    }
    std::optional<OffscreenGl> gl;  // the context and the render system on it
    GlWindow* window = nullptr;
};
