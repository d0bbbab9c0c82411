#include <gtest/gtest.h>

#include "ModulesFixture.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIBoxCollider.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIWidget.h"
#include "ui/modules/PublicSceneObject.h"

namespace {
class CursorNavigationTest : public ModulesFixture {
protected:
    void SetUp() override {
        ModulesFixture::SetUp();
        shared = PublicSceneObject::Instance();
        RunFrames(1);  // its Start makes the cursor marker
        shared->SizeGrid(1280, 720);
    }
    // The listener keeps its own copy of the name, since it can run long after the argument is
    // gone, and clicked records the names in click order. With clickable false the button has no
    // listener, which is what makes the cursor pass it by.
    UIButton* MakeButton(const std::string& name, float x, float y, bool clickable = true) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({x, y, 0});
        auto* b = go->AddComponent<UIButton>();
        if (clickable) b->AddEventListener([this, name] { clicked.push_back(name); });
        return b;
    }
    PublicSceneObject* shared = nullptr;
    std::vector<std::string> clicked;
};

TEST_F(CursorNavigationTest, GridOfThirtyPixelCellsOverTheScreen) {
    // 1280 / 30 is 42.67 and 720 / 30 is exactly 24, so both counts are the whole quotient plus
    // one: 43 columns and 25 rows.
    EXPECT_EQ(shared->xCount, 43);
    EXPECT_EQ(shared->yCount, 25);
    int column = 0, row = 0;
    shared->CellOf(-640, 0, column, row);
    EXPECT_EQ(column, 0);
    // The origin is the screen centre, so x = 630 lies 1270 from the left edge, and 1270 / 30
    // falls in column 42, the last one.
    shared->CellOf(630, 0, column, row);
    EXPECT_EQ(column, 42);
    // Ten pixels beyond the left and bottom edges is -10 / 30, a third of a cell below zero. The
    // result has to round down; cutting off the fraction would give cell 0 and make an outside
    // point look like an inside one.
    shared->CellOf(-650, -370, column, row);
    EXPECT_LT(column, 0);
    EXPECT_LT(row, 0);
}

TEST_F(CursorNavigationTest, ArrowsMoveBetweenButtonsAndWrapRows) {
    // Two rows of buttons: Play, Shop (top); Back, Settings, Help (bottom).
    UIButton* play = MakeButton("Play", -200, 100);
    UIButton* shop = MakeButton("ShopStart", 200, 100);
    UIButton* back = MakeButton("Back", -300, -100);
    MakeButton("Settings", 0, -100);
    MakeButton("Help", 300, -100);
    MakeButton("Label", 100, -100, false);  // no click handler: never focused
    shared->curSelectBtnList = {play, shop, back};
    // Label goes into the list like the others, so when the cursor passes it, that is due to its
    // missing click handler and not to its absence.
    for (const char* n : {"Settings", "Label", "Help"})
        shared->curSelectBtnList.push_back(GameObject::Find(n)->GetComponent<UIButton>());
    shared->PlaceBtnToGrid(false);
    // Placing stops at the first "start" button and hides the marker.
    EXPECT_EQ(shared->focusPoint.curFocusItem, nullptr);
    // The cursor still takes ShopStart's cell: (200 + 640) / 30 gives column 28 and (100 + 360) /
    // 30 gives row 15. The first arrow key sets out from there although nothing has the focus yet.
    int column = 0, row = 0;
    shared->CellOf(200, 100, column, row);
    EXPECT_EQ(shared->x, column);
    EXPECT_EQ(shared->y, row);

    auto focusedName = [&] {
        UIButton* f = shared->focusPoint.curFocusItem;
        return f ? f->gameObject()->name() : std::string("none");
    };
    shared->KeyBoardHandle(PublicSceneObject::KeyOrder::LeftDown);
    EXPECT_EQ(focusedName(), "Play");
    // Right from Play: Shop on the same row.
    shared->KeyBoardHandle(PublicSceneObject::KeyOrder::RightDown);
    EXPECT_EQ(focusedName(), "ShopStart");
    // Nothing right of Shop on its row: the next row down is searched from Shop's column.
    shared->KeyBoardHandle(PublicSceneObject::KeyOrder::RightDown);
    // Help is in column 31 of the lower row, to the right of Shop's column 28; Settings in column
    // 21 lies behind the starting column and is not taken.
    EXPECT_EQ(focusedName(), "Help");
    // Nothing above Help: the search moves one column right at a time,
    // wraps to the left edge and finds Play above row of Help.
    shared->KeyBoardHandle(PublicSceneObject::KeyOrder::Up);
    // Columns 32 to 42 hold nothing, and after the wrap Play in column 14 comes before ShopStart
    // in column 28.
    EXPECT_EQ(focusedName(), "Play");
    // Nothing left of Play on its row: the rows below are searched, down to Back's.
    shared->KeyBoardHandle(PublicSceneObject::KeyOrder::LeftDown);
    // In the lower row only Back, in column 11, lies to the left of Play's column 14.
    EXPECT_EQ(focusedName(), "Back");
    shared->KeyBoardHandle(PublicSceneObject::KeyOrder::RightDown);
    EXPECT_EQ(focusedName(), "Settings");
    shared->KeyBoardHandle(PublicSceneObject::KeyOrder::RightDown);
    EXPECT_EQ(focusedName(), "Help");  // the label between has no click handler
    shared->KeyBoardHandle(PublicSceneObject::KeyOrder::Enter);
    EXPECT_EQ(clicked, (std::vector<std::string>{"Help"}));
    ASSERT_NE(shared->focusPoint.focusPointTrans, nullptr);
    EXPECT_TRUE(shared->focusPoint.focusPointTrans->activeSelf());
    // The marker takes the button's exact x and not a grid position: column 31 starts at 290 and
    // has its middle at 305.
    EXPECT_EQ(shared->focusPoint.focusPointTrans->transform()->position().x, 300);
}

TEST_F(CursorNavigationTest, ReturnRightAfterPlacingPressesTheFirstButton) {
    MakeButton("Left", -300, 0);
    MakeButton("StartGame", 0, -200);  // the lowest button: no arrow reaches it from below
    MakeButton("Right", 300, 0);
    for (const char* n : {"Left", "StartGame", "Right"})
        shared->curSelectBtnList.push_back(GameObject::Find(n)->GetComponent<UIButton>());
    shared->PlaceBtnToGrid(false);
    ASSERT_EQ(shared->focusPoint.curFocusItem, nullptr) << "placing shows no focus";
    shared->KeyBoardHandle(PublicSceneObject::KeyOrder::Enter);
    EXPECT_EQ(clicked, (std::vector<std::string>{"StartGame"}));
    ASSERT_NE(shared->focusPoint.curFocusItem, nullptr);
    EXPECT_EQ(shared->focusPoint.curFocusItem->gameObject()->name(), "StartGame");
    // With a focus shown, Return presses that one as before.
    shared->KeyBoardHandle(PublicSceneObject::KeyOrder::LeftDown);
    shared->KeyBoardHandle(PublicSceneObject::KeyOrder::Enter);
    EXPECT_EQ(clicked.back(), shared->focusPoint.curFocusItem->gameObject()->name());
    EXPECT_EQ(clicked.size(), 2u);
}

TEST_F(CursorNavigationTest, HiddenButtonsAreNeverReached) {
    // A row Play, Gift (hidden: its screen is not there yet), Shop; and Buy hidden under a shown panel.
    UIButton* play = MakeButton("Play", -200, 0);
    UIButton* gift = MakeButton("Gift", 0, 0);
    UIButton* shop = MakeButton("Shop", 200, 0);
    GameObject* panel = GameObject::Create("Panel");
    UIButton* buy = MakeButton("Buy", 100, -100);
    buy->transform()->SetParent(panel->transform(), true);
    gift->gameObject()->SetActive(false);
    panel->SetActive(false);
    shared->curSelectBtnList = {play, gift, shop, buy};
    shared->PlaceBtnToGrid(false);
    int column = 0, row = 0;
    shared->CellOf(0, 0, column, row);
    EXPECT_EQ(shared->btnPlaceGrid[static_cast<size_t>(column)][static_cast<size_t>(row)], nullptr);
    shared->CellOf(100, -100, column, row);
    EXPECT_EQ(shared->btnPlaceGrid[static_cast<size_t>(column)][static_cast<size_t>(row)], nullptr);
    shared->focusPoint.SetCurrentFocusItem(play);
    shared->CellOf(-200, 0, column, row);
    shared->x = column;
    shared->y = row;
    shared->KeyBoardHandle(PublicSceneObject::KeyOrder::RightDown);
    EXPECT_EQ(shared->focusPoint.curFocusItem, shop);
    // Shown again after the grid was placed, a button is still not taken until placed anew.
    gift->gameObject()->SetActive(true);
    shared->PlaceBtnToGrid(true);
    shared->focusPoint.SetCurrentFocusItem(play);
    shared->CellOf(-200, 0, column, row);
    shared->x = column;
    shared->y = row;
    shared->KeyBoardHandle(PublicSceneObject::KeyOrder::RightDown);
    EXPECT_EQ(shared->focusPoint.curFocusItem, gift);
}

TEST_F(CursorNavigationTest, RegisteredLayerButtonsBecomeReachableAfterALayerChange) {
    UIButton* a = MakeButton("BuyButton", -100, 0);
    UIButton* b = MakeButton("Close", 100, 0);
    // The key is the layer's bit mask, not its number, and a second call with the same mask adds
    // to the list instead of replacing it.
    shared->RegisterBoxAllButton({a}, 1 << 11);
    shared->RegisterBoxAllButton({b}, 1 << 11);
    EXPECT_EQ(shared->layerBtnDic[1 << 11].size(), 2u);
    shared->ChangeLayerEvent(1 << 11);
    RunSeconds(0.2f);
    EXPECT_EQ(shared->curSelectBtnList.size(), 2u);
    shared->KeyBoardHandle(PublicSceneObject::KeyOrder::RightDown);
    EXPECT_EQ(shared->focusPoint.curFocusItem, b);
    // The map holds plain pointers, so entries kept over a scene change could outlive their
    // buttons.
    shared->ChangeScene();
    EXPECT_TRUE(shared->layerBtnDic.empty());
}

// Keys-only play: a pop-up opened from a button and closed again leaves the
// cursor, visibly, on that button; a fresh layer shows its first button focused
// at once. A player who never pressed a key sees no ring.
TEST_F(CursorNavigationTest, ALayerChangeShowsTheFocusToKeyPlayersAndClosingAPopUpReturnsIt) {
    constexpr int kMenu = 1 << 5, kTip = 1 << 12;
    UIButton* levels = MakeButton("StartLevels", -200, -100);
    UIButton* endless = MakeButton("Endless", 200, -100);
    UIButton* ok = MakeButton("SureBtn", 0, 0);
    UIButton* close = MakeButton("Close", 150, 150);
    shared->RegisterBoxAllButton({levels, endless}, kMenu);
    shared->RegisterBoxAllButton({close, ok}, kTip);
    auto focused = [&] { return shared->focusPoint.curFocusItem; };

    shared->ChangeLayerEvent(kMenu);
    RunSeconds(0.2f);
    EXPECT_EQ(focused(), nullptr) << "no key pressed yet: no ring";

    shared->KeyBoardHandle(PublicSceneObject::KeyOrder::RightDown);
    ASSERT_EQ(focused(), endless);
    shared->ChangeLayerEvent(kTip);  // the lock tip opens over the menu
    RunSeconds(0.2f);
    EXPECT_EQ(focused(), ok) << "the tip's first button is focused at once";
    EXPECT_TRUE(shared->focusPoint.focusPointTrans->activeSelf());

    shared->ChangeLayerEvent(kMenu);  // the tip closes
    RunSeconds(0.2f);
    EXPECT_EQ(focused(), endless) << "back on the button that opened the tip";
    EXPECT_TRUE(shared->focusPoint.focusPointTrans->activeSelf());
    // Buttons joining the layer later (the property bar's) leave the focus alone.
    UIButton* plus = MakeButton("AddCoin", 300, 300);
    shared->AddButtonToSelectList({plus});
    RunSeconds(0.6f);
    EXPECT_EQ(focused(), endless);

    // Once the player moves on, a later return starts from the layer's first button.
    shared->KeyBoardHandle(PublicSceneObject::KeyOrder::LeftDown);
    ASSERT_EQ(focused(), levels);
    shared->ChangeLayerEvent(kTip);
    RunSeconds(0.2f);
    shared->KeyBoardHandle(PublicSceneObject::KeyOrder::RightDown);
    shared->ChangeLayerEvent(kMenu);
    RunSeconds(0.2f);
    EXPECT_EQ(focused(), levels);
}

// The ring is what a keys player looks for: it must surround the focused
// button wherever the button goes, and leave with it.
TEST_F(CursorNavigationTest, TheRingFitsTheFocusedButtonAndFollowsIt) {
    UIButton* buy = MakeButton("Buy", 100, -50);
    auto* box = buy->gameObject()->AddComponent<UIBoxCollider>();
    box->fitWidget = false;
    box->size = {240, 80};
    shared->focusPoint.SetCurrentFocusItem(buy);
    GameObject* marker = shared->focusPoint.focusPointTrans.get();
    ASSERT_NE(marker, nullptr);
    ASSERT_GT(marker->transform()->childCount(), 0) << "the ring of the shipped marker layout";
    auto* ring = marker->transform()->GetChild(0)->gameObject()->GetComponent<UIWidget>();
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_GT(ring->width, 240);
    EXPECT_GT(ring->height, 80);
    EXPECT_LT(ring->width - 240, 40) << "hugs the button";
    EXPECT_FLOAT_EQ(ring->width - 240, ring->height - 80) << "the same margin all round";

    buy->transform()->SetPosition({-300, 120, 0});  // the panel slides
    RunFrames(1);
    EXPECT_FLOAT_EQ(marker->transform()->position().x, -300);
    EXPECT_FLOAT_EQ(marker->transform()->position().y, 120);

    buy->gameObject()->SetActive(false);  // the screen closed under the cursor
    RunFrames(1);
    EXPECT_FALSE(marker->activeSelf());
}

TEST_F(CursorNavigationTest, FirstButtonNames) {
    struct Case {
        const char* parent;
        const char* own;
        bool first;
    } cases[] = {{"Panel", "SureBtn", true},    {"BuyPanel", "Icon", true},   {"Panel", "BtnReborn", true},
                 {"Panel", "LevelGame3", true}, {"LevelGame", "Icon", false}, {"Panel", "Close", false},
                 {"Pause", "Icon", false},      {"Panel", "PauseBtn", true}};
    for (const Case& c : cases) {
        GameObject* parent = GameObject::Create(c.parent);
        GameObject* go = GameObject::Create(c.own, parent->transform());
        EXPECT_EQ(PublicSceneObject::IsFirstButton(go->AddComponent<UIButton>()), c.first)
            << c.parent << "/" << c.own;
    }
}
}  // namespace

namespace {
using ButtonRegistrationTest = CursorNavigationTest;

TEST_F(ButtonRegistrationTest, ModulesRegisterTheirEnabledHitBoxesUnderTheirLayer) {
    GameObject* module = GameObject::Create("Shop");
    module->SetLayer(12);
    // Each child differs in one condition: no collider, a collider switched off, or an inactive
    // object whose collider is still enabled. Only the first two keep a button out.
    auto add = [&](const char* name, bool collider, bool colliderOn, bool active) {
        GameObject* go = GameObject::Create(name, module->transform());
        go->SetLayer(12);
        auto* b = go->AddComponent<UIButton>();
        if (collider) go->AddComponent<UIBoxCollider>()->SetEnabled(colliderOn);
        go->SetActive(active);
        return b;
    };
    UIButton* buy = add("Buy", true, true, true);
    add("NoBox", false, false, true);
    add("BoxOff", true, false, true);
    UIButton* hidden = add("Hidden", true, true, false);  // inactive ones count
    // The children are in place before Init, which has to find them.
    auto* box = module->AddComponent<TestBox>();
    box->Init();
    EXPECT_EQ(box->BoxAllButtonList, (std::vector<UIButton*>{buy, hidden}));
    EXPECT_EQ(shared->layerBtnDic[1 << 12], (std::vector<UIButton*>{buy, hidden}));
}

TEST_F(ButtonRegistrationTest, AnInputMaskChangeOfTheUICameraDropsTheFocusAndTakesTheLayersButtons) {
    auto* camera = GameObject::Create("UICamera")->AddComponent<UICamera>();
    shared->FollowCamera(camera);
    UIButton* a = MakeButton("Ok", 0, 0);
    shared->RegisterBoxAllButton({a}, 1 << 13);
    // Gives the mask change a focus to drop. The focus is checked right after the change, with no
    // frame run, while the button list is read only after 0.2 s.
    shared->focusPoint.SetCurrentFocusItem(a);
    camera->SetEventReceiveMask(1 << 13);
    EXPECT_EQ(shared->focusPoint.curFocusItem, nullptr);
    EXPECT_FALSE(shared->focusPoint.focusPointTrans->activeSelf());
    RunSeconds(0.2f);
    EXPECT_EQ(shared->curSelectBtnList, (std::vector<UIButton*>{a}));
}
}  // namespace
