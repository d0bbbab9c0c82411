// The windowed game run briefly in an offscreen window (skipped where no GL
// window can be made, except in CI).
#include <gtest/gtest.h>

#include <cstdlib>

#include "GameProcess.h"

namespace {
// Muted, the game wants no sound device: asking the system's one anyway fills
// the terminal with the audio library's complaints on machines without sound.
TEST(WindowedRunTest, AMutedGameAsksForNoSoundDevice) {
    TempFolder data("mk-windowed");
    GameProcess game({"--mute", "--frames", "3", "--window", "320x240", "--data-dir", data.path(), "--resources",
                      MK_SHIPPED_RESOURCES},
                     {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER"});
    const int status = game.Wait();
    if (status != 0 && !std::getenv("CI") && game.err().find("Run 'mechakart --headless'") != std::string::npos)
        GTEST_SKIP() << "no offscreen GL window here: " << game.err();
    ASSERT_EQ(status, 0) << game.err();
    EXPECT_NE(game.err().find("Audio: opened on driver dummy"), std::string::npos) << game.err();
    for (const char* noise : {"ALSA", "no audio device"})
        EXPECT_EQ(game.err().find(noise), std::string::npos) << game.err();
}
}  // namespace
