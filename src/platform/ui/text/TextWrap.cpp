#include "platform/ui/text/TextWrap.h"

#include <algorithm>

#include "platform/ui/text/Utf8.h"

namespace {
constexpr char32_t kWidePunctuation[] = {U'，', U'。', U'；', U'？', U'~', U'！', U'：', U'‘',
                                         U'“',  U'”',  U'’',  U'【', U'】', U'（', U'）'};

std::string Wrap(std::string_view text, int lineWidth, bool rich) {
    if (lineWidth < 1) return std::string(text);
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    int w = 0;
    for (size_t pos = 0; pos < text.size();) {
        if (rich && text[pos] == '<') {
            const size_t close = text.find('>', pos + 1);
            if (close != std::string_view::npos) {
                out.append(text.substr(pos, close + 1 - pos));
                pos = close + 1;
                continue;
            }
        }
        const char32_t c = Utf8::Next(text, pos);
        const int cw = TextWrap::CharWidth(c);
        if (w + cw > lineWidth && w > 0) {
            out += '\n';
            w = 0;
        }
        Utf8::Append(out, c);
        w += cw;
    }
    return out;
}
}  // namespace

int TextWrap::CharWidth(char32_t c) {
    if (c >= 0x4E00 && c <= 0x9FA5) return 2;
    return std::find(std::begin(kWidePunctuation), std::end(kWidePunctuation), c) != std::end(kWidePunctuation)
               ? 2
               : 1;
}

std::string TextWrap::WarpWord(std::string_view originalWord, int lineWidth) {
    return Wrap(originalWord, lineWidth, false);
}

std::string TextWrap::WarpRichWord(std::string_view originalWord, int lineWidth) {
    return Wrap(originalWord, lineWidth, true);
}

std::string TextWrap::StripNewlines(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\n') out += c;
    return out;
}

std::string TextWrap::ApplyLineOfNum(std::string_view text, int lineOfNum, bool richText) {
    if (lineOfNum < 2) return std::string(text);
    const std::string flat = StripNewlines(text);
    return richText ? WarpRichWord(flat, lineOfNum) : WarpWord(flat, lineOfNum);
}
