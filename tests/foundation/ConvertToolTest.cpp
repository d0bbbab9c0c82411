/*
 * Checks how delimited text becomes arrays, numbers, booleans and vectors, and how arrays become
 * text again. Two kinds of failure are kept apart: text that is empty or cannot be read as a
 * single value gives an empty optional, while a bad piece inside an array or vector throws
 * ConvertError.
 */
#include "foundation/ConvertTool.h"

#include <gtest/gtest.h>

namespace {
TEST(ConvertToolTest, EmptyTextIsNoArray) {
    EXPECT_FALSE(ConvertTool::StringToAnyTypeArray<int>("", '|').has_value());
    EXPECT_FALSE(ConvertTool::StringToAnyTypeList<std::string>("", '|').has_value());
}

// Splitting never drops pieces, so n separators give n + 1 of them: "a||b" has an empty middle
// piece and "|" alone gives two empty ones. An empty piece is a valid string but not a number.
TEST(ConvertToolTest, EmptyPiecesAreKeptForTextAndFailForNumbers) {
    auto pieces = ConvertTool::StringToAnyTypeArray<std::string>("a||b", '|');
    ASSERT_TRUE(pieces);
    EXPECT_EQ(*pieces, (std::vector<std::string>{"a", "", "b"}));
    EXPECT_THROW(ConvertTool::StringToAnyTypeArray<int>("a||b", '|'), ConvertError);
    EXPECT_THROW(ConvertTool::StringToAnyTypeArray<int>("1||2", '|'), ConvertError);
    EXPECT_EQ(*ConvertTool::StringToAnyTypeArray<std::string>("|", '|'), (std::vector<std::string>{"", ""}));
}

// An empty optional in either field means that parser must refuse the text.
struct NumberCase {
    const char* text;
    std::optional<int> asInt;
    std::optional<float> asFloat;
};

TEST(ConvertToolTest, NumberPieces) {
    // Outer spaces and one sign are accepted. "1.5" and "2e3" are floats only, and 99999999999 is
    // above the int maximum of 2147483647, so it must be refused rather than wrapped.
    const NumberCase cases[] = {
        {"12", 12, 12.0f},
        {" -7 ", -7, -7.0f},
        {"+3", 3, 3.0f},
        {"1.5", std::nullopt, 1.5f},
        {"2e3", std::nullopt, 2000.0f},
        {"", std::nullopt, std::nullopt},
        {"1,5", std::nullopt, std::nullopt},
        {"x", std::nullopt, std::nullopt},
        {"+-1", std::nullopt, std::nullopt},
        {"99999999999", std::nullopt, 99999999999.0f},
        {"nan", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConvertTool::ParseInt(c.text), c.asInt) << c.text;
        EXPECT_EQ(ConvertTool::ParseFloat(c.text), c.asFloat) << c.text;
    }
    EXPECT_EQ(*ConvertTool::StringToAnyTypeArray<float>("0.5|-2", '|'), (std::vector<float>{0.5f, -2.0f}));
}

TEST(ConvertToolTest, Booleans) {
    EXPECT_EQ(ConvertTool::ParseBool("True"), true);
    EXPECT_EQ(ConvertTool::ParseBool(" FALSE "), false);
    EXPECT_EQ(ConvertTool::ParseBool("yes"), std::nullopt);
}

TEST(ConvertToolTest, ArraysToText) {
    // An empty array and an absent one stay distinct here, though reading "" back gives an absent
    // one.
    EXPECT_EQ(ConvertTool::AnyTypeArrayToString<int>(std::vector<int>{}, "|"), "");
    EXPECT_FALSE(ConvertTool::AnyTypeArrayToString<int>(std::nullopt, "|").has_value());
    EXPECT_EQ(ConvertTool::AnyTypeArrayToString<int>(std::vector<int>{1, 2, 3}, "|"), "1|2|3");
    EXPECT_EQ(ConvertTool::AnyTypeListToString<float>(std::vector<float>{1.0f, 0.25f, 0.1f}, ", "),
              "1, 0.25, 0.1");
    // The trailing separator is what records the empty last item.
    EXPECT_EQ(ConvertTool::AnyTypeArrayToString<std::string>(std::vector<std::string>{"a", ""}, "*"), "a*");
}

TEST(ConvertToolTest, AddItemMakesANewArray) {
    EXPECT_EQ(ConvertTool::AnyTypeArrayAddItem<int>(std::nullopt, 7), (std::vector<int>{7}));
    std::optional<std::vector<int>> old = std::vector<int>{1, 2};
    EXPECT_EQ(ConvertTool::AnyTypeArrayAddItem(old, 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(old->size(), 2u);
}

TEST(ConvertToolTest, Vector3FromText) {
    Vector3 v = ConvertTool::StringToVector3("(1,2,3)", ',', true);
    EXPECT_EQ(v.x, 1.0f);
    EXPECT_EQ(v.y, 2.0f);
    EXPECT_EQ(v.z, 3.0f);
    // With false there are no brackets to strip, and a fourth piece is ignored; fewer than three
    // pieces throw.
    EXPECT_EQ(ConvertTool::StringToVector3("4*5*6*7", '*', false).z, 6.0f);
    EXPECT_THROW(ConvertTool::StringToVector3("(1,2)", ',', true), ConvertError);
    EXPECT_THROW(ConvertTool::StringToVector3("1*a*3", '*', false), ConvertError);
}
}  // namespace
