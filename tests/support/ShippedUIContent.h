#pragma once
// The shipped sprites and fonts made active for one test, and everything put
// back when it goes, even when an assertion ends the test early (a label left
// pointing at a destroyed text context would break the next test).
#include <string>

#include "platform/core/Application.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/art/SpriteAtlasLibrary.h"
#include "platform/ui/text/TextContext.h"

class ShippedUIContent {
public:
    explicit ShippedUIContent(float uiScale = 1) : savedResources_(Application::ResourcesPath()) {
        Application::SetResourcesPath(MK_SHIPPED_RESOURCES);
        atlas.LoadShipped(uiScale);
        SpriteAtlasLibrary::SetActive(&atlas);
        text.fonts().LoadShipped();
        UILabel::defaultContext = &text;
    }
    ~ShippedUIContent() {
        UILabel::defaultContext = nullptr;
        SpriteAtlasLibrary::SetActive(nullptr);
        Application::SetResourcesPath(savedResources_);
    }
    ShippedUIContent(const ShippedUIContent&) = delete;
    ShippedUIContent& operator=(const ShippedUIContent&) = delete;

    SpriteAtlasLibrary atlas;
    TextContext text;

private:
    std::string savedResources_;
};
