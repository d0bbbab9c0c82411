/*
 * Static entry points that look up the installed RenderSystem on each call and forward to it or
 * its backend; with none installed, Blit warns and draws nothing while the others return false.
 */
#include "platform/render/Graphics.h"

#include "platform/core/Log.h"
#include "platform/render/RenderSystem.h"

void Graphics::Blit(Texture* source, RenderTexture* destination) {
    Blit(source, destination, nullptr, 0);
}

void Graphics::Blit(Texture* source, RenderTexture* destination, Material* material, int pass) {
    RenderSystem* rs = RenderSystem::Get();
    if (!rs) {
        Log::Warning("Render", "Graphics::Blit with no renderer installed");
        return;
    }
    // Only the source is checked; a null destination or material is passed on, as the two-argument
    // overload does with its material.
    if (!source) {
        Log::Warning("Render", "Graphics::Blit without a source");
        return;
    }
    rs->Blit(source, destination, material, pass);
}

bool Graphics::ShrinkOutput(RenderTexture* destination) {
    RenderSystem* rs = RenderSystem::Get();
    return rs && rs->ShrinkOutput(destination);
}

bool Graphics::supportsImageEffects() {
    RenderSystem* rs = RenderSystem::Get();
    return rs && rs->backend().supportsImageEffects();
}

bool Graphics::supportsRenderTextures() {
    RenderSystem* rs = RenderSystem::Get();
    return rs && rs->backend().supportsRenderTextures();
}
