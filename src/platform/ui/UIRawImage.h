#pragma once
// A whole texture (or a uv part of it) drawn at the widget's size: pictures
// that do not live on the sprite atlas, such as downloaded icons, render
// textures or the start-up loader's backdrop.
#include <memory>

#include "platform/ui/UIWidget.h"

class Texture;

class UIRawImage : public UIWidget {
public:
    std::shared_ptr<Texture> texture;  // null: a plain quad of the colour
    UIRect uvRect = {0, 0, 1, 1};      // x, y from the texture's top-left, as UIQuad uv count

    void BuildQuads(UIQuadList& out) override;
};
