#pragma once
// Colour tags in label text: "<color=#rrggbb>", "<color=#rrggbbaa>" or a named
// colour ("<color=red>", as the log uses), closed by "</color>"; tags nest. Any
// other "<...>" is ordinary text. The wrap rule copies tags through without width.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

class RichText {
public:
    // One visible character with the colour its innermost open tag gives it
    // (none outside every tag, so the style's own colours apply).
    struct Char {
        char32_t code = 0;
        std::optional<Color> tint;
    };

    // Splits decoded text into visible characters; tags are consumed. An unclosed
    // tag runs to the end; a stray "</color>" is dropped.
    static void Parse(std::u32string_view text, std::vector<Char>& out);
    // "#rgb", "#rrggbb", "#rrggbbaa", or one of red, green, blue, yellow, white,
    // black, cyan, magenta, orange, gray.
    static std::optional<Color> ParseColour(std::string_view value);
};
