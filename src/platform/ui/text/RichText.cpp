#include "platform/ui/text/RichText.h"

#include "platform/ui/text/Utf8.h"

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
    static constexpr Named kNames[] = {
        {"red", {1, 0, 0, 1}},        {"green", {0, 1, 0, 1}},     {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 0.92f, 0.016f, 1}}, {"white", {1, 1, 1, 1}}, {"black", {0, 0, 0, 1}},
        {"cyan", {0, 1, 1, 1}},       {"magenta", {1, 0, 1, 1}},   {"orange", {1, 0.6f, 0, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}}};
    for (const Named& n : kNames)
        if (n.name == v) return n.color;
    return std::nullopt;
}

void RichText::Parse(std::u32string_view text, std::vector<Char>& out) {
    out.clear();
    std::vector<Color> stack;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == U'<') {
            if (text.substr(i, kClose.size()) == kClose) {
                if (!stack.empty()) stack.pop_back();
                i += kClose.size();
                continue;
            }
            if (text.substr(i, kOpen.size()) == kOpen) {
                const size_t close = text.find(U'>', i);
                if (close != std::u32string_view::npos) {
                    const std::string value = Utf8::Encode(text.substr(i + kOpen.size(), close - i - kOpen.size()));
                    if (auto colour = ParseColour(value)) {
                        stack.push_back(*colour);
                        i = close + 1;
                        continue;
                    }
                }
            }
        }
        Char c;
        c.code = text[i++];
        if (!stack.empty()) c.tint = stack.back();
        out.push_back(c);
    }
}
