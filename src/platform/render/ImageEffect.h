#pragma once
// A post-processing step on a camera's object. After the camera has drawn, each
// enabled effect on it, in component order, turns `source` into `destination`;
// a null destination is the camera's own output (its viewport on the screen or
// its target texture). An effect must write the destination, at least by
// Graphics::Blit(source, destination).
//
// Handing an effect its source costs a full-size copy of the picture (colour and
// depth) for as long as it runs, so an effect can say each frame that it needs
// less (`use()`): Skip, it has nothing to do; Over, it only lays something over
// the finished picture. When every enabled effect of a camera skips or draws
// over, the camera draws straight into its output and each Over effect's
// OnRenderOver runs there, in component order; otherwise they all run as
// OnRenderImage (Skip ones aside).
#include "platform/core/Component.h"
#include "platform/render/RenderTexture.h"

class ImageEffect : public Component {
public:
    enum class Use { Skip, Over, Image };
    virtual Use use() const { return Use::Image; }
    virtual void OnRenderImage(RenderTexture* source, RenderTexture* destination) = 0;
    // Draws onto the camera's output, `width` x `height` pixels:
    // Graphics::ShrinkOutput reads the picture so far, Graphics::Blit with a null
    // destination draws over it.
    virtual void OnRenderOver(int /*width*/, int /*height*/) {}
};
