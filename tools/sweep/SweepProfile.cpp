// sweep_profile DATA_DIR HERO_ID [RESOURCES]
// Writes the default profile into DATA_DIR with the hero HERO_ID (type x 100 +
// level) owned and selected, enciphered as the game stores it, so that
// `mechakart --data-dir DATA_DIR` races with that hero. The starter stays owned
// beside it, as it is for every player.
#include <cstdio>
#include <filesystem>
#include <string>

#include "data/ModelData.h"
#include "foundation/ConvertTool.h"
#include "platform/core/EngineSession.h"
#include "platform/prefs/PlayerPrefs.h"
#include "profile/PlayerData.h"

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: sweep_profile DATA_DIR HERO_ID [RESOURCES]\n");
        return 2;
    }
    const std::string dir = argv[1];
    const auto hero = ConvertTool::ParseInt(argv[2]);
    if (!hero || *hero % 100 < 1) {
        std::fprintf(stderr, "sweep_profile: '%s' is not a hero id (type x 100 + level 1-5)\n", argv[2]);
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    EngineSessionOptions options;
    options.resourcesPath = argc == 4 ? argv[3] : MK_SOURCE_RESOURCES;
    options.dataPath = dir;
    EngineSession session(options);
    if (!ModelData::Instance().GetIsUse(*hero)) {
        std::fprintf(stderr, "sweep_profile: no hero %d in the character table\n", *hero);
        return 2;
    }
    PlayerData& profile = PlayerData::Instance();
    profile.UpdateModelState(*hero);
    profile.SetSelectedModel(*hero);
    const bool saved = profile.SaveData();
    PlayerPrefs::Save();
    if (!saved || profile.GetSelectedModel() != *hero) {
        std::fprintf(stderr, "sweep_profile: the profile in %s was not written\n", dir.c_str());
        return 1;
    }
    return 0;
}
