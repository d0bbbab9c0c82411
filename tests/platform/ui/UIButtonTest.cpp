// Buttons: listeners with captured parameters, simulated clicks that respect
// the enabled state, and press/focus feedback that leaves the rest scale alone.
#include "UIFixture.h"

namespace {
TEST_F(UIFixture, ListenersCarryTheirParameterAndDisabledButtonsIgnoreClicks) {
    UIButton* b = MakeButton("Level", {0, 0});
    // MakeButton already attached an empty listener, which would make the next check fail.
    b->RemoveAllListeners();
    EXPECT_FALSE(b->HasClickHandler());
    std::vector<int> levels;
    // Each level is handed over as an argument at registration, so one click yields 3 then 7, in
    // the order added.
    for (int level : {3, 7}) b->AddEventListener([&](int l) { levels.push_back(l); }, level);
    EXPECT_TRUE(b->HasClickHandler());
    b->SimulateClick();
    EXPECT_EQ(levels, (std::vector<int>{3, 7}));
    b->SetInteractable(false);
    b->SimulateClick();
    Frame();
    // A real press through the input path must be refused as well as the simulated one, so the
    // count stays at 2.
    Tap({0, 0});
    EXPECT_EQ(levels.size(), 2u);
    EXPECT_EQ(b->GetComponent<UISprite>()->tint, b->disabledColor);
    // Enabled again, so that only the inactive object can block the next click.
    b->SetInteractable(true);
    b->gameObject()->SetActive(false);
    b->SimulateClick();  // inactive: nothing
    EXPECT_EQ(levels.size(), 2u);
}

TEST_F(UIFixture, PressAndFocusFeedbackComeOffOverTheRestScale) {
    UIButton* b = MakeButton("Play", {0, 0});
    b->transform()->SetLocalScale({2, 2, 1});  // a layout's (or a tween's) own scale
    Frame();
    int presses = 0, releases = 0;
    b->AddPressListener([&](Vector2) { ++presses; });
    b->AddReleaseListener([&](Vector2) { ++releases; });
    ui->focus().SetFocus(b);
    EXPECT_FLOAT_EQ(b->transform()->localScale().x, 2 * b->focusScale);
    Frame({Mouse(SDL_MOUSEBUTTONDOWN, {0, 0})});
    // Press scale replaces focus scale instead of stacking on it, though the button still has
    // focus.
    EXPECT_FLOAT_EQ(b->transform()->localScale().x, 2 * b->pressScale);
    EXPECT_EQ(b->GetComponent<UISprite>()->tint, b->pressedColor);
    Frame({Mouse(SDL_MOUSEBUTTONUP, {0, 0})});
    EXPECT_FLOAT_EQ(b->transform()->localScale().x, 2 * b->focusScale);
    ui->focus().ClearFocus();
    // Checked without another Frame, so clearing focus must restore the scale at once.
    EXPECT_FLOAT_EQ(b->transform()->localScale().x, 2);
    EXPECT_EQ(b->GetComponent<UISprite>()->tint, Color(1, 1, 1, 1));
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
}
}  // namespace
