// Keyboard, gamepad and remote navigation moves between buttons by where they
// are on screen, skipping those that cannot be pressed.
#include "UIFixture.h"

namespace {
class UIFocusNavigatorTest : public UIFixture {
protected:
    // A 3 x 2 grid:   A  B  C   (y = 100)
    //                 D  E  F   (y = -100), E a little off to the right
    void SetUp() override {
        UIFixture::SetUp();
        const char* names = "ABCDEF";
        const Vector2 at[6] = {{-300, 100}, {0, 100}, {300, 100}, {-300, -100}, {40, -100}, {300, -100}};
        for (int i = 0; i < 6; ++i) b[i] = MakeButton(std::string(1, names[i]), at[i], {100, 60}, 0, nullptr, &clicks[i]);
        Frame();
    }
    UIFocusNavigator& focus() { return ui->focus(); }
    std::string Focused() { return focus().focused() ? focus().focused()->gameObject()->name() : "-"; }
    UIButton* b[6] = {};
    int clicks[6] = {};
};

TEST_F(UIFocusNavigatorTest, ArrowsMoveByScreenPosition) {
    PressKey(SDLK_RIGHT);  // no focus yet: the top-left button
    EXPECT_EQ(Focused(), "A");
    struct Step {
        SDL_Keycode key;
        const char* expect;
    } steps[] = {{SDLK_RIGHT, "B"}, {SDLK_RIGHT, "C"}, {SDLK_RIGHT, "C"},  // nothing further right
                 {SDLK_DOWN, "F"},  {SDLK_LEFT, "E"},  {SDLK_UP, "B"},    {SDLK_LEFT, "A"}, {SDLK_DOWN, "D"}};
    for (const Step& s : steps) {
        PressKey(s.key);
        EXPECT_EQ(Focused(), s.expect) << SDL_GetKeyName(s.key);
    }
}

TEST_F(UIFocusNavigatorTest, DisabledHiddenAndHandlerlessButtonsAreSkipped) {
    focus().SetFocus(b[0]);
    b[1]->SetInteractable(false);
    PressKey(SDLK_RIGHT);
    EXPECT_EQ(Focused(), "C");
    b[4]->gameObject()->SetActive(false);
    b[3]->RemoveAllListeners();
    Frame();
    PressKey(SDLK_DOWN);  // from C: F is below
    PressKey(SDLK_LEFT);  // E hidden, D without a handler: on to A, up the row
    EXPECT_EQ(Focused(), "A");
}

TEST_F(UIFocusNavigatorTest, FocusShowsAndEnterOrPadAClicks) {
    focus().SetFocus(b[2]);
    EXPECT_TRUE(b[2]->focused());
    EXPECT_GT(b[2]->GetComponent<UISprite>()->tint.r, 1.0f);
    PressKey(SDLK_RETURN);
    EXPECT_EQ(clicks[2], 1);
    SDL_Event pad{};
    pad.type = SDL_CONTROLLERDEVICEADDED;
    pad.cdevice.which = 0;
    Frame({pad});
    SDL_Event a{};
    a.type = SDL_CONTROLLERBUTTONDOWN;
    a.cbutton.which = 0;
    a.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    Frame({a});
    EXPECT_EQ(clicks[2], 2);
    // A focused button that becomes disabled loses the focus.
    b[2]->SetInteractable(false);
    Frame();
    EXPECT_EQ(Focused(), "-");
}

TEST_F(UIFocusNavigatorTest, EscapeRaisesTheBackEvent) {
    int backs = 0;
    const int id = focus().AddBackListener([&] { ++backs; });
    PressKey(SDLK_ESCAPE);
    EXPECT_EQ(backs, 1);
    focus().RemoveBackListener(id);
    PressKey(SDLK_ESCAPE);
    EXPECT_EQ(backs, 1);
}

TEST_F(UIFocusNavigatorTest, OnlyLayersACameraReceivesAreReachable) {
    UICamera* cam = MakeCamera("Cam", 0, ~0);
    cam->SetEventReceiveMask(1 << 11);  // the grid lives on layer 0
    Frame();
    PressKey(SDLK_RIGHT);
    EXPECT_EQ(Focused(), "-");
}
}  // namespace
