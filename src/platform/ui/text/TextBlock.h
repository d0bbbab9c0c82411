#pragma once
// A piece of laid-out text: set the text and style, and it lays itself out once
// when something changed; Emit() then only copies its cached quads, so an
// unchanged label costs a copy per frame and no texture upload.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/ui/UIQuad.h"
#include "platform/ui/text/RichText.h"
#include "platform/ui/text/TextStyle.h"

class TextContext;
struct Glyph;
class FontFace;

class TextBlock {
public:
    explicit TextBlock(TextContext* context = nullptr) : context_(context) {}

    void SetContext(TextContext* context);
    TextContext* context() const { return context_; }

    // UTF-8. With a `lineOfNum` of 2 or more the text's "\n"s are removed and it is
    // wrapped by the width-unit rule (TextWrap::ApplyLineOfNum) before it is stored.
    void SetText(std::string_view text);
    // The stored text (after the lineOfNum rule).
    const std::string& text() const { return text_; }
    void SetLineOfNum(int lineOfNum);
    int lineOfNum() const { return lineOfNum_; }

    void SetStyle(const TextStyle& style);
    const TextStyle& style() const { return style_; }
    // Wraps lines longer than `width` UI units as well (at the last space, or
    // before the character for text without spaces); 0 turns it off.
    void SetMaxWidth(float width);
    float maxWidth() const { return maxWidth_; }

    // Size of the text box in UI units (lines x line height, widest line).
    Vector2 size();
    int lineCount();
    // Quads per Emit (effect quads included).
    size_t quadCount();

    // Appends the quads with the box's `pivot` ((0,0) bottom-left, (0.5,0.5)
    // centre, (1,1) top-right) at `origin` (UI units); `alpha` fades everything.
    void Emit(UIQuadList& out, Vector2 origin, Vector2 pivot = Vector2(0.5f, 0.5f), float alpha = 1);
    // As above with every colour multiplied by `tint` (a widget or button tint).
    void Emit(UIQuadList& out, Vector2 origin, Vector2 pivot, Color tint);

    // Times this block has laid itself out (tests check nothing is redone).
    uint64_t layoutCount() const { return layouts_; }

private:
    struct Placed {
        const Glyph* glyph;
        const Glyph* outline;
        int x;  // pixels from the line start to the pen
        int line;
        Color color;
        bool tinted;
        bool hidden;  // a space a wrap broke at
    };
    bool Stale() const;
    void Layout();
    void Restore();

    TextContext* context_ = nullptr;
    std::string source_;  // as given, before the lineOfNum rule
    std::string text_;
    std::string scratch_, flatScratch_;  // reused by the lineOfNum rule
    int lineOfNum_ = 0;
    TextStyle style_;
    float maxWidth_ = 0;

    bool dirty_ = true;
    uint64_t generation_ = 0;
    float layoutScale_ = 0;
    uint64_t layouts_ = 0;
    Vector2 size_;
    int lines_ = 0;
    UIQuadList quads_;  // box top-left at (0, 0), y up
    // Scratch kept between layouts.
    std::u32string codes_;
    std::vector<RichText::Char> chars_;
    std::vector<Placed> placed_;
    std::vector<int> lineWidths_;
};
