#pragma once
// A bar drawn by resizing its sprites between their size at 0 % and at 100 %:
// a sliced sprite (changeSprite) and/or a tiled one (tiledSprite), growing in
// width (changeType 0) or height (1). Hidden when empty.
#include <string>

#include "platform/core/Component.h"

class UISprite;

class ProgressBarNoMask : public Component {
public:
    enum class ChangeType { Width = 0, Height = 1 };

    std::string changeSpritePath;  // paths below this object; "" = none, "." = this object
    std::string tiledSpritePath;
    UISprite* changeSprite = nullptr;
    UISprite* tiledSprite = nullptr;
    ChangeType changeType = ChangeType::Width;
    float minX = 0, maxX = 100;
    float minY = 0, maxY = 100;

    void SetProgress(float value);

    void Awake() override;
    std::string TypeName() const override { return "ProgressBarNoMask"; }
};
