#pragma once
// A picture from the sprite atlas by frame name, drawn at the widget's size:
// simple (stretched), sliced (nine-slice: corners keep their size, edges and
// centre stretch) or tiled (the frame repeated at its own size). A normalised
// clip rectangle (x, y, w, h of the widget, y up) cuts the drawn part on the
// CPU, uv included: cooldown overlays and progress fills use it. Mirroring is a
// negative scale on the transform. With no frame name it draws a plain quad of
// its colour; a name the atlas does not know draws nothing.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/UIWidget.h"

struct SpriteFrame;

enum class UISpriteType { Simple, Sliced, Tiled };

class UISprite : public UIWidget {
public:
    UISpriteType type = UISpriteType::Simple;
    UIRect clipRect = {0, 0, 1, 1};  // normalised; (0, 0, 1, 1) draws all

    const std::string& spriteName() const { return spriteName_; }
    void SetSpriteName(std::string_view name);
    // Draws this frame whatever the atlas holds (pictures made at run time,
    // tests); null goes back to looking the name up.
    void SetFrame(const SpriteFrame* frame);
    // Width and height become the frame's design size.
    void MakePixelPerfect();
    // The frame in the active atlas, or null (no name, no atlas or unknown name).
    const SpriteFrame* frame() const;

    void BuildQuads(UIQuadList& out) override;

private:
    void BuildSliced(UIQuadList& out, const SpriteFrame& f, const UIRect& r, Color c);
    void BuildTiled(UIQuadList& out, const SpriteFrame& f, const UIRect& r, Color c);

    std::string spriteName_;
    mutable const SpriteFrame* frame_ = nullptr;
    mutable uint64_t frameGeneration_ = 0;  // library generation frame_ was found in
    mutable const void* frameLibrary_ = nullptr;
    const SpriteFrame* pinned_ = nullptr;
};
