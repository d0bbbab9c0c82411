#pragma once
// An offscreen target a camera or a blit draws into, and that later draws sample.
// Temporaries come from a pool keyed by size and depth, for image effects.
#include <memory>

#include "platform/render/Texture.h"

class RenderTexture : public Texture {
public:
    // depthBits 0: colour only; otherwise a depth buffer too.
    RenderTexture(int width, int height, int depthBits = 24);
    static std::shared_ptr<RenderTexture> Create(int width, int height, int depthBits = 24);

    // A pooled target of at least 1x1, bilinear, clamped; hand it back with ReleaseTemporary
    // before the frame ends. Unreleased ones are reclaimed (with a warning) at frame end.
    static RenderTexture* GetTemporary(int width, int height, int depthBits = 0);
    static void ReleaseTemporary(RenderTexture* texture);
    // Temporaries now handed out, and pooled in total (tests and the leak check).
    static int TemporariesInUse();
    static int TemporariesPooled();
    // Frame end: reclaims forgotten temporaries and frees ones unused for a while.
    static void EndFrame();
    static void ClearPool();

    bool isRenderTexture() const override { return true; }
    int depth() const { return depthBits_; }

private:
    int depthBits_;
};
