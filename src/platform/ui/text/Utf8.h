#pragma once
// UTF-8 read and written by code point. Text from data, players or the network may
// be malformed: every bad byte sequence reads as U+FFFD instead of failing.
#include <string>
#include <string_view>

class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    // The code point starting at `pos`, advancing `pos` past it. A malformed
    // sequence (stray continuation, bad lead byte, truncated, overlong, surrogate,
    // above U+10FFFF) gives U+FFFD and skips only its well-formed prefix, so the
    // next character is not swallowed. `pos` must be below `text.size()`.
    static char32_t Next(std::string_view text, size_t& pos);
    static std::u32string Decode(std::string_view text);
    // Out-of-range values and surrogates are written as U+FFFD.
    static void Append(std::string& out, char32_t codePoint);
    static std::string Encode(std::u32string_view codePoints);
    // Characters, not bytes.
    static size_t Length(std::string_view text);
};
