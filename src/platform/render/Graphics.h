#pragma once
// Full-screen draws between textures, and what the device can do.
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"

class Graphics {
public:
    // Copies `source` into `destination` (null: the current camera's output).
    static void Blit(Texture* source, RenderTexture* destination);
    // Draws `source` as "_MainTex" through `material`'s pass (-1: every pass in turn).
    static void Blit(Texture* source, RenderTexture* destination, Material* material, int pass = -1);
    // Inside ImageEffect::OnRenderOver: the camera's picture so far, scaled
    // (bilinear) to fill `destination`. False outside an effect.
    static bool ShrinkOutput(RenderTexture* destination);

    // True on a GL device, false on the null device.
    static bool supportsImageEffects();
    static bool supportsRenderTextures();
};
