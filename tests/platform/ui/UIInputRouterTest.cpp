// Presses reach the top-most enabled hit box on a layer some UI camera both
// draws and receives events on: the masks a game sets as dialogs open decide
// which module gets the touch, not just which one is drawn on top.
#include "UIFixture.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIScrollArea.h"

namespace {
constexpr int kMenuLayer = 5;
constexpr int kDialogLayer = 11;

class UIInputRouterTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        menuCamera = MakeCamera("UICamera", 0, 1 << kMenuLayer);
        dialogCamera = MakeCamera("DialogCamera", 1, 1 << kDialogLayer);
        // Same place on screen: the menu's button under the dialog's.
        menu = MakeButton("MenuButton", {0, 0}, {200, 100}, kMenuLayer, nullptr, &menuClicks);
        dialog = MakeButton("DialogButton", {0, 0}, {200, 100}, kDialogLayer, nullptr, &dialogClicks);
        Frame();  // hit boxes are where the last frame drew them
    }
    void SetEventMask(int mask) {
        menuCamera->SetEventReceiveMask(mask);
        dialogCamera->SetEventReceiveMask(mask);
    }
    UICamera* menuCamera = nullptr;
    UICamera* dialogCamera = nullptr;
    UIButton* menu = nullptr;
    UIButton* dialog = nullptr;
    int menuClicks = 0, dialogClicks = 0;
};

TEST_F(UIInputRouterTest, APressReachesOnlyTheLayerTheMasksLetThrough) {
    struct Case {
        const char* what;
        int mask;
        int menu, dialog;
    } cases[] = {
        {"dialog layer open", 1 << kDialogLayer, 0, 1},
        {"back to the menu layer", 1 << kMenuLayer, 1, 0},
        {"both layers: the higher camera wins", (1 << kMenuLayer) | (1 << kDialogLayer), 0, 1},
        {"nothing receives", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        menuClicks = dialogClicks = 0;
        SetEventMask(c.mask);
        Tap({10, 10});
        EXPECT_EQ(menuClicks, c.menu);
        EXPECT_EQ(dialogClicks, c.dialog);
    }
}

TEST_F(UIInputRouterTest, MaskListenersHearEveryChangeOnce) {
    int heard = 0;
    const int id = dialogCamera->AddMaskListener([&](UICamera& c) {
        EXPECT_EQ(&c, dialogCamera);
        ++heard;
    });
    dialogCamera->SetEventReceiveMask(1 << kDialogLayer);
    dialogCamera->SetEventReceiveMask(1 << kDialogLayer);  // unchanged: no news
    dialogCamera->SetCullingMask(1 << 12);
    EXPECT_EQ(heard, 2);
    dialogCamera->RemoveMaskListener(id);
    dialogCamera->SetEventReceiveMask(0);
    EXPECT_EQ(heard, 2);
}

TEST_F(UIInputRouterTest, ADisabledHitBoxLetsThePressThroughAndMissesMissEverything) {
    SetEventMask(~0);
    dialog->GetComponent<UIBoxCollider>()->SetEnabled(false);
    Frame();
    Tap({10, 10});
    EXPECT_EQ(menuClicks, 1);
    EXPECT_EQ(dialogClicks, 0);
    Tap({300, 300});  // outside both boxes
    EXPECT_EQ(menuClicks, 1);
}

TEST_F(UIInputRouterTest, WithinOneCameraSortingOrderThenTreeOrderDecide) {
    SetEventMask(~0);
    int lowClicks = 0, highClicks = 0;
    UIButton* high = MakeButton("High", {400, 0}, {100, 100}, kMenuLayer, nullptr, &highClicks);
    UIButton* low = MakeButton("Low", {400, 0}, {100, 100}, kMenuLayer, nullptr, &lowClicks);
    high->GetComponent<UISprite>()->sortingOrder = 3;  // drawn over the later sibling
    Frame();
    Tap({400, 0});
    EXPECT_EQ(highClicks, 1);
    EXPECT_EQ(lowClicks, 0);
    high->GetComponent<UISprite>()->sortingOrder = 0;  // tie: the later one is on top
    Frame();
    Tap({400, 0});
    EXPECT_EQ(lowClicks, 1);
    (void)low;
}

TEST_F(UIInputRouterTest, ReleasingAwayFromTheButtonIsNoClickButStillARelease) {
    SetEventMask(~0);
    int releases = 0;
    dialog->AddReleaseListener([&](Vector2) { ++releases; });
    Frame({Mouse(SDL_MOUSEBUTTONDOWN, {0, 0})});
    EXPECT_TRUE(dialog->pressed());
    EXPECT_LT(dialog->transform()->localScale().x, 1.0f);  // press feedback
    Frame({Mouse(SDL_MOUSEMOTION, {400, 300})});
    Frame({Mouse(SDL_MOUSEBUTTONUP, {400, 300})});
    EXPECT_EQ(dialogClicks, 0);
    EXPECT_EQ(releases, 1);
    EXPECT_FLOAT_EQ(dialog->transform()->localScale().x, 1.0f);
}

TEST_F(UIInputRouterTest, AClippedOutButtonInAScrollAreaCannotBePressed) {
    SetEventMask(~0);
    GameObject* list = Node("List", nullptr, kMenuLayer);
    list->transform()->SetLocalPosition({0, -250, 0});
    auto* panel = list->AddComponent<UIPanel>();
    panel->SetSize(300, 100);
    panel->clipping = true;
    int clicks = 0;
    // Spans y -340..-280 on screen; the panel shows -300..-200.
    MakeButton("Below", {0, -60}, {100, 60}, kMenuLayer, list->transform(), &clicks);
    Frame();
    Tap({0, -330});
    EXPECT_EQ(clicks, 0);
    Tap({0, -290});  // its top part shows inside the panel
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIInputRouterTest, DraggingOnAListButtonScrollsTheListInsteadOfClicking) {
    SetEventMask(~0);
    GameObject* list = Node("List", nullptr, kMenuLayer);
    list->transform()->SetLocalPosition({0, -200, 0});
    list->AddComponent<UIPanel>()->SetSize(300, 200);
    list->AddComponent<UIBoxCollider>();
    auto* area = list->AddComponent<UIScrollArea>();
    area->contentLength = 600;
    area->visibleLength = 200;
    GameObject* content = Node("Content", list->transform(), kMenuLayer);
    int clicks = 0;
    MakeButton("Item", {0, 0}, {200, 60}, kMenuLayer, content->transform(), &clicks);
    Frame();
    Frame({Mouse(SDL_MOUSEBUTTONDOWN, {0, -200})});
    Frame({Mouse(SDL_MOUSEMOTION, {0, -170})});
    Frame({Mouse(SDL_MOUSEMOTION, {0, -140})});
    EXPECT_NEAR(area->offset(), 60, 1e-3);  // the content follows the finger
    EXPECT_NEAR(content->transform()->localPosition().y, 60, 1e-3);
    const float released = area->offset();
    Frame({Mouse(SDL_MOUSEBUTTONUP, {0, -140})});
    EXPECT_EQ(clicks, 0);
    // Inertia carries it on after the release, and it stops at the end.
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_GT(area->offset(), released);
    EXPECT_LE(area->offset(), area->maxOffset());
    EXPECT_EQ(area->velocity(), 0);
    area->ResetValue();
    EXPECT_EQ(area->offset(), 0);
    EXPECT_EQ(content->transform()->localPosition().y, 0);
}
}  // namespace
