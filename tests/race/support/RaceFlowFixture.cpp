/*
 * Gives race tests a session with fixed options and short ways to choose, build and reach a race.
 * A test selects a level or endless mode in the profile first, then calls BuildRace; cars(),
 * data() and player() look up the current singletons at each call, so they follow a rebuilt scene.
 */
#include "race/support/RaceFlowFixture.h"

#include <filesystem>
#include <fstream>

#include "data/DataTables.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "profile/PlayerData.h"
#include "race/flow/CarManager.h"
#include "race/flow/GameController.h"
#include "race/flow/GameData.h"
#include "race/scenes/RaceScenes.h"

void RaceFlowFixture::SetUp() {
    EngineFixture::SetUp();
    GameSessionOptions options;
    options.resourcesPath = MK_SHIPPED_RESOURCES;
    options.profileKey = "12345678";
    options.autoplay = true;
    options.seed = 7;
    session_.emplace(options);
    dataDir_ = session_->dataPath();
}

void RaceFlowFixture::TearDown() {
    session_.reset();
    EngineFixture::TearDown();
}

void RaceFlowFixture::OverrideTable(const std::string& table, const std::string& content) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(dataDir_) / "resources";
    // The private copy is made on the first call only; later calls write into it, so overrides of
    // several tables add up.
    if (!fs::exists(root)) {
        fs::create_directories(root);
        fs::copy(fs::path(MK_SHIPPED_RESOURCES) / "Data", root / "Data", fs::copy_options::recursive);
        // Audio is linked rather than copied, since only files under Data are rewritten here.
        fs::create_directory_symlink(fs::path(MK_SHIPPED_RESOURCES) / "Audio", root / "Audio");
    }
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // the tables are unloaded to be read again from the new path.
    std::ofstream(root / "Data" / table, std::ios::binary) << content;
    Application::SetResourcesPath(root.string());
    DataTables::UnloadAll();
}

PlayerData& RaceFlowFixture::profile() {
    return PlayerData::Instance();
}

void RaceFlowFixture::SelectLevel(int level) {
    profile().SetGameMode("Level");
    profile().SetSelectedLevel(level);
}

void RaceFlowFixture::SelectEndless() {
    profile().SetGameMode("WuJin");
}

void RaceFlowFixture::BuildRace() {
    RaceScenes::BuildGameScene();
    Engine::Get().Frame(kStep);
}

CarManager* RaceFlowFixture::cars() {
    return CarManager::Instance;
}
GameData* RaceFlowFixture::data() {
    return GameData::Instance;
}
CarMove* RaceFlowFixture::player() {
    // Null until a CarManager exists, so it can be called before a race is built.
    return CarManager::Instance ? CarManager::Instance->playerCar : nullptr;
}
