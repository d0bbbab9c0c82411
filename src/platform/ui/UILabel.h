#pragma once
// Text on the UI: a TextBlock (glyph atlas, wrap rule, colour tags, gradient,
// outline, shadow) drawn as a widget. The text box sits with the widget's pivot
// at the object's origin; with autoSize the widget takes the text's size, so
// hit boxes and anchors around it follow the text. The widget colour (and
// button tint) multiplies the style's colours.
#include <string>
#include <string_view>

#include "platform/ui/UIWidget.h"
#include "platform/ui/text/TextBlock.h"

class TextContext;

class UILabel : public UIWidget {
public:
    // The faces and glyph atlas labels use unless given their own; the session
    // owner sets it (one per window).
    static inline TextContext* defaultContext = nullptr;

    bool autoSize = true;
    // Wrap at the widget's width (in addition to lineOfNum).
    bool wrapToWidth = false;

    void SetText(std::string_view text) { block_.SetText(text); }
    const std::string& text() const { return block_.text(); }
    // The line-width rule: 2 or more strips "\n" and wraps by width units.
    void SetLineOfNum(int n) { block_.SetLineOfNum(n); }
    int lineOfNum() const { return block_.lineOfNum(); }
    void SetStyle(const TextStyle& style) { block_.SetStyle(style); }
    const TextStyle& style() const { return block_.style(); }
    // Convenience setters over the style.
    void SetFontSize(float size);
    void SetFont(std::string_view face);
    void SetTextColor(Color c);

    // Size of the laid-out text (UI units); zero without a text context.
    Vector2 textSize();
    TextBlock& block() { return block_; }

    void BuildQuads(UIQuadList& out) override;

private:
    bool Bind();
    TextBlock block_;
};
