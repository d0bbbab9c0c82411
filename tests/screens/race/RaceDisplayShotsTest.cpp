// The race display's modules drawn on an offscreen GL context with the
// shipped art at 1280x720 and 2560x1080 (MK_SCREENSHOT_DIR keeps the PNGs):
// the countdown, the display with a held pick-up and a prop notice, the win
// banner and the finishing order. The checks read colours where the layout
// puts things, so a sprite that fails to draw or a part pushed off its place
// shows up.
#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "profile/PlayerData.h"
#include "race/flow/GameController.h"
#include "race/flow/GameData.h"
#include "props/PropControl.h"
#include "race/cars/PlayerCarControl.h"
#include "race/scenes/RaceHooks.h"
#include "screens/race/GamePlayerUIControllor.h"
#include "screens/race/GameRankControler.h"
#include "screens/race/GameRankItem.h"
#include "screens/race/GameSkillControl.h"
#include "screens/race/HintInGameControllor.h"
#include "screens/race/RaceDisplayFixture.h"

namespace {
using M = UISceneModuleType;

struct Pixel {
    int r, g, b;
};

struct Screen {
    const char* name;
    int width, height;
};
void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

class RaceDisplayShotsTest : public RaceDisplayFixture, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        RaceDisplayFixture::SetUp();
        if (!UseOffscreenWindow(GetParam().width, GetParam().height)) GTEST_SKIP() << "no offscreen GL context";
    }
    // The colour at the centre of `t` (or `dx`, `dy` layout units from it).
    Pixel At(const std::vector<uint8_t>& px, Transform* t, float dx = 0, float dy = 0) const {
        EXPECT_NE(t, nullptr);
        if (!t) return {};
        // Offsets are in the layout's units: the object's own scale carries the screen's.
        const Vector3 at = t->position();
        const Vector3 scale = t->lossyScale();
        const Vector2 screen = UIRoot::UIToScreen({at.x + dx * scale.x, at.y + dy * scale.y});
        const int x = static_cast<int>(screen.x), y = screenHeight - 1 - static_cast<int>(screen.y);
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(screenWidth) + static_cast<size_t>(x)) * 4;
        return {px[i], px[i + 1], px[i + 2]};
    }
    static bool Dark(Pixel c) { return c.r + c.g + c.b < 60; }
    std::string ShotName(const char* what) const { return std::string("race_") + what + "_" + GetParam().name; }
};

TEST_P(RaceDisplayShotsTest, Countdown) {
    BuildRace(6, 6);
    Show(M::GameSkill);
    RunSeconds(0.5f);  // "3" grown to most of its size
    const auto px = Shot(ShotName("countdown"));
    auto* countdown = Controller<GameSkillControl>(M::GameSkill);
    const Pixel c = At(px, countdown->CountDownSprite->transform(), 0, -20);
    EXPECT_FALSE(Dark(c)) << "the countdown number is not drawn: " << c.r << "," << c.g << "," << c.b;
}

TEST_P(RaceDisplayShotsTest, DisplayWithPickUpAndNotice) {
    PlayerData& profile = PlayerData::Instance();
    profile.SetItemNum(ItemType::SpeedUp, 3);
    profile.SetItemNum(ItemType::FlyBomb, 0);
    profile.SetItemNum(ItemType::ProtectShield, 1);
    BuildRace(6, 6);
    StartRace();
    display->SetPropIcon("Prop_Missile");
    display->ShowOpponentTips(102, 0.3f, 24.6f);
    display->UseShieldProp();  // its veil
    RaceHooks::ShowPropHit(PropType::Missile);
    RunSeconds(0.5f);
    const auto px = Shot(ShotName("display"));
    // The steering pads, the pick-up's gold rim and the pause button are drawn.
    for (const char* part : {"Left", "Right", "Pause", "SpeedUp", "FlyBomb"})
        EXPECT_FALSE(Dark(At(px, DisplayPart(part), 0, 30))) << part;
    const Pixel rim = At(px, DisplayPart("PickProp"), 0, 72);
    EXPECT_GT(rim.r, 180) << "pick-up rim";
    EXPECT_GT(rim.g, 120) << "pick-up rim";
    const Pixel notice = At(px, DisplayPart("PropTips/Hit/Plate"), 60, -20);
    EXPECT_GT(notice.g, notice.r) << "the hit notice's green plate";
}

// A rival's cuttlefish hits the player: the ink blot covers the race view
// until the hit's time runs out.
TEST_P(RaceDisplayShotsTest, InkOverTheRaceAfterACuttlefishHit) {
    BuildRace(6, 6);
    StartRace();
    PlayerCarControl* player = PlayerCarControl::Instance;
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->propCon, nullptr);
    player->propCon->CuttleFishHit();
    RunSeconds(0.3f);
    ASSERT_NE(display->inkSprite, nullptr);
    ASSERT_TRUE(display->inkSprite->activeInHierarchy()) << "the blot is up";
    const auto px = Shot(ShotName("ink"));
    const Pixel blot = At(px, display->inkSprite->transform());
    EXPECT_LT(blot.r + blot.g + blot.b, 200) << "the blot darkens the view: " << blot.r << "," << blot.g << "," << blot.b;
    RunSeconds(GameData::Instance->CuttleFishTime + 0.5f);
    EXPECT_FALSE(display->inkSprite->activeInHierarchy()) << "the blot clears when the hit's time is up";
}

TEST_P(RaceDisplayShotsTest, WinBannerThenBoard) {
    BuildRace(6, 6);
    StartRace();
    GameController::Instance->FinishGame(true);
    RunSeconds(0.9f);
    const auto banner = Shot(ShotName("banner_win"));
    auto* hint = Controller<HintInGameControllor>(M::HintInGame);
    const Pixel ribbon = At(banner, hint->winGO->transform(), -300, 0);
    EXPECT_GT(ribbon.r, 150) << "the pink ribbon of the win banner";
    RunSeconds(3.2f);
    ASSERT_EQ(manager->curBoxType, M::GameRank);
    RunSeconds(1.5f);
    const auto board = Shot(ShotName("rank_board"));
    auto* rank = Controller<GameRankControler>(M::GameRank);
    ASSERT_FALSE(rank->itemList.empty());
    EXPECT_FALSE(Dark(At(board, rank->itemList[0]->transform(), 150, 0))) << "the first row's plate";
}

TEST_P(RaceDisplayShotsTest, LoseBanner) {
    BuildRace(6, 6);
    StartRace();
    GameController::Instance->FinishGame(false);
    RunSeconds(0.9f);
    const auto px = Shot(ShotName("banner_fail"));
    auto* hint = Controller<HintInGameControllor>(M::HintInGame);
    EXPECT_FALSE(Dark(At(px, hint->failGO->transform(), -300, 0))) << "the lose banner";
}

INSTANTIATE_TEST_SUITE_P(Screens, RaceDisplayShotsTest,
                         ::testing::Values(Screen{"1280x720", 1280, 720}, Screen{"2560x1080", 2560, 1080}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (ch == 'x') ch = '_';
                             return n;
                         });
}  // namespace
