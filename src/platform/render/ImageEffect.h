#pragma once
// A post-processing step on a camera's object. After the camera has drawn, each
// enabled effect on it, in component order, turns `source` into `destination`;
// a null destination is the camera's own output (its viewport on the screen or
// its target texture). An effect must write the destination, at least by
// Graphics::Blit(source, destination).
#include "platform/core/Component.h"
#include "platform/render/RenderTexture.h"

class ImageEffect : public Component {
public:
    virtual void OnRenderImage(RenderTexture* source, RenderTexture* destination) = 0;
};
