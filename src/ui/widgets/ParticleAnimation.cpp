/*
 * Adds a fixed step to the offsets in each LateUpdate and writes them to the target found in
 * Awake. Both scrolling and the reset on hiding go through ApplyOffset, which serves a renderer's
 * material, a raw image, or both if the object has them.
 */
#include "ui/widgets/ParticleAnimation.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UIRawImage.h"
#include "ui/widgets/WidgetFields.h"

void ParticleAnimation::Awake() { target_ = WidgetFields::Resolve(transform(), ParticleEffect, "ParticleEffect"); }

void ParticleAnimation::LateUpdate() {
    offsetX += scrollXSpeed;
    offsetY += scrollYSpeed;
    // The horizontal offset alone ends a run, in either direction. The texture then keeps the last
    // offset applied until OnDisable resets it.
    if (!isLoop && std::abs(offsetX) >= 1) return;
    ApplyOffset(offsetX, offsetY);
}

void ParticleAnimation::OnDisable() {
    offsetX = offsetY = 0;
    ApplyOffset(0, 0);
}

void ParticleAnimation::ApplyOffset(float x, float y) {
    if (!target_) return;
    GameObject* go = target_->gameObject();
    if (auto* r = go->GetComponent<Renderer>())
        if (Material* m = r->sharedMaterial()) m->SetMainTextureOffset({x, y});
    if (auto* raw = go->GetComponent<UIRawImage>()) {
        // Wrapped into one texture width: the image samples with clamping.
        raw->uvRect.x = x - std::floor(x);
        // Taking off the floor also brings negative offsets into range: -0.25 becomes 0.75, and
        // 1.25 becomes 0.25.
        raw->uvRect.y = y - std::floor(y);
    }
}
