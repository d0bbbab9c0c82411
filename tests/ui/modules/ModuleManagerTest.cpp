/*
 * Runs a module manager against counting test modules and checks which type is on top, which
 * modules were called and where the backdrop sits. The tests add their pool templates before the
 * creation sequence runs, because a type without a usable template is skipped for good in that
 * run. After creation, show, hide and back requests move curBoxType, and the preBoxType kept in a
 * module says where a hide returns to. The backdrop instance, the shared scene object and the
 * ready flags are global, so tests set or read them around the manager.
 */
#include <gtest/gtest.h>

#include "ModulesFixture.h"
#include "foundation/GlobalConst.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UISprite.h"
#include "ui/modules/PublicSceneObject.h"
#include "ui/modules/TranslucentUIMaskManager.h"

namespace {
using M = UISceneModuleType;
using ModuleManagerTest = ModulesFixture;

// Showing a module stores the current top in its preBoxType, and hiding it puts that type back on
// top. Here the links are ShopSecondSure to Shop to MainInterface, so two hides unwind to the
// menu.
TEST_F(ModuleManagerTest, ShowingOverAndHidingReturnsDownThePreBoxChain) {
    AddTestModule("Shop");
    AddTestModule("ShopSecondSure");
    TestManager* m = MakeManager({{M::Shop}, {M::ShopSecondSure}});
    TestBox* shop = Box(m, M::Shop);
    TestBox* sure = Box(m, M::ShopSecondSure);
    // Box gives null for a module that was not built, so both pointers are checked before they are
    // used below.
    ASSERT_TRUE(shop && sure);
    EXPECT_EQ(shop->inits, 1);
    EXPECT_FALSE(shop->gameObject()->activeSelf());  // created inactive

    m->ShowModule(M::Shop);
    EXPECT_EQ(m->curBoxType, M::Shop);
    EXPECT_EQ(shop->preBoxType, M::MainInterface);
    EXPECT_TRUE(shop->gameObject()->activeSelf());
    m->ShowModule(M::ShopSecondSure);
    EXPECT_EQ(m->curBoxType, M::ShopSecondSure);
    EXPECT_EQ(sure->preBoxType, M::Shop);
    TranslucentUIMaskManager* mask = TranslucentUIMaskManager::Instance;
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->sortingOrder, 80);

    // Hide is called on the module and not through the manager, so this also covers a module
    // closing itself: HideAndPop has to tell the manager.
    sure->Hide();
    EXPECT_EQ(m->curBoxType, M::Shop);
    // The backdrop follows the new top on the way down as well: its order goes from 80 to 60 for
    // the shop, then to 0 for the menu.
    EXPECT_EQ(mask->layer, 13);
    EXPECT_EQ(mask->sortingOrder, 60);
    shop->Hide();
    EXPECT_EQ(m->curBoxType, M::MainInterface);
    EXPECT_EQ(mask->sortingOrder, 0);
    EXPECT_EQ(mask->color, mask->hideColor);
}

// The second show runs while Shop is already the top, so it overwrites the link to MainInterface
// with Shop itself. Hiding then returns to Shop, and curBoxType does not change.
TEST_F(ModuleManagerTest, ShowingTheTopModuleAgainPointsItAtItself) {
    AddTestModule("Shop");
    TestManager* m = MakeManager({{M::Shop}});
    m->ShowModule(M::Shop);
    m->ShowModule(M::Shop);
    EXPECT_EQ(Box(m, M::Shop)->preBoxType, M::Shop);
    Box(m, M::Shop)->Hide();
    EXPECT_EQ(m->curBoxType, M::Shop);
}

TEST_F(ModuleManagerTest, TypesWithoutAControllerMoveOnlyTheTopAndTheBackdrop) {
    AddTestModule("Shop");
    AddTestModule("ExchangeActivity", false);
    // The true marks the entry as display only, so its layout is kept although it carries no
    // controller. Without that flag such a layout lands in skipped(), as LevelInfo does in a later
    // test.
    TestManager* m = MakeManager({{M::Shop}, {M::ExchangeActivity, true}});
    EXPECT_NE(m->Module(M::ExchangeActivity), nullptr);  // a display object only
    EXPECT_EQ(m->Controller(M::ExchangeActivity), nullptr);

    m->ShowModule(M::Shop);
    // With no stand-in either, nothing moves: the shop stays on top, answering.
    m->ShowModule(M::PlayerLevel);
    EXPECT_EQ(m->curBoxType, M::Shop);
    // A stand-in that drives the type takes the top and the backdrop.
    m->fallbackShow = [](M) { return true; };
    // PlayerLevel is not in the creation sequence; the fallback's true answer is enough to move
    // the top to it.
    m->ShowModule(M::PlayerLevel);
    EXPECT_EQ(m->curBoxType, M::PlayerLevel);
    EXPECT_EQ(TranslucentUIMaskManager::Instance->layer, 14);
    EXPECT_EQ(TranslucentUIMaskManager::Instance->sortingOrder, 80);
    m->AndroidBackOnClick();  // nothing to go back from
    EXPECT_EQ(m->curBoxType, M::PlayerLevel);
    // The shop is still built and was shown earlier, so a count of 0 proves that back does not
    // fall through to the module below the top.
    EXPECT_EQ(Box(m, M::Shop)->backs, 0);
    // Hiding a type without a controller leaves the top where it is.
    m->HideModule(M::PlayerLevel);
    EXPECT_EQ(m->curBoxType, M::PlayerLevel);
}

// Showing the overlay must activate its object without moving curBoxType. The test module's Hide
// still runs HideAndPop, so the last checks also show that popping the overlay leaves Shop on top.
TEST_F(ModuleManagerTest, ThePropertyBarIsAnOverlayThatNeverTakesTheTop) {
    AddTestModule("PropertyDisplay");
    AddTestModule("Shop");
    TestManager* m = MakeManager({{M::PropertyDisplay}, {M::Shop}});
    m->ShowModule(M::Shop);
    m->ShowModule(M::PropertyDisplay);
    EXPECT_EQ(m->curBoxType, M::Shop);
    EXPECT_TRUE(Box(m, M::PropertyDisplay)->gameObject()->activeSelf());
    m->HideModule(M::PropertyDisplay);
    EXPECT_EQ(m->curBoxType, M::Shop);
    EXPECT_EQ(Box(m, M::PropertyDisplay)->hides, 1);
}

TEST_F(ModuleManagerTest, MissingModulesAreSkippedWithOneLineAndTheSequenceGoesOn) {
    AddTestModule("Shop");
    AddTestModule("LevelInfo", false);  // a layout without its controller
    // CharacterDetail has no template and LevelInfo has one without a controller. Both ways of
    // missing end in skipped(), in sequence order, and Shop behind them is still built.
    TestManager* m = MakeManager({{M::CharacterDetail}, {M::LevelInfo}, {M::Shop}});
    EXPECT_EQ(m->skipped(), (std::vector<M>{M::CharacterDetail, M::LevelInfo}));
    EXPECT_NE(m->Controller(M::Shop), nullptr);
    int lines = 0;
    // The comparison adds 1 for a matching record and 0 otherwise, so a repeated report would fail
    // the check below.
    for (const auto& r : logs) lines += r.message.find("module CharacterDetail skipped") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(LogContains("module LevelInfo skipped: its layout has no controller"));
}

// Samples the creation sequence after each frame to pin down when modules appear and when the
// ready flags turn true.
TEST_F(ModuleManagerTest, OneModulePerFrameAndTheReadyFlagsAfterTheirStep) {
    AddTestModule("SignIn");
    AddTestModule("LevelInfo");
    AddTestModule("Shop");
    // The flags are global and may still be true from earlier work, so they are cleared before the
    // sequence starts.
    GlobalConst::IsReady = GlobalConst::IsUIReady = false;
    // MakeManager would run the sequence to its end by itself and leave no single frames to
    // sample.
    auto* m = GameObject::Create("Manager")->AddComponent<TestManager>();
    // The third value of the LevelInfo item is readyAfter, which ties the ready flags to the
    // second step and not to the end of the sequence.
    m->Create({{M::SignIn}, {M::LevelInfo, false, true}, {M::Shop}});
    int frames = 0;
    std::vector<int> framesAt;  // modules existing after each frame
    // The limit of 20 frames ends the test if creation never finishes. Traced: SignIn gives 1,
    // LevelInfo 2, Shop 3, and a fourth frame adds nothing but makes created() true, so 3 is
    // recorded twice.
    while (!m->created() && frames < 20) {
        RunFrames(1);
        ++frames;
        framesAt.push_back((m->Controller(M::SignIn) != nullptr) + (m->Controller(M::LevelInfo) != nullptr) +
                           (m->Controller(M::Shop) != nullptr));
        if (framesAt.back() == 1) {
            EXPECT_FALSE(GlobalConst::IsReady);
        }
        if (framesAt.back() == 2) {
            EXPECT_TRUE(GlobalConst::IsReady);
            EXPECT_TRUE(GlobalConst::IsUIReady);
        }
    }
    // The backdrop at once, then one module at the end of each frame; the
    // sequence ends at the end of the frame after the last.
    EXPECT_EQ(framesAt, (std::vector<int>{1, 2, 3, 3}));
    EXPECT_NE(TranslucentUIMaskManager::Instance, nullptr);
}

TEST_F(ModuleManagerTest, TheBackKeyReachesOnlyTheTopModuleAndIsIgnoredWhileSwitchedOff) {
    AddTestModule("Shop");
    AddTestModule("ShopSecondSure");
    TestManager* m = MakeManager({{M::Shop}, {M::ShopSecondSure}});
    // MakeManager does not make this call, so a test that sends back keys has to do it before the
    // first key frame.
    m->ListenBackKey();
    m->ShowModule(M::Shop);
    m->ShowModule(M::ShopSecondSure);

    // One press goes one step down: ShopSecondSure gets Back, hides itself and returns the top to
    // Shop, which must not also see the same press.
    Frame({Key(SDL_KEYDOWN, SDLK_ESCAPE)});
    EXPECT_EQ(Box(m, M::ShopSecondSure)->backs, 1);
    EXPECT_EQ(Box(m, M::Shop)->backs, 0);
    EXPECT_EQ(m->curBoxType, M::Shop);
    Frame({Key(SDL_KEYUP, SDLK_ESCAPE)});

    PublicSceneObject* shared = PublicSceneObject::Instance();
    shared->SetIsReceiveAndroidBackKeyEvent(false);
    // A focused button Enter would click in the same frame.
    int clicks = 0;
    GameObject* go = GameObject::Create("Sure");
    auto* button = go->AddComponent<UIButton>();
    button->AddEventListener([&] { ++clicks; });
    shared->focusPoint.curFocusItem = button;
    // Both keys arrive in one frame. With receiving switched off, Escape must not reach the shop
    // and Enter must not click the focused button.
    Frame({Key(SDL_KEYDOWN, SDLK_ESCAPE), Key(SDL_KEYDOWN, SDLK_RETURN)});
    EXPECT_EQ(Box(m, M::Shop)->backs, 0);
    EXPECT_EQ(m->curBoxType, M::Shop);
    EXPECT_EQ(clicks, 0);
    // Switched on again, Enter alone clicks and back reaches the shop.
    shared->SetIsReceiveAndroidBackKeyEvent(true);
    // Both keys are released first, so that the presses in the next frames count as new ones.
    Frame({Key(SDL_KEYUP, SDLK_ESCAPE), Key(SDL_KEYUP, SDLK_RETURN)});
    Frame({Key(SDL_KEYDOWN, SDLK_RETURN)});
    EXPECT_EQ(clicks, 1);
    Frame({Key(SDL_KEYDOWN, SDLK_ESCAPE)});
    EXPECT_EQ(Box(m, M::Shop)->backs, 1);
    EXPECT_EQ(m->curBoxType, M::MainInterface);
}
TEST_F(ModuleManagerTest, ShowRequestsForTypesWithoutAControllerGoToTheStandIn) {
    AddTestModule("Shop");
    AddTestModule("LevelInfo", false);  // a layout without its controller
    TestManager* m = MakeManager({{M::Shop}, {M::LevelInfo}, {M::CharacterDetail}});
    std::vector<M> forwarded;
    // Records each request that reaches the fallback. Its return value tells the manager whether
    // the type was shown: true moves the top, false leaves it.
    m->fallbackShow = [&](M type) {
        forwarded.push_back(type);
        return type != M::Achievement;  // the stand-in has nothing for this one
    };
    m->ShowModule(M::Shop);
    m->ShowModule(M::LevelInfo);
    m->ShowModule(M::CharacterDetail);
    m->ShowModule(M::Achievement);  // not in the sequence at all
    // Shop is absent from the list because it has a controller, which took the request itself.
    // Achievement is present even though the fallback then refuses it.
    EXPECT_EQ(forwarded, (std::vector<M>{M::LevelInfo, M::CharacterDetail, M::Achievement}));
    EXPECT_EQ(Box(m, M::Shop)->shows, 1);
    // A screen nobody has leaves the top where it was (no dead layer over the menu).
    EXPECT_EQ(m->curBoxType, M::CharacterDetail);
}

TEST_F(ModuleManagerTest, EveryBackInputReachesTheTopModule) {
    // The release is kept beside the press, so that an input can be let go before the next case
    // begins.
    struct Case {
        const char* what;
        SDL_Event down, up;
    };
    // SDL keeps a mouse button in the event's button member and a gamepad button in cbutton, so
    // the two kinds need separate helpers.
    auto mouse = [](uint32_t type, uint8_t button) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        return e;
    };
    auto pad = [](uint32_t type, uint8_t button) {
        SDL_Event e{};
        e.type = type;
        e.cbutton.button = button;
        return e;
    };
    const Case cases[] = {
        {"Escape", Key(SDL_KEYDOWN, SDLK_ESCAPE), Key(SDL_KEYUP, SDLK_ESCAPE)},
        {"Android back", Key(SDL_KEYDOWN, SDLK_AC_BACK), Key(SDL_KEYUP, SDLK_AC_BACK)},
        {"mouse back button", mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1), mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_X1)},
        {"gamepad B", pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B),
         pad(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_B)},
    };
    AddTestModule("Shop");
    TestManager* m = MakeManager({{M::Shop}});
    m->ListenBackKey();
    // The cases share one shop whose counter is not reset, so the expected count runs on: 1, 2, 3
    // and 4.
    int expected = 0;
    for (const Case& c : cases) {
        // The back input of the previous case hid the shop, so it has to be shown again to be the
        // top.
        m->ShowModule(M::Shop);
        Frame({c.down});
        EXPECT_EQ(Box(m, M::Shop)->backs, ++expected) << c.what;
        EXPECT_EQ(m->curBoxType, M::MainInterface) << c.what;
        Frame({c.up});
        // An empty frame after the release would reveal an input that is still being reported as
        // pressed.
        Frame();
        EXPECT_EQ(Box(m, M::Shop)->backs, expected) << c.what << " counted again after its frame";
    }
    // The mouse's forward button and the other pointer buttons are not back.
    m->ShowModule(M::Shop);
    for (uint8_t button : {SDL_BUTTON_X2, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE}) {
        Frame({mouse(SDL_MOUSEBUTTONDOWN, button)});
        Frame({mouse(SDL_MOUSEBUTTONUP, button)});
    }
    // The count must still be 4 from the loop above, and the shop must still be on top.
    EXPECT_EQ(Box(m, M::Shop)->backs, expected);
    EXPECT_EQ(m->curBoxType, M::Shop);
}
}  // namespace
