#pragma once
// A real GL context without a screen (SDL's offscreen driver) with the render
// system installed on it: the GL tests, the screenshot tests and the GL
// benchmarks draw through it. The destructor takes the world down before the
// context it draws with, then the render system, the window and the render
// settings, so nothing of it outlives its user.
#include <memory>
#include <string>

class GlWindow;
class RenderSystem;

class OffscreenGl {
public:
    OffscreenGl(int width, int height);
    ~OffscreenGl();
    OffscreenGl(const OffscreenGl&) = delete;
    OffscreenGl& operator=(const OffscreenGl&) = delete;

    // False when no context could be made (see error()); nothing is installed then.
    bool ok() const { return window_ != nullptr; }
    const std::string& error() const { return error_; }
    GlWindow* window() const { return window_.get(); }
    RenderSystem* renderSystem() const { return renderSystem_; }

private:
    std::unique_ptr<GlWindow> window_;
    RenderSystem* renderSystem_ = nullptr;
    std::string error_;
};
