// The shipped art: every picture rasterises, every family's metadata holds,
// and every sprite name the screens and the game tables use exists.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/render/Texture.h"
#include "platform/ui/art/SpriteAtlasLibrary.h"

namespace fs = std::filesystem;

namespace {

// The macro must expand to a string, so the suite reads the real resource folder and its results
// depend on the art that lies there.
const std::string kSprites = std::string(MK_SHIPPED_RESOURCES) + "/UI/Sprites";

// One column of a shipped comma-separated table, header row skipped.
std::vector<std::string> Column(const std::string& table, const std::string& column) {
    // A table that cannot be opened gives an empty header and no rows, so the caller gets an empty
    // list and not an error.
    std::ifstream in(std::string(MK_SHIPPED_RESOURCES) + "/Data/" + table + ".txt");
    std::string line;
    std::getline(in, line);
    // getline leaves the '\r' of a CRLF line in place; without this the last header name would
    // never match the requested column.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto split = [](const std::string& s) {
        std::vector<std::string> cells;
        std::stringstream ss(s);
        // Empty cells between commas are kept so that positions stay aligned with the header:
        // "a,,b" gives three cells. A trailing comma adds no cell, so "a,b," gives two and a row
        // can be shorter than its header.
        for (std::string cell; std::getline(ss, cell, ',');) cells.push_back(cell);
        return cells;
    };
    const auto header = split(line);
    // For an unknown column this is the header's size, an index past the end of any row as long as
    // the header, so no cell is taken from such rows.
    const auto at = std::find(header.begin(), header.end(), column) - header.begin();
    std::vector<std::string> out;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto cells = split(line);
        // The bounds test covers short rows, and blank cells are dropped because they name no
        // sprite.
        if (at < static_cast<long>(cells.size()) && !cells[at].empty()) out.push_back(cells[at]);
    }
    return out;
}

// Loading rasterises the whole art set, so the tests share one library. What a test changes on it,
// such as the scene, is still set when the next one runs.
class ShippedSprites : public ::testing::Test {
protected:
    // The result of Load is not checked here; the problems it collects are reported by
    // LoadWithoutAProblem. At scale 1 a frame's pixels match its design size.
    static void SetUpTestSuite() {
        library = new SpriteAtlasLibrary();
        library->Load(kSprites, 1.0f);
    }
    static void TearDownTestSuite() {
        delete library;
        library = nullptr;
    }
    static SpriteAtlasLibrary* library;
};
SpriteAtlasLibrary* ShippedSprites::library = nullptr;

TEST_F(ShippedSprites, LoadWithoutAProblem) {
    // Each problem becomes a failure of its own, so one run lists them all.
    for (const auto& e : library->errors()) ADD_FAILURE() << e;
    // A floor on the count, because an almost empty library could also load without an error.
    EXPECT_GE(library->Frames().size(), 150u);
}

TEST_F(ShippedSprites, EveryPictureRasterisesToVisiblePixels) {
    int pictures = 0;
    // Walks the files on disk instead of the library's list, so a picture the library skipped is
    // noticed.
    for (const auto& entry : fs::recursive_directory_iterator(kSprites)) {
        const auto ext = entry.path().extension();
        if (ext != ".svg" && ext != ".png") continue;
        ++pictures;
        // The folder name is the family and the file stem the frame. Asking with both finds this
        // very picture even if another family has one of the same name.
        const std::string family = entry.path().parent_path().filename().string();
        const SpriteFrame* f = library->Find(family, entry.path().stem().string());
        ASSERT_NE(f, nullptr) << entry.path();
        ASSERT_GT(f->pixelWidth, 0);
        // Something must be drawn: count opaque pixels inside the frame.
        const Texture& page = *f->page;
        // uv times page size should land on a whole pixel; adding 0.5 before the cast keeps a
        // float result like 129.9999 from becoming 129.
        const int x0 = static_cast<int>(f->uvMin.x * page.width() + 0.5f);
        const int y0 = static_cast<int>(f->uvMin.y * page.height() + 0.5f);
        int opaque = 0;
        // GetPixel counts rows from the bottom and uv from the top, hence the flip. With y0 = 10
        // on a page 128 rows high, the frame's first row is read at 128 - 1 - 10 = 117.
        for (int y = 0; y < f->pixelHeight; ++y)
            for (int x = 0; x < f->pixelWidth; ++x)
                opaque += page.GetPixel(x0 + x, page.height() - 1 - (y0 + y)).a > 0.1f;
        // More than a tenth of the area must be drawn: a 40x20 frame has 800 pixels and needs at
        // least 81 with alpha above 0.1.
        EXPECT_GT(opaque, f->pixelWidth * f->pixelHeight / 10) << entry.path() << " is nearly empty";
    }
    // Each picture was found above, so equal counts also rule out frames that have no picture
    // behind them.
    EXPECT_EQ(pictures, static_cast<int>(library->Frames().size()));
}

TEST_F(ShippedSprites, NamesTheScreensUseExist) {
    // These are looked up without a family, as bare names. EXPECT lets the loop go on, so every
    // missing name is reported in one run.
    for (const char* name : {"Countdown_3",
                             "Countdown_2",
                             "Countdown_1",
                             "Countdown_go",
                             "coin_icon",
                             "jewel_icon",
                             "coin_1",
                             "coin_2",
                             "jewel_1",
                             "btn_level_color",
                             "btn_level_green",
                             "btn_level_yellow",
                             "btn_level_gray",
                             "text_crosslevel",
                             "again_word",
                             "turnplate_cycle",
                             "turnplate_cycle_shenhe",
                             "turnplate_light_pink",
                             "turnplate_light_yellow",
                             "after_get",
                             "un_finish_gray",
                             "giftbox_pay",
                             "star_full",
                             "star_empty",
                             "red_dot",
                             "panel_cream",
                             "popup_frame",
                             "btn_orange",
                             "btn_orange_pressed",
                             "btn_disabled",
                             "bar_frame",
                             "bar_fill_green",
                             "slider_track",
                             "slider_knob",
                             "toggle_on",
                             "toggle_off",
                             "input_field",
                             "scroll_track",
                             "scroll_thumb",
                             "tab_active",
                             "tab_inactive",
                             "ribbon_orange",
                             "bg_menu",
                             "bg_map_tile",
                             "rank_1",
                             "rank_12",
                             "rank_medal_1"})
        EXPECT_NE(library->Find(name), nullptr) << library->DescribeMissing(name);
}

TEST_F(ShippedSprites, IconNamesTheGameTablesUseExist) {
    // Several tables may name the same icon; the set checks and reports it once.
    std::set<std::string> names;
    for (const auto& [table, column] :
         std::vector<std::pair<std::string, std::string>>{{"RewardData", "IconName"},
                                                          {"StrengthData", "TypeName"},
                                                          {"MissionData", "Icon"},
                                                          {"LevelData", "LevelIcon"},
                                                          {"ModelData", "LevelSkillIcon"},
                                                          {"ModelData", "PlayerIcon"},
                                                          {"ModelData", "RoleIcon"},
                                                          {"PropConfigData", "IconName"}}) {
        const auto column_ = Column(table, column);
        // Column returns an empty list for a missing table or column, and then the lookup below
        // would pass without having checked anything.
        EXPECT_FALSE(column_.empty()) << table << "." << column;
        names.insert(column_.begin(), column_.end());
    }
    // Traffic cars are props of the road, never shown as icons.
    for (auto it = names.begin(); it != names.end();)
        it = it->rfind("Traffic_", 0) == 0 ? names.erase(it) : ++it;
    for (const auto& name : names) EXPECT_NE(library->Find(name), nullptr) << library->DescribeMissing(name);
}

// Every "frame" a layout names, anywhere in its tree.
void LayoutFrames(const nlohmann::json& node, std::set<std::string>& out) {
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            // The walk goes on into the value either way: a string ends it at once, while an
            // object or array stored under "frame" is searched like any other node.
            if (key == "frame" && value.is_string()) out.insert(value.get<std::string>());
            LayoutFrames(value, out);
        }
    } else if (node.is_array()) {
        for (const auto& value : node) LayoutFrames(value, out);
    }
}

// The race scene's screens and the icons its code sets must find their frames on
// the race's own pages: one frame left on the common pages would load the whole
// common set (9 MB at 720 lines) back into every race.
TEST_F(ShippedSprites, ARaceDrawsNothingFromTheCommonPages) {
    // Gathers every name first and looks them up afterwards, because the same set is checked under
    // two scenes.
    std::set<std::string> names;
    for (const char* layout : {"GamePlayerUI", "GameSkill", "DialogBox", "HintInGame", "GameResume",
                               "PropertyDisplay", "GamePause", "GameRank", "GameReborn", "GameEndingScore",
                               "CharacterDetail", "Strength", "StrengthItem", "TranslucentUIMask",
                               "AndroidTVPoint"}) {
        std::ifstream in(std::string(MK_SHIPPED_RESOURCES) + "/UI/Layouts/" + layout + ".json");
        // Stops before the parse, which would throw on a stream that could not be opened.
        ASSERT_TRUE(in) << layout;
        LayoutFrames(nlohmann::json::parse(in), names);
    }
    // Nothing here notices an empty column; IconNamesTheGameTablesUseExist does that for these
    // same tables.
    for (const auto& [table, column] : std::vector<std::pair<std::string, std::string>>{
             {"MissionData", "Icon"}, {"ModelData", "PlayerIcon"}, {"ModelData", "RoleIcon"},
             {"ModelData", "LevelSkillIcon"}, {"PropConfigData", "IconName"}, {"RewardData", "IconName"}})
        for (const auto& name : Column(table, column)) names.insert(name);
    // Set by the race's screens in code, and the pictures of their particle effects.
    for (const char* name : {"Countdown_3", "Countdown_2", "Countdown_1", "Countdown_go", "coin_icon",
                             "jewel_icon", "text_crosslevel", "again_word", "star_full", "spark"})
        names.insert(name);
    for (int rank = 1; rank <= 12; ++rank) names.insert("rank_medal_" + std::to_string(rank));
    // rfind with position 0 is a prefix test. erase returns the next iterator, so the loop
    // advances in both branches without touching an erased one.
    for (auto it = names.begin(); it != names.end();)
        it = it->rfind("Traffic_", 0) == 0 ? names.erase(it) : ++it;

    // From here Find prefers the copies in the page groups listed for this scene.
    library->SetScene("GameScene");
    for (const auto& name : names) {
        const SpriteFrame* f = library->Find(name);
        ASSERT_NE(f, nullptr) << library->DescribeMissing(name);
        // An empty group means the frame sits on the common pages.
        EXPECT_FALSE(f->group.empty()) << f->family << "/" << name
                                       << " is on the common pages: copy it to RaceHud or RaceEnd in pages.json";
    }
    // The menu keeps its own: it never draws a race copy.
    library->SetScene("UIScene");
    // A frame may belong to a group and still pass here, since only copies are refused. Missing
    // names were already caught by the loop above.
    for (const auto& name : names) {
        const SpriteFrame* f = library->Find(name);
        EXPECT_FALSE(f && f->copy) << name;
    }
}

TEST_F(ShippedSprites, RasterSizeFollowsTheUIScale) {
    SpriteAtlasLibrary big;
    // A second library, because rescaling the shared one would change the frames other tests look
    // at. 1080 lines give a scale of 1.5.
    big.Load(kSprites, SpriteAtlasLibrary::UIScaleForScreenHeight(1080));
    EXPECT_TRUE(big.errors().empty());
    for (const char* name : {"coin_icon", "btn_orange", "Countdown_go", "panel_cream"}) {
        const SpriteFrame* small = library->Find(name);
        const SpriteFrame* large = big.Find(name);
        ASSERT_NE(large, nullptr) << name;
        // Fractional design sizes have to be rounded to whole pixels, so one pixel of difference
        // is allowed.
        EXPECT_NEAR(large->pixelWidth, small->size.x * 1.5f, 1.0f) << name;
        EXPECT_NEAR(large->pixelHeight, small->size.y * 1.5f, 1.0f) << name;
        // Layout works in design units, so the size must not change with the raster scale.
        EXPECT_FLOAT_EQ(large->size.x, small->size.x) << name;
    }
}

}  // namespace
