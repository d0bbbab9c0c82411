/*
 * Runs the sprite library against small folders of generated pictures and checks lookup, metadata,
 * page packing, rescaling, the disk cache and page groups. The fixture gives each test a fresh
 * folder with two families and collects the log; a test adds or replaces files, and then Load
 * reads the folder as it stands, so files must be written first. Page size and cache folder come
 * in through the settings built by Pages. Two parameterised fixtures reuse the same folder, one
 * for pages whose pixels were dropped and one for faulty group files.
 */
#include "platform/ui/art/SpriteAtlasLibrary.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/render/Texture.h"
#include "platform/ui/art/AtlasPageGroups.h"

namespace fs = std::filesystem;

namespace {

// A solid w x h rectangle in `colour`.
std::string Box(int w, int h, const char* colour) {
    // Both width and height are written on the root element because the loader takes the design
    // size from them. The rectangle fills the picture edge to edge, so each pixel of the frame has
    // a known colour.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
           std::to_string(h) + "\"><rect width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
           "\" fill=\"" + colour + "\"/></svg>";
}

// A sprite folder of its own per test, removed afterwards.
class SpriteAtlasLibraryTest : public ::testing::Test {
protected:
    // The sink goes in before any library exists, so messages from a test's first Load are
    // captured too.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Test name and process id keep tests that run in parallel processes apart. A
        // parameterised test has a '/' in its name, which makes this a nested path; Write creates
        // all the levels.
        root = fs::temp_directory_path() /
               ("mk_uiart_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        // Clears what an aborted run with the same process id may have left, since a stray picture
        // would change frame counts and page layout.
        fs::remove_all(root);
        oldSink = Log::SetSink([this](const LogRecord& r) { logs.push_back(r.message); });
        Write("Panels/panel_cream.svg", Box(40, 20, "#ffeecc"));
        // The four border numbers are left, bottom, right, top. They all differ, so a mix-up of
        // sides shows in the tests.
        Write("Panels/family.json",
              R"({"frames": {"panel_cream": {"border": [8, 6, 4, 2], "pivot": [0, 1]}}})");
        Write("Icons/coin_icon.svg", Box(16, 16, "#ffcc00"));
        Write("Icons/jewel_icon.svg", Box(12, 10, "#ff3399"));
    }
    void TearDown() override {
        // The sink captured this fixture, so the old one has to be back before the fixture is
        // destroyed.
        Log::SetSink(oldSink);
        fs::remove_all(root);
    }
    // Replaces a file that already exists. The temporary stream closes at the end of the
    // statement, so the text is on disk before the next Load.
    void Write(const std::string& relative, const std::string& text) {
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << text;
    }
    bool Logged(std::string_view text) const {
        for (const auto& m : logs)
            if (m.find(text) != std::string::npos) return true;
        return false;
    }

    fs::path root;
    // Message texts in the order they were logged, whatever their level.
    std::vector<std::string> logs;
    // The sink that was installed before SetUp, handed back in TearDown.
    Log::Sink oldSink;
};

SpriteAtlasSettings Pages(int pageSize, std::string cacheFolder = {}) {
    SpriteAtlasSettings s;
    s.pageSize = pageSize;
    // FramesSitOnThePageAtTheirUvWithExtrudedEdges checks exactly two pixels around a frame, so
    // the two must change together.
    s.padding = 2;
    s.cacheFolder = std::move(cacheFolder);
    return s;
}

// Colour of page pixel (x, y) counted from the page's top-left, as uv addresses it.
Color PagePixel(const Texture& page, int x, int yFromTop) {
    // The top row, yFromTop 0, is the last row of the texture: row 127 on a page 128 high.
    return page.GetPixel(x, page.height() - 1 - yFromTop);
}

TEST_F(SpriteAtlasLibraryTest, FindsFramesByNameAndByFamilyPath) {
    SpriteAtlasLibrary lib;
    EXPECT_TRUE(lib.Load(root.string(), 1.0f));
    const SpriteFrame* coin = lib.Find("coin_icon");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->family, "Icons");
    // Pointer equality: all three forms of lookup must reach the same frame object, not equal
    // copies.
    EXPECT_EQ(lib.Find("Icons/coin_icon"), coin);
    EXPECT_EQ(lib.Find("Icons", "coin_icon"), coin);
    // Naming a family limits the search to it; there is no fallback to another family that has the
    // frame.
    EXPECT_EQ(lib.Find("Panels/coin_icon"), nullptr);
    EXPECT_EQ(lib.FamilyNames(), (std::vector<std::string>{"Icons", "Panels"}));
    EXPECT_EQ(lib.Frames("Icons").size(), 2u);
    EXPECT_EQ(lib.Frames().size(), 3u);
}

TEST_F(SpriteAtlasLibraryTest, MissingFrameMessagesNameFamilyAndFrame) {
    SpriteAtlasLibrary lib;
    lib.Load(root.string(), 1.0f);
    EXPECT_EQ(lib.Find("star_full"), nullptr);
    // The family exists here and only the frame is missing, which calls for a different message
    // from the unknown family below.
    const std::string inFamily = lib.DescribeMissing("Icons/star_full");
    EXPECT_NE(inFamily.find("family 'Icons'"), std::string::npos) << inFamily;
    EXPECT_NE(inFamily.find("'star_full'"), std::string::npos) << inFamily;
    const std::string noFamily = lib.DescribeMissing("Badges/red_dot");
    EXPECT_NE(noFamily.find("no sprite family 'Badges'"), std::string::npos) << noFamily;
    EXPECT_NE(noFamily.find("'red_dot'"), std::string::npos) << noFamily;
    EXPECT_NE(lib.DescribeMissing("star_full").find("'star_full'"), std::string::npos);

    // Asked twice but logged once, so code that looks a frame up repeatedly does not flood the
    // log. The count of one also shows that the earlier Find and DescribeMissing calls logged
    // nothing about this name.
    EXPECT_EQ(lib.FindOrWarn("star_full"), nullptr);
    EXPECT_EQ(lib.FindOrWarn("star_full"), nullptr);
    EXPECT_EQ(std::count_if(logs.begin(), logs.end(),
                            [](const std::string& m) { return m.find("star_full") != std::string::npos; }),
              1);
}

TEST_F(SpriteAtlasLibraryTest, BordersAndPivotComeFromTheFamilyMetadata) {
    SpriteAtlasLibrary lib;
    lib.Load(root.string(), 1.0f);
    const SpriteFrame* panel = lib.Find("panel_cream");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsSliced());
    EXPECT_FLOAT_EQ(panel->border.left, 8);
    EXPECT_FLOAT_EQ(panel->border.bottom, 6);
    EXPECT_FLOAT_EQ(panel->border.right, 4);
    EXPECT_FLOAT_EQ(panel->border.top, 2);
    EXPECT_FLOAT_EQ(panel->pivot.x, 0);
    EXPECT_FLOAT_EQ(panel->pivot.y, 1);
    // Icons has no family.json, so these are the defaults: no border and a centred pivot.
    EXPECT_FALSE(lib.Find("coin_icon")->IsSliced());
    EXPECT_FLOAT_EQ(lib.Find("coin_icon")->pivot.x, 0.5f);
}

TEST_F(SpriteAtlasLibraryTest, RasterSizeFollowsTheUIScaleWhileDesignSizeStays) {
    SpriteAtlasLibrary lib;
    lib.Load(root.string(), SpriteAtlasLibrary::UIScaleForScreenHeight(720));
    // The pointer is kept across the rescale below to show that the same object is updated in
    // place.
    SpriteFrame* panel = const_cast<SpriteFrame*>(lib.Find("panel_cream"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->pixelWidth, 40);
    EXPECT_EQ(panel->pixelHeight, 20);
    const uint64_t before = lib.generation();

    lib.SetUIScale(SpriteAtlasLibrary::UIScaleForScreenHeight(1080));
    // The generation tells users of the library that uv and page values they hold are out of date,
    // even though the frame pointers are not.
    EXPECT_GT(lib.generation(), before);
    EXPECT_EQ(lib.Find("panel_cream"), panel) << "a reload keeps the frame object";
    // 1080 lines give 1080 / 720 = 1.5, so 40x20 design units become 60x30 pixels.
    EXPECT_EQ(panel->pixelWidth, 60);
    EXPECT_EQ(panel->pixelHeight, 30);
    EXPECT_FLOAT_EQ(panel->size.x, 40);
    EXPECT_FLOAT_EQ(panel->size.y, 20);
    const Texture& page = *panel->page;
    // The uv rectangle must span exactly the raster size on the new page, without the padding.
    EXPECT_NEAR((panel->uvMax.x - panel->uvMin.x) * page.width(), 60, 1e-3);
    EXPECT_NEAR((panel->uvMax.y - panel->uvMin.y) * page.height(), 30, 1e-3);

    const uint64_t same = lib.generation();
    // 1.5 is what 1080 lines gave above, so this asks for the scale already in use.
    lib.SetUIScale(1.5f);
    EXPECT_EQ(lib.generation(), same) << "the same scale does not re-rasterise";
}

TEST_F(SpriteAtlasLibraryTest, FramesSitOnThePageAtTheirUvWithExtrudedEdges) {
    // A padding of 2 is set by Pages, and the loop below reads that border.
    SpriteAtlasLibrary lib(Pages(128));
    lib.Load(root.string(), 1.0f);
    const SpriteFrame* jewel = lib.Find("jewel_icon");
    ASSERT_NE(jewel, nullptr);
    const Texture& page = *jewel->page;
    // Rounds to the nearest pixel, as uv times page size may fall just short of a whole number.
    const int x0 = static_cast<int>(jewel->uvMin.x * page.width() + 0.5f);
    const int y0 = static_cast<int>(jewel->uvMin.y * page.height() + 0.5f);
    const int x1 = static_cast<int>(jewel->uvMax.x * page.width() + 0.5f);
    const int y1 = static_cast<int>(jewel->uvMax.y * page.height() + 0.5f);
    EXPECT_EQ(x1 - x0, 12);
    EXPECT_EQ(y1 - y0, 10);
    // The picture's #ff3399: 0x33 is 51 and 51 / 255 = 0.2, 0x99 is 153 and 153 / 255 = 0.6.
    const Color pink(1.0f, 0.2f, 0.6f, 1.0f);
    // 0.02 is about five steps of 255, which leaves room for rounding in the rasteriser.
    auto near = [](Color a, Color b) {
        return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f &&
               std::abs(a.a - b.a) < 0.02f;
    };
    // Inside, and the two padding pixels on every side repeat the edge.
    for (int y = y0 - 2; y < y1 + 2; ++y)
        for (int x = x0 - 2; x < x1 + 2; ++x) EXPECT_TRUE(near(PagePixel(page, x, y), pink)) << x << "," << y;
    // UVAt maps frame fractions (y up) onto the page.
    EXPECT_FLOAT_EQ(jewel->UVAt(0, 0).y, jewel->uvMax.y);
    EXPECT_FLOAT_EQ(jewel->UVAt(1, 1).x, jewel->uvMax.x);
    // The top of the frame is y = 1 but has the smallest v, because v on the page counts down from
    // the top.
    EXPECT_FLOAT_EQ(jewel->UVAt(0, 1).y, jewel->uvMin.y);
}

TEST_F(SpriteAtlasLibraryTest, FramesThatDoNotFitOnePageOpenAnother) {
    // With two pixels of padding on each side a tile needs 44, and two of them need 88, more than
    // the 64 of a page. So each tile takes a page of its own.
    for (int i = 0; i < 6; ++i) Write("Tiles/tile_" + std::to_string(i) + ".svg", Box(40, 40, "#3366ff"));
    SpriteAtlasLibrary lib(Pages(64));
    EXPECT_TRUE(lib.Load(root.string(), 1.0f));
    // At least six, since how the fixture's own frames are spread is left to the packer.
    EXPECT_GE(lib.pages().size(), 6u);
    for (int i = 0; i < 6; ++i) ASSERT_NE(lib.Find("tile_" + std::to_string(i)), nullptr);
}

TEST_F(SpriteAtlasLibraryTest, BadMetadataIsNamedAndTheFamilyStillLoads) {
    // Two numbers where a border needs four.
    Write("Panels/family.json", R"({"frames": {"panel_cream": {"border": [8, 6]}}})");
    SpriteAtlasLibrary lib;
    // Load returns false once there is any error, even though every frame is available afterwards.
    EXPECT_FALSE(lib.Load(root.string(), 1.0f));
    ASSERT_EQ(lib.errors().size(), 1u);
    const std::string& e = lib.errors()[0];
    EXPECT_NE(e.find("Panels/family.json"), std::string::npos) << e;
    EXPECT_NE(e.find("frames.panel_cream.border"), std::string::npos) << e;
    EXPECT_TRUE(Logged("frames.panel_cream.border"));
    ASSERT_NE(lib.Find("panel_cream"), nullptr);
    // The faulty border is dropped as a whole, so the frame is drawn unsliced and not with half
    // its values.
    EXPECT_FALSE(lib.Find("panel_cream")->IsSliced());
    EXPECT_NE(lib.Find("coin_icon"), nullptr);
}

TEST_F(SpriteAtlasLibraryTest, ProblemsWithPicturesAreNamedAndTheRestLoads) {
    // The root element has no width or height, so there is no design size to take.
    Write("Icons/broken.svg",
          "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"3\" height=\"3\"/></svg>");
    // The same frame name in a second family: reported, but both pictures stay loaded.
    Write("Badges/coin_icon.svg", Box(8, 8, "#000000"));
    // The empty entry for panel_cream is valid; panel_blue has metadata but no picture.
    Write("Panels/family.json", R"({"frames": {"panel_cream": {}, "panel_blue": {"border": [1, 1, 1, 1]}}})");
    SpriteAtlasLibrary lib;
    EXPECT_FALSE(lib.Load(root.string(), 1.0f));
    // Both fragments must occur in the same error, so two unrelated messages cannot satisfy a
    // check together.
    auto has = [&](std::string_view a, std::string_view b) {
        return std::any_of(lib.errors().begin(), lib.errors().end(), [&](const std::string& e) {
            return e.find(a) != std::string::npos && e.find(b) != std::string::npos;
        });
    };
    EXPECT_TRUE(has("broken.svg", "width/height"));
    EXPECT_TRUE(has("coin_icon", "Badges and Icons"));
    EXPECT_TRUE(has("frames.panel_blue", "no picture panel_blue"));
    EXPECT_EQ(lib.Find("coin_icon")->family, "Badges");  // families load in name order
    // The bare name now leads to Badges, but the full path still reaches the hidden one.
    EXPECT_NE(lib.Find("Icons/coin_icon"), nullptr);
    EXPECT_NE(lib.Find("jewel_icon"), nullptr);
}

TEST_F(SpriteAtlasLibraryTest, BordersWiderThanThePictureAreReported) {
    // Left and right add up to 60 on a picture 40 wide, leaving no middle to stretch. Bottom and
    // top add up to 4 of 20 and are fine, so a single error is expected.
    Write("Panels/family.json", R"({"frames": {"panel_cream": {"border": [30, 2, 30, 2]}}})");
    SpriteAtlasLibrary lib;
    EXPECT_FALSE(lib.Load(root.string(), 1.0f));
    ASSERT_EQ(lib.errors().size(), 1u);
    EXPECT_NE(lib.errors()[0].find("frames.panel_cream.border"), std::string::npos) << lib.errors()[0];
}

TEST_F(SpriteAtlasLibraryTest, CachedPagesMatchRasterisedOnesAndAnyChangeMissesTheCache) {
    const std::string cache = (root / "data" / "cache").string();
    // The sprite root must not contain the cache, so it lives beside the families.
    const std::string sprites = (root / "sprites").string();
    fs::create_directories(root / "sprites");
    // Moves the fixture's families one level down, metadata included.
    for (const char* family : {"Panels", "Icons"}) fs::rename(root / family, root / "sprites" / family);

    // The cache folder is still empty, so this library rasterises and writes the file that the
    // second one reads.
    SpriteAtlasLibrary first(Pages(128, cache));
    ASSERT_TRUE(first.Load(sprites, 1.25f));
    EXPECT_FALSE(first.lastLoadFromCache());
    SpriteAtlasLibrary second(Pages(128, cache));
    ASSERT_TRUE(second.Load(sprites, 1.25f));
    EXPECT_TRUE(second.lastLoadFromCache());
    ASSERT_EQ(second.pages().size(), first.pages().size());
    // Pages on disk are read when first wanted.
    EXPECT_FALSE(second.pages()[0]->hasPixels());
    // Both sides need this: pages written to the cache give up their pixels just as pages read
    // from it start without them.
    ASSERT_TRUE(second.pages()[0]->EnsurePixels());
    ASSERT_TRUE(first.pages()[0]->EnsurePixels());
    EXPECT_EQ(second.pages()[0]->pixels(), first.pages()[0]->pixels());
    const SpriteFrame* a = first.Find("panel_cream");
    const SpriteFrame* b = second.Find("panel_cream");
    ASSERT_NE(b, nullptr);
    // Compared exactly, because a cached layout should return the stored numbers and not compute
    // them anew.
    EXPECT_EQ(b->uvMin.x, a->uvMin.x);
    EXPECT_EQ(b->uvMax.y, a->uvMax.y);
    EXPECT_EQ(b->pixelWidth, a->pixelWidth);
    // Metadata has to survive the cache as well, not only pixels and positions.
    EXPECT_FLOAT_EQ(b->border.left, 8);

    // Another scale, then an edited picture: both rasterise again.
    EXPECT_TRUE(second.SetUIScale(2.0f));
    // The scale is part of what the cache is matched on, so the file made for 1.25 is not used for
    // 2.
    EXPECT_FALSE(second.lastLoadFromCache());
    // The second library has just cached this folder at scale 2, so the edit is the one thing that
    // can make the third miss.
    Write("sprites/Icons/coin_icon.svg", Box(18, 16, "#ffcc00"));
    SpriteAtlasLibrary third(Pages(128, cache));
    third.Load(sprites, 2.0f);
    EXPECT_FALSE(third.lastLoadFromCache());
    // The new width of 18 at scale 2; the old picture would give 32.
    EXPECT_EQ(third.Find("coin_icon")->pixelWidth, 36);

    // A torn cache file is ignored, not trusted.
    int files = 0;
    for (const auto& e : fs::directory_iterator(cache)) {
        ++files;
        // Cut in half, the file is still there under its name but its content is incomplete.
        fs::resize_file(e.path(), fs::file_size(e.path()) / 2);
    }
    // Three loads rasterised into this folder, at 1.25, at 2 and at 2 after the edit, and one file
    // is left.
    EXPECT_EQ(files, 1) << "older atlases are removed";
    SpriteAtlasLibrary fourth(Pages(128, cache));
    // A damaged cache is not an error: Load succeeds and falls back to the pictures.
    EXPECT_TRUE(fourth.Load(sprites, 2.0f));
    EXPECT_FALSE(fourth.lastLoadFromCache());
    EXPECT_EQ(fourth.Find("coin_icon")->pixelWidth, 36);
}

TEST_F(SpriteAtlasLibraryTest, PngFramesTakeTheirDesignSizeFromPixelsPerUnit) {
    // A 32x16 picture drawn at two pixels per design unit is a 16x8 frame.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 16, 32, SDL_PIXELFORMAT_ABGR8888);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 20, 200, 40, 255));
    fs::create_directories(root / "Portraits");
    // The PNG is made with SDL because Write and Box only produce text files.
    ASSERT_EQ(IMG_SavePNG(s, (root / "Portraits" / "Head_Test.png").c_str()), 0);
    SDL_FreeSurface(s);
    // "defaults" applies to the family's frames without naming them, unlike the "frames" entries
    // used elsewhere.
    Write("Portraits/family.json", R"({"defaults": {"pixelsPerUnit": 2}})");
    SpriteAtlasLibrary lib;
    ASSERT_TRUE(lib.Load(root.string(), 1.5f)) << lib.errors()[0];
    const SpriteFrame* head = lib.Find("Head_Test");
    ASSERT_NE(head, nullptr);
    EXPECT_FLOAT_EQ(head->size.x, 16);
    EXPECT_FLOAT_EQ(head->size.y, 8);
    // Pixels follow the design size and not the file: 16 * 1.5 = 24 across and 8 * 1.5 = 12 down,
    // although the picture holds 32x16.
    EXPECT_EQ(head->pixelWidth, 24);
    EXPECT_EQ(head->pixelHeight, 12);
    const Texture& page = *head->page;
    // Half of 24 and half of 12 is the middle of the frame, away from edges that resampling could
    // blend.
    const Color c = PagePixel(page, static_cast<int>(head->uvMin.x * page.width()) + 12,
                              static_cast<int>(head->uvMin.y * page.height()) + 6);
    EXPECT_NEAR(c.g, 200 / 255.0f, 0.02f);
}

TEST_F(SpriteAtlasLibraryTest, ActiveLibraryIsClearedWhenItGoes) {
    {
        SpriteAtlasLibrary lib;
        // SetActive keeps a bare pointer to a library on the stack, so the destructor has to clear
        // it when the block ends.
        SpriteAtlasLibrary::SetActive(&lib);
        EXPECT_EQ(SpriteAtlasLibrary::Active(), &lib);
    }
    EXPECT_EQ(SpriteAtlasLibrary::Active(), nullptr);
}

}  // namespace

// Pages keep no CPU copy once the GPU has one; when it is wanted again (a new
// GL context) the page must come back byte for byte: from the cache file while
// it is there, else rasterised again, and never from art that changed since.
struct RestoreCase {
    const char* name;
    // Gives the library a cache folder; without one, a dropped page can only be rasterised again.
    bool cache;
    // Deletes the cache folder after the load, while the library still expects its file there.
    bool removeCacheFile;
    // Changes a picture after the load, so rasterising again would give a different page.
    bool editArt;
    // What EnsurePixels is expected to return once the pixels were dropped.
    bool restores;
    bool inBands;  // uploads can read the page a band at a time
};

// GoogleTest finds this by argument lookup and prints the case name in place of the struct's raw
// bytes.
void PrintTo(const RestoreCase& c, std::ostream* os) {
    *os << c.name;
}

// Adds a parameter to the fixture while keeping its temporary folder and log capture.
class AtlasPageRestoreTest : public SpriteAtlasLibraryTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(AtlasPageRestoreTest, DroppedPageComesBackTheSame) {
    const RestoreCase& c = GetParam();
    const std::string cache = (root / "data" / "cache").string();
    const std::string sprites = (root / "sprites").string();
    fs::create_directories(root / "sprites");
    for (const char* family : {"Panels", "Icons"}) fs::rename(root / family, root / "sprites" / family);
    // With padding each box takes 54x44, so a page of 128 holds at most two across and two down.
    // Six of them cannot share one page.
    for (int i = 0; i < 6; ++i) Write("sprites/Icons/extra" + std::to_string(i) + ".svg", Box(50, 40, "#3366ff"));

    SpriteAtlasLibrary lib(Pages(128, c.cache ? cache : ""));
    ASSERT_TRUE(lib.Load(sprites, 1.0f));
    ASSERT_GE(lib.pages().size(), 2u) << "the case needs a second page";
    // Reference bytes of each page, taken before anything is deleted or edited.
    std::vector<std::vector<uint8_t>> before;
    for (const auto& page : lib.pages()) {
        // Without a source to restore from, ReleasePixels below would lose the page for good.
        ASSERT_TRUE(page->hasPixelSource());
        ASSERT_TRUE(page->EnsurePixels());  // pages written to the cache drop their copy at once
        before.push_back(page->pixels());
        EXPECT_TRUE(page->ReleasePixels());
        EXPECT_FALSE(page->hasPixels());
        EXPECT_EQ(page->cpuBytes(), 0u);
    }
    // Has to follow the snapshot above, as cached pages are read from this very file.
    if (c.removeCacheFile) fs::remove_all(cache);
    // Same size, new colour: the layout would come out unchanged, so only a check of the content
    // can notice the edit.
    if (c.editArt) Write("sprites/Icons/coin_icon.svg", Box(16, 16, "#00ff00"));

    // The bands, of whatever height, put together are the page, bottom row first.
    for (size_t p = 0; p < lib.pages().size(); ++p) {
        const Texture& page = *lib.pages()[p];
        // One row at a time, a height that leaves a short last band (128 rows are 18 bands of 7
        // and 2 over), and one larger than the page, which must arrive as a single band.
        for (int bandRows : {1, 7, page.height() + 5}) {
            std::vector<uint8_t> joined;
            int next = 0;
            bool inOrder = true;
            const bool read = page.ReadBands(bandRows, [&](int first, int rows, const uint8_t* data) {
                // Bands must join without gap or overlap, hold at least one row and never exceed
                // the height asked for.
                inOrder = inOrder && first == next && rows > 0 && rows <= bandRows;
                next = first + rows;
                // Four bytes per pixel. The pointer is used only inside the callback, so the bytes
                // are copied out here.
                joined.insert(joined.end(), data, data + static_cast<size_t>(rows) * page.width() * 4);
            });
            // Bands come from the cache file alone; without it ReadBands returns false, even where
            // the page could still be rasterised.
            EXPECT_EQ(read, c.inBands) << "page " << p << " in bands of " << bandRows;
            if (c.inBands) {
                EXPECT_TRUE(inOrder);
                EXPECT_EQ(joined, before[p]) << "page " << p << " in bands of " << bandRows;
            }
        }
        EXPECT_FALSE(page.hasPixels()) << "reading bands keeps no copy";
    }
    for (size_t p = 0; p < lib.pages().size(); ++p) {
        // Runs after the band reads, which left the page without pixels, so this has to fetch them
        // again from the source.
        EXPECT_EQ(lib.pages()[p]->EnsurePixels(), c.restores) << "page " << p;
        if (c.restores) {
            EXPECT_EQ(lib.pages()[p]->pixels(), before[p]) << "page " << p;
        }
    }
    if (!c.restores) {
        // A refused page must say why, since it would otherwise just stay blank.
        EXPECT_TRUE(Logged("changed since it was loaded"));
    }
}

// The flags stand in field order: cache, removeCacheFile, editArt, restores, inBands. An edit does
// no harm while the cache file exists, because that still holds the page as loaded; with no cache
// the same edit makes the restore fail. The lambda turns the case name into the test name, so it
// may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, AtlasPageRestoreTest,
    ::testing::Values(RestoreCase{"FromTheCacheFileEvenAfterAnEdit", true, false, true, true, true},
                      RestoreCase{"RasterisedWhenTheCacheFileIsGone", true, true, false, true, false},
                      RestoreCase{"RasterisedWithoutACache", false, false, false, true, false},
                      RestoreCase{"RefusedWhenTheArtChanged", false, false, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpriteAtlasLibraryTest, PageGroupsKeepTheirFamiliesOnPagesOfTheirOwn) {
    SpriteAtlasLibrary together;
    ASSERT_TRUE(together.Load(root.string(), 1.0f));
    // The baseline: without it, two pages below could be due to lack of room and not to the group.
    ASSERT_EQ(together.pages().size(), 1u) << "the fixture's frames share one page without groups";

    // The "comment" key is accepted without an error, while other unknown keys are reported.
    Write("pages.json", R"({"comment": "menu art apart", "groups": {"Menu": ["Panels"]}})");
    SpriteAtlasLibrary grouped;
    ASSERT_TRUE(grouped.Load(root.string(), 1.0f)) << (grouped.errors().empty() ? "" : grouped.errors()[0]);
    ASSERT_EQ(grouped.pages().size(), 2u);
    const SpriteFrame* panel = grouped.Find("panel_cream");
    const SpriteFrame* coin = grouped.Find("coin_icon");
    const SpriteFrame* jewel = grouped.Find("jewel_icon");
    ASSERT_TRUE(panel && coin && jewel);
    EXPECT_NE(panel->page, coin->page);
    EXPECT_EQ(coin->page, jewel->page);
    EXPECT_EQ(coin->page, grouped.pages()[0].get()) << "the common pages come first";
    // The grouped frame is the same picture on its own page.
    const SpriteFrame* before = together.Find("panel_cream");
    EXPECT_EQ(panel->pixelWidth, before->pixelWidth);
    // The middle of the uv rectangle, well inside the solid box, so padding and edges play no
    // part.
    const int cx = static_cast<int>((panel->uvMin.x + panel->uvMax.x) / 2 * panel->page->width());
    const int cy = static_cast<int>((panel->uvMin.y + panel->uvMax.y) / 2 * panel->page->height());
    EXPECT_EQ(PagePixel(*panel->page, cx, cy), Color(1, 0xee / 255.0f, 0xcc / 255.0f, 1));
}

// A scene's copies: the frame keeps its home, the scene that prefers the group
// finds the copy (same picture, same metadata), every other scene the home.
TEST_F(SpriteAtlasLibraryTest, AScenesCopiesAreWhatItFindsAndNothingElseSeesThem) {
    // coin_icon moves to Hud, panel_cream stays on the common pages and gets a second picture in
    // Hud, and the scene Race prefers that group. Panels and jewel_icon need no entry to stay
    // common.
    Write("pages.json", R"({"groups": {"Hud": ["Icons/coin_*"]},
                            "copies": {"Hud": ["Panels/panel_cream"]},
                            "scenes": {"Race": ["Hud"]}})");
    const std::string cache = (root / "cache").string();
    const std::string sprites = (root / "sprites").string();
    fs::create_directories(root / "sprites");
    for (const char* family : {"Panels", "Icons", "pages.json"}) fs::rename(root / family, root / "sprites" / family);
    // The order matters: the first pass rasterises and fills the cache that the second reads, so
    // groups, copies and scenes are checked on both paths.
    for (bool cached : {false, true}) {
        SCOPED_TRACE(cached ? "from the cache" : "rasterised");
        SpriteAtlasLibrary lib(Pages(128, cache));
        ASSERT_TRUE(lib.Load(sprites, 1.0f)) << (lib.errors().empty() ? "" : lib.errors()[0]);
        EXPECT_EQ(lib.lastLoadFromCache(), cached);
        const SpriteFrame* home = lib.Find("panel_cream");
        const SpriteFrame* coin = lib.Find("coin_icon");
        const SpriteFrame* jewel = lib.Find("jewel_icon");
        ASSERT_TRUE(home && coin && jewel);
        EXPECT_EQ(coin->group, "Hud") << "a frame entry places the frame, not its family";
        EXPECT_EQ(jewel->group, "");
        EXPECT_FALSE(home->copy);
        // Home and jewel share the common page; having a copy does not move the original.
        EXPECT_EQ(home->page, jewel->page);

        const uint64_t before = lib.generation();
        lib.SetScene("Race");
        EXPECT_GT(lib.generation(), before) << "widgets must find their frames again";
        const SpriteFrame* copy = lib.Find("panel_cream");
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->copy);
        EXPECT_EQ(copy->group, "Hud");
        // The point of a copy: the scene gets panel and coin from the same page and need not touch
        // the common one.
        EXPECT_EQ(copy->page, coin->page);
        // Naming the family selects the copy as well, so callers cannot bypass the scene by
        // accident.
        EXPECT_EQ(lib.Find("Panels", "panel_cream"), copy);
        EXPECT_EQ(copy->pixelWidth, home->pixelWidth);
        EXPECT_FLOAT_EQ(copy->border.left, home->border.left);
        EXPECT_EQ(copy->pivot.y, home->pivot.y);
        // On the cached pass the page has no pixels until asked, and PagePixel needs them.
        ASSERT_TRUE(copy->page->EnsurePixels());
        const int cx = static_cast<int>((copy->uvMin.x + copy->uvMax.x) / 2 * copy->page->width());
        const int cy = static_cast<int>((copy->uvMin.y + copy->uvMax.y) / 2 * copy->page->height());
        EXPECT_EQ(PagePixel(*copy->page, cx, cy), Color(1, 0xee / 255.0f, 0xcc / 255.0f, 1));
        EXPECT_EQ(lib.Find("jewel_icon"), jewel) << "no copy: the home";
        EXPECT_EQ(lib.Frames().size(), 3u) << "each frame listed once";

        // The counter must stand still here, or setting the scene again would make widgets look up
        // their frames for nothing.
        const uint64_t inRace = lib.generation();
        lib.SetScene("Race");
        EXPECT_EQ(lib.generation(), inRace) << "the same scene again changes nothing";
        // "Menu" is not listed under scenes, so it prefers no group and gets the home frame back.
        lib.SetScene("Menu");
        EXPECT_EQ(lib.Find("panel_cream"), home);
    }
}

TEST(AtlasPageGroupsTest, StarsMatchAnyRunOfCharacters) {
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    };
    // A star may match nothing, as in "banner_", but the whole name has to be used up: "sparks"
    // fails against "spark". "a*b*c" takes "xx" and "yy" for its stars in "axxbyyc" and fails on
    // "axxbyy", which has no final c.
    for (const Case& c : {Case{"banner_*", "banner_win", true}, Case{"banner_*", "banner_", true},
                          Case{"banner_*", "xbanner_win", false}, Case{"*_win", "banner_win", true},
                          Case{"rank_row*", "rank_row_glow", true}, Case{"a*b*c", "axxbyyc", true},
                          Case{"a*b*c", "axxbyy", false}, Case{"spark", "spark", true},
                          Case{"spark", "sparks", false}, Case{"*", "", true}})
        EXPECT_EQ(AtlasPageGroups::Matches(c.pattern, c.name), c.matches) << c.pattern << " ~ " << c.name;
}

struct BadGroupsCase {
    const char* name;
    // The full content of pages.json, not necessarily valid JSON.
    const char* text;
    // A fragment that must appear in the error, next to the file's name.
    const char* reported;
};

void PrintTo(const BadGroupsCase& c, std::ostream* os) {
    *os << c.name;
}

// Starts from the fixture's three good pictures, so pages.json is the sole source of errors.
class BadPageGroupsTest : public SpriteAtlasLibraryTest, public ::testing::WithParamInterface<BadGroupsCase> {};

TEST_P(BadPageGroupsTest, IsNamedAndEveryFrameStillLoads) {
    Write("pages.json", GetParam().text);
    SpriteAtlasLibrary lib;
    EXPECT_FALSE(lib.Load(root.string(), 1.0f));
    // One message has to carry both the file and the reason; further errors beside it are allowed.
    const bool named = std::any_of(lib.errors().begin(), lib.errors().end(), [this](const std::string& e) {
        return e.find("pages.json") != std::string::npos && e.find(GetParam().reported) != std::string::npos;
    });
    EXPECT_TRUE(named) << (lib.errors().empty() ? "no error" : lib.errors()[0]);
    // Grouping only decides which page a frame goes on, so a faulty file must not cost any frame.
    for (const char* frame : {"panel_cream", "coin_icon", "jewel_icon"}) EXPECT_NE(lib.Find(frame), nullptr) << frame;
}

// Indexes in the messages count from zero, so groups.B[0] is the first entry of B. In
// TwoPatternsClaimAFrame, coin_* and *_icon both match coin_icon, while jewel_icon matches only
// the second and causes no conflict.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadPageGroupsTest,
    ::testing::Values(BadGroupsCase{"NotJson", "{groups", "not valid JSON"},
                      BadGroupsCase{"UnknownKey", R"({"group": {}})", "unknown key"},
                      BadGroupsCase{"GroupsNotAnObject", R"({"groups": ["Panels"]})", "expected an object"},
                      BadGroupsCase{"FamiliesNotAList", R"({"groups": {"Menu": "Panels"}})", "groups.Menu"},
                      BadGroupsCase{"FamilyInTwoGroups", R"({"groups": {"A": ["Panels"], "B": ["Panels"]}})",
                                    "already in group"},
                      BadGroupsCase{"NoSuchFamily", R"({"groups": {"Menu": ["Nope"]}})", "no sprite family Nope"},
                      BadGroupsCase{"FrameInTwoGroups",
                                    R"({"groups": {"A": ["Icons/coin_icon"], "B": ["Icons/coin_icon"]}})",
                                    "groups.B[0]: Icons/coin_icon is already in group A"},
                      BadGroupsCase{"TwoPatternsClaimAFrame",
                                    R"({"groups": {"A": ["Icons/coin_*"], "B": ["Icons/*_icon"]}})",
                                    "both claim Icons/coin_icon"},
                      BadGroupsCase{"PatternMatchesNothing", R"({"copies": {"A": ["Icons/gem_*"]}})",
                                    "copies.A[0]: no frame of family Icons matches gem_*"},
                      BadGroupsCase{"EmptyFrameName", R"({"groups": {"A": ["Icons/"]}})", "groups.A[0]"},
                      BadGroupsCase{"CopiesNotAnObject", R"({"copies": ["Icons"]})", "copies: expected an object"},
                      BadGroupsCase{"SceneNamesNoGroup", R"({"groups": {"A": ["Icons"]}, "scenes": {"Race": ["B"]}})",
                                    "scenes.Race[0]: no group B"},
                      BadGroupsCase{"SceneNotAList", R"({"scenes": {"Race": "A"}})", "scenes.Race"}),
    [](const auto& info) { return std::string(info.param.name); });
