/*
 * Checks conversion between UTF-8 bytes and code points in both directions, mainly on malformed
 * input. Decode never fails: it puts a replacement character where bytes are invalid and carries
 * on with what follows. Encode and Append likewise write the replacement for values that are not
 * characters.
 */
#include "platform/ui/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u32string expected;
};
// Readable, stable test names in ctest.
void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class Utf8DecodeCases : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8DecodeCases, DecodesByCharacterAndReplacesBadBytes) {
    const DecodeCase& c = GetParam();
    EXPECT_EQ(Utf8::Decode(c.bytes), c.expected);
    // Length must agree with Decode on bad input too, counting each replacement as one character.
    EXPECT_EQ(Utf8::Length(c.bytes), c.expected.size());
}

constexpr char32_t R = Utf8::kReplacement;

// A valid but cut prefix gives one replacement, so E4 B8 before "A" yields R and A. Where the
// second byte is not allowed after the lead, every byte is replaced alone: E0 80 AF gives three.
// Literals are split after \x80 because a following b would be read as part of the hex escape. The
// embedded zero needs an explicit length of 3, or the string would end at "a".
INSTANTIATE_TEST_SUITE_P(
    Utf8, Utf8DecodeCases,
    ::testing::Values(DecodeCase{"Ascii", "Lap 3/3", U"Lap 3/3"},
                      DecodeCase{"TwoByte", "\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
                      DecodeCase{"ThreeByteChinese", "\xE4\xB8\xAD\xE6\x96\x87", U"\u4E2D\u6587"},
                      DecodeCase{"FourByteEmoji",
                                 "a\xF0\x9F\x98\x80"
                                 "b",
                                 U"a\U0001F600b"},
                      DecodeCase{"HighestCodePoint", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
                      DecodeCase{"StrayContinuation",
                                 "a\x80"
                                 "b",
                                 {U'a', R, U'b'}},
                      DecodeCase{"BadLeadBytes", "\xC0\xAF\xFF", {R, R, R}},
                      DecodeCase{"OverlongThreeByte", "\xE0\x80\xAF", {R, R, R}},
                      DecodeCase{"Surrogate", "\xED\xA0\x80", {R, R, R}},
                      DecodeCase{"AboveUnicode", "\xF4\x90\x80\x80", {R, R, R, R}},
                      // A cut sequence is one replacement; the next character survives.
                      DecodeCase{"TruncatedThenAscii",
                                 "\xE4\xB8"
                                 "A",
                                 {R, U'A'}},
                      DecodeCase{"TruncatedAtEnd", "ok\xF0\x9F\x98", {U'o', U'k', R}},
                      DecodeCase{"EmbeddedZero", std::string("a\0b", 3), {U'a', U'\0', U'b'}}),
    [](const ::testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

TEST(Utf8, EncodeRoundTripsEveryLength) {
    const std::u32string text = U"A\u00E9\u4E2D\U0001F600";
    // The four characters take one, two, three and four bytes.
    EXPECT_EQ(Utf8::Encode(text), "A\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf8::Decode(Utf8::Encode(text)), text);
}

TEST(Utf8, EncodeReplacesValuesThatAreNotCharacters) {
    std::string out;
    // D800 is a surrogate and 110000 is one past the last code point; each becomes the three bytes
    // EF BF BD.
    Utf8::Append(out, 0xD800);
    Utf8::Append(out, 0x110000);
    EXPECT_EQ(out, "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
