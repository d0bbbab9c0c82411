/*
 * Checks how a family's JSON metadata becomes per-frame settings and how faults in it are
 * reported. The first test parses a valid document and looks at what frames take from the
 * defaults. The parameterised test feeds in one faulty document at a time and searches the error
 * text for the file and the offending field. Parse works on text alone, so no files are needed.
 */
#include "platform/ui/art/SpriteFamilyMetadata.h"

#include <gtest/gtest.h>

namespace {

TEST(SpriteFamilyMetadata, FramesInheritDefaultsAndOverrideWhatTheyName) {
    std::string error;
    auto meta = SpriteFamilyMetadata::Parse(R"({
        "defaults": { "pivot": [0.5, 0.0], "border": [4, 4, 4, 4] },
        "frames": { "panel": { "border": [40, 30, 20, 10] }, "bg": { "resolution": 0.5 } } })",
                                            "Panels/family.json", &error);
    ASSERT_TRUE(meta) << error;
    const SpriteFrameSettings& panel = meta->For("panel");
    // The frame's own border replaces the default as a whole, in the order left, bottom, right,
    // top.
    EXPECT_FLOAT_EQ(panel.border.left, 40);
    EXPECT_FLOAT_EQ(panel.border.bottom, 30);
    EXPECT_FLOAT_EQ(panel.border.right, 20);
    EXPECT_FLOAT_EQ(panel.border.top, 10);
    EXPECT_FLOAT_EQ(panel.pivot.y, 0.0f);  // from the defaults
    // bg names only its resolution, so its border still comes from the defaults.
    EXPECT_FLOAT_EQ(meta->For("bg").resolution, 0.5f);
    EXPECT_FLOAT_EQ(meta->For("bg").border.left, 4);
    // A frame the file never mentions gets the plain defaults, so For needs no check beforehand.
    EXPECT_FLOAT_EQ(meta->For("unlisted").border.top, 4);
}

// One faulty document and a fragment its error must contain. The name becomes part of the test
// name, so it has to be unique and made of letters, digits or underscores.
struct BadCase {
    const char* name;
    const char* text;
    const char* mentions;
};
// Readable, stable test names in ctest.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class SpriteFamilyMetadataErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(SpriteFamilyMetadataErrors, NameTheFileAndTheField) {
    std::string error;
    // The path is only a label for the message; the JSON comes from the first argument.
    EXPECT_FALSE(SpriteFamilyMetadata::Parse(GetParam().text, "Sprites/Panels/family.json", &error));
    EXPECT_NE(error.find("Sprites/Panels/family.json"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteFamilyMetadataErrors,
    ::testing::Values(BadCase{"NotJson", R"({"frames": {)", "not valid JSON"},
                      BadCase{"TopLevelArray", "[1, 2]", "expected an object"},
                      BadCase{"ThreeBorders", R"({"frames": {"panel": {"border": [1, 2, 3]}}})",
                              "frames.panel.border: expected 4 numbers"},
                      BadCase{"BorderNotNumber", R"({"frames": {"panel": {"border": [1, "2", 3, 4]}}})",
                              "frames.panel.border[1]"},
                      BadCase{"NegativeBorder", R"({"frames": {"panel": {"border": [1, -2, 3, 4]}}})",
                              "cannot be negative"},
                      BadCase{"MisspeltSetting", R"({"frames": {"panel": {"boder": [1, 2, 3, 4]}}})",
                              "frames.panel.boder: unknown setting"},
                      BadCase{"BadPivot", R"({"defaults": {"pivot": 0.5}})", "defaults.pivot"},
                      BadCase{"ZeroResolution", R"({"frames": {"bg": {"resolution": 0}}})",
                              "frames.bg.resolution"},
                      BadCase{"UnknownTopKey", R"({"frame": {}})", "frame: unknown key"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
