#pragma once
// The gallery's second page (resource "UI/Layouts/GalleryWidgets"): the game's
// widgets and UI effects, live. The bars fill and empty, the page dots step,
// the effects replay and the notice slides by on a loop, so that a screenshot
// at any frame shows them at work.
class GameObject;
class Transform;

class UIGalleryWidgets {
public:
    // Builds the page (inactive) under `parent`; null when the layout is missing.
    static GameObject* Build(Transform* parent);
};
