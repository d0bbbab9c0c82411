// The pictures tools/iconrender draws from the 3-D looks: every frame a
// rendered family lists is a PNG on disk (and every PNG is listed), has the
// size its role asks for at two pixels per design unit, a transparent ground
// at the corners and a covered area within the bounds of its shape (a blank or
// a full square means the render or the compositing broke). The heroes'
// PlayerIcon and RoleIcon names in the model table and the pick-up props'
// icon names in the prop table are among them.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/ui/art/SpriteAtlasLibrary.h"

namespace fs = std::filesystem;

namespace {
const fs::path kSprites = fs::path(MK_SHIPPED_RESOURCES) / "UI" / "Sprites";

struct Kind {
    const char* family;
    const char* prefix;
    int width, height;  // design units
    float minCover, maxCover;
    float middle;  // share of each side, centred, that only the subject reaches
};
// Head: a round badge (disc of radius 44 of 96 plus its shadow); Role: a card
// filling its box but for the rounded corners; MapIcon: a rounded plate; Prop:
// a free-standing model with its outline and shadow.
const Kind kKinds[] = {
    {"Portraits", "Head_", 96, 96, 0.55f, 0.75f, 0.4f},
    {"Portraits", "Role_", 160, 184, 0.85f, 0.99f, 0.6f},
    {"MapIcons", "MapIcon_", 96, 96, 0.75f, 0.97f, 0.6f},
    {"PropIcons", "Prop_", 64, 64, 0.15f, 0.7f, 0.6f},
};
const char* kRenderedFamilies[] = {"Portraits", "MapIcons", "PropIcons"};

const Kind* KindOf(const std::string& family, const std::string& frame) {
    for (const Kind& k : kKinds)
        if (family == k.family && frame.rfind(k.prefix, 0) == 0) return &k;
    return nullptr;
}

nlohmann::json FamilyJson(const std::string& family) {
    std::ifstream in(kSprites / family / "family.json");
    return nlohmann::json::parse(in, nullptr, false);
}

// A column of a shipped table (header skipped).
std::set<std::string> Column(const std::string& table, const std::string& column) {
    std::ifstream in(fs::path(MK_SHIPPED_RESOURCES) / "Data" / (table + ".txt"));
    std::string line;
    std::getline(in, line);
    auto split = [](std::string s) {
        if (!s.empty() && s.back() == '\r') s.pop_back();
        std::vector<std::string> cells;
        std::stringstream ss(s);
        for (std::string cell; std::getline(ss, cell, ',');) cells.push_back(cell);
        return cells;
    };
    const auto header = split(line);
    const auto at = static_cast<size_t>(std::find(header.begin(), header.end(), column) - header.begin());
    std::set<std::string> out;
    while (std::getline(in, line)) {
        const auto cells = split(line);
        if (at < cells.size() && !cells[at].empty()) out.insert(cells[at]);
    }
    return out;
}

TEST(RenderedSprites, EveryListedFrameIsAPictureOfItsShape) {
    for (const char* family : kRenderedFamilies) {
        SCOPED_TRACE(family);
        const nlohmann::json meta = FamilyJson(family);
        ASSERT_TRUE(meta.is_object()) << family << "/family.json does not parse";
        ASSERT_EQ(meta["defaults"]["pixelsPerUnit"], 2);
        ASSERT_TRUE(meta["frames"].is_object());
        std::set<std::string> listed, onDisk;
        for (const auto& [name, settings] : meta["frames"].items()) listed.insert(name);
        for (const auto& e : fs::directory_iterator(kSprites / family)) {
            EXPECT_NE(e.path().extension(), ".svg") << e.path() << ": a drawn picture in a rendered family";
            if (e.path().extension() == ".png") onDisk.insert(e.path().stem().string());
        }
        EXPECT_EQ(listed, onDisk);
        EXPECT_FALSE(listed.empty());
        for (const std::string& name : listed) {
            SCOPED_TRACE(name);
            const Kind* kind = KindOf(family, name);
            ASSERT_NE(kind, nullptr) << "no expected shape for this frame";
            SDL_Surface* loaded = IMG_Load((kSprites / family / (name + ".png")).c_str());
            ASSERT_NE(loaded, nullptr) << IMG_GetError();
            SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->w, kind->width * 2);
            EXPECT_EQ(s->h, kind->height * 2);
            auto alpha = [s](int x, int y) {
                return static_cast<const uint8_t*>(s->pixels)[static_cast<size_t>(y) * s->pitch + x * 4 + 3];
            };
            long covered = 0;
            for (int y = 0; y < s->h; ++y)
                for (int x = 0; x < s->w; ++x) covered += alpha(x, y) > 25;
            const float cover = static_cast<float>(covered) / static_cast<float>(s->w * s->h);
            EXPECT_GE(cover, kind->minCover);
            EXPECT_LE(cover, kind->maxCover);
            // The subject is there: its ink outline shows inside the middle of the
            // picture, where the badge, card or plate alone has none.
            const auto* px = static_cast<const uint8_t*>(s->pixels);
            long ink = 0, middle = 0;
            const int mx = static_cast<int>(static_cast<float>(s->w) * (1 - kind->middle) / 2);
            const int my = static_cast<int>(static_cast<float>(s->h) * (1 - kind->middle) / 2);
            for (int y = my; y < s->h - my; ++y)
                for (int x = mx; x < s->w - mx; ++x, ++middle) {
                    const uint8_t* p = px + static_cast<size_t>(y) * s->pitch + x * 4;
                    ink += p[3] > 200 && std::abs(p[0] - 0x2b) < 24 && std::abs(p[1] - 0x1d) < 24 &&
                           std::abs(p[2] - 0x3f) < 24;
                }
            EXPECT_GT(static_cast<float>(ink) / static_cast<float>(middle), 0.008f) << "no outlined subject";
            // Background-free and whole: the edge shows whatever the picture sits
            // on, so nothing (an outline, a shadow, a wing) was cut off by the frame.
            int edge = 0;
            for (int x = 0; x < s->w; ++x) edge += (alpha(x, 0) > 0) + (alpha(x, s->h - 1) > 0);
            for (int y = 0; y < s->h; ++y) edge += (alpha(0, y) > 0) + (alpha(s->w - 1, y) > 0);
            EXPECT_EQ(edge, 0) << "pixels covered on the picture's edge";
            SDL_FreeSurface(s);
        }
    }
}

TEST(RenderedSprites, HeroIconsOfTheModelTableAreRendered) {
    const nlohmann::json meta = FamilyJson("Portraits");
    ASSERT_TRUE(meta.is_object());
    for (const char* column : {"PlayerIcon", "RoleIcon"}) {
        const auto names = Column("ModelData", column);
        EXPECT_FALSE(names.empty()) << column;
        for (const std::string& name : names) EXPECT_TRUE(meta["frames"].contains(name)) << column << " " << name;
    }
}

TEST(RenderedSprites, PropIconsOfThePropTableAreRendered) {
    const nlohmann::json meta = FamilyJson("PropIcons");
    ASSERT_TRUE(meta.is_object());
    const auto names = Column("PropConfigData", "IconName");
    int props = 0;
    for (const std::string& name : names)
        if (name.rfind("Prop_", 0) == 0) {
            ++props;
            EXPECT_TRUE(meta["frames"].contains(name)) << name;
        }
    EXPECT_EQ(props, 15);
}

TEST(RenderedSprites, LoadAtTheirDesignSize) {
    SpriteAtlasLibrary library;
    library.Load(kSprites.string(), 1.0f);
    for (const auto& e : library.errors()) ADD_FAILURE() << e;
    for (const char* family : kRenderedFamilies) {
        // Held here: a range-for over a member of a temporary would read freed memory.
        const auto meta = FamilyJson(family);
        for (const auto& [name, settings] : meta["frames"].items()) {
            const SpriteFrame* f = library.Find(family, name);
            ASSERT_NE(f, nullptr) << name;
            const Kind* kind = KindOf(family, name);
            ASSERT_NE(kind, nullptr) << name;
            EXPECT_FLOAT_EQ(f->size.x, static_cast<float>(kind->width)) << name;
            EXPECT_FLOAT_EQ(f->size.y, static_cast<float>(kind->height)) << name;
        }
    }
}
}  // namespace
