/*
 * Draws the radial blur of a boost through one of two routes, both working on an eighth-size
 * image. Start prepares the material or switches the component off, and use() tells the camera
 * whether to call on the effect at all. Each route checks Blurs() again before touching the
 * material.
 */
#include "race/presentation/CameraEffect.h"

#include "platform/core/Log.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"

void CameraEffect::Start() {
    if (!RadialBlurShader) RadialBlurShader = Shader::Find(ShaderNames::RadialBlur);
    if (!Graphics::supportsImageEffects() || !Graphics::supportsRenderTextures() || !RadialBlurShader ||
        !RadialBlurShader->isSupported()) {
        // The null device and weak GPUs race without the blur.
        SetEnabled(false);
        return;
    }
    if (!RadialBlurMaterial) {
        RadialBlurMaterial = Material::Create(RadialBlurShader);
        RadialBlurMaterial->hideFlags = HideFlags::HideAndDontSave;
    }
}

void CameraEffect::OnDisable() {
    if (RadialBlurMaterial) {
        RadialBlurMaterial->Destroy();
        RadialBlurMaterial.reset();
    }
}

// The material check matters most: SetUniforms and both drawing routes dereference it unchecked,
// and OnDisable resets it.
bool CameraEffect::Blurs() const {
    return isUse && SampleDist != 0 && SampleStrength != 0 && RadialBlurMaterial;
}

ImageEffect::Use CameraEffect::use() const {
    return Blurs() ? Use::Over : Use::Skip;
}

void CameraEffect::SetUniforms(int width, int height) {
    Material& m = *RadialBlurMaterial;
    m.SetFloat("_SampleDist", SampleDist);
    m.SetFloat("_SampleStrength", SampleStrength);
    m.SetFloat("_CenterX", centerX);
    m.SetFloat("_CenterY", centerY);
    // Both routes size their temporary textures from these fields, so SetUniforms must run before
    // the textures are requested; a 1920 x 1080 frame gives 240 x 135.
    lastBlurWidth = width / 8;
    lastBlurHeight = height / 8;
}

void CameraEffect::OnRenderOver(int width, int height) {
    if (!Blurs()) return;
    SetUniforms(width, height);
    Material& m = *RadialBlurMaterial;
    RenderTexture* small = RenderTexture::GetTemporary(lastBlurWidth, lastBlurHeight, 0);
    RenderTexture* blurred = RenderTexture::GetTemporary(lastBlurWidth, lastBlurHeight, 0);
    Graphics::ShrinkOutput(small);
    Graphics::Blit(small, blurred, &m, 0);
    // The blurred image is itself the source of this draw, so unlike pass 1 it needs no _BlurTex.
    Graphics::Blit(blurred, nullptr, &m, 2);
    RenderTexture::ReleaseTemporary(small);
    RenderTexture::ReleaseTemporary(blurred);
}

void CameraEffect::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    if (!Blurs() || !source) {
        // The frame must still be passed on when nothing is blurred, or the destination would be
        // left without a picture.
        Graphics::Blit(source, destination);
        return;
    }
    Material& m = *RadialBlurMaterial;
    SetUniforms(source->width(), source->height());
    RenderTexture* small = RenderTexture::GetTemporary(lastBlurWidth, lastBlurHeight, 0);
    RenderTexture* blurred = RenderTexture::GetTemporary(lastBlurWidth, lastBlurHeight, 0);
    Graphics::Blit(source, small);
    Graphics::Blit(small, blurred, &m, 0);
    // Set before the final draw, whose source slot is taken by the sharp frame.
    m.SetTexture("_BlurTex", blurred);
    Graphics::Blit(source, destination, &m, 1);
    RenderTexture::ReleaseTemporary(small);
    RenderTexture::ReleaseTemporary(blurred);
}
