#pragma once
// A bar filled by a proportion, its unfilled part hidden by a mask: the mask is
// the right-hand part of the fill sprite's clip rectangle, `width` wide at 0
// and gone at 1, so the fill keeps its art and only the filled part shows.
#include <string>

#include "platform/core/Component.h"

class UISprite;

class ProgressBar : public Component {
public:
    float width = 136;
    float Height = 20;
    // The clipping mask over the unfilled part, in the bar's units from its right end.
    struct Mask {
        float width = 0;
        float height = 20;
    };
    Mask ProgressMask;
    // The sprite the mask cuts, a path below this object ("" = this object).
    std::string fillPath;
    UISprite* fill = nullptr;

    void SetProgress(float proportion);
    float progress() const { return width > 0 ? 1 - ProgressMask.width / width : 0; }

    void Awake() override;
    std::string TypeName() const override { return "ProgressBar"; }

private:
    void RebuildMask();
};
