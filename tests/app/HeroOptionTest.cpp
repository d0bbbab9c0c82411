// `--hero` races a chosen hero (the sweep and the content tests race the hero a
// player has by a level): the profile of the data folder gets it, selected; an
// id the character table does not have is refused before anything runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameProcess.h"
#include "profile/PlayerData.h"
#include "race/scenes/GameSession.h"

namespace {
std::vector<std::string> Race(const std::string& dataDir, std::vector<std::string> extra) {
    std::vector<std::string> args = {"--headless",  "--mute",   "--seed", "1", "--data-dir", dataDir,
                                     "--resources", MK_SHIPPED_RESOURCES, "--level", "1"};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

TEST(HeroOptionTest, TheRaceIsDrivenByTheGivenHeroAndTheProfileKeepsIt) {
    TempFolder data("mk-hero");
    GameProcess game(Race(data.path(), {"--hero", "305"}));
    ASSERT_EQ(game.Wait(), 0) << game.err();
    EXPECT_NE(game.err().find("racing with hero 305"), std::string::npos) << game.err();
    GameSessionOptions options;
    options.resourcesPath = MK_SHIPPED_RESOURCES;
    options.dataPath = data.path();
    GameSession session(options);
    PlayerData& profile = PlayerData::Instance();
    EXPECT_EQ(profile.GetSelectedModel(), 305);
    EXPECT_GT(profile.GetLevelStarState(1) + profile.GetEachLevelFailCount(), 0) << "the race was committed";
}

TEST(HeroOptionTest, AHeroTheTableDoesNotHaveIsRefusedBeforeTheRace) {
    TempFolder data("mk-hero-none");
    GameProcess game(Race(data.path(), {"--hero", "905"}));
    EXPECT_EQ(game.Wait(), 2);
    EXPECT_NE(game.err().find("mechakart: --hero 905: there is no such hero"), std::string::npos) << game.err();
    EXPECT_EQ(game.out().find("{\""), std::string::npos) << "no race result";
}
}  // namespace
