#pragma once
// Scrolls a texture after each frame: a shine across a banner, a flowing strip.
// Moves the main texture offset of the object's renderer material, or the uv
// window of a raw image on the object. Without looping it stops once the
// horizontal offset has run a whole texture width.
#include <string>

#include "platform/core/Component.h"

class ParticleAnimation : public Component {
public:
    // The effect whose texture scrolls: a path below this object, "" = this object.
    std::string ParticleEffect;
    float scrollXSpeed = 0;  // texture widths per frame
    float scrollYSpeed = 0;
    bool isLoop = true;
    float offsetX = 0;
    float offsetY = 0;

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    std::string TypeName() const override { return "ParticleAnimation"; }

private:
    void ApplyOffset(float x, float y);
    Transform* target_ = nullptr;
};
