#pragma once
// Size of the screen in pixels: the window's drawable size, or the headless size
// the renderer was given.
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }

private:
    friend class RenderSystem;
    static inline int width_ = 1280;
    static inline int height_ = 720;
};
