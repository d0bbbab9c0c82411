#pragma once
// The sprite atlas and the text context the game's screens draw with, loaded at
// the window's UI scale and made active for as long as this lives. A headless
// run has none: its labels and sprites are laid out but never rasterised.
#include <memory>
#include <string>

class SpriteAtlasLibrary;
class TextContext;

class UIContent {
public:
    UIContent();
    ~UIContent();
    UIContent(const UIContent&) = delete;
    UIContent& operator=(const UIContent&) = delete;

    // Loads (or reloads, after a resize) the art and fonts for a screen this tall.
    void Load(int screenHeight);
    int loadedHeight() const { return height_; }
    // The scene about to build: its sprites are drawn from its own atlas pages.
    void SetScene(const std::string& scene);

private:
    std::unique_ptr<SpriteAtlasLibrary> atlas_;
    std::unique_ptr<TextContext> text_;
    int height_ = 0;
};
