/*
 * Owns the art and the text context and publishes them through the global pointers that drawing
 * code looks up. Load creates both on its first call and afterwards only rescales them, so the
 * objects stay the same across resizes. SetScene does nothing until Load has made the atlas.
 */
#include "app/UIContent.h"

#include <chrono>
#include <string>

#include "platform/core/Log.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/art/SpriteAtlasLibrary.h"
#include "platform/ui/text/TextContext.h"

UIContent::UIContent() = default;

UIContent::~UIContent() {
    // Each global is cleared only if it still points at this object's own instance, before the
    // members are destroyed.
    if (SpriteAtlasLibrary::Active() == atlas_.get()) SpriteAtlasLibrary::SetActive(nullptr);
    if (UILabel::defaultContext == text_.get()) UILabel::defaultContext = nullptr;
}

void UIContent::Load(int screenHeight) {
    const auto start = std::chrono::steady_clock::now();
    const float scale = SpriteAtlasLibrary::UIScaleForScreenHeight(screenHeight);
    if (!atlas_) {
        SpriteAtlasSettings settings;
        settings.cacheFolder = SpriteAtlasLibrary::DefaultCacheFolder();  // a second start is quick
        atlas_ = std::make_unique<SpriteAtlasLibrary>(settings);
        atlas_->LoadShipped(scale);
    } else {
        atlas_->SetUIScale(scale);
    }
    SpriteAtlasLibrary::SetActive(atlas_.get());
    if (!text_) {
        text_ = std::make_unique<TextContext>();
        std::string error;
        // A font failure is logged and loading carries on with the context in place.
        if (!text_->fonts().LoadShipped(&error)) Log::Error("UI", error);
        UILabel::defaultContext = text_.get();
    }
    // Text scale is 1 at 720 pixels, so a height of 1080 gives 1.5.
    text_->SetScale(screenHeight / 720.0f);
    height_ = screenHeight;
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    Log::Info("UI", "art and fonts for " + std::to_string(screenHeight) + " pixels ready in " +
                        std::to_string(static_cast<int>(ms)) + " ms");
}

void UIContent::SetScene(const std::string& scene) {
    if (atlas_) atlas_->SetScene(scene);
}
