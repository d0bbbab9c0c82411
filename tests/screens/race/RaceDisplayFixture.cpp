/*
 * Builds a playable race for the display tests and gives them ways to press, steer and read it.
 * BuildRace fills the profile, replaces the prop calls with recorders, builds the scene and its
 * UI, and keeps pointers to the live objects. StartRace comes after it, because a built race is
 * still paused. The helpers look parts up by their path below the display, and input goes in as
 * SDL events, one frame per call.
 */
#include "screens/race/RaceDisplayFixture.h"

#include "platform/core/Engine.h"
#include "platform/ui/UILabel.h"
#include "profile/PlayerData.h"
#include "race/cars/CarMove.h"
#include "race/flow/CarManager.h"
#include "race/flow/GameController.h"
#include "race/flow/GameData.h"
#include "race/scenes/RaceScenes.h"
#include "screens/race/GamePlayerUIControllor.h"
#include "screens/race/RaceProps.h"

void RaceDisplayFixture::TearDown() {
    // The recorders hold this fixture's address, so they are removed before the rest is torn down.
    RaceProps::Reset();
    SceneUIFixture::TearDown();
}

void RaceDisplayFixture::BuildRace(int level, int challenge) {
    PlayerData& profile = PlayerData::Instance();
    profile.SetGameMode("Level");
    profile.SetSelectedLevel(level);
    profile.SetCurrentChallengeLevel(challenge);
    RaceProps::useByType = [this](PropType type) { usedProps.push_back(type); };
    RaceProps::useHeld = [this] { ++heldUses; };
    RaceProps::isSpeedUp = [] { return false; };
    RaceProps::isShield = [] { return false; };

    // The scene without its UI first; the fixture builds the UI as the game does.
    const bool looks = RaceScenes::withLooks;
    RaceScenes::withLooks = false;
    auto builder = RaceScenes::buildSceneUI;
    // The scene builder would call this hook itself, so it is emptied for the build and restored
    // afterwards, leaving BuildSceneUI to make the UI once.
    RaceScenes::buildSceneUI = [](bool) {};
    RaceScenes::BuildGameScene();
    RaceScenes::buildSceneUI = builder;
    RaceScenes::withLooks = looks;
    BuildSceneUI(true);
    cars = CarManager::Instance;
    data = GameData::Instance;
    playerCar = cars ? cars->playerCar : nullptr;
    display = Controller<GamePlayerUIControllor>(UISceneModuleType::GamePlayerUI);
    ASSERT_NE(display, nullptr) << "no race display module";
    Show(UISceneModuleType::GamePlayerUI);
    RunFrames(1);
}

void RaceDisplayFixture::StartRace() {
    if (GameController* c = GameController::Instance) c->StartGo();
    RunFrames(1);
}

Transform* RaceDisplayFixture::DisplayPart(const std::string& path) const {
    return display ? display->transform()->Find(path) : nullptr;
}

bool RaceDisplayFixture::Shown(const std::string& path) const {
    Transform* t = DisplayPart(path);
    // A wrong path fails the test here, so a false result cannot pass for a hidden part.
    EXPECT_NE(t, nullptr) << "no display part " << path;
    return t && t->gameObject()->activeInHierarchy();
}

std::string RaceDisplayFixture::LabelText(const std::string& path) const {
    Transform* t = DisplayPart(path);
    UILabel* label = t ? t->gameObject()->GetComponent<UILabel>() : nullptr;
    EXPECT_NE(label, nullptr) << "no label at " << path;
    return label ? label->text() : std::string();
}

void RaceDisplayFixture::PressOn(const std::string& path) {
    Transform* t = DisplayPart(path);
    ASSERT_NE(t, nullptr) << path;
    const Vector3 at = t->position();
    // The pointer is moved there first, so the press lands on the part.
    Frame({Mouse(SDL_MOUSEMOTION, {at.x, at.y}), Mouse(SDL_MOUSEBUTTONDOWN, {at.x, at.y})});
}

void RaceDisplayFixture::ReleaseOn(const std::string& path) {
    Transform* t = DisplayPart(path);
    ASSERT_NE(t, nullptr) << path;
    const Vector3 at = t->position();
    Frame({Mouse(SDL_MOUSEBUTTONUP, {at.x, at.y})});
}

void RaceDisplayFixture::KeyDown(SDL_Keycode sym) { Frame({Key(SDL_KEYDOWN, sym)}); }
void RaceDisplayFixture::KeyUp(SDL_Keycode sym) { Frame({Key(SDL_KEYUP, sym)}); }
