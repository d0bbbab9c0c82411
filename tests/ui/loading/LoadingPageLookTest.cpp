// The loading page as the player sees it: it covers the whole screen from its
// first frame, its bar, percentage and kart follow the count, each load shows
// one tip and the racing hero's card, and the scene under it shows again once
// the page goes. Screenshots at three moments of a load at two screen shapes
// (MK_SCREENSHOT_DIR keeps them).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "foundation/GlobalConst.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "profile/PlayerData.h"
#include "race/scenes/LoadingPage.h"
#include "support/scene/SceneUIFixture.h"
#include "ui/loading/LoadingPageTypes.h"
#include "ui/loading/LoadingPageView.h"
#include "ui/loading/LoadingTipsData.h"
#include "ui/widgets/ProgressBar.h"

namespace {
struct Rgb {
    int r, g, b;
};

class LoadingPageLookTest : public SceneUIFixture {
protected:
    // The menu's UI, then the page brought up the way the first scene does it.
    LoadingPage* OpenPage(bool drawn) {
        LoadingPageTypes::RegisterAll();
        if (drawn && !UseOffscreenWindow(screenWidth, screenHeight)) return nullptr;
        BuildSceneUI(false);
        GlobalConst::IsReady = GlobalConst::IsUIReady = false;
        LoadingPage* page = LoadingPage::Create();
        page->InitScene();
        return page;
    }
    LoadingPageView* View(LoadingPage* page) { return page->gameObject()->GetComponent<LoadingPageView>(); }
    template <class T>
    T* Part(LoadingPage* page, const std::string& path) {
        Transform* t = page->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }

    Rgb At(const std::vector<uint8_t>& px, int x, int yFromTop) const {
        const size_t i = (static_cast<size_t>(screenHeight - 1 - yFromTop) * screenWidth + x) * 4;
        return {px[i], px[i + 1], px[i + 2]};
    }
    // Share of a coarse grid of pixels that are (nearly) black.
    double BlackShare(const std::vector<uint8_t>& px) const {
        int black = 0, all = 0;
        for (int y = 2; y < screenHeight; y += 7)
            for (int x = 3; x < screenWidth; x += 11) {
                const Rgb c = At(px, x, y);
                black += c.r + c.g + c.b < 24;
                ++all;
            }
        return static_cast<double>(black) / all;
    }
    // How far the bar's green fill reaches, as a share of the bar: the
    // rightmost fill-coloured pixel on a row through its lower half.
    double FillReach(const std::vector<uint8_t>& px) const {
        const float scale = screenHeight / 720.0f;
        const int y = static_cast<int>(screenHeight - (74 - 8) * scale);
        const int left = static_cast<int>(screenWidth / 2 - 410 * scale), right = static_cast<int>(screenWidth / 2 + 410 * scale);
        int reach = left;
        for (int x = left; x < right; ++x) {
            const Rgb c = At(px, x, y);
            if (c.g > 120 && c.g > c.r + 30 && c.g > c.b + 50) reach = x;
        }
        return static_cast<double>(reach - left) / (right - left);
    }
    static int Differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
        int n = 0;
        for (size_t i = 0; i + 3 < std::min(a.size(), b.size()); i += 4 * 13)
            n += std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) > 30;
        return n;
    }
};

TEST_F(LoadingPageLookTest, BarPercentageAndKartFollowTheCount) {
    LoadingPage* page = OpenPage(false);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(View(page), nullptr) << "the page was not built from its layout";
    auto* bar = Part<ProgressBar>(page, "Page/Bar");
    auto* percent = Part<UILabel>(page, "Page/Bar/Percent");
    Transform* kart = page->transform()->Find("Page/Bar/Kart");
    ASSERT_TRUE(bar && percent && kart);
    ASSERT_TRUE(page->isShown());
    float lastKart = -1e9f;
    for (int frame = 0; frame < 70; ++frame) {
        RunFrames(1);
        EXPECT_EQ(percent->text(), page->ProgressText) << "frame " << frame;
        EXPECT_NEAR(bar->progress(), page->ProgressBar, 1e-4) << "frame " << frame;
        const float x = kart->localPosition().x;
        EXPECT_GE(x, lastKart) << "the kart went back at frame " << frame;
        EXPECT_NEAR(x, -bar->width / 2 + bar->width * page->ProgressBar, 0.5f) << "frame " << frame;
        lastKart = x;
    }
    EXPECT_EQ(percent->text(), "100%");
    // Waiting for the scene at the full bar, the page still moves (no frozen frame).
    float low = 1e9f, high = -1e9f;
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        low = std::min(low, kart->localPosition().y);
        high = std::max(high, kart->localPosition().y);
    }
    EXPECT_GT(high - low, 1.0f) << "the page stands still while it waits";
    EXPECT_TRUE(page->isShown()) << "the page left before the scene said it was ready";
    GlobalConst::IsReady = GlobalConst::IsUIReady = true;
    RunSeconds(0.5f);
    EXPECT_FALSE(page->isShown());
}

TEST_F(LoadingPageLookTest, EachLoadShowsAShippedTipAndTheRacingHero) {
    struct Case {
        int selectedModel;
        const char* card;
    };
    const Case cases[] = {{101, "Role_Ardent"}, {303, "Role_Corvin"}, {500, "Role_Seren"}};
    LoadingPage* page = OpenPage(false);
    ASSERT_NE(page, nullptr);
    auto* tipLabel = Part<UILabel>(page, "Page/Tip/Text");
    auto* card = Part<UISprite>(page, "Page/Hero");
    ASSERT_TRUE(tipLabel && card);
    const LoadingTipsData& tips = LoadingTipsData::Instance();
    std::set<std::string> shipped;
    for (int id : tips.Ids()) shipped.insert(tips.GetTip(id));
    std::string previous;
    for (const Case& c : cases) {
        // Each case is a fresh load: the page goes, the profile changes, the page comes again.
        GlobalConst::IsReady = GlobalConst::IsUIReady = true;
        RunSeconds(1.5f);
        ASSERT_FALSE(page->isShown());
        PlayerData::Instance().SetSelectedModel(c.selectedModel);
        GlobalConst::IsReady = GlobalConst::IsUIReady = false;
        page->InitScene();
        RunFrames(1);
        EXPECT_EQ(card->spriteName(), c.card) << "model " << c.selectedModel;
        EXPECT_FALSE(tipLabel->text().empty()) << "model " << c.selectedModel;
        EXPECT_TRUE(shipped.count(tipLabel->text())) << "not a shipped tip: " << tipLabel->text();
        EXPECT_EQ(page->TipText, tipLabel->text());
        EXPECT_NE(tipLabel->text(), previous) << "the same tip twice in a row";
        previous = tipLabel->text();
    }
}

// Every shipped tip, laid out in the plate's text box with the shipped font,
// stays inside it (at most two lines).
TEST_F(LoadingPageLookTest, EveryShippedTipFitsThePlate) {
    LoadingPage* page = OpenPage(true);
    if (!page) GTEST_SKIP() << "no offscreen GL context";
    auto* label = Part<UILabel>(page, "Page/Tip/Text");
    ASSERT_NE(label, nullptr);
    const float boxWidth = label->width, boxHeight = label->height;
    ASSERT_GT(boxHeight, 0);
    // The label wraps at its width when it is laid out for a drawn frame.
    auto layOut = [&](const std::string& text) {
        label->SetText(text);
        RunFrames(1);
        return label->textSize();
    };
    const float oneLine = layOut("Short").y;
    ASSERT_GT(oneLine, 0) << "no text context";
    const LoadingTipsData& tips = LoadingTipsData::Instance();
    for (int id : tips.Ids()) {
        const Vector2 size = layOut(tips.GetTip(id));
        EXPECT_LE(size.x, boxWidth + 2) << "tip " << id;
        EXPECT_LE(size.y, boxHeight + 2) << "tip " << id << " overflows the plate: " << tips.GetTip(id);
        EXPECT_LE(size.y, 2.5f * oneLine) << "tip " << id << " takes more than two lines";
    }
}

struct ScreenShape {
    int width, height;
};
// Case names and listings read "1280x720", not the bytes of the case.
void PrintTo(const ScreenShape& s, std::ostream* os) { *os << s.width << "x" << s.height; }

class LoadingPageShots : public LoadingPageLookTest, public ::testing::WithParamInterface<ScreenShape> {};

TEST_P(LoadingPageShots, CoversTheScreenAndMovesAtEveryMoment) {
    screenWidth = GetParam().width;
    screenHeight = GetParam().height;
    LoadingPage* page = OpenPage(true);
    if (!page) GTEST_SKIP() << "no offscreen GL context";
    const std::string tag = std::to_string(screenWidth) + "x" + std::to_string(screenHeight);
    // The page's first frame, the end of the fast half, and near the end.
    struct Moment {
        int framesBefore;
        const char* name;
    };
    const Moment moments[] = {{0, "start"}, {9, "half"}, {35, "late"}};
    std::vector<std::vector<uint8_t>> shots;
    std::vector<double> expected;
    for (const Moment& m : moments) {
        RunFrames(m.framesBefore);
        shots.push_back(Shot("loading_" + tag + "_" + m.name));  // draws one more frame
        expected.push_back(page->ProgressBar);
    }
    for (size_t i = 0; i < shots.size(); ++i) {
        SCOPED_TRACE(moments[i].name);
        EXPECT_LT(BlackShare(shots[i]), 0.01) << "black shows through the page";
        EXPECT_NEAR(FillReach(shots[i]), expected[i], 0.06) << "the fill does not match the count";
        if (i) EXPECT_GT(Differing(shots[i - 1], shots[i]), 20) << "the page did not move";
    }
    // Once the scene is ready the page goes and the menu under it shows.
    GlobalConst::IsReady = GlobalConst::IsUIReady = true;
    RunSeconds(1.5f);
    EXPECT_FALSE(page->isShown());
    const std::vector<uint8_t> after = Shot("loading_" + tag + "_gone");
    EXPECT_GT(Differing(shots.back(), after), 200) << "the page still covers the menu";
}

INSTANTIATE_TEST_SUITE_P(Screens, LoadingPageShots, ::testing::Values(ScreenShape{1280, 720}, ScreenShape{2560, 1080}),
                         [](const ::testing::TestParamInfo<ScreenShape>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });
}  // namespace
