#pragma once
// The renderer of a character's skin. Our characters are rigid parts moved by
// procedural clips, so it draws like a MeshRenderer; the type lets code find skins.
#include "platform/render/MeshRenderer.h"

class SkinnedMeshRenderer : public MeshRenderer {
public:
    std::string TypeName() const override { return "SkinnedMeshRenderer"; }
};
