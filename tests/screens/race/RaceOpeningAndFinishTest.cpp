// The race display's modules around the race itself: the start countdown
// that lets the race go, the prop notices, and the finish as banner, finishing
// order and result screen, with the order of the board's rows.
#include <gtest/gtest.h>

#include <ostream>

#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "race/cars/CarMove.h"
#include "race/flow/CarManager.h"
#include "race/flow/GameController.h"
#include "race/flow/GameData.h"
#include "race/scenes/RaceHooks.h"
#include "screens/race/GamePlayerUIControllor.h"
#include "screens/race/GameRankControler.h"
#include "screens/race/GameRankItem.h"
#include "screens/race/GameSkillControl.h"
#include "screens/race/HintInGameControllor.h"
#include "screens/race/PropTips.h"
#include "screens/race/RaceDropFeedback.h"
#include "props/pickups/DropItemManage.h"
#include "screens/race/RaceDisplayFixture.h"

namespace {
using M = UISceneModuleType;

// Every case starts from BuildRace(3, 3) and then moves the clock by fixed waits, so a changed
// duration in the modules has to be matched in the waits here.
class RaceOpeningTest : public RaceDisplayFixture {};

TEST_F(RaceOpeningTest, TheCountdownShowsThreeTwoOneGoAndThenStartsTheRace) {
    BuildRace(3, 3);
    auto* countdown = Controller<GameSkillControl>(M::GameSkill);
    ASSERT_NE(countdown, nullptr);
    // The built race waits paused; without this check the unpausing at the end could not be
    // credited to the countdown.
    ASSERT_TRUE(data->IsPause());
    Show(M::GameSkill);
    std::vector<std::string> frames;
    // Sampled mid-step: each step lasts 0.85 s.
    for (int step = 0; step < 4; ++step) {
        // The short first wait puts the samples inside the steps instead of on their edges: they
        // fall at 0.2, 1.05, 1.9 and 2.75 s, while the number changes at 0.85, 1.7 and 2.55 s.
        RunSeconds(step == 0 ? 0.2f : 0.85f);
        frames.push_back(countdown->CountDownSprite->spriteName());
        EXPECT_TRUE(data->IsPause()) << "step " << step;
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"Countdown_3", "Countdown_2", "Countdown_1", "Countdown_go"}));
    // The last sample was at 2.75 s, so this reaches 3.55 s, just past the 3.4 s that four steps
    // take.
    RunSeconds(0.8f);
    EXPECT_FALSE(data->IsPause());
    EXPECT_FALSE(countdown->gameObject()->activeSelf());
    EXPECT_EQ(manager->curBoxType, M::GamePlayerUI);
}

TEST_F(RaceOpeningTest, AProjectileHitShowsOneNoticeAtATime) {
    BuildRace(3, 3);
    StartRace();
    ASSERT_NE(PropTips::Instance, nullptr);
    RaceHooks::ShowPropBeHit(PropType::Missile);
    RaceHooks::ShowPropHit(PropType::BananaPeel);  // ignored: a notice is up
    RunSeconds(0.5f);
    EXPECT_TRUE(Shown("PropTips/BeHit"));
    EXPECT_FALSE(Shown("PropTips/Hit"));
    auto* icon = DisplayPart("PropTips/BeHit/Icon")->gameObject()->GetComponent<UISprite>();
    // The icon still belongs to the first call, so the ignored one has not swapped the picture of
    // the notice that is up.
    EXPECT_EQ(icon->spriteName(), "Prop_Missile");
    // With the 0.5 s already run, 1.7 s have passed since the hit; the notice has gone by then and
    // the next one is accepted.
    RunSeconds(1.2f);
    EXPECT_FALSE(Shown("PropTips/BeHit"));
    RaceHooks::ShowPropHit(PropType::BananaPeel);
    RunSeconds(0.3f);
    EXPECT_TRUE(Shown("PropTips/Hit"));
}

TEST_F(RaceOpeningTest, AWonLevelRaceGoesBannerThenOrderThenResult) {
    BuildRace(3, 3);
    StartRace();
    GameController::Instance->FinishGame(true);
    RunFrames(2);
    EXPECT_EQ(manager->curBoxType, M::HintInGame);
    auto* banner = Controller<HintInGameControllor>(M::HintInGame);
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->winGO->activeInHierarchy());
    EXPECT_FALSE(banner->failGO->activeInHierarchy());
    // The banner must hand over within these 3.2 s, and the board must give way to the result
    // screen within the 5.2 s after that.
    RunSeconds(3.2f);
    EXPECT_EQ(manager->curBoxType, M::GameRank);
    EXPECT_FALSE(display->gameObject()->activeSelf()) << "the race display gives way to the board";
    RunSeconds(5.2f);
    EXPECT_EQ(manager->curBoxType, M::GameEndingScore);
}

TEST_F(RaceOpeningTest, ALostRaceShowsTheLoseBanner) {
    BuildRace(3, 3);
    StartRace();
    GameController::Instance->FinishGame(false);
    RunFrames(2);
    auto* banner = Controller<HintInGameControllor>(M::HintInGame);
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->failGO->activeInHierarchy());
    // Both banners hang on the same controller, so opening the module is not enough: the other one
    // has to stay hidden.
    EXPECT_FALSE(banner->winGO->activeInHierarchy());
}

TEST_F(RaceOpeningTest, PickedUpCoinsFlyToTheCounterAndLabelsPopUp) {
    BuildRace(3, 3);
    StartRace();
    ASSERT_NE(RaceDropFeedback::Instance, nullptr);
    // The drops are asked for through a static hook that can be empty, so it is checked before it
    // is called.
    ASSERT_TRUE(DropItemManage::showDropCoins);
    RaceDropFeedback& drops = *RaceDropFeedback::Instance;
    const Vector3 counter = DisplayPart("Coins/Icon")->position();
    DropItemManage::showDropCoins({0, 0, 0}, 3);
    EXPECT_EQ(drops.coinsInFlight(), 3);
    // More at once than sprites: the rest are not drawn, nothing is made.
    DropItemManage::showDropCoins({0, 0, 0}, drops.coinSprites + 5);
    // Three sprites are already flying, so only coinSprites - 3 of the second request find a free
    // one and its other 8 coins are left out.
    EXPECT_EQ(drops.coinsInFlight(), drops.coinSprites);
    RunSeconds(0.9f);
    Transform* coin = DisplayPart("DropFeedback/FlyingCoin0");
    ASSERT_NE(coin, nullptr);
    // Past its burst and on its way: nearer the counter than where it was picked up.
    EXPECT_LT(Vector3::Distance(coin->position(), counter), Vector3::Distance({0, 0, 0}, counter));
    // By 1.4 s after the pick-up the whole burst has landed and no sprite counts as in flight.
    RunSeconds(0.5f);
    EXPECT_EQ(drops.coinsInFlight(), 0);
    DropItemManage::showLabel("Lap 2");
    RunSeconds(0.4f);
    EXPECT_TRUE(Shown("DropFeedback/DropLabel"));
    EXPECT_EQ(LabelText("DropFeedback/DropLabel"), "Lap 2");
    // The label has been up for 0.4 s already, so the check comes labelSeconds + 0.8 s after the
    // request and follows that setting if it changes.
    RunSeconds(drops.labelSeconds + 0.4f);
    EXPECT_FALSE(Shown("DropFeedback/DropLabel"));
}

// ---- the finishing order ----

struct Racer {
    int id;
    // Distance covered. It ranks the unfinished racers, and in an elimination race all of them;
    // among finished racers the time decides instead.
    float moveLen;
    bool finished;
    // Seconds raced so far, or the finishing time once `finished` is set.
    float runningTime;
};
struct OrderCase {
    const char* name;
    // Passed to Order as its second argument: true ranks by distance against the player, false by
    // finishing time.
    bool weedout;
    std::vector<Racer> racers;  // the player first
    // The expected board, best place first; a useTime of -1 marks a racer without a time.
    std::vector<GameRankControler::Row> rows;
};
// gtest finds this by argument-dependent lookup and prints the case's name in failures; without it
// the struct would be dumped as raw bytes.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class RaceRankOrderTest : public RaceDisplayFixture, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(RaceRankOrderTest, ListsFinishedThenUnfinishedRacers) {
    const OrderCase& c = GetParam();
    BuildSceneUI(true);
    // Order gets no player id, so the order of this list matters: the expected rows mark the first
    // car as the player.
    std::vector<CarMove*> cars;
    GameObject* holder = GameObject::Create("Racers");
    holder->SetActive(false);  // plain records: no car wakes
    for (const Racer& r : c.racers) {
        auto* car = GameObject::Create("Car" + std::to_string(r.id), holder->transform())->AddComponent<CarMove>();
        car->carId = r.id;
        car->moveLen = r.moveLen;
        car->isFinish = r.finished;
        car->runningTime = r.runningTime;
        cars.push_back(car);
    }
    const auto rows = GameRankControler::Order(cars, c.weedout);
    // Has to stop the test on a mismatch, since the loop indexes both lists with the same i.
    ASSERT_EQ(rows.size(), c.rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].carId, c.rows[i].carId) << "row " << i;
        EXPECT_FLOAT_EQ(rows[i].useTime, c.rows[i].useTime) << "row " << i;
        EXPECT_EQ(rows[i].isPlayer, c.rows[i].isPlayer) << "row " << i;
    }
}

using Row = GameRankControler::Row;

// The numbers are picked so that a wrong sort key shows. In RankByTime the finished cars would
// come out 102, 103, 101 by distance (2100, 2050, 2000) but must be 102, 101, 103 by time (60, 62,
// 65), and the unfinished 105 leads 104 with 950 against 900. In WeedoutByDistance the player
// stands at 500, so 104 (700) and 102 (600) get the player's 40 s, while 103 (450) and 105 (300)
// get -1.
std::vector<OrderCase> OrderCases() {
    return {
        OrderCase{"RankByTime", false,
                  {{101, 2000, true, 62}, {102, 2100, true, 60}, {103, 2050, true, 65}, {104, 900, false, 70},
                   {105, 950, false, 70}},
                  {Row{102, 60, false}, Row{101, 62, true}, Row{103, 65, false}, Row{105, -1, false},
                   Row{104, -1, false}}},
        OrderCase{"PlayerUnfinished", false,
                  {{101, 1500, false, 50}, {102, 2000, true, 48}, {103, 1700, false, 50}},
                  {Row{102, 48, false}, Row{103, -1, false}, Row{101, -1, true}}},
        // Eliminations: everyone at least as far as the player counts as through, on the player's time.
        OrderCase{"WeedoutByDistance", true,
                  {{101, 500, false, 40}, {102, 600, false, 40}, {103, 450, false, 40}, {104, 700, false, 40},
                   {105, 300, false, 40}},
                  {Row{104, 40, false}, Row{102, 40, false}, Row{101, 40, true}, Row{103, -1, false},
                   Row{105, -1, false}}},
    };
}

// The case's name becomes part of the test's name, so it may hold only letters, digits and
// underscores, and must be unique.
INSTANTIATE_TEST_SUITE_P(Modes, RaceRankOrderTest, ::testing::ValuesIn(OrderCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaceOpeningTest, TheBoardFillsOneRowPerRacerAndHidesTheRest) {
    BuildRace(3, 3);
    StartRace();
    const size_t racers = cars->carMoveList.size();
    // The test needs a second car to finish and at least one more row that stays unfinished.
    ASSERT_GE(racers, 2u);
    CarMove* rival = cars->carMoveList[1];
    // Only this car gets a finish, written straight into its record, so it has to move to the
    // first row whatever its distance.
    rival->isFinish = true;
    rival->runningTime = 75.5f;
    Show(M::GameRank);
    RunSeconds(1.5f);
    auto* board = Controller<GameRankControler>(M::GameRank);
    ASSERT_NE(board, nullptr);
    ASSERT_GE(board->itemList.size(), racers);
    // Rows are a fixed set reused for any field size: those from index `racers` on must be
    // switched off, not just left blank.
    for (size_t i = 0; i < board->itemList.size(); ++i)
        EXPECT_EQ(board->itemList[i]->gameObject()->activeSelf(), i < racers) << "row " << i;
    // The one finished racer leads; the rest read "Un Finish" without a time.
    auto label = [&](size_t row, const char* part) {
        // A hidden label reads as an empty string here, so old text left in a switched-off label
        // does not count as shown.
        Transform* t = board->itemList[row]->transform()->Find(part);
        return t->gameObject()->activeInHierarchy() ? t->gameObject()->GetComponent<UILabel>()->text() : std::string();
    };
    // Minutes, seconds and hundredths: 75.5 s is 1 minute, 15 seconds and 50 hundredths.
    EXPECT_EQ(label(0, "Time"), "1:15:50");
    EXPECT_EQ(label(1, "UnFinish"), "Un Finish");
    EXPECT_EQ(label(1, "Time"), "");
    // The row is checked at its resting place; the 1.5 s run above has to outlast the slide.
    EXPECT_EQ(board->itemList[0]->transform()->localPosition().x, 0.0f) << "slid in";
}
}  // namespace
