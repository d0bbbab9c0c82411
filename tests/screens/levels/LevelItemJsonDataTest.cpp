// The level-map document: "level<i>" keys from 0 in a run, each "x|y|z".
// A broken document names the key and what is wrong with it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/DataError.h"
#include "platform/core/Application.h"
#include "support/EngineFixture.h"
#include "screens/levels/LevelItemJsonData.h"

namespace {
TEST(LevelItemJsonDataTest, ReadsEveryPlaceInKeyOrder) {
    // Key order in the text does not matter; the index in the key does.
    const auto places = LevelItemJsonData::Parse(R"({"level1": "10|-20.5|0", "level0": " -3 | 4 | 1.25 "})", "doc");
    ASSERT_EQ(places.size(), 2u);
    EXPECT_FLOAT_EQ(places[0].x, -3);
    EXPECT_FLOAT_EQ(places[0].y, 4);
    EXPECT_FLOAT_EQ(places[0].z, 1.25f);
    EXPECT_FLOAT_EQ(places[1].x, 10);
    EXPECT_FLOAT_EQ(places[1].y, -20.5f);
}

TEST(LevelItemJsonDataTest, ABrokenDocumentNamesTheKeyAndTheFault) {
    struct Case {
        const char* text;
        const char* key;      // the row the error names
        const char* problem;  // part of what it says
    };
    const std::vector<Case> cases = {
        {R"(["0|0|0"])", "", "not a JSON object"},
        {R"({"level0": "1|2|3", )", "", "not a JSON object"},
        {R"({"level0": "1|2|3", "level2": "1|2|3"})", "level1", "missing"},
        {R"({"level1": "1|2|3"})", "level0", "missing"},
        {R"({"level0": [1, 2, 3]})", "level0", "must be a text"},
        {R"({"level0": "1|2"})", "level0", "not three numbers"},
        {R"({"level0": "1|2|3|4"})", "level0", "not three numbers"},
        {R"({"level0": "1|x|3"})", "level0", "not three numbers"},
        {R"({"level0": "1||3"})", "level0", "not three numbers"},
        {R"({"level0": "1|2|3px"})", "level0", "not three numbers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            LevelItemJsonData::Parse(c.text, "Data/Test");
            ADD_FAILURE() << "accepted";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), "Data/Test");
            EXPECT_EQ(e.row(), c.key);
            EXPECT_NE(e.problem().find(c.problem), std::string::npos) << e.problem();
        }
    }
}

class ShippedLevelMapTest : public EngineFixture {};

TEST_F(ShippedLevelMapTest, FortyPlacesAlongTheWay) {
    Application::SetResourcesPath(MK_SHIPPED_RESOURCES);
    const auto places = LevelItemJsonData::Load();
    ASSERT_EQ(places.size(), 40u);
    for (size_t i = 1; i < places.size(); ++i) {
        // The road runs on from level to level, with room for a button between neighbours.
        EXPECT_GT(places[i].x, places[i - 1].x) << i;
        const float dx = places[i].x - places[i - 1].x, dy = places[i].y - places[i - 1].y;
        EXPECT_GT(dx * dx + dy * dy, 150.0f * 150.0f) << i;
        // Inside the map's height, clear of the bars at the top and bottom.
        EXPECT_LT(std::abs(places[i].y), 230.0f) << i;
    }
}
}  // namespace
