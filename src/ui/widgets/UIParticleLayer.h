#pragma once
// Draws the particle system on the same object as UI quads, so effects sit in
// the UI's draw order (sortingOrder, depth) between the widgets instead of in
// the 3-D pass. Each particle is a square of its size in UI units, turned by
// its rotation, tinted by its colour: a sprite frame from the atlas ("star_full")
// or one of the soft textures made in code ("glow", "spark", "ring").
#include <memory>
#include <string>

#include "platform/ui/UIWidget.h"

class ParticleSystem;
class Texture;

class UIParticleLayer : public UIWidget {
public:
    std::string spriteName = "glow";
    // Multiplies the particle size: sprites that fill only part of their frame look right at 1.
    float sizeScale = 1;

    // The textures made in code, by name; null for any other name.
    static std::shared_ptr<Texture> SoftTexture(const std::string& name);

    void BuildQuads(UIQuadList& out) override;
    std::string TypeName() const override { return "UIParticleLayer"; }

private:
    ParticleSystem* system_ = nullptr;
};
