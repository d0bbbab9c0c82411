/*
 * Checks how PagePoint shows one dot per page in a centred row and moves a marker to the current
 * one. Init takes the page count, the current index and a flag that is true on the first call,
 * when the single template dot is cloned. NextPage and PrePage then step the index and move the
 * marker with it.
 */
#include "ui/widgets/PagePoint.h"

#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "platform/ui/UISprite.h"
#include "ui/widgets/Grid.h"

namespace {
class PagePointTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        GameObject* go = Node("Pages");
        go->SetActive(false);  // assembled first, as a layout does
        GameObject* dots = Child("Dots", go->transform());
        grid = dots->AddComponent<Grid>();
        grid->cellWidth = 30;
        auto* dot = Child("Dot", dots->transform())->AddComponent<UISprite>();
        dot->SetSpriteName("dot_grey");
        dot->SetSize(12, 12);
        marker = Child("Current", go->transform());
        // The test assigns neither the dot nor the marker, so the component has to find both in
        // the finished subtree.
        pages = go->AddComponent<PagePoint>();
        go->SetActive(true);
    }
    float MarkerX() const { return marker->transform()->localPosition().x; }
    Grid* grid = nullptr;
    GameObject* marker = nullptr;
    PagePoint* pages = nullptr;
};

TEST_F(PagePointTest, FirstInitClonesTheDotAndCentresTheRow) {
    pages->Init(5, 0, true);
    Transform* dots = pages->goBackImage->parent();
    ASSERT_EQ(dots->childCount(), 5);
    // Five dots 30 apart span 120, so the row starts at -60 to be centred on 0.
    const float want[] = {-60, -30, 0, 30, 60};
    ASSERT_EQ(pages->backPos.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(pages->backPos[static_cast<size_t>(i)].x, want[i]);
        EXPECT_FLOAT_EQ(dots->GetChild(i)->localPosition().x, want[i]);
        const auto* s = dots->GetChild(i)->gameObject()->GetComponent<UISprite>();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->spriteName(), "dot_grey");
        EXPECT_FLOAT_EQ(s->width, 12);
    }
    EXPECT_FLOAT_EQ(MarkerX(), -60);
}

TEST_F(PagePointTest, NextAndPreviousWrapAroundTheEnds) {
    pages->Init(5, 0, true);
    // A later Init with the flag false reuses the dots and only moves the marker to index 4.
    pages->Init(5, 4, false);
    EXPECT_EQ(pages->goBackImage->parent()->childCount(), 5);  // no more clones
    EXPECT_FLOAT_EQ(MarkerX(), 60);
    pages->NextPage();
    EXPECT_EQ(pages->curPageIndex, 0);
    EXPECT_FLOAT_EQ(MarkerX(), -60);
    pages->PrePage();
    EXPECT_EQ(pages->curPageIndex, 4);
    EXPECT_FLOAT_EQ(MarkerX(), 60);
    pages->PrePage();
    EXPECT_EQ(pages->curPageIndex, 3);
    EXPECT_FLOAT_EQ(MarkerX(), 30);
}

TEST_F(PagePointTest, ASinglePageHasOneDotAndStaysOnIt) {
    pages->Init(1, 0, true);
    EXPECT_EQ(pages->goBackImage->parent()->childCount(), 1);
    // With one page the next index wraps straight back to 0.
    pages->NextPage();
    EXPECT_EQ(pages->curPageIndex, 0);
    EXPECT_FLOAT_EQ(MarkerX(), 0);
}
}  // namespace
