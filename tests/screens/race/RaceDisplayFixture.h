#pragma once
// A race scene without its looks, with the race's whole UI on the shipped
// layouts and art: the race display, the countdown, the banner and the rank
// board are the modules the game shows. The race is chosen in the profile
// first (level, challenge level); the prop controller's calls are recorded.
#include <string>
#include <vector>

#include "props/PropType.h"
#include "support/scene/SceneUIFixture.h"

class CarMove;
class CarManager;
class GameData;
class GamePlayerUIControllor;

class RaceDisplayFixture : public SceneUIFixture {
protected:
    void TearDown() override;

    // Builds the race of `level` with the player's challenge level `challenge`
    // (the display hides buttons by it) and shows the race display.
    void BuildRace(int level, int challenge);
    // The countdown is skipped: the race runs.
    void StartRace();
    // Holds the mouse down on the object at `path` below the display for a frame (no release).
    void PressOn(const std::string& path);
    void ReleaseOn(const std::string& path);
    void KeyDown(SDL_Keycode sym);
    void KeyUp(SDL_Keycode sym);
    Transform* DisplayPart(const std::string& path) const;
    bool Shown(const std::string& path) const;
    std::string LabelText(const std::string& path) const;

    GamePlayerUIControllor* display = nullptr;
    CarManager* cars = nullptr;
    GameData* data = nullptr;
    CarMove* playerCar = nullptr;
    std::vector<PropType> usedProps;  // by type, in order
    int heldUses = 0;
};
