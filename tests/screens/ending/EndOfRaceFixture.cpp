/*
 * Drives whole races for the tests of the end-of-race screens, from loading the race scene to the
 * committed score. Races are queued first; Enter installs a hook that hands them out in order
 * whenever the scene asks for its next race, then waits until one is running. FinishLevel or
 * EndEndless then sets the earnings, forces the end and waits for the score screen. Art, if
 * wanted, has to be set up before Enter, and the waits report failure by returning false.
 */
#include "screens/ending/EndOfRaceFixture.h"

#include "foundation/GlobalConst.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/art/SpriteAtlasLibrary.h"
#include "profile/PlayerData.h"
#include "race/cars/CarMove.h"
#include "race/flow/CarManager.h"
#include "race/flow/GameController.h"
#include "race/flow/GameData.h"
#include "race/scenes/LoadingPage.h"
#include "race/scenes/MenuSceneSeam.h"
#include "screens/ending/GameEndingScoreControllor.h"
#include "ui/modules/PublicSceneObject.h"
#include "ui/scenes/SceneUI.h"

void EndOfRaceFixture::TearDown() {
    // The hook captures this fixture, so it must be gone before the fixture is.
    MenuSceneSeam::nextRace = nullptr;
    planned_.clear();
    SceneUIFixture::TearDown();
    // The art is released last, so it outlives the scene that the base class takes down.
    art_.reset();
}

bool EndOfRaceFixture::UseShippedArt() {
    if (!UseOffscreenWindow()) return false;
    art_.emplace(SpriteAtlasLibrary::UIScaleForScreenHeight(screenHeight));
    // Text is scaled against a design height of 720, so a screen 1440 high gets a factor of 2.
    art_->text.SetScale(screenHeight / 720.0f);
    return true;
}

void EndOfRaceFixture::PlanRace(bool endless, int level) { planned_.emplace_back(endless, level); }

bool EndOfRaceFixture::EnterLevel(int level) {
    PlanRace(false, level);
    return Enter();
}

bool EndOfRaceFixture::EnterEndless() {
    PlanRace(true, 0);
    return Enter();
}

bool EndOfRaceFixture::Enter() {
    // Without art no window was opened, so a render system is installed on null and only told the
    // screen size.
    if (!art_) RenderSystem::Install(nullptr)->SetScreenSize(screenWidth, screenHeight);
    Input::SetScreenSize(screenWidth, screenHeight);
    UISystem::Install();
    MenuSceneSeam::nextRace = [this](MenuSceneSeam::PlannedRace& race) {
        // With nothing planned the hook declines and leaves the race untouched.
        if (planned_.empty()) return false;
        race.endless = planned_.front().first;
        race.level = planned_.front().second;
        // Each plan serves one race, so a test that goes on to another must queue that one too.
        planned_.erase(planned_.begin());
        return true;
    };
    PublicSceneObject::Instance();
    QualitySetting::deviceQualityLevel = quality;
    GlobalConst::FirstIn = true;
    SceneManager::LoadScene("UIScene");
    // Both singletons must exist and the pause must be over; before that the race cannot be
    // steered.
    const bool running = RunUntil([] { return CarManager::Instance && GameData::Instance && !GameData::Instance->IsPause(); }, 60);
    manager = SceneUI::CurrentManager();
    return running;
}

bool EndOfRaceFixture::FinishLevel(bool win, const Earnings& earned) {
    GameData* race = data();
    GameController* flow = GameController::Instance;
    if (!race || !flow) return false;
    race->SetCurCoin(earned.coins);
    race->curEggCount = earned.eggs;
    // Fruit picked up during the run is dropped, so the rewards are exactly those the test passed
    // in.
    race->RewardDic.clear();
    for (auto [type, count] : earned.fruit) race->RewardDic[static_cast<ItemType>(type)] = count;
    flow->FinishGame(win);
    // The finishing checks have run: the stars and missions are the test's.
    race->StarCount = earned.stars;
    race->completeMissionIds = earned.missions;
    return RunUntil([] { return GameEndingScoreControllor::Instance && GameEndingScoreControllor::Instance->committed(); }, 30);
}

bool EndOfRaceFixture::EndEndless(int metres, int coins, int eggs) {
    if (!cars() || !player() || !data()) return false;
    data()->SetCurCoin(coins);
    data()->curEggCount = eggs;
    // The extra 0.4 keeps the distance clear of the whole number: 500.4 gives 500 whether it is
    // cut or rounded.
    player()->moveLen = static_cast<float>(metres) + 0.4f;
    if (GameController::Instance) GameController::Instance->Dead();
    if (!RunUntil([this] { return Showing(UISceneModuleType::GameReborn); }, 5)) return false;
    // Death first brings the revive offer; closing it declines, and only then can the score
    // follow.
    Click(UISceneModuleType::GameReborn, "Panel/CloseBtn");
    return RunUntil([] { return GameEndingScoreControllor::Instance && GameEndingScoreControllor::Instance->committed(); }, 5);
}

// The marker lives in the current scene and disappears when another is loaded, which is how
// NewRaceRunning tells a new race from the old one.
void EndOfRaceFixture::MarkRace() { GameObject::Create("EndOfRaceTest.MarkedRace"); }

bool EndOfRaceFixture::NewRaceRunning() const {
    return !GameObject::Find("EndOfRaceTest.MarkedRace") && CarManager::Instance && GameData::Instance &&
           !GameData::Instance->IsPause();
}

bool EndOfRaceFixture::Showing(UISceneModuleType type) const {
    ModuleManager* m = SceneUI::CurrentManager();
    Transform* module = m ? m->Module(type) : nullptr;
    return module && module->gameObject()->activeInHierarchy();
}

UIButton* EndOfRaceFixture::Button(UISceneModuleType type, const std::string& path) const {
    ModuleManager* m = SceneUI::CurrentManager();
    Transform* module = m ? m->Module(type) : nullptr;
    Transform* at = module ? module->Find(path) : nullptr;
    UIButton* button = at ? at->gameObject()->GetComponent<UIButton>() : nullptr;
    // A missing button fails the test here, yet null is still returned, so callers have to check
    // it.
    EXPECT_NE(button, nullptr) << "no button " << path << " on module " << static_cast<int>(type);
    return button;
}

void EndOfRaceFixture::Click(UISceneModuleType type, const std::string& path) {
    if (UIButton* b = Button(type, path)) b->SimulateClick();
    // One frame runs after the click so that its effects can take hold.
    Frame({}, kFrame);
}

bool EndOfRaceFixture::Leaving() { return LoadingPage::Instance && LoadingPage::Instance->isShown(); }

bool EndOfRaceFixture::BackKeyOn() {
    // Uses the existing object or none, so the question itself does not create one.
    PublicSceneObject* shared = PublicSceneObject::Existing();
    return shared && shared->IsReceiveAndroidBackKeyEvent();
}

PlayerData& EndOfRaceFixture::profile() const { return PlayerData::Instance(); }
CarManager* EndOfRaceFixture::cars() const { return CarManager::Instance; }
GameData* EndOfRaceFixture::data() const { return GameData::Instance; }
// Null until a race has its car manager, which EndEndless checks before it moves the car.
CarMove* EndOfRaceFixture::player() const { return CarManager::Instance ? CarManager::Instance->playerCar : nullptr; }
