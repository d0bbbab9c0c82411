/*
 * Draws the camera image, with a radial blur while the effect is switched on. Start prepares the
 * material or disables the component; StartEffect and StopEffect only flip a flag that
 * OnRenderImage reads for each image.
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

void CameraEffect::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    // The image must reach the destination in every case, so with no blur to draw it is copied
    // unchanged. A zero distance or strength counts as no blur.
    if (!isUse || SampleDist == 0 || SampleStrength == 0 || !RadialBlurMaterial || !source) {
        Graphics::Blit(source, destination);
        return;
    }
    Material& m = *RadialBlurMaterial;
    m.SetFloat("_SampleDist", SampleDist);
    m.SetFloat("_SampleStrength", SampleStrength);
    m.SetFloat("_CenterX", centerX);
    m.SetFloat("_CenterY", centerY);
    // Whole-number division: a 1920 x 1080 image is blurred at 240 x 135.
    lastBlurWidth = source->width() / 8;
    lastBlurHeight = source->height() / 8;
    RenderTexture* small = RenderTexture::GetTemporary(lastBlurWidth, lastBlurHeight, 0);
    RenderTexture* blurred = RenderTexture::GetTemporary(lastBlurWidth, lastBlurHeight, 0);
    Graphics::Blit(source, small);
    Graphics::Blit(small, blurred, &m, 0);
    // Pass 1 reads the blurred image from this texture slot while the sharp one comes in as the
    // source, so it must be set before the last blit.
    m.SetTexture("_BlurTex", blurred);
    Graphics::Blit(source, destination, &m, 1);
    // Both temporaries are given back only after the final blit has used them.
    RenderTexture::ReleaseTemporary(small);
    RenderTexture::ReleaseTemporary(blurred);
}
