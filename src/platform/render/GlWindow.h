#pragma once
// The game window and its GL context: OpenGL ES 3.0 where the driver offers it,
// desktop GL 3.3 core otherwise. Fills SystemInfo's graphics facts on creation.
#include <memory>
#include <string>

struct SDL_Window;

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    std::string title = "MechaKart";
    std::string iconPath;  // a PNG for the window's icon; none when empty
};

class GlWindow {
public:
    // Null and an error text when no window or context could be made.
    static std::unique_ptr<GlWindow> Create(const WindowOptions& options, std::string* error);
    ~GlWindow();

    void Clear(float r, float g, float b);
    void Present();
    // The current back buffer as a PNG file; false (and error) on failure.
    bool SaveScreenshot(const std::string& path, std::string* error) const;
    int width() const;
    int height() const;
    bool isEs() const { return es_; }
    // Desktop full screen (the desktop's resolution, no mode change) or the window.
    void SetFullscreen(bool on);
    bool fullscreen() const;
    SDL_Window* sdlWindow() const { return window_; }

private:
    GlWindow() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool es_ = false;
};
