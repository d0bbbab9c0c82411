/*
 * Drives the loading page through its progress steps, its wait for the two ready flags, and the
 * hand-over to the menu or a new race. The module hook is replaced by a recorder, so a test
 * compares the order in which screens are requested. Inputs and results pass largely through
 * GlobalConst statics, so each test sets the target scene, module and flags before the call that
 * reads them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "race/support/RaceFlowFixture.h"
#include "foundation/GlobalConst.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "profile/PlayerData.h"
#include "race/flow/GameController.h"
#include "race/scenes/LoadingPage.h"
#include "race/scenes/RaceHooks.h"
#include "race/scenes/RaceScenes.h"

namespace {
using M = UISceneModuleType;

class LoadingPageTest : public RaceFlowFixture {
protected:
    void SetUp() override {
        RaceFlowFixture::SetUp();
        // Installed after the base SetUp, which puts race hooks at their start values and would
        // wipe a recorder set earlier. The lambda holds this, so it is valid only while the
        // fixture lives.
        RaceHooks::showModule = [this](M m) { shown.push_back(m); };
    }
    // A page in an empty scene that nobody else answers for.
    LoadingPage* Page() {
        LoadingPage* page = LoadingPage::Create();
        // Keeps the page across a scene change, so the restart test can go on polling its pointer
        // while the race is replaced.
        GameObject::DontDestroyOnLoad(page->gameObject());
        return page;
    }
    // Modules in request order, duplicates kept; the tests compare the whole list, so an extra or
    // reordered screen fails.
    std::vector<M> shown;
};

TEST_F(LoadingPageTest, ProgressReachesAHundredInSixtySteps) {
    LoadingPage* page = Page();
    std::vector<std::string> texts;
    int steps = 0;
    while (page->curProgress < 100) {
        page->SetProgress();
        texts.push_back(page->ProgressText);
        ++steps;
    }
    // Ten steps of 5 reach 50, then fifty steps of 1 reach 100: 10 + 50 = 60. The text checks at
    // index 9 and 10 pin the switch from 50% to 51%.
    EXPECT_EQ(steps, 60);
    EXPECT_EQ(texts[0], "5%");
    EXPECT_EQ(texts[9], "50%");
    EXPECT_EQ(texts[10], "51%");
    EXPECT_EQ(texts.back(), "100%");
    EXPECT_FLOAT_EQ(page->ProgressBar, 1.0f);
}

TEST_F(LoadingPageTest, ArrivalWaitsForBothReadyFlags) {
    LoadingPage* page = Page();
    GlobalConst::SceneName = SceneType::UIScene;
    GlobalConst::ShowModuleType = static_cast<int>(M::PropertyDisplay);  // nothing beyond the two
    page->InitScene();
    EXPECT_TRUE(page->isShown());
    RunFrames(80, 0.02f);  // 60 steps, 0.2 s
    EXPECT_TRUE(shown.empty());
    GlobalConst::IsReady = true;
    // 20 frames of 0.02 s are 0.4 s, enough for two of the 0.2 s checks, so the empty list is not
    // just a check that had yet to run.
    RunFrames(20, 0.02f);
    EXPECT_TRUE(shown.empty()) << "the UI is not ready yet";
    EXPECT_TRUE(page->isShown());
    GlobalConst::IsUIReady = true;
    // 11 frames give 0.22 s, one frame more than the interval.
    RunFrames(11, 0.02f);  // checked every 0.2 s
    EXPECT_EQ(shown, (std::vector<M>{M::PropertyDisplay, M::MainInterface}));
    EXPECT_FALSE(page->isShown());
}

TEST_F(LoadingPageTest, MenuArrivalOpensTheScreenAskedFor) {
    struct Case {
        M target;
        bool signedIn;
        int challenge;
        std::vector<M> extra;
    };
    // A menu target adds sign-in only when not yet signed in and past challenge level 1. LevelInfo
    // opens LevelSelect beneath it first, while Shop adds nothing.
    const Case cases[] = {
        {M::MainInterface, false, 2, {M::SignIn}},
        {M::MainInterface, true, 5, {}},
        {M::MainInterface, false, 1, {}},
        {M::LevelSelect, false, 3, {M::LevelSelect}},
        {M::LevelInfo, false, 3, {M::LevelSelect, M::LevelInfo}},
        {M::LockTip, false, 8, {M::LockTip}},
        {M::Shop, false, 8, {}},
    };
    for (const Case& c : cases) {
        shown.clear();
        // Starting at -1 makes a hook that was never called fail the checks below.
        int modelIndex = -1, infoLevel = -1;
        LoadingPage::setLevelInfoModelIndex = [&](int i) { modelIndex = i; };
        LoadingPage::initLevelInfo = [&](int level) { infoLevel = level; };
        GlobalConst::ShowModuleType = static_cast<int>(c.target);
        GlobalConst::IsSignIn = c.signedIn;
        profile().SetCurrentChallengeLevel(c.challenge);
        profile().SetSelectedModel(303);
        // Calls the arrival step directly, so neither progress nor the ready flags matter here.
        Page()->LoadUISceneComplete();
        std::vector<M> expected{M::PropertyDisplay, M::MainInterface};
        expected.insert(expected.end(), c.extra.begin(), c.extra.end());
        EXPECT_EQ(shown, expected) << EnumName(c.target);
        if (c.target == M::LevelSelect || c.target == M::LevelInfo) {
            EXPECT_EQ(modelIndex, 2);
        }
        if (c.target == M::LevelInfo) {
            EXPECT_EQ(infoLevel, c.challenge);
        }
    }
    // Both hooks are static and capture locals of the loop body by reference, so they must not
    // outlive the loop.
    LoadingPage::setLevelInfoModelIndex = nullptr;
    LoadingPage::initLevelInfo = nullptr;
}

TEST_F(LoadingPageTest, RestartSavesAndReloadsTheRaceThroughTheWholeSequence) {
    RaceScenes::Register();
    SelectLevel(2);
    LoadingPage* page = Page();
    BuildRace();
    // Raised beforehand so that finding them false after RestartGame proves the restart lowered
    // them.
    GlobalConst::IsReady = GlobalConst::IsUIReady = true;
    const std::string file = dataDir_ + "/PlayerData";
    // Without the old file, its presence after the restart can only come from a new save.
    std::filesystem::remove(file);
    GameController* old = GameController::Instance;
    // Ids, not addresses: the new controller may well reuse the freed block.
    const auto oldId = old->GetInstanceID();
    old->RestartGame();
    EXPECT_TRUE(std::filesystem::exists(file)) << "the profile is saved first";
    EXPECT_FALSE(GlobalConst::IsReady || GlobalConst::IsUIReady);
    EXPECT_EQ(GlobalConst::SceneName, SceneType::GameScene);
    EXPECT_TRUE(page->isShown());
    bool started = false;
    // The cap of 200 frames, 4 s of game time, turns a page that never hides into a failure
    // instead of a hang.
    for (int frame = 0; frame < 200 && !started; ++frame) {
        Engine::Get().Frame(0.02f);
        started = !page->isShown();
    }
    ASSERT_TRUE(started);
    ASSERT_NE(GameController::Instance, nullptr);
    EXPECT_NE(GameController::Instance->GetInstanceID(), oldId) << "a new race scene";
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "GameScene");
}

TEST_F(LoadingPageTest, RestartWithAWaitingGiftGoesBackToLevelSelect) {
    SelectLevel(2);
    Page();
    BuildRace();
    GameController::foreseeDoubleCoinGift = [] { return true; };
    GameController::levelSelectEntered = false;
    GameController::Instance->RestartGame();
    EXPECT_EQ(GlobalConst::SceneName, SceneType::UIScene);
    EXPECT_EQ(GlobalConst::ShowModuleType, static_cast<int>(M::LevelSelect));
    // The first restart left UIScene here. No frame has run since, so the same controller is asked
    // again, with the gift hook still answering true.
    GlobalConst::SceneName = SceneType::GameScene;
    SelectEndless();
    GameController::Instance->RestartGame();
    EXPECT_EQ(GlobalConst::SceneName, SceneType::GameScene) << "endless races restart in place";
}
}  // namespace
