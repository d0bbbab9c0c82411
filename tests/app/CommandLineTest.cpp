/*
 * Checks the command line parser through its result: an error text, empty on success, and the
 * options it filled in. Accepted input is tested field by field, and refused input through a table
 * of arguments and expected message parts. The last test looks at the usage text instead. No
 * window is opened and no file is read here; the tests handle only argument lists and strings.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {
// Mixes the two ways of giving a value, as the next argument (--frames 600) and after an equals
// sign (--seed=42), in one call, so that neither form disturbs its neighbours.
TEST(CommandLineTest, ParsesEveryOptionForm) {
    auto r = ParseCommandLine({"--headless", "--frames", "600", "--seed=42", "--window", "800x600",
                               "--data-dir", "/tmp/d", "--resources=/tmp/r", "--frame-time", "0.02"});
    // An assertion rather than an expectation: once parsing has failed, the option values below
    // mean nothing.
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 600);
    // The seed is optional, and the fallback 0 differs from 42, so a seed that was not stored
    // fails the comparison instead of being read while empty.
    EXPECT_EQ(r.options.seed.value_or(0), 42u);
    EXPECT_EQ(r.options.windowWidth, 800);
    EXPECT_EQ(r.options.windowHeight, 600);
    EXPECT_EQ(r.options.dataDir, "/tmp/d");
    EXPECT_EQ(r.options.resourcesDir, "/tmp/r");
    // 0.02 has no exact binary form, so the comparison allows the small rounding difference of a
    // float.
    EXPECT_FLOAT_EQ(r.options.frameTime, 0.02f);
    EXPECT_FALSE(r.options.hero.has_value());
    // Parsed on its own because the call above checks that the hero stays unset when the option is
    // left out. 305 is accepted, while the table in the next test has 100, 106 and 42 refused.
    EXPECT_EQ(ParseCommandLine({"--hero", "305"}).options.hero.value_or(0), 305);
}

TEST(CommandLineTest, BadInputNamesTheProblem) {
    // Each row pairs the arguments with a part of the message they must produce. Several rows sit
    // right at a limit: 160x90 has the smallest allowed width but a height below 120, and a click
    // on frame 1000000000 is one past its last frame, 999999999. Size matters too: 2147483647 as a
    // level is read as a number and meets the 9999 limit, whereas 99999999999 is reported as no
    // level number at all. The rows that add --headless to a well-formed option check the
    // combination, not the value.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames needs a count"},
        {{"--frames", "-3"}, "--frames needs a count"},
        {{"--window", "800"}, "--window needs WIDTHxHEIGHT"},
        {{"--window", "10x10"}, "--window 10x10 is out of range: width 160 to 16384, height 120 to 16384"},
        {{"--window", "160x90"}, "--window 160x90 is out of range"},
        {{"--seed", "1.5"}, "--seed needs a whole number"},
        {{"--frame-time", "0"}, "--frame-time needs seconds"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--headless", "--screenshot", "x.png"}, "--screenshot needs a window"},
        {{"--level", "0"}, "--level needs a level number"},
        {{"--races", "x"}, "--races needs a count"},
        {{"--hero", "ardent"}, "--hero needs a hero id"},
        {{"--hero", "100"}, "--hero needs a hero id"},
        {{"--hero", "106"}, "--hero needs a hero id"},
        {{"--hero", "42"}, "--hero needs a hero id"},
        {{"--endless", "--level", "3"}, "cannot be combined"},
        {{"--press", "Space"}, "--press needs KEY@FRAME"},
        {{"--press", "Space@0"}, "--press needs KEY@FRAME"},
        {{"--press", "Left@50-40"}, "--press needs KEY@FRAME"},
        {{"--press", "Nokey@5"}, "unknown key 'Nokey'"},
        {{"--headless", "--press", "R@5"}, "--press needs a window"},
        {{"--headless", "--ui-gallery"}, "--ui-gallery needs a window"},
        {{"--shot", "x.png"}, "--shot needs FRAME:FILE"},
        {{"--shot", "0:x.png"}, "--shot needs FRAME:FILE"},
        {{"--shot", "12:"}, "--shot needs FRAME:FILE"},
        {{"--shot", "2147483647:x.png"}, "--shot: frames go up to 1000000000"},
        {{"--headless", "--shot", "5:x.png"}, "--shot needs a window"},
        {{"--click", "10,20"}, "--click needs X,Y@FRAME"},
        {{"--click", "10@5"}, "--click needs X,Y@FRAME"},
        {{"--click", "-1,20@5"}, "--click needs X,Y@FRAME"},
        {{"--click", "10,20@0"}, "--click needs X,Y@FRAME"},
        {{"--click", "10,2x@5"}, "--click needs X,Y@FRAME"},
        {{"--click", "1,1@1000000000"}, "--click: frames go up to 999999999"},
        {{"--headless", "--click", "1,1@3"}, "--click needs a window"},
        {{"--close-at", "0"}, "--close-at needs a frame number"},
        {{"--close-at", "soon"}, "--close-at needs a frame number"},
        {{"--headless", "--close-at", "9"}, "--close-at needs a window"},
        {{"--preview-module", "NoSuchScreen"}, "no UI module named 'NoSuchScreen'"},
        {{"--preview-module", "3"}, "no UI module named '3'"},
        {{"--headless", "--preview-module", "LevelInfo"}, "--preview-module needs a window"},
        {{"--bench"}, "--bench needs a value (startup)"},
        {{"--bench", "race"}, "the one benchmark is 'startup', not 'race'"},
        {{"--headless", "--bench", "startup"}, "--bench startup needs a window"},
        {{"--bench", "startup", "--level", "2"}, "measures the launch to the main menu"},
        {{"--endless", "--bench=startup"}, "measures the launch to the main menu"},
        {{"--bench", "startup", "--autoplay"}, "measures the launch to the main menu"},
        {{"--bench", "startup", "--preview-module", "LevelInfo"}, "measures the launch to the main menu"},
        // Bounded so that frame and level arithmetic cannot overflow.
        {{"--level", "2147483647"}, "--level: levels go up to 9999"},
        {{"--level", "99999999999"}, "--level needs a level number"},
        {{"--races", "2147483647"}, "--races: at most 1000 in a row"},
        {{"--frames", "2147483647"}, "--frames: at most 1000000000"},
        {{"--press", "Space@1-2147483647"}, "--press: frames go up to 1000000000"},
        {{"--press", "Space@2147483647"}, "--press: frames go up to 1000000000"},
    };
    // Each row is parsed afresh, so no options carry over from one row to the next.
    for (const auto& [args, expected] : cases) {
        auto r = ParseCommandLine(args);
        // Looks for a part of the message, so a row may leave out the rest, as the 160x90 row
        // leaves out the ranges. Input that is wrongly accepted fails as well, because an empty
        // error contains none of the expected texts. As an expectation it lets the remaining rows
        // run. The printout starts with the first argument, so each row needs at least one.
        EXPECT_NE(r.error.find(expected), std::string::npos) << args[0] << ": " << r.error;
    }
}

// A press on one frame is stored as a range whose ends are equal: Space@560 gives from 560 and to
// 560, while Left@500-560 keeps both ends. Repeating the option adds a press, and the order of the
// command line is kept, although Left begins earlier than Space.
TEST(CommandLineTest, PressesAreScriptedKeysByFrame) {
    auto r = ParseCommandLine({"--press", "Space@560", "--press=Left@500-560", "--screenshot", "x.png"});
    ASSERT_EQ(r.error, "");
    // Stops the test on a wrong count, before the indexing below could reach past the end of the
    // list.
    ASSERT_EQ(r.options.presses.size(), 2u);
    EXPECT_EQ(r.options.presses[0].key, "Space");
    EXPECT_EQ(r.options.presses[0].from, 560);
    EXPECT_EQ(r.options.presses[0].to, 560);
    EXPECT_EQ(r.options.presses[1].key, "Left");
    EXPECT_EQ(r.options.presses[1].from, 500);
    EXPECT_EQ(r.options.presses[1].to, 560);
    // Tells a frame time the user typed from the default; here no --frame-time was passed.
    EXPECT_FALSE(r.options.frameTimeGiven);
    EXPECT_TRUE(ParseCommandLine({"--frame-time", "0.02"}).options.frameTimeGiven);
}

// Covers the options that act at a given frame, together with a few that can be combined with
// them. A shot is written frame first (30:a.png), a click frame last (640,360@45).
TEST(CommandLineTest, ShotsAndClicksAreScriptedByFrame) {
    auto r = ParseCommandLine({"--shot", "30:a.png", "--shot=90:dir/b c.png", "--click", "640,360@45",
                               "--click=0,719@46", "--show-fps", "--preview-module", "LevelInfo",
                               "--close-at", "300"});
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.options.shots.size(), 2u);
    EXPECT_EQ(r.options.shots[0].frame, 30);
    EXPECT_EQ(r.options.shots[0].file, "a.png");
    EXPECT_EQ(r.options.shots[1].frame, 90);
    // The slash and the space in the file name must survive, as only the part before the colon is
    // the frame.
    EXPECT_EQ(r.options.shots[1].file, "dir/b c.png");
    ASSERT_EQ(r.options.clicks.size(), 2u);
    EXPECT_EQ(r.options.clicks[0].x, 640);
    EXPECT_EQ(r.options.clicks[0].y, 360);
    EXPECT_EQ(r.options.clicks[0].frame, 45);
    // Zero is a valid coordinate, although frame 0 is refused for a click.
    EXPECT_EQ(r.options.clicks[1].x, 0);
    EXPECT_EQ(r.options.clicks[1].y, 719);
    EXPECT_EQ(r.options.clicks[1].frame, 46);
    EXPECT_TRUE(r.options.showFps);
    EXPECT_EQ(r.options.previewModule, "LevelInfo");
    EXPECT_EQ(r.options.closeAt, 300);
    // Zero stands for no closing frame; it cannot clash with a typed value, since --close-at 0 is
    // refused.
    EXPECT_EQ(ParseCommandLine({}).options.closeAt, 0);
    EXPECT_FALSE(ParseCommandLine({}).options.levelGiven);
    // The flag records that the option was typed, whatever level it names.
    EXPECT_TRUE(ParseCommandLine({"--level", "1"}).options.levelGiven);
    EXPECT_FALSE(ParseCommandLine({}).options.showFps);
    // The benchmark accepts a window size, unlike --level, --endless, --autoplay and
    // --preview-module, which the table above has refused beside it.
    EXPECT_TRUE(ParseCommandLine({"--bench", "startup", "--window", "1024x768"}).options.benchStartup);
    EXPECT_FALSE(ParseCommandLine({}).options.benchStartup);
}

TEST(CommandLineTest, UsageListsEveryOption) {
    std::string usage = UsageText();
    // The names are written out by hand, so a new option is checked only once it is added here.
    // The search proves that a name occurs somewhere in the text, not that its description is
    // right.
    for (const char* name :
         {"--headless",   "--frames",     "--seed",       "--data-dir",       "--resources", "--window",
          "--fullscreen", "--screenshot", "--frame-time", "--help",           "--autoplay",  "--level",
          "--endless",    "--races",      "--mute",       "--content-report", "--press",     "--ui-gallery",
          "--shot",       "--click",      "--show-fps",   "--preview-module", "--bench", "--hero"})
        EXPECT_NE(usage.find(name), std::string::npos) << name;
}
}  // namespace
