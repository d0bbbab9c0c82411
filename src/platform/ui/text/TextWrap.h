#pragma once
// The word-wrap rule every bitmap text uses: a line holds `lineWidth` width
// units, where a CJK ideograph (U+4E00..U+9FA5) or a full-width punctuation mark
// of "，。；？~！：‘“”’【】（）" counts 2 and any other character 1. Text is
// walked by character (UTF-8 decoded), never by byte.
#include <string>
#include <string_view>

class TextWrap {
public:
    static int CharWidth(char32_t c);

    // Unchanged when lineWidth < 1. Otherwise a "\n" goes before every character
    // that would take the line past `lineWidth`. One guard beyond the plain rule:
    // a character wider than the whole line stands alone on its line rather
    // than breaking forever. A "\n" already in the text counts as an ordinary
    // character (the setter rule removes them first).
    static std::string WarpWord(std::string_view originalWord, int lineWidth);
    // As WarpWord, but a markup tag ("<" up to the next ">", e.g. "<color=#ff0000>")
    // is copied through whole and takes no width. A "<" with no ">" after it is text.
    static std::string WarpRichWord(std::string_view originalWord, int lineWidth);

    // Into `out` (its buffer reused), for callers that wrap every frame.
    static void WarpWordInto(std::string_view originalWord, int lineWidth, bool rich, std::string& out);

    static std::string StripNewlines(std::string_view text);
    // The text setter's `lineOfNum` rule: when lineOfNum >= 2 every "\n" is removed
    // and the text wrapped with WarpWord at lineOfNum (WarpRichWord when
    // `richText`); otherwise the text is kept as given.
    static std::string ApplyLineOfNum(std::string_view text, int lineOfNum, bool richText = false);
    // As above into `out`; `scratch` holds the text without its "\n"s. Both keep their buffers.
    static void ApplyLineOfNumInto(std::string_view text, int lineOfNum, bool richText, std::string& out,
                                   std::string& scratch);
};
