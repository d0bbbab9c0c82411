/*
 * Lends a TextBlock to the widget system: the setters edit a copy of its style and store it back,
 * and BuildQuads lays the text out, resizes the widget and emits tinted quads.
 */
#include "platform/ui/UILabel.h"

#include "platform/ui/text/TextContext.h"

void UILabel::SetFontSize(float size) {
    TextStyle s = block_.style();
    s.fontSize = size;
    block_.SetStyle(s);
}

void UILabel::SetFont(std::string_view face) {
    TextStyle s = block_.style();
    s.font = std::string(face);
    block_.SetStyle(s);
}

void UILabel::SetTextColor(Color c) {
    TextStyle s = block_.style();
    s.color = c;
    block_.SetStyle(s);
}

bool UILabel::Bind() {
    if (!block_.context()) {
        if (!defaultContext) return false;
        block_.SetContext(defaultContext);
    }
    return true;
}

Vector2 UILabel::textSize() {
    return Bind() ? block_.size() : Vector2{};
}

void UILabel::BuildQuads(UIQuadList& out) {
    if (!Bind() || block_.text().empty()) return;
    // Set before the size is measured, because the wrap width decides the line breaks and so the
    // height.
    block_.SetMaxWidth(wrapToWidth ? width : 0);
    if (autoSize) {
        const Vector2 s = block_.size();
        if (!wrapToWidth) width = s.x;  // a wrapping label keeps the width it wraps at
        height = s.y;
    }
    // Tinting starts at this label's first quad, since out may already hold other widgets' quads.
    const size_t first = out.size();
    const Color c = finalColor();
    block_.Emit(out, {0, 0}, pivot, 1);
    if (c == Color(1, 1, 1, 1)) return;
    for (size_t i = first; i < out.size(); ++i)
        for (UIVertex& v : out[i].v) v.color = {v.color.r * c.r, v.color.g * c.g, v.color.b * c.b, v.color.a * c.a};
}
