/*
 * Pins down how profile JSON is read and written: Parse turns text into a JsonValue, Dump writes
 * it back, and ToText gives the plain text of a scalar. Many tests run a value through both
 * directions, because the number rules make the two depend on each other: a number without "." is
 * read as a 32-bit integer, so the writer must choose forms that survive this. Parse returns an
 * empty optional for malformed text and describes the place in its error argument.
 */
#include "profile/JsonValue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

TEST(JsonValueTest, NumbersFollowTheProfileRules) {
    struct Case {
        const char* text;
        JsonValue expected;
    };
    // The "." alone decides between integer and float. A number that does not fit its type becomes
    // 0 instead of failing the parse. The lowest int is written as -2147483647 - 1 because the
    // literal 2147483648 does not fit an int.
    const Case cases[] = {
        {"5", JsonValue(5)},
        {"-7", JsonValue(-7)},
        {"0", JsonValue(0)},
        {"2147483647", JsonValue(2147483647)},
        {"-2147483648", JsonValue(-2147483647 - 1)},
        {"2147483648", JsonValue(0)},  // too big for 32 bits
        {"-2147483649", JsonValue(0)},
        {"99999999999999999999", JsonValue(0)},
        {"1e3", JsonValue(0)},  // no ".": read as an integer text, which it is not
        {"1.5", JsonValue(1.5f)},
        {"1.0", JsonValue(1.0f)},
        {"-0.25", JsonValue(-0.25f)},
        {"2.5e2", JsonValue(250.0f)},
        {"0.1", JsonValue(0.1f)},     // rounded to 32 bits
        {"1.0e50", JsonValue(0.0f)},  // beyond the float range
    };
    for (const auto& c : cases) {
        auto v = JsonValue::Parse(c.text);
        ASSERT_TRUE(v) << c.text;
        EXPECT_EQ(*v, c.expected) << c.text << " read as " << v->Dump();
    }
}

TEST(JsonValueTest, FloatsAreWrittenInTheirShortestForm) {
    struct Case {
        float value;
        const char* text;
    };
    // Whole values lose their fraction, but 1e20 keeps ".0" before the exponent: without a "." the
    // reader would take it for an integer and give 0.
    const Case cases[] = {
        {1.0f, "1"},        {0.1f, "0.1"},          {1.5f, "1.5"},
        {-0.25f, "-0.25"},  {100.0f, "100"},        {16777216.0f, "16777216"},
        {1e20f, "1.0e+20"}, {1.25e-7f, "1.25e-07"},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonValue(c.value).Dump(), c.text) << c.value;
}

// Every float must come back as itself, whatever form the writer picks (an
// exponent without ".", or a whole number beyond 32 bits, would read back wrong).
TEST(JsonValueTest, EveryWrittenFloatReadsBackAsTheSameValue) {
    std::mt19937 bits(7);
    // A float such as 100 is written as "100" and comes back as an integer, so both kinds are
    // converted to float before comparing. -12345 marks a text that failed to parse.
    auto readBack = [](float f) -> float {
        auto v = JsonValue::Parse(JsonValue(f).Dump());
        if (!v) return -12345.0f;
        return v->IsInt() ? static_cast<float>(v->AsInt()) : v->AsFloat();
    };
    for (int i = 0; i < 20000; ++i) {
        // Random bit patterns spread over the whole exponent range, tiny and huge values alike.
        // The fixed seed makes a failure repeatable.
        uint32_t pattern = bits();
        float f;
        std::memcpy(&f, &pattern, sizeof f);
        if (!std::isfinite(f)) continue;
        ASSERT_EQ(readBack(f), f) << JsonValue(f).Dump();
    }
    // These lie around the 32-bit edge: 2147483520 is the largest float below 2^31 and fits an
    // int, 2147483648 does not, while -2147483648 just does.
    for (float f : {3e9f, 4294967296.0f, 2147483648.0f, -2147483648.0f, 2147483520.0f, 1e38f})
        EXPECT_EQ(readBack(f), f) << JsonValue(f).Dump();
}

TEST(JsonValueTest, EveryCharacterOutsidePrintableAsciiIsEscapedInLowerCase) {
    struct Case {
        const char* utf8;
        const char* written;
    };
    // Characters above U+FFFF need a surrogate pair: U+1F600 minus 0x10000 is 0xF600, whose upper
    // and lower ten bits give d83d and de00.
    const Case cases[] = {
        {"plain text / ok", "\"plain text / ok\""},
        {"\xC3\xA9", "\"\\u00e9\""},
        {"\xE4\xB8\xAD", "\"\\u4e2d\""},
        {"\xF0\x9F\x98\x80", "\"\\ud83d\\ude00\""},
        {"a\nb\tc", "\"a\\u000ab\\u0009c\""},
        {"\x7f", "\"\\u007f\""},
        {"\"quoted\" \\", "\"\\\"quoted\\\" \\\\\""},
        {"\xFF", "\"\\ufffd\""},  // a stray byte is not UTF-8
    };
    for (const auto& c : cases) {
        std::string written = JsonValue(c.utf8).Dump();
        EXPECT_EQ(written, c.written);
        // The stray byte is left out because it comes back as U+FFFD, not as itself. Wrapping in
        // std::string compares contents rather than pointers.
        if (std::string(c.utf8) != "\xFF") {
            EXPECT_EQ(JsonValue::Parse(written), JsonValue(c.utf8)) << c.written;
        }
    }
}

TEST(JsonValueTest, ReaderTakesEveryEscapeForm) {
    auto v = JsonValue::Parse(R"("\u00E9\u4e2D\ud83d\ude00\/\b\f\n\r\t\"\\")");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->AsString(), "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80/\b\f\n\r\t\"\\");
    EXPECT_EQ(JsonValue::Parse(R"("\ud83d")")->AsString(), "\xEF\xBF\xBD");  // a lone half
}

// A save must keep what was read: bytes that are not UTF-8 are written as U+FFFD,
// so they read as U+FFFD too (two keys that differ only there are one key).
TEST(JsonValueTest, BytesThatAreNotUtf8ReadAsTheyAreWritten) {
    auto v = JsonValue::Parse("{\"a\xFF\": 1, \"a\xFE\": 2, \"b\": \"x\xC3\"}");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Dump(), R"({"a\ufffd":2,"b":"x\ufffd"})");
    EXPECT_EQ(JsonValue::Parse(v->Dump()), v);
}

TEST(JsonValueTest, KeysKeepTheirFirstAddedOrder) {
    auto v = JsonValue::Parse(R"({"b":1, "a":true, "c":{"z":null,"y":[1,"x",1.5]}})");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Dump(), R"({"b":1,"a":true,"c":{"z":null,"y":[1,"x",1.5]}})");
    JsonObject& object = v->AsObject();
    // Setting an existing key changes its value in place, while a new key goes to the end. The
    // reference points into v, so the next Dump shows both changes.
    object.Set("b", JsonValue("changed"));
    object.Set("d", JsonValue(false));
    EXPECT_EQ(v->Dump(), R"({"b":"changed","a":true,"c":{"z":null,"y":[1,"x",1.5]},"d":false})");
}

TEST(JsonValueTest, MalformedTextIsRefusedWithItsPlace) {
    const char* cases[] = {"",      "{",     "{\"a\":}", "[1,]", "tru",     "{\"a\":1}x", "\"abc",    "01",
                           "{a:1}", "[1 2]", "-",        "1.",   "\"\\x\"", "\"\\u12\"",  "{\"a\" 1}"};
    for (const char* text : cases) {
        std::string error;
        EXPECT_FALSE(JsonValue::Parse(text, &error)) << text;
        EXPECT_NE(error.find("at offset"), std::string::npos) << text << ": " << error;
    }
}

TEST(JsonValueTest, DeepNestingIsRefusedNotOverflowed) {
    // Recursing once per bracket could exhaust the stack here, so the parser has to give up at
    // some depth. The 100 closed levels below must still pass.
    std::string deep(100000, '[');
    EXPECT_FALSE(JsonValue::Parse(deep));
    std::string fine = std::string(100, '[') + std::string(100, ']');
    EXPECT_TRUE(JsonValue::Parse(fine));
}

TEST(JsonValueTest, TextOfScalarsIsWhatParsedReadsSee) {
    EXPECT_EQ(JsonValue(true).ToText(), "True");
    EXPECT_EQ(JsonValue(false).ToText(), "False");
    EXPECT_EQ(JsonValue(-3).ToText(), "-3");
    EXPECT_EQ(JsonValue(1.0f).ToText(), "1");
    EXPECT_EQ(JsonValue("x").ToText(), "x");
    EXPECT_EQ(JsonValue().ToText(), std::nullopt);
    EXPECT_EQ(JsonValue(JsonObject()).ToText(), std::nullopt);
}
