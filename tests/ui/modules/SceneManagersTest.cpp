/*
 * Runs the race and menu managers' creation sequences and the background manager on the fixture's
 * pool. The pool has no templates for most modules, so these tests also show that a sequence logs
 * and skips what it cannot build and still reaches its ready flags. Frames are stepped until
 * created() turns true, because the modules are built over several frames, and the skip counts are
 * read from the manager and the captured log.
 */
#include <gtest/gtest.h>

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

namespace {
using M = UISceneModuleType;
using SceneManagersTest = ModulesFixture;

// The comparison adds 0 or 1 per record, so a module skipped twice would give 2 and fail a check
// for exactly one line.
int SkipLines(const std::vector<LogRecord>& logs, M type) {
    int n = 0;
    for (const auto& r : logs) n += r.message.find("module " + EnumName(type) + " skipped") != std::string::npos;
    return n;
}

TEST_F(SceneManagersTest, TheRaceSequenceBuildsTheMessageBoxAndReportsReadyPastMissingModules) {
    AddTestModule("GamePause");
    GlobalConst::FirstIn = false;
    GlobalConst::IsUIReady = false;
    auto* manager = GameObject::Create("GameUIManager")->AddComponent<GameUIManager>();
    manager->Init();
    // Checked before a frame has run: the current box is set within Init, while the modules
    // themselves are still to be built.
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
    PublicSceneObject::Instance()->RaiseAndroidBackKeyEvent();
    // The event reaches the manager, which calls Back on the box on top. TestBox counts the call
    // and pops itself, which is why the current box is GamePlayerUI again.
    EXPECT_EQ(dynamic_cast<TestBox*>(manager->Controller(M::GamePause))->backs, 1);
    EXPECT_EQ(manager->curBoxType, M::GamePlayerUI);
}

TEST_F(SceneManagersTest, TheMenuSequenceOpensTheLoadingPageOnceAndIsReadyAfterTheLevelInformation) {
    GlobalConst::FirstIn = true;
    GlobalConst::IsReady = GlobalConst::IsUIReady = false;
    auto* manager = GameObject::Create("UIManager")->AddComponent<UIManager>();
    RunFrames(1);
    EXPECT_FALSE(GlobalConst::FirstIn);
    ASSERT_NE(LoadingPage::Instance, nullptr);
    EXPECT_TRUE(LoadingPage::Instance->isShown());
    // Main menu, level map, guide, property bar, sign-in, level information:
    // one at the end of each of the first six frames.
    RunFrames(4);
    // Five frames have run by now, 1 and then 4, so the level information step is still to come;
    // the sixth frame sets both flags.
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

// The background is ready after one frame. Hide and Show just switch its active state, so the same
// object can be checked throughout.
TEST_F(SceneManagersTest, TheMenuBackgroundComesFromThePool) {
    auto* bg = GameObject::Create("BGManager")->AddComponent<BGManager>();
    RunFrames(1);
    ASSERT_NE(bg->tranMainBg, nullptr);
    EXPECT_EQ(bg->tranMainBg->gameObject()->name(), "MainBg");
    EXPECT_TRUE(bg->tranMainBg->gameObject()->activeSelf());
    EXPECT_EQ(bg->tranMainBg->parent(), bg->transform());
    bg->Hide();
    EXPECT_FALSE(bg->tranMainBg->gameObject()->activeSelf());
    bg->Show();
    EXPECT_TRUE(bg->tranMainBg->gameObject()->activeSelf());
}
}  // namespace
