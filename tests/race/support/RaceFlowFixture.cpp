#include "race/support/RaceFlowFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "data/DataTables.h"
#include "foundation/GlobalConst.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/tween/TweenSystem.h"
#include "profile/DesCode.h"
#include "profile/PlayerData.h"
#include "profile/ProfileSeams.h"
#include "race/flow/CarManager.h"
#include "race/flow/GameController.h"
#include "race/flow/GameData.h"
#include "race/scenes/MenuSceneSeam.h"
#include "race/scenes/RaceHooks.h"
#include "race/scenes/RaceScenes.h"
#include "race/scenes/RaceUISeam.h"

void RaceFlowFixture::SetUp() {
    EngineFixture::SetUp();
    oldResources_ = Application::ResourcesPath();
    Application::SetResourcesPath(MK_SHIPPED_RESOURCES);
    DataTables::UnloadAll();
    std::string pattern = (std::filesystem::temp_directory_path() / "mk-race-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dataDir_ = pattern;
    oldDataDir_ = Application::PersistentDataPath();
    Application::SetPersistentDataPath(dataDir_);
    PlayerPrefs::Reload();
    PlayerPrefs::SetString(DesCode::kPasswordPrefsKey, "12345678");
    PlayerData::Hooks::Reset();
    PlayerData::DestroyInstanceForTests();
    GlobalConst::ResetForTests();
    DataTables::InstallSeams();
    ProfileSeams::Install();
    PhysicsSystem::Install();
    TweenSystem::Install();
    RaceHooks::Reset();
    GameController::cameraFlyAround = nullptr;
    GameController::foreseeDoubleCoinGift = nullptr;
    RaceUISeam::acceptRevive = nullptr;
    RaceUISeam::onResult = nullptr;
    RaceUISeam::leaveAfterResult = false;
    MenuSceneSeam::nextRace = nullptr;
    MenuSceneSeam::onIdle = nullptr;
    RaceScenes::autoplay = true;
    Random::InitState(7);
}

void RaceFlowFixture::TearDown() {
    Engine::Get().Reset();
    RaceHooks::Reset();
    RaceScenes::autoplay = false;
    PlayerData::DestroyInstanceForTests();
    PlayerData::Hooks::Reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
    Application::SetResourcesPath(oldResources_);
    Application::SetPersistentDataPath(oldDataDir_);
    DataTables::UnloadAll();
    PlayerPrefs::Reload();
    GlobalConst::ResetForTests();
    EngineFixture::TearDown();
}

void RaceFlowFixture::OverrideTable(const std::string& table, const std::string& content) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(dataDir_) / "resources";
    if (!fs::exists(root)) {
        fs::create_directories(root);
        fs::copy(fs::path(MK_SHIPPED_RESOURCES) / "Data", root / "Data", fs::copy_options::recursive);
        fs::create_directory_symlink(fs::path(MK_SHIPPED_RESOURCES) / "Audio", root / "Audio");
    }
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
    return CarManager::Instance ? CarManager::Instance->playerCar : nullptr;
}
