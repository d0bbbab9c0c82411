/*
 * Checks the column-based line breaking that works on character counts and not on font metrics.
 * WarpWord inserts a newline before the character that would exceed the width, WarpRichWord does
 * the same but lets tags through uncounted, and ApplyLineOfNum strips existing newlines before
 * wrapping. All of them rest on CharWidth, which gives one or two columns per character. Each
 * table row holds an input, a width and the exact expected string, so a change to the rule shows
 * up character by character.
 */
#include "platform/ui/text/TextWrap.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct WrapCase {
    const char* name;
    std::string text;
    // Counted in columns: an ideograph takes two, a Latin letter one. Zero or less turns wrapping
    // off.
    int lineWidth;
    std::string expected;
};
// Readable, stable test names in ctest.
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class WarpWordCases : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WarpWordCases, BreaksWhereTheWidthWouldBeExceeded) {
    const WrapCase& c = GetParam();
    // The break goes in front of the character that does not fit, and only when the line already
    // holds something. That is why "中中a" at width 1 starts with no empty line.
    EXPECT_EQ(TextWrap::WarpWord(c.text, c.lineWidth), c.expected);
}

// "Go中国Go" at 4 fills its first line with 1 + 1 + 2 and its second with 2 + 1 + 1. "abc中" breaks
// at 3 because 3 + 2 exceeds 4, leaving a column unused. In "ab\ncd" at 3 the given newline is the
// third column and does not restart the count, so a second newline follows it.
INSTANTIATE_TEST_SUITE_P(
    TextWrap, WarpWordCases,
    ::testing::Values(WrapCase{"ZeroWidthKeepsText", "abcdef\nghi", 0, "abcdef\nghi"},
                      WrapCase{"NegativeWidthKeepsText", "中文中文中文", -3, "中文中文中文"},
                      WrapCase{"EmptyText", "", 5, ""}, WrapCase{"LatinExactFit", "abcd", 4, "abcd"},
                      WrapCase{"LatinOverflow", "abcdefghij", 4, "abcd\nefgh\nij"},
                      WrapCase{"SpacesCountOne", "ab cd ef", 3, "ab \ncd \nef"},
                      // Twelve ideographs at width 10: five, five, two.
                      WrapCase{"TwelveIdeographs", "一二三四五六七八九十百千", 10,
                               "一二三四五\n六七八九十\n百千"},
                      WrapCase{"IdeographsOddWidth", "中文中文", 5, "中文\n中文"},
                      // a, b and the full-width comma count 1 + 1 + 2.
                      WrapCase{"FullWidthComma", "ab，cd", 4, "ab，\ncd"},
                      WrapCase{"FullWidthPunctuationSet", "。；？！：", 4, "。；\n？！\n："},
                      WrapCase{"QuotesAndBrackets", "“”‘’【】（）", 6, "“”‘\n’【】\n（）"},
                      WrapCase{"AsciiTildeCountsTwo", "a~b", 2, "a\n~\nb"},
                      // Half-width lookalikes count one.
                      WrapCase{"AsciiPunctuationCountsOne", "a,b.c", 5, "a,b.c"},
                      WrapCase{"ExtendedIdeographCountsOne", "\u9FA6\u9FA6\u9FA6", 3, "\u9FA6\u9FA6\u9FA6"},
                      WrapCase{"FirstAndLastIdeograph", "\u4E00\u9FA5\u4E00", 4, "\u4E00\u9FA5\n\u4E00"},
                      WrapCase{"KanaCountsOne", "あいう", 2, "あい\nう"},
                      WrapCase{"MixedLatinAndChinese", "Go中国Go", 4, "Go中\n国Go"},
                      WrapCase{"WideCharacterAfterNarrowFill", "abc中", 4, "abc\n中"},
                      // A character wider than the line sits alone on its line.
                      WrapCase{"WiderThanTheLine", "中中a", 1, "中\n中\na"},
                      // A "\n" in the text is an ordinary character to this rule.
                      WrapCase{"NewlineCountsOne", "ab\ncd", 3, "ab\n\ncd"},
                      WrapCase{"FourByteCharacterIsOneCharacter", "\U0001F600\U0001F600\U0001F600", 2,
                               "\U0001F600\U0001F600\n\U0001F600"},
                      WrapCase{"TagsAreTextHere", "<b>x", 3, "<b>\nx"}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

class WarpRichWordCases : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WarpRichWordCases, CopiesTagsThroughWithoutWidth) {
    const WrapCase& c = GetParam();
    // A break may fall between an opening and a closing tag, but not within a tag.
    EXPECT_EQ(TextWrap::WarpRichWord(c.text, c.lineWidth), c.expected);
}

// In the tag-never-split case a, b and c fill three columns and the break lands before d, inside
// the coloured part. A closing tag is copied before the next character is measured, so it stays on
// the full line: "abcd</color>" and then the break before "ef". An angle bracket that is never
// closed counts as text, so "a<" fills width 2.
INSTANTIATE_TEST_SUITE_P(
    TextWrap, WarpRichWordCases,
    ::testing::Values(
        WrapCase{"ZeroWidthKeepsText", "<color=#ff0000>abc</color>", 0, "<color=#ff0000>abc</color>"},
        WrapCase{"TagTakesNoWidth", "<color=#ff0000>abcd</color>ef", 4, "<color=#ff0000>abcd</color>\nef"},
        WrapCase{"TagNeverSplit", "ab<color=#00ff00>cd</color>", 3, "ab<color=#00ff00>c\nd</color>"},
        WrapCase{"ChineseInsideTag", "<color=red>中文中文</color>", 4, "<color=red>中文\n中文</color>"},
        WrapCase{"TagCharactersAreNotCounted", "a<color=#0000ffff>b</color>c", 3,
                 "a<color=#0000ffff>b</color>c"},
        WrapCase{"UnclosedAngleIsText", "a<bc", 2, "a<\nbc"},
        WrapCase{"FullWidthAfterTag", "<color=red>ab，</color>cd", 4, "<color=red>ab，</color>\ncd"}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

// Width 4 holds the two visible letters, so the rich result has no break, while the plain rule
// already breaks within the opening tag.
TEST(TextWrap, PlainWrapCountsTagCharacters) {
    // The plain rule knows no tags, which is why rich text needs its own.
    EXPECT_NE(TextWrap::WarpWord("<color=red>ab</color>", 4),
              TextWrap::WarpRichWord("<color=red>ab</color>", 4));
}

// The replacement counts one column, so with the "a" it fills width 2 and "b" moves to the next
// line.
TEST(TextWrap, InvalidBytesBecomeReplacementCharacters) {
    // "a", a stray continuation byte, "b": three characters, and no crash.
    EXPECT_EQ(TextWrap::WarpWord("a\x80"
                                 "b",
                                 2),
              "a\xEF\xBF\xBD\nb");
}

struct LineOfNumCase {
    const char* name;
    std::string text;
    // Below 2 the text is stored untouched, newlines included.
    int lineOfNum;
    std::string stored;
};
// Readable, stable test names in ctest.
void PrintTo(const LineOfNumCase& c, std::ostream* os) { *os << c.name; }

class LineOfNumCases : public ::testing::TestWithParam<LineOfNumCase> {};

TEST_P(LineOfNumCases, SetterStripsNewlinesAndWrapsFromTwoUp) {
    const LineOfNumCase& c = GetParam();
    EXPECT_EQ(TextWrap::ApplyLineOfNum(c.text, c.lineOfNum), c.stored);
}

// "a\nb\nc\nd" at 3 first becomes "abcd" and then "abc\nd". The two-column case returns its input
// only because the new breaks happen to fall where the old ones were. Text made of newlines alone
// ends up empty.
INSTANTIATE_TEST_SUITE_P(
    TextWrap, LineOfNumCases,
    ::testing::Values(LineOfNumCase{"ZeroKeepsNewlines", "ab\ncd", 0, "ab\ncd"},
                      LineOfNumCase{"OneKeepsNewlines", "ab\ncdefg", 1, "ab\ncdefg"},
                      LineOfNumCase{"TwoStripsAndWraps", "ab\ncd\ne", 2, "ab\ncd\ne"},
                      LineOfNumCase{"NewlinesRemovedBeforeWrapping", "a\nb\nc\nd", 3, "abc\nd"},
                      LineOfNumCase{"ChineseAtFour", "你好\n世界你好", 4, "你好\n世界\n你好"},
                      LineOfNumCase{"OnlyNewlines", "\n\n", 5, ""}),
    [](const ::testing::TestParamInfo<LineOfNumCase>& info) { return std::string(info.param.name); });

TEST(TextWrap, CharWidthTable) {
    EXPECT_EQ(TextWrap::CharWidth(U'A'), 1);
    EXPECT_EQ(TextWrap::CharWidth(U'I'), 1);
    EXPECT_EQ(TextWrap::CharWidth(0x4E2D), 2);
    // 4DFF and 9FA6 lie just outside the two-column range, whose first and last members, 4E00 and
    // 9FA5, appear in the wrap cases above.
    EXPECT_EQ(TextWrap::CharWidth(0x4DFF), 1);
    EXPECT_EQ(TextWrap::CharWidth(0x9FA6), 1);
    EXPECT_EQ(TextWrap::CharWidth(U'，'), 2);
    // The half-width comma and bracket count one, unlike their full-width forms, so the two must
    // not be normalised into each other before wrapping.
    EXPECT_EQ(TextWrap::CharWidth(U','), 1);
    EXPECT_EQ(TextWrap::CharWidth(U'['), 1);
    EXPECT_EQ(TextWrap::CharWidth(U'【'), 2);
}

}  // namespace
