// The session owner: what a run sets up is there while the session lives, and
// every hook, Instance pointer, flag, table and template is back at its start
// value when it ends, whatever the run left behind.
#include "race/scenes/GameSession.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataTables.h"
#include "data/LevelData.h"
#include "foundation/FileTool.h"
#include "foundation/GlobalConst.h"
#include "foundation/TimeManager.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSettings.h"
#include "platform/resources/Prefabs.h"
#include "profile/PlayerData.h"
#include "race/flow/CarManager.h"
#include "race/flow/GameController.h"
#include "race/flow/GameData.h"
#include "race/presentation/looks/RaceLooks.h"
#include "race/road/RoadPathManager.h"
#include "race/scenes/HeadlessRace.h"
#include "race/scenes/LoadingPage.h"
#include "race/scenes/MenuSceneSeam.h"
#include "race/scenes/RaceHooks.h"
#include "race/scenes/RaceScenes.h"
#include "race/scenes/RaceUISeam.h"
#include "race/support/RaceFlowFixture.h"
#include "support/EngineFixture.h"

namespace {
// Base options for the tests. withLooks and autoplay keep their defaults, which must be false,
// since the clean-start test expects both flags to be off inside a session made from these.
GameSessionOptions Shipped() {
    GameSessionOptions o;
    o.resourcesPath = MK_SHIPPED_RESOURCES;
    o.profileKey = "12345678";
    return o;
}

// One piece of global state: how a run changes it, and whether it is at its start value.
struct Global {
    // Goes into the failure messages and also selects entries: the failing race test skips names
    // that end in "::Instance", so renaming an entry can change what that test does.
    const char* name;
    // Must leave atStart false. The first session test asserts this straight after each call.
    std::function<void()> change;
    std::function<bool()> atStart;
};

// The chooseRoad entry only needs a non-null value to detect, so the contents of the returned
// choice are not checked.
RoadPathManager::Choice AnyRoad() {
    return {};
}

// Builds a new list on each call, but the lambdas capture nothing and work on the globals
// themselves, so atStart from one list sees what change from another did. A new piece of global
// state needs one entry here, and all the tests below then cover it. For the seam groups a single
// member stands for the group. The two Instance entries store the bare address 0x10, which may be
// compared with null but never dereferenced.
std::vector<Global> Globals() {
    return {
        {"RaceHooks::dropCoin", [] { RaceHooks::dropCoin = [](int, Vector3) {}; }, [] { return !RaceHooks::dropCoin; }},
        {"RaceHooks::showModule", [] { RaceHooks::showModule = [](UISceneModuleType) {}; },
         [] { return !RaceHooks::showModule; }},
        {"GameController::cameraFlyAround", [] { GameController::cameraFlyAround = [](std::function<void()>) {}; },
         [] { return !GameController::cameraFlyAround; }},
        {"GameController::levelSelectEntered", [] { GameController::levelSelectEntered = true; },
         [] { return !GameController::levelSelectEntered; }},
        {"MenuSceneSeam::nextRace", [] { MenuSceneSeam::nextRace = [](MenuSceneSeam::PlannedRace&) { return true; }; },
         [] { return !MenuSceneSeam::nextRace; }},
        {"LoadingPage::initLevelInfo", [] { LoadingPage::initLevelInfo = [](int) {}; },
         [] { return !LoadingPage::initLevelInfo; }},
        {"LoadingPage::listenBackKey", [] { LoadingPage::listenBackKey = [](bool) {}; },
         [] { return !LoadingPage::listenBackKey; }},
        {"RaceUISeam::onResult", [] { RaceUISeam::onResult = [](const RaceResult&) {}; },
         [] { return !RaceUISeam::onResult; }},
        {"RaceUISeam::leaveAfterResult", [] { RaceUISeam::leaveAfterResult = true; },
         [] { return !RaceUISeam::leaveAfterResult; }},
        {"RoadPathManager::chooseRoad", [] { RoadPathManager::chooseRoad = AnyRoad; },
         [] { return RoadPathManager::chooseRoad == nullptr; }},
        {"RaceScenes::withLooks", [] { RaceScenes::withLooks = true; }, [] { return !RaceScenes::withLooks; }},
        {"RaceScenes::autoplay", [] { RaceScenes::autoplay = true; }, [] { return !RaceScenes::autoplay; }},
        {"HeadlessRace::results", [] { HeadlessRace::results.emplace_back(); },
         [] { return HeadlessRace::results.empty(); }},
        {"HeadlessRace::failure", [] { HeadlessRace::failure.push_back('x'); },
         [] { return HeadlessRace::failure.empty(); }},
        {"GameController::setUpError", [] { GameController::setUpError.push_back('x'); },
         [] { return !GameController::SetUpFailed(); }},
        {"GameController::onSetUpFailed", [] { GameController::onSetUpFailed = [](const std::string&) {}; },
         [] { return !GameController::onSetUpFailed; }},
        {"GameController set-up under way", [] { GameController::BeginSetUp(); },
         [] { return !GameController::SettingUp(); }},
        {"TimeManager::isPaused", [] { TimeManager::isPaused = [] { return true; }; },
         [] { return !TimeManager::isPaused; }},
        {"FileTool::platformDataPath", [] { FileTool::platformDataPath = [] { return std::string("/x"); }; },
         [] { return !FileTool::platformDataPath; }},
        {"LevelData::giftSeams", [] { LevelData::giftSeams.passGiftTaken = [](int) { return true; }; },
         [] { return !LevelData::giftSeams.passGiftTaken; }},
        {"GlobalConst::FirstIn", [] { GlobalConst::FirstIn = false; }, [] { return GlobalConst::FirstIn; }},
        {"GlobalConst::IsReady", [] { GlobalConst::IsReady = true; }, [] { return !GlobalConst::IsReady; }},
        {"GlobalConst::seams", [] { GlobalConst::seams.payVersionType = [] { return 6; }; },
         [] { return !GlobalConst::seams.payVersionType; }},
        {"PlayerData::Hooks::Now",
         [] { PlayerData::Hooks::Now = [] { return std::chrono::system_clock::time_point{}; }; },
         [] { return !PlayerData::Hooks::Now; }},
        {"PlayerData instance", [] { PlayerData::Instance(); }, [] { return !PlayerData::HasInstance(); }},
        {"tables", [] { LevelData::Instance(); }, [] { return !LevelData::IsLoaded(); }},
        {"look templates", [] { RaceLooks::RegisterAll(); },
         [] { return !Prefabs::Exists("Overlays/SpeedUpEffect"); }},
        {"CarManager::Instance", [] { CarManager::Instance = reinterpret_cast<CarManager*>(0x10); },
         [] { return CarManager::Instance == nullptr; }},
        {"GameData::Instance", [] { GameData::Instance = reinterpret_cast<GameData*>(0x10); },
         [] { return GameData::Instance == nullptr; }},
        {"the world", [] { GameObject::Create("Leftover"); }, [] { return !GameObject::Find("Leftover"); }},
        {"render settings", [] { RenderSettings::fog = true; }, [] { return !RenderSettings::fog; }},
        {"quit request", [] { Application::Quit(); }, [] { return !Application::QuitRequested(); }},
    };
}

// The sessions are created inside the test bodies rather than in SetUp, so that a test can look at
// the globals before, during and after a session's life.
class GameSessionTest : public EngineFixture {};

TEST_F(GameSessionTest, TheEndPutsEveryHookPointerFlagTableAndTemplateBack) {
    // Without this check a value left over from earlier would show up only in the last loop and be
    // blamed on the session.
    for (const Global& g : Globals()) ASSERT_TRUE(g.atStart()) << g.name << " is not at its start value before";
    {
        // The inner scope ends the session at its closing brace, so the last loop runs after the
        // destructor.
        GameSession session(Shipped());
        for (const Global& g : Globals()) {
            g.change();
            // Proves that the final check means something: a change with no effect would let the
            // last loop pass even if the session reset nothing.
            ASSERT_FALSE(g.atStart()) << g.name << ": the change did not take";
        }
    }
    // EXPECT rather than ASSERT, so that one run names every leftover.
    for (const Global& g : Globals()) EXPECT_TRUE(g.atStart()) << g.name << " survived the session";
}

TEST_F(GameSessionTest, ASessionStartsCleanWhateverWasLeftBefore) {
    // Needed before the changes, because the "tables" entry loads LevelData while no session has
    // set a resources path yet.
    Application::SetResourcesPath(MK_SHIPPED_RESOURCES);  // the fixture puts it back
    for (const Global& g : Globals()) g.change();
    // A named object lives to the end of the test, so the checks see the state the constructor
    // left and not the one after the destructor.
    GameSession session(Shipped());
    // This covers the tables and the PlayerData instance too, so the constructor must load
    // neither; they appear on first use.
    for (const Global& g : Globals()) EXPECT_TRUE(g.atStart()) << g.name << " leaked into the session";
}

TEST_F(GameSessionTest, InstallsWhatARunNeedsAndKeepsItsDataPrivate) {
    const std::string outerData = Application::PersistentDataPath();
    const std::string outerResources = Application::ResourcesPath();
    std::string data;
    {
        GameSessionOptions o = Shipped();
        o.withLooks = true;
        o.autoplay = true;
        GameSession session(o);
        // Copied out of the scope because the path is still needed once the session is gone.
        data = session.dataPath();
        EXPECT_NE(data, outerData);
        EXPECT_EQ(Application::PersistentDataPath(), data);
        EXPECT_EQ(Application::ResourcesPath(), MK_SHIPPED_RESOURCES);
        EXPECT_TRUE(std::filesystem::is_directory(data));
        EXPECT_TRUE(SceneManager::IsRegistered("GameScene"));
        EXPECT_TRUE(SceneManager::IsRegistered("UIScene"));
        EXPECT_TRUE(RaceScenes::withLooks);
        EXPECT_TRUE(RaceScenes::autoplay);
        EXPECT_EQ(GlobalConst::MaxLevel(), LevelData::Instance().GetDataRow()) << "the tables' hook";
        // Shows that a save lands in the private folder, and leaves a file there, so the removal
        // checked below has to cope with a folder that isn't empty.
        PlayerData::Instance().SaveData();
        EXPECT_TRUE(std::filesystem::exists(data + "/PlayerData"));
    }
    EXPECT_FALSE(std::filesystem::exists(data)) << "the private folder goes with the session";
    // Both paths must return to the values read before the session, not to some fixed default.
    EXPECT_EQ(Application::PersistentDataPath(), outerData);
    EXPECT_EQ(Application::ResourcesPath(), outerResources);
}

// The pair the next test runs in a child process, in this order and with the
// after-each resets off: a race test that changes everything and then fails an
// assertion half-way, and a test that finds every piece of state at its start.
class FailingRaceTest : public RaceFlowFixture {};

// The DISABLED_ prefix keeps this deliberate failure out of normal runs; only the child process
// asks for disabled tests.
TEST_F(FailingRaceTest, DISABLED_ChangesEverythingAndFailsHalfWay) {
    SelectLevel(1);
    BuildRace();  // the race's own Instance pointers are set
    ASSERT_NE(CarManager::Instance, nullptr);
    // The suffix test leaves out "CarManager::Instance" and "GameData::Instance", while
    // "PlayerData instance" doesn't match it and is still changed.
    for (const Global& g : Globals())
        if (!std::string_view(g.name).ends_with("::Instance")) g.change();  // no stand-in pointers into a live race
    // A fatal assertion returns from the body at once, so any clean-up has to come from outside
    // it.
    ASSERT_TRUE(false) << "deliberate";
}

// A plain TEST, so no fixture set-up can tidy the globals before they are checked.
TEST(AfterAFailedRaceTest, DISABLED_FindsEveryGlobalAtItsStart) {
    for (const Global& g : Globals()) EXPECT_TRUE(g.atStart()) << g.name << " was left behind";
    EXPECT_EQ(CarManager::Instance, nullptr);
}

TEST(GameSessionLeakTest, AFailedAssertionInARaceTestLeavesNothingForTheNext) {
    // On Linux this link names the running executable, so the child is this same test binary.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // The variable is set for the child alone, and 2>&1 puts its error output into the same pipe.
    // The two tests run in the order they are declared in this file, not the order in the filter,
    // so the failing one must stay above the checking one.
    const std::string command = "MK_TEST_NO_RESET_AFTER_EACH=1 '" + self +
                                "' --gtest_also_run_disabled_tests "
                                "--gtest_filter='FailingRaceTest.DISABLED_*:AfterAFailedRaceTest.DISABLED_*' 2>&1";
    // The deleter closes the pipe and waits for the child on every way out. The exit status isn't
    // used, because the child fails by design; the verdict comes from its output.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    ASSERT_TRUE(pipe);
    std::string out;
    // fgets takes at most 4095 characters at a time; a longer line arrives in pieces that the loop
    // joins again.
    char buffer[4096];
    while (fgets(buffer, sizeof buffer, pipe.get())) out += buffer;
    // The failure has to be seen as well, since a clean second test proves nothing if the first
    // never ran. The text must match GoogleTest's result lines, spaces included.
    EXPECT_NE(out.find("[  FAILED  ] FailingRaceTest.DISABLED_ChangesEverythingAndFailsHalfWay"), std::string::npos)
        << out;
    EXPECT_NE(out.find("[       OK ] AfterAFailedRaceTest.DISABLED_FindsEveryGlobalAtItsStart"), std::string::npos)
        << out;
}
}  // namespace
