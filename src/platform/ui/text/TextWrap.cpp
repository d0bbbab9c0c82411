/*
 * Breaks text into lines by counting width units, one decoded character at a time. The public
 * functions are thin fronts for one loop, Wrap, which differs between plain and rich text only in
 * letting tags through uncounted. The lineOfNum rule first drops the newlines, then runs that
 * loop, so the only breaks left are the ones it put in.
 */
#include "platform/ui/text/TextWrap.h"

#include <algorithm>

#include "platform/ui/text/Utf8.h"

namespace {
constexpr char32_t kWidePunctuation[] = {U'，', U'。', U'；', U'？', U'~',  U'！', U'：', U'‘',
                                         U'“',  U'”',  U'’',  U'【', U'】', U'（', U'）'};

// `text` must not point into `out`, which is emptied before the text is read. At width 4, "ab中文"
// gives "ab中" and "文": the units run 1, 2, 4, and the next 2 would make 6.
void Wrap(std::string_view text, int lineWidth, bool rich, std::string& out) {
    out.clear();
    if (lineWidth < 1) {
        out.append(text);
        return;
    }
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
        // Without `w > 0`, a wide character at width 1 would get an empty line before it.
        if (w + cw > lineWidth && w > 0) {
            out += '\n';
            w = 0;
        }
        Utf8::Append(out, c);
        w += cw;
    }
}
}  // namespace

int TextWrap::CharWidth(char32_t c) {
    if (c >= 0x4E00 && c <= 0x9FA5) return 2;
    return std::find(std::begin(kWidePunctuation), std::end(kWidePunctuation), c) !=
                   std::end(kWidePunctuation)
               ? 2
               : 1;
}

std::string TextWrap::WarpWord(std::string_view originalWord, int lineWidth) {
    std::string out;
    Wrap(originalWord, lineWidth, false, out);
    return out;
}

std::string TextWrap::WarpRichWord(std::string_view originalWord, int lineWidth) {
    std::string out;
    Wrap(originalWord, lineWidth, true, out);
    return out;
}

void TextWrap::WarpWordInto(std::string_view originalWord, int lineWidth, bool rich, std::string& out) {
    Wrap(originalWord, lineWidth, rich, out);
}

std::string TextWrap::StripNewlines(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\n') out += c;
    return out;
}

std::string TextWrap::ApplyLineOfNum(std::string_view text, int lineOfNum, bool richText) {
    std::string out, scratch;
    ApplyLineOfNumInto(text, lineOfNum, richText, out, scratch);
    return out;
}

void TextWrap::ApplyLineOfNumInto(std::string_view text, int lineOfNum, bool richText, std::string& out,
                                  std::string& scratch) {
    if (lineOfNum < 2) {
        out.assign(text);
        return;
    }
    // `text` must not view `scratch` either, as it is cleared first.
    scratch.clear();
    for (char c : text)
        if (c != '\n') scratch += c;
    Wrap(scratch, lineOfNum, richText, out);
}
