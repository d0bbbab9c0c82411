#pragma once
// The hit area of an interactive widget: a box in local units. Pointer presses
// and focus only reach widgets whose box collider is enabled; the router keeps
// where the box was last drawn so that hits match what the player saw.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/UIAffine.h"
#include "platform/ui/UIRect.h"

class UIBoxCollider : public Component {
public:
    Vector2 center;               // local units
    Vector2 size = {100, 100};    // local units
    // Follow the widget on the same object (its rectangle) instead of size/center.
    bool fitWidget = true;

    // Local box, and whether a UI world point lies inside it as last drawn
    // (also inside the clip rectangle of any clipping panel above it).
    UIRect localBox() const;
    bool ContainsWorld(Vector2 uiPoint) const;
    Vector2 worldCenter() const { return world_.Apply(localBox().center()); }
    Vector2 WorldToLocal(Vector2 uiPoint) const { return inverse_.Apply(uiPoint); }

    // Filled by the UI system's walk over the tree each frame.
    struct Placement {
        UIAffine world;
        UIRect clip;
        bool clipped = false;
        int sortingOrder = 0;
        int depth = 0;
        int treeIndex = 0;
        uint64_t frame = 0;  // walk that saw it; stale colliders are not hit
    };
    void Place(const Placement& p);
    const Placement& placement() const { return placement_; }

    static const std::vector<UIBoxCollider*>& All();
    void OnEnable() override;
    void OnDisable() override;

private:
    Placement placement_;
    UIAffine world_;
    UIAffine inverse_;
};
