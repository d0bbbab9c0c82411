// The end-of-race screens drawn on an offscreen GL context with the shipped
// art: a 3-star win, a loss and an endless result (MK_SCREENSHOT_DIR keeps the
// PNGs). The checks read colours where the layout puts things: lit stars are
// gold, a lost level's stars are not drawn, the endless panel's rows are lit.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/UIRoot.h"
#include "race/flow/GameController.h"
#include "race/scenes/RaceScenes.h"
#include "screens/ending/EndOfRaceFixture.h"
#include "screens/ending/GameEndingScoreControllor.h"

namespace {
using M = UISceneModuleType;

struct Pixel {
    int r, g, b;
};

class EndOfRaceShotsTest : public EndOfRaceFixture {
protected:
    void SetUp() override {
        EndOfRaceFixture::SetUp();
        if (!UseShippedArt()) GTEST_SKIP() << "no offscreen GL context";
    }
    // The colour at the centre of the object at `path` below the result screen.
    Pixel At(const std::vector<uint8_t>& px, const std::string& path) const {
        Transform* t = GameEndingScoreControllor::Instance->transform()->Find(path);
        EXPECT_NE(t, nullptr) << path;
        if (!t) return {};
        const Vector3 at = t->position();
        const Vector2 screen = UIRoot::UIToScreen({at.x, at.y});
        const int x = static_cast<int>(screen.x), y = screenHeight - 1 - static_cast<int>(screen.y);
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(screenWidth) + static_cast<size_t>(x)) * 4;
        return {px[i], px[i + 1], px[i + 2]};
    }
    static bool Gold(Pixel c) { return c.r > 200 && c.g > 140 && c.b < 120; }
};

TEST_F(EndOfRaceShotsTest, WinWithThreeStars) {
    RaceScenes::withLooks = true;  // the winner's model stands on the podium
    ASSERT_TRUE(EnterLevel(1));
    Earnings e;
    e.coins = 42;
    e.eggs = 1;
    e.stars = 3;
    e.fruit = {{10, 2}, {13, 1}};
    ASSERT_TRUE(FinishLevel(true, e));
    ASSERT_TRUE(RunUntil([] { return GameEndingScoreControllor::Instance->isButtonEnable; }, 10));
    Run(1);
    const auto px = Shot("ending_level_win_3_stars");
    for (const char* star : {"LevelMode/RightContent/Stars/Star0", "LevelMode/RightContent/Stars/Star1",
                             "LevelMode/RightContent/Stars/Star2"}) {
        const Pixel c = At(px, star);
        EXPECT_TRUE(Gold(c)) << star << " is " << c.r << "," << c.g << "," << c.b;
    }
}

TEST_F(EndOfRaceShotsTest, LostLevel) {
    ASSERT_TRUE(EnterLevel(2));
    Earnings e;
    e.coins = 30;
    e.stars = 1;
    ASSERT_TRUE(FinishLevel(false, e));
    Run(1.5f);
    const auto px = Shot("ending_level_loss");
    for (const char* star : {"LevelMode/RightContent/Stars/Star0", "LevelMode/RightContent/Stars/Star1"}) {
        const Pixel c = At(px, star);
        EXPECT_FALSE(Gold(c)) << star << " is drawn lit after a loss";
    }
}

TEST_F(EndOfRaceShotsTest, EndlessResult) {
    ASSERT_TRUE(EnterEndless());
    ASSERT_TRUE(EndEndless(1161, 31, 2));
    Run(2);
    const auto px = Shot("ending_endless");
    const Pixel row = At(px, "ClassicMode/Panel/Distance/Row");
    EXPECT_GT(row.r + row.g + row.b, 450) << "the distance row is not drawn";
}

TEST_F(EndOfRaceShotsTest, PauseAndResume) {
    ASSERT_TRUE(EnterLevel(1));
    Run(1);
    Show(M::GamePause);
    Run(0.5f);
    Shot("ending_pause");
    Click(M::GamePause, "Panel/ContinueBtn");
    Run(0.5f);
    Shot("ending_resume_countdown");
}
TEST_F(EndOfRaceShotsTest, ReviveOffer) {
    ASSERT_TRUE(EnterEndless());
    Run(1);
    GameController::Instance->Dead();
    ASSERT_TRUE(RunUntil([this] { return Showing(M::GameReborn); }, 2));
    Run(0.6f);
    Shot("ending_revive_offer");
}
}  // namespace
