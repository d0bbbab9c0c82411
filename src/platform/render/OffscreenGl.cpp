#include "platform/render/OffscreenGl.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/render/GlWindow.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"

OffscreenGl::OffscreenGl(int width, int height) {
    // The video driver is chosen when video starts: a dummy video left over from
    // an earlier user would give no context.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    WindowOptions o;
    o.width = width;
    o.height = height;
    o.vsync = false;
    window_ = GlWindow::Create(o, &error_);
    if (window_) renderSystem_ = RenderSystem::Install(window_.get());
}

OffscreenGl::~OffscreenGl() {
    if (!window_) return;
    Engine::Get().Reset();
    RenderSystem::Uninstall();
    window_.reset();
    RenderSettings::Reset();
}
