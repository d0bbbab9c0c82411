/*
 * Parses colour tags out of text and checks which characters remain and what tint each one
 * carries. Render decodes the text, runs the parser and flattens the result into two strings, so a
 * case can be stated as plain text plus one letter per character. Colour values are also checked
 * directly through ParseColour.
 */
#include "platform/ui/text/RichText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/text/Utf8.h"

namespace {

// Visible characters, and per character '-' (no tint) or the tint's red/green/blue
// initial ('r', 'g', 'b', 'w' for white, '?' otherwise).
std::pair<std::string, std::string> Render(std::string_view text) {
    std::vector<RichText::Char> chars;
    // Decoding comes first, so tints has one letter per character and not per byte: "中文" in blue
    // gives "bb".
    RichText::Parse(Utf8::Decode(text), chars);
    std::string visible, tints;
    for (const RichText::Char& c : chars) {
        Utf8::Append(visible, c.code);
        // An empty tint means that no tag applies, which is distinct from an explicit white.
        if (!c.tint)
            tints += '-';
        else if (*c.tint == Color(1, 0, 0, 1))
            tints += 'r';
        else if (*c.tint == Color(0, 1, 0, 1))
            tints += 'g';
        else if (*c.tint == Color(0, 0, 1, 1))
            tints += 'b';
        else if (*c.tint == Color(1, 1, 1, 1))
            tints += 'w';
        else
            tints += '?';
    }
    return {visible, tints};
}

struct TagCase {
    const char* name;
    std::string text, visible, tints;
};
// Readable, stable test names in ctest.
void PrintTo(const TagCase& c, std::ostream* os) { *os << c.name; }

class RichTextCases : public ::testing::TestWithParam<TagCase> {};

TEST_P(RichTextCases, TagsAreConsumedAndTintTheirCharacters) {
    const auto [visible, tints] = Render(GetParam().text);
    EXPECT_EQ(visible, GetParam().visible);
    EXPECT_EQ(tints, GetParam().tints);
}

// A closing tag returns to the enclosing colour, hence "rgr-" for the nested case. A tag that
// cannot be parsed stays visible in full: "<color=#zz0000>" is 15 characters, and with the x that
// makes 16 untinted ones.
INSTANTIATE_TEST_SUITE_P(
    RichText, RichTextCases,
    ::testing::Values(TagCase{"Plain", "abc", "abc", "---"},
                      TagCase{"HexColour", "a<color=#ff0000>bc</color>d", "abcd", "-rr-"},
                      TagCase{"ShortHex", "<color=#0f0>x</color>", "x", "g"},
                      TagCase{"Named", "<color=blue>中文</color>", "中文", "bb"},
                      TagCase{"Nested", "<color=red>a<color=#00ff00>b</color>c</color>d", "abcd", "rgr-"},
                      TagCase{"UnclosedRunsToTheEnd", "<color=white>ab", "ab", "ww"},
                      TagCase{"StrayCloseDropped", "a</color>b", "ab", "--"},
                      TagCase{"UnknownTagIsText", "<b>x</b>", "<b>x</b>", "--------"},
                      TagCase{"BadColourIsText", "<color=#zz0000>x", "<color=#zz0000>x", "----------------"},
                      TagCase{"NoClosingAngleIsText", "<color=red x", "<color=red x", "------------"}),
    [](const ::testing::TestParamInfo<TagCase>& info) { return std::string(info.param.name); });

TEST(RichText, ColourValues) {
    // Hex 80 is 128, so the channel is 128 / 255 and not exactly one half.
    EXPECT_EQ(RichText::ParseColour("#ff8000"), Color(1, 128 / 255.0f, 0, 1));
    EXPECT_EQ(RichText::ParseColour("#00000080"), Color(0, 0, 0, 128 / 255.0f));
    EXPECT_EQ(RichText::ParseColour("#FFF"), Color(1, 1, 1, 1));
    EXPECT_EQ(RichText::ParseColour("yellow"), Color::yellow());
    // Three, six and eight digits are accepted above; four are refused, as are hex digits without
    // the leading #.
    EXPECT_EQ(RichText::ParseColour("#ff80"), std::nullopt);
    EXPECT_EQ(RichText::ParseColour("ff0000"), std::nullopt);
    EXPECT_EQ(RichText::ParseColour("purple-ish"), std::nullopt);
}

TEST(RichText, DeepNestingDoesNotLoseTheOuterColour) {
    std::string text = "<color=red>";
    // Twenty inner tags inside the red one make 21 levels. The twenty closes must undo just those,
    // leaving y red, and the last close leaves z untinted. A parser that ignored deep opens but
    // still honoured their closes would lose the red too early.
    for (int i = 0; i < 20; ++i) text += "<color=#00ff00>";
    text += "x";
    for (int i = 0; i < 20; ++i) text += "</color>";
    text += "y</color>z";
    const auto [visible, tints] = Render(text);
    EXPECT_EQ(visible, "xyz");
    EXPECT_EQ(tints, "gr-");
}

}  // namespace
