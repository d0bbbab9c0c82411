/*
 * Runs the real race, menu and background managers with few or no module layouts in the pool, and
 * checks that their creation sequences still finish and report ready. The global flags and any
 * test modules are set before a manager starts, since the sequence reads the pool as it runs. The
 * second half sends focus and minimise broadcasts to a finished race manager and checks whether
 * the pause screen comes up. The frame loops have a limit, so a stuck sequence fails an assertion
 * instead of hanging.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "ModulesFixture.h"
#include "foundation/GlobalConst.h"
#include "platform/core/GameObject.h"
#include "platform/pools/SpawnPool.h"
#include "race/scenes/LoadingPage.h"
#include "ui/modules/BGManager.h"
#include "ui/modules/DialogBox.h"
#include "ui/modules/GameUIManager.h"
#include "ui/modules/PublicSceneObject.h"
#include "ui/modules/TranslucentUIMaskManager.h"
#include "ui/modules/UIManager.h"
#include "platform/core/Engine.h"
#include "race/flow/GameData.h"

namespace {
using M = UISceneModuleType;
using SceneManagersTest = ModulesFixture;

// Counts the log records that report this type as skipped. The word after the name keeps a type
// from matching a longer name that begins with it.
int SkipLines(const std::vector<LogRecord>& logs, M type) {
    int n = 0;
    for (const auto& r : logs) n += r.message.find("module " + EnumName(type) + " skipped") != std::string::npos;
    return n;
}

// One race module has a template and the rest are missing, yet the sequence must reach its end,
// build the message box and set IsUIReady.
TEST_F(SceneManagersTest, TheRaceSequenceBuildsTheMessageBoxAndReportsReadyPastMissingModules) {
    AddTestModule("GamePause");
    GlobalConst::FirstIn = false;
    GlobalConst::IsUIReady = false;
    auto* manager = GameObject::Create("GameUIManager")->AddComponent<GameUIManager>();
    manager->Init();
    // The race display is the top as soon as Init returns, before any frame has run and although
    // its own module will be skipped.
    EXPECT_EQ(manager->curBoxType, M::GamePlayerUI);
    for (int i = 0; i < 40 && !manager->created(); ++i) RunFrames(1);
    ASSERT_TRUE(manager->created());
    EXPECT_TRUE(GlobalConst::IsUIReady);
    ASSERT_NE(DialogBox::Instance, nullptr);
    EXPECT_EQ(manager->tranDialog, DialogBox::Instance->transform());
    EXPECT_NE(TranslucentUIMaskManager::Instance, nullptr);
    EXPECT_NE(manager->Controller(M::GamePause), nullptr);
    // Modules are parked at local zero in the race.
    EXPECT_EQ(manager->Module(M::GamePause)->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(manager->skipped().size(), 18u);  // 19 race modules, one built
    for (M type : {M::GamePlayerUI, M::GameSkill, M::UIGuide, M::GiftPackage}) EXPECT_EQ(SkipLines(logs, type), 1);
    // The race manager answers the back key.
    manager->ShowModule(M::GamePause);
    // Raised directly on the shared object, with no key event and no ListenBackKey call here, so
    // it shows that the race manager has subscribed itself. The module's Back hides it and returns
    // to GamePlayerUI.
    PublicSceneObject::Instance()->RaiseAndroidBackKeyEvent();
    EXPECT_EQ(dynamic_cast<TestBox*>(manager->Controller(M::GamePause))->backs, 1);
    EXPECT_EQ(manager->curBoxType, M::GamePlayerUI);
}

TEST_F(SceneManagersTest, TheMenuSequenceOpensTheLoadingPageOnceAndIsReadyAfterTheLevelInformation) {
    GlobalConst::FirstIn = true;
    GlobalConst::IsReady = GlobalConst::IsUIReady = false;
    auto* manager = GameObject::Create("UIManager")->AddComponent<UIManager>();
    RunFrames(1);
    // The first run clears FirstIn, which is what keeps the loading page from being opened again
    // by a later menu.
    EXPECT_FALSE(GlobalConst::FirstIn);
    ASSERT_NE(LoadingPage::Instance, nullptr);
    EXPECT_TRUE(LoadingPage::Instance->isShown());
    // Main menu, level map, guide, property bar, sign-in, level information:
    // one at the end of each of the first six frames.
    RunFrames(4);
    // One frame and then four make five, one short of the level information step. A missing module
    // still uses up its frame, so the count holds although no layout is present.
    EXPECT_FALSE(GlobalConst::IsReady);
    RunFrames(1);
    EXPECT_TRUE(GlobalConst::IsReady);
    EXPECT_TRUE(GlobalConst::IsUIReady);
    for (int i = 0; i < 80 && !manager->created(); ++i) RunFrames(1);
    ASSERT_TRUE(manager->created());
    EXPECT_EQ(manager->skipped().size(), 49u);  // no menu module has a layout yet
    EXPECT_EQ(SkipLines(logs, M::CommonGiftAward), 1);
    EXPECT_EQ(SkipLines(logs, M::HistoricHuaFeiDisplay), 1);
    // The loading page arrives: nothing waits forever.
    RunSeconds(1.5f);
    EXPECT_FALSE(LoadingPage::Instance->isShown());
}

TEST_F(SceneManagersTest, TheMenuBackgroundComesFromThePool) {
    auto* bg = GameObject::Create("BGManager")->AddComponent<BGManager>();
    // The background is fetched once the component has had a frame, so tranMainBg is read after
    // that.
    RunFrames(1);
    ASSERT_NE(bg->tranMainBg, nullptr);
    EXPECT_EQ(bg->tranMainBg->gameObject()->name(), "MainBg");
    EXPECT_TRUE(bg->tranMainBg->gameObject()->activeSelf());
    EXPECT_EQ(bg->tranMainBg->parent(), bg->transform());
    // Hiding only deactivates the object. The pointer stays valid, and Show can activate the same
    // background again.
    bg->Hide();
    EXPECT_FALSE(bg->tranMainBg->gameObject()->activeSelf());
    bg->Show();
    EXPECT_TRUE(bg->tranMainBg->gameObject()->activeSelf());
}
struct FocusCase {
    const char* what;
    bool racePaused;      // the countdown, a dialog or the pause screen holds the race
    bool somethingOnTop;  // another module over the race display
    bool pauseScreen;     // the pause screen exists
    bool viaMinimise;     // minimised instead of losing focus
    bool pauses;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in failures,
// instead of the raw bytes of the struct.
void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.what; }

class FocusPauseTest : public ModulesFixture, public ::testing::WithParamInterface<FocusCase> {};

// A race under way with its own display on top gets the pause screen. A held race, another module
// on top or a missing pause screen must leave the top as it was.
TEST_P(FocusPauseTest, LosingFocusPausesOnlyARaceUnderWay) {
    const FocusCase& c = GetParam();
    if (c.pauseScreen) AddTestModule("GamePause");
    AddTestModule("GameRank");
    GlobalConst::FirstIn = false;
    // Set before the manager exists, so the race is already held or running when the broadcast
    // arrives.
    GameObject::Create("GameController")->AddComponent<GameData>()->SetIsPause(c.racePaused);
    auto* manager = GameObject::Create("GameUIManager")->AddComponent<GameUIManager>();
    manager->Init();
    for (int i = 0; i < 40 && !manager->created(); ++i) RunFrames(1);
    ASSERT_TRUE(manager->created());
    if (c.somethingOnTop) manager->ShowModule(M::GameRank);
    // Taken after the optional GameRank show, so it is GameRank in the ranking case and the race
    // display otherwise.
    const M before = manager->curBoxType;
    if (c.viaMinimise)
        Engine::Get().BroadcastApplicationPause(true);
    else
        Engine::Get().BroadcastApplicationFocus(false);
    EXPECT_EQ(manager->curBoxType, c.pauses ? M::GamePause : before);
    // The box is null in the case without a pause screen, where only the unchanged top can be
    // checked.
    if (auto* box = dynamic_cast<TestBox*>(manager->Controller(M::GamePause))) EXPECT_EQ(box->shows, c.pauses ? 1 : 0);
    // Focus coming back changes nothing: the player resumes from the pause screen.
    Engine::Get().BroadcastApplicationFocus(true);
    // Both kinds of return are sent whichever way the case left. Neither may close the pause
    // screen or open it a second time.
    Engine::Get().BroadcastApplicationPause(false);
    EXPECT_EQ(manager->curBoxType, c.pauses ? M::GamePause : before);
}

INSTANTIATE_TEST_SUITE_P(Moments, FocusPauseTest,
                         ::testing::Values(FocusCase{"racing", false, false, true, false, true},
                                           FocusCase{"racing, minimised", false, false, true, true, true},
                                           FocusCase{"in the countdown", true, false, true, false, false},
                                           FocusCase{"ranking shown", false, true, true, false, false},
                                           FocusCase{"no pause screen yet", false, false, false, false, false}),
                         [](const auto& info) {
                             // GoogleTest does not accept spaces or commas in a test name, so they
                             // are dropped: "racing, minimised" becomes "racingminimised". The
                             // results must stay distinct after that.
                             std::string name = info.param.what;
                             // isalnum is undefined for a negative char, hence the cast to
                             // unsigned char.
                             std::erase_if(name, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); });
                             return name;
                         });
}  // namespace
