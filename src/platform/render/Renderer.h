#pragma once
// Base of everything the cameras draw. The layer is the object's layer; the
// sorting order orders draws within a queue (higher draws later, on top).
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/DrawList.h"
#include "platform/render/Material.h"

class Renderer : public Component {
public:
    int sortingOrder = 0;

    // The material as shared with other renderers.
    Material* sharedMaterial() const { return material_.get(); }
    const std::shared_ptr<Material>& sharedMaterialPtr() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copy, made on first use from the shared one; changing it
    // touches no other renderer. Null when there is no material.
    Material* material();
    bool hasInstanceMaterial() const { return ownsInstance_; }

    // Drawn by some camera in the last frame.
    bool isVisible() const { return visibleFrame_ >= 0 && visibleFrame_ == lastRenderedFrame_; }
    // World box for culling; false when the renderer is never culled.
    virtual bool GetWorldBounds(Bounds& out) const;
    virtual void CollectDraws(DrawCollector& collector) = 0;

    void OnEnable() override;
    void OnDisable() override;

    // Render-system bookkeeping.
    void MarkVisible(int frame) { visibleFrame_ = frame; }
    static inline int lastRenderedFrame_ = -1;

private:
    std::shared_ptr<Material> material_;
    bool ownsInstance_ = false;
    int visibleFrame_ = -1;
};
