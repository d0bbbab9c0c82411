/*
 * Splits label text into characters that carry an optional tint, using a small fixed stack of open
 * colours. Parse() tests for a tag at each '<', hands the value of an opening tag to
 * ParseColour(), and treats the tag as ordinary text when no colour comes back. Neither function
 * keeps state between calls.
 */
#include "platform/ui/text/RichText.h"

namespace {
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr std::u32string_view kOpen = U"<color=";
constexpr std::u32string_view kClose = U"</color>";
}  // namespace

std::optional<Color> RichText::ParseColour(std::string_view v) {
    if (!v.empty() && v.front() == '#') {
        v.remove_prefix(1);
        if (v.size() != 3 && v.size() != 6 && v.size() != 8) return std::nullopt;
        float c[4] = {1, 1, 1, 1};
        const bool shortForm = v.size() == 3;
        // Short form repeats each digit, so 'f' gives 15 * 17 = 255. Long form reads pairs:
        // "#ff8000" gives 255, 128 and 0 over 255. Alpha stays 1 unless a fourth pair is present.
        for (size_t i = 0; i < (shortForm ? 3u : v.size() / 2); ++i) {
            const int hi = Hex(v[shortForm ? i : 2 * i]), lo = Hex(v[shortForm ? i : 2 * i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            c[i] = static_cast<float>(shortForm ? hi * 17 : hi * 16 + lo) / 255.0f;
        }
        return Color(c[0], c[1], c[2], c[3]);
    }
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr Named kNames[] = {{"red", {1, 0, 0, 1}},       {"green", {0, 1, 0, 1}},
                                       {"blue", {0, 0, 1, 1}},      {"yellow", {1, 0.92f, 0.016f, 1}},
                                       {"white", {1, 1, 1, 1}},     {"black", {0, 0, 0, 1}},
                                       {"cyan", {0, 1, 1, 1}},      {"magenta", {1, 0, 1, 1}},
                                       {"orange", {1, 0.6f, 0, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}}};
    // Names match exactly, case included; "Red" yields no colour, and its tag then shows as text.
    for (const Named& n : kNames)
        if (n.name == v) return n.color;
    return std::nullopt;
}

void RichText::Parse(std::u32string_view text, std::vector<Char>& out) {
    out.clear();
    // Fixed depth so that parsing allocates nothing; deeper tags reuse the top slot.
    constexpr size_t kMaxDepth = 16;
    Color stack[kMaxDepth];
    // Counts open tags beyond the sixteenth, so that their closing tags are matched first. After
    // 18 opens, two closes only lower this count and the third pops the stack.
    size_t depth = 0, overflow = 0;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == U'<') {
            if (text.substr(i, kClose.size()) == kClose) {
                if (overflow > 0)
                    --overflow;
                else if (depth > 0)
                    --depth;
                i += kClose.size();
                continue;
            }
            if (text.substr(i, kOpen.size()) == kOpen) {
                const size_t close = text.find(U'>', i);
                // Colour values are short ASCII: copy into a small buffer.
                char value[32];
                size_t length = 0;
                // The npos test must come first. A found '>' lies at or after the end of the
                // prefix, so the subtraction cannot wrap; values of up to 31 characters fit.
                bool ascii = close != std::u32string_view::npos && close - i - kOpen.size() < sizeof(value);
                for (size_t k = i + kOpen.size(); ascii && k < close; ++k) {
                    if (text[k] >= 0x80) ascii = false;
                    value[length++] = static_cast<char>(text[k]);
                }
                if (ascii) {
                    if (auto colour = ParseColour(std::string_view(value, length))) {
                        if (depth < kMaxDepth)
                            stack[depth++] = *colour;
                        else {
                            stack[kMaxDepth - 1] = *colour;
                            ++overflow;
                        }
                        i = close + 1;
                        continue;
                    }
                }
            }
        }
        // A rejected tag arrives here with `i` still on its '<'. Only that character is emitted,
        // and the scan goes on through the rest as text.
        Char c;
        c.code = text[i++];
        if (depth > 0) c.tint = stack[depth - 1];
        out.push_back(c);
    }
}
