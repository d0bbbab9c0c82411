/*
 * Checks two bars that show a proportion in different ways. ProgressBar leaves its sprite's size
 * alone, widens a mask over the unfilled part and narrows the sprite's clip rectangle, while
 * ProgressBarNoMask resizes its sprites between a minimum and a maximum. The table cases run on
 * one bar in turn, so each also starts from what the last one left.
 */
#include "ui/widgets/ProgressBar.h"

#include <gtest/gtest.h>

#include <limits>

#include "WidgetFixture.h"
#include "platform/ui/UISprite.h"
#include "ui/widgets/ProgressBarNoMask.h"

namespace {
class ProgressBarTest : public WidgetFixture {};

TEST_F(ProgressBarTest, TheMaskCoversTheUnfilledPartAndClampsTheProportion) {
    GameObject* go = Node("Bar");
    auto* fill = go->AddComponent<UISprite>();
    fill->SetSize(200, 20);
    auto* bar = go->AddComponent<ProgressBar>();
    bar->width = 200;
    struct Case {
        float proportion, maskWidth, shown;
    };
    // At 0.25 the mask covers 200 * (1 - 0.25) = 150 and a quarter of the sprite shows. Values
    // outside 0..1 act as the nearer end, and NaN counts as empty.
    const Case cases[] = {
        {0, 200, 0}, {0.25f, 150, 0.25f}, {1, 0, 1}, {-0.5f, 200, 0}, {1.5f, 0, 1},
        {std::numeric_limits<float>::quiet_NaN(), 200, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proportion);
        bar->SetProgress(c.proportion);
        EXPECT_FLOAT_EQ(bar->ProgressMask.width, c.maskWidth);
        EXPECT_FLOAT_EQ(bar->ProgressMask.height, 20);  // the height is left alone
        EXPECT_FLOAT_EQ(fill->clipRect.width, c.shown);
        EXPECT_FLOAT_EQ(fill->clipRect.height, 1);
    }
}

TEST_F(ProgressBarTest, TheDefaultsAreTheBarOfTheLayoutsWithoutFields) {
    auto* bar = Node("Bar")->AddComponent<ProgressBar>();
    EXPECT_FLOAT_EQ(bar->width, 136);
    EXPECT_FLOAT_EQ(bar->Height, 20);
    // This object was given no sprite, so setting the progress has to work without one: 136 * 0.5
    // = 68.
    bar->SetProgress(0.5f);
    EXPECT_FLOAT_EQ(bar->ProgressMask.width, 68);
}

TEST_F(ProgressBarTest, TheSizedBarHidesWhenEmptyAndStopsAtItsMaximum) {
    GameObject* go = Node("Bar");
    auto* sliced = Child("Fill", go->transform())->AddComponent<UISprite>();
    sliced->SetSize(50, 24);
    auto* tiled = Child("Tiles", go->transform())->AddComponent<UISprite>();
    tiled->SetSize(50, 24);
    auto* bar = go->AddComponent<ProgressBarNoMask>();
    bar->changeSprite = sliced;
    bar->tiledSprite = tiled;
    bar->minX = 20;
    bar->maxX = 220;
    struct Case {
        float value;
        bool shown;
        float width;
    };
    // The order matters. 0.5 gives 20 + 0.5 * 200 = 120; the 0 after it hides the sprites but
    // keeps that 120, as -1 later keeps 220. The smallest positive value shows again at 20 + 2 =
    // 22.
    const Case cases[] = {{0.5f, true, 120}, {0, false, 120}, {1.5f, true, 220}, {-1, false, 220}, {1, true, 220},
                          {0.01f, true, 22}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        bar->SetProgress(c.value);
        for (UISprite* s : {sliced, tiled}) {
            EXPECT_EQ(s->enabled(), c.shown);
            EXPECT_FLOAT_EQ(s->width, c.width);
            EXPECT_FLOAT_EQ(s->height, 24);
        }
    }
    // Growing upwards leaves the width alone.
    bar->changeType = ProgressBarNoMask::ChangeType::Height;
    bar->minY = 10;
    bar->maxY = 110;
    bar->SetProgress(0.25f);
    // 10 + 0.25 * (110 - 10) = 35.
    EXPECT_FLOAT_EQ(sliced->height, 35);
    EXPECT_FLOAT_EQ(sliced->width, 22);  // as the last width step left it
}

TEST_F(ProgressBarTest, ASizedBarWithOnlyOneSpriteSizesThatOne) {
    GameObject* go = Node("Bar");
    auto* sliced = go->AddComponent<UISprite>();
    auto* bar = go->AddComponent<ProgressBarNoMask>();
    // The tiled sprite stays unset, and SetProgress must pass over it.
    bar->changeSprite = sliced;
    bar->SetProgress(0.3f);
    EXPECT_FLOAT_EQ(sliced->width, 30);  // defaults 0..100
}
}  // namespace
