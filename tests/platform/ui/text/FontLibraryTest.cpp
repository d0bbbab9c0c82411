/*
 * Checks how a font library turns face names, characters, file names and JSON lists into faces.
 * The fixture tests start from a context that already holds "Body" and "CJK"; the JSON tests begin
 * with an empty library of their own. Warnings are observed by swapping the log sink, so a test
 * that counts messages must create its capture before the calls it measures.
 */
#include "platform/ui/text/FontLibrary.h"

#include <gtest/gtest.h>

#include <vector>

#include "TextFixture.h"
#include "platform/core/Log.h"

namespace {

class FontLibraryTest : public TextFixture {};

// Collects warnings and errors while alive.
struct LogCapture {
    // The lambda holds this, so the object must stay in place while its sink is installed. SetSink
    // hands back the previous sink, which is kept for the destructor.
    LogCapture() {
        old = Log::SetSink([this](const LogRecord& r) {
            if (r.level != LogLevel::Info) messages.push_back(r.message);
        });
    }
    // Also runs when a failed ASSERT leaves the test early, and before messages is destroyed, so
    // no later log call reaches a dead object.
    ~LogCapture() { Log::SetSink(old); }
    std::vector<std::string> messages;
    Log::Sink old;
};

TEST_F(FontLibraryTest, ChineseFallsBackToTheCjkFacePerGlyph) {
    FontLibrary& fonts = context->fonts();
    EXPECT_EQ(fonts.FaceFor(body(), U'A'), body());
    EXPECT_EQ(fonts.FaceFor(body(), 0x4E2D), cjk());
    EXPECT_EQ(fonts.FaceFor(body(), U'，'), cjk());
    // Nobody has it: the text's own face draws its missing-glyph box.
    EXPECT_EQ(fonts.FaceFor(body(), 0x10FFFD), body());
}

TEST_F(FontLibraryTest, UnknownFaceNameUsesBodyAndWarnsOnce) {
    LogCapture log;
    FontLibrary& fonts = context->fonts();
    EXPECT_EQ(fonts.Resolve("Nope"), body());
    EXPECT_EQ(fonts.Resolve("Nope"), body());
    // Both lookups fail, but the second for the same name must stay silent.
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_NE(log.messages[0].find("Nope"), std::string::npos);
}

TEST_F(FontLibraryTest, MissingFirstChoiceFallsBackToTheNextFileWithOneWarning) {
    LogCapture log;
    FontLibrary& fonts = context->fonts();
    ASSERT_TRUE(fonts.AddFace("Display", {"no-such-rounded-face.ttf", "dejavu/DejaVuSans-Bold.ttf"}));
    EXPECT_NE(fonts.Find("Display")->path().find("DejaVuSans-Bold.ttf"), std::string::npos);
    // Repeats the whole call: the missing first file is skipped again, yet it must not be reported
    // a second time.
    ASSERT_TRUE(fonts.AddFace("Display", {"no-such-rounded-face.ttf", "dejavu/DejaVuSans-Bold.ttf"}));
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_NE(log.messages[0].find("no-such-rounded-face.ttf"), std::string::npos);
}

TEST_F(FontLibraryTest, BareFileNamesAreFoundBelowTheSearchFolders) {
    // The name has no folder while the fixture's file sits in a subfolder of the search folder, so
    // the lookup has to descend. A name that is not found gives an empty string.
    EXPECT_NE(context->fonts().FindFile("DejaVuSans.ttf").find("/usr/share/fonts/"), std::string::npos);
    EXPECT_EQ(context->fonts().FindFile("surely-not-a-font.ttf"), "");
}

struct BadList {
    const char* name;
    const char* json;
    const char* mentions;
};
// Readable, stable test names in ctest.
void PrintTo(const BadList& c, std::ostream* os) { *os << c.name; }

class FontListErrors : public ::testing::TestWithParam<BadList> {};

TEST_P(FontListErrors, NameTheSourceAndTheField) {
    LogCapture log;
    FontLibrary fonts;
    std::string error;
    EXPECT_FALSE(fonts.LoadJson(GetParam().json, "Fonts.json", &error));
    EXPECT_NE(error.find("Fonts.json"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
}

// A face without a name is reported by its index, as in faces[0].name; once the name is known the
// message uses that, as in (Body).files. The last case is well-formed and fails only when the file
// is looked up.
INSTANTIATE_TEST_SUITE_P(
    FontLibrary, FontListErrors,
    ::testing::Values(
        BadList{"NotJson", "{faces", "JSON"}, BadList{"NoFaces", "{}", "faces"},
        BadList{"FaceWithoutName", R"({"faces": [{"files": ["a.ttf"]}]})", "faces[0].name"},
        BadList{"FilesNotAList", R"({"faces": [{"name": "Body", "files": "a.ttf"}]})", "(Body).files"},
        BadList{"BadIndex", R"({"faces": [{"name": "CJK", "files": ["a.ttc"], "index": -1}]})", "index"},
        BadList{
            "MissingFile",
            R"({"searchFolders": ["/usr/share/fonts"], "faces": [{"name": "Body", "files": ["zz-none.ttf"]}]})",
            "no font file"}),
    [](const ::testing::TestParamInfo<BadList>& info) { return std::string(info.param.name); });

TEST(ShippedFontList, NamesDisplayBodyAndCjkFacesThatExist) {
    LogCapture log;
    FontLibrary fonts;
    std::string error;
    ASSERT_TRUE(fonts.LoadFile(std::string(MK_SHIPPED_RESOURCES) + "/UI/Fonts/Fonts.json", &error)) << error;
    for (const char* name : {"Display", "Body", "CJK"}) {
        FontFace* face = fonts.Find(name);
        ASSERT_NE(face, nullptr) << name;
        EXPECT_TRUE(face->ok()) << name << " " << face->path();
    }
    // No fixture sets a glyph fallback here, so the shipped list must supply it.
    EXPECT_EQ(fonts.FaceFor(fonts.Find("Display"), 0x4E2D), fonts.Find("CJK"));
    EXPECT_TRUE(fonts.Find("Display")->HasGlyph(U'7'));
}

}  // namespace
