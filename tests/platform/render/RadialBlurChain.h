#pragma once
// The two-pass radial blur as the race camera applies it during a boost:
// copy to an eighth-size target, blur into a second one (pass 0), combine with
// the source through "_BlurTex" (pass 1). Or, drawn over the finished output:
// shrink the output, blur, lay the blur over it (pass 2). Shared by the null and
// GL tests.
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"

inline void SetRadialBlurFigures(Material* material) {
    material->SetFloat("_SampleDist", 0.17f);
    material->SetFloat("_SampleStrength", 1.3f);
    material->SetFloat("_CenterX", 0.5f);
    material->SetFloat("_CenterY", 0.5f);
}

inline void ApplyRadialBlurOver(Material* material, int width, int height) {
    SetRadialBlurFigures(material);
    RenderTexture* a = RenderTexture::GetTemporary(width / 8, height / 8, 0);
    RenderTexture* b = RenderTexture::GetTemporary(width / 8, height / 8, 0);
    Graphics::ShrinkOutput(a);
    Graphics::Blit(a, b, material, 0);
    Graphics::Blit(b, nullptr, material, 2);
    RenderTexture::ReleaseTemporary(a);
    RenderTexture::ReleaseTemporary(b);
}

inline void ApplyRadialBlur(Material* material, RenderTexture* source, RenderTexture* destination) {
    SetRadialBlurFigures(material);
    RenderTexture* a = RenderTexture::GetTemporary(source->width() / 8, source->height() / 8, 0);
    RenderTexture* b = RenderTexture::GetTemporary(source->width() / 8, source->height() / 8, 0);
    Graphics::Blit(source, a);
    Graphics::Blit(a, b, material, 0);
    material->SetTexture("_BlurTex", b);
    Graphics::Blit(source, destination, material, 1);
    RenderTexture::ReleaseTemporary(a);
    RenderTexture::ReleaseTemporary(b);
}
