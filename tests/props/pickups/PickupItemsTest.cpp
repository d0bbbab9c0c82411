/*
 * Checks what pick-ups do when laid, touched, pulled by the magnet or rammed. Most tests lay a
 * small group through the fixture, fetch the spawned object by its template name, and then either
 * call GetItem directly or run frames until the car reaches it. Coins, eggs and crashes are
 * compared as differences from values read just before the action. Seams and table overrides are
 * set before the spawner or feedback component is created, because objects take their state from
 * them while being laid.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>

#include "data/PropConfigData.h"
#include "data/ItemTemplates.h"
#include "data/LevelData.h"
#include "foundation/GlobalConst.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "props/PropControl.h"
#include "props/pickups/CoinProp.h"
#include "props/pickups/ColorEggProp.h"
#include "props/pickups/CreatePropManager.h"
#include "props/pickups/DropItemManage.h"
#include "props/pickups/GuideItem.h"
#include "props/pickups/LiBaoProp.h"
#include "props/pickups/PickupFixture.h"
#include "props/pickups/RandomProp.h"
#include "race/cars/CarMove.h"
#include "race/cars/NormalCarItem.h"
#include "race/flow/GameController.h"
#include "race/flow/GameData.h"
#include "race/road/RoadPathManager.h"
#include "race/scenes/RaceHooks.h"

namespace {
class PickupItemsTest : public PickupFixture {
protected:
    // The race with one group `row` (id 9100) laid from its start.
    void Lay(const std::string& content) {
        AddGroups({"9100," + content + ",test group", "9101," + At("SmallCoin", 0, 50) + ",filler"});
        SelectLevel(1);
        StartSpawner({"9100", "9101"});
    }
    // Gives null when nothing of that name was spawned, so callers can assert on it before use.
    ItemBase* First(const std::string& name) {
        auto objects = Spawned(name);
        return objects.empty() ? nullptr : objects.front()->GetComponent<ItemBase>();
    }
    // A feedback component of its own, reading the tables as they are now.
    DropItemManage* Feedback() { return GameObject::Create("Feedback")->AddComponent<DropItemManage>(); }
    void Run(float seconds) {
        // The half rounds to the nearest whole number of steps, so a quotient that lands just
        // under an integer does not lose a frame.
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) Engine::Get().Frame(kStep);
    }
    // The player moved to `len` (standing: the race has not started).
    void PlacePlayer(float len) {
        player()->startPosLen = len;
        player()->StartRun();
    }
};

// Magnet stands for a touch without a car: the test passes null to GetItem for it.
enum class Toucher { Player, Opponent, Magnet };

struct TouchCase {
    const char* name;
    const char* item;
    Toucher by;
    int coinsPerMulti;  // coins gained at a multiplier of 1
    int eggs;
    bool takenAway;
};

// GoogleTest finds this overload by argument type and prints the case's name instead of the bytes
// of the struct.
void PrintTo(const TouchCase& c, std::ostream* os) { *os << c.name; }

class PickupTouchTest : public PickupItemsTest, public ::testing::WithParamInterface<TouchCase> {};

// The multiplier of 3 separates the coins paid from the coins taken. A big coin taken by the
// player must add 3 * 5 = 15 to the count but send just one coin flying to the counter. An
// opponent removes a coin without any pay, and the magnet alone neither pays nor removes it. An
// egg counts for whoever touches it.
TEST_P(PickupTouchTest, CountsForThePlayerAsTheItemSays) {
    const TouchCase& c = GetParam();
    Lay(At(c.item, 0, 60));
    ItemBase* item = First(c.item);
    ASSERT_NE(item, nullptr);
    data()->curMulti = 3;
    const int coins = data()->curCoin(), eggs = data()->curEggCount;
    const int dropped = DropItemManage::Instance->droppedCoins;
    PropControl* car = c.by == Toucher::Player ? playerProps() : c.by == Toucher::Opponent ? opponentProps() : nullptr;
    item->GetItem(car);
    EXPECT_EQ(data()->curCoin() - coins, 3 * c.coinsPerMulti);
    EXPECT_EQ(data()->curEggCount - eggs, c.eggs);
    EXPECT_EQ(!item->gameObject()->activeSelf(), c.takenAway);
    EXPECT_EQ(DropItemManage::Instance->droppedCoins - dropped, c.coinsPerMulti > 0 ? 1 : 0)
        << "one coin flies to the counter per coin taken";
}

INSTANTIATE_TEST_SUITE_P(
    Touches, PickupTouchTest,
    ::testing::Values(TouchCase{"SmallCoinByPlayer", "SmallCoin", Toucher::Player, 1, 0, true},
                      TouchCase{"BigCoinByPlayer", "BigCoin", Toucher::Player, 5, 0, true},
                      TouchCase{"CoinByOpponent", "SmallCoin", Toucher::Opponent, 0, 0, true},
                      TouchCase{"CoinByMagnetOnly", "BigCoin", Toucher::Magnet, 0, 0, false},
                      TouchCase{"EggByPlayer", "ColorEgg", Toucher::Player, 0, 1, true},
                      TouchCase{"EggByOpponent", "ColorEgg", Toucher::Opponent, 0, 1, true},
                      TouchCase{"EggByMagnet", "ColorEgg", Toucher::Magnet, 0, 1, true},
                      TouchCase{"PadByPlayerStays", "SpeedUpProp", Toucher::Player, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The version seam has to be set before Lay, since the eggs are laid during the spawner's first
// frame. Both eggs are still spawned and listed; they are just inactive, which is why the size is
// checked first.
TEST_F(PickupItemsTest, EggsAreNeverShownInTheReviewVersion) {
    GlobalConst::seams.payVersionType = [] { return 2; };
    Lay(At("ColorEgg", 0, 60) + "|" + At("ColorEgg", 4, 90));
    ASSERT_EQ(Spawned("ColorEgg").size(), 2u);
    for (GameObject* egg : Spawned("ColorEgg")) EXPECT_FALSE(egg->activeSelf());
}

// This test keeps the spawner the race lays for itself, so it covers the way from the scene to the
// coin counter without the fixture's replacement. The limit of 60 seconds ends the run if no coin
// is met.
TEST_F(PickupItemsTest, ADrivenRaceCollectsCoinsOnTheRoad) {
    SelectLevel(1);
    BuildRace();
    ASSERT_NE(CreatePropManager::Instance, nullptr);
    GameController::Instance->StartGo();
    ASSERT_TRUE(RunUntil([&] { return data()->curCoin() > 0; }, 60)) << "the autoplay drives through coins";
    EXPECT_GT(DropItemManage::Instance->droppedCoins, 0);
}

// Prop boxes: a draw of 1..100 against the running sum of the chance column.
struct DrawCase {
    const char* name;
    int draw;
    bool isPlayer;
    int prop;
};

void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

class PropBoxDrawTest : public PickupItemsTest, public ::testing::WithParamInterface<DrawCase> {};

// Entry 0 of each column is prop 14, so entry 6 is 20 and entry 11 is 25. For the player a draw of
// 10 is met by the first tenth and gives 14, while 11 needs the second tenth, a sum of 20, and
// gives 15. A draw of 100 needs all ten tenths and must still land on 23. For opponents 50 is met
// by the first half and 51 passes on to 25.
TEST_P(PropBoxDrawTest, PicksThePropWhereTheRunningSumReachesTheDraw) {
    const DrawCase& c = GetParam();
    // Player: a tenth each for 14..23. Opponents: half 20, half 25.
    SetBoxChances({0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0, 0},
                  {0, 0, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f});
    // No race is built here; the component is enough, but it must come after SetBoxChances to see
    // the new columns.
    DropItemManage* drop = Feedback();
    EXPECT_EQ(drop->PropIdForDraw(c.draw, c.isPlayer), c.prop);
}

INSTANTIATE_TEST_SUITE_P(Draws, PropBoxDrawTest,
                         ::testing::Values(DrawCase{"PlayerHundred", 100, true, 23},
                                           DrawCase{"PlayerOne", 1, true, 14},
                                           DrawCase{"PlayerEleven", 11, true, 15},
                                           DrawCase{"PlayerTen", 10, true, 14},
                                           DrawCase{"OpponentFifty", 50, false, 20},
                                           DrawCase{"OpponentFiftyOne", 51, false, 25},
                                           DrawCase{"OpponentHundred", 100, false, 25}),
                         [](const auto& info) { return std::string(info.param.name); });

// The player's column sums to 0, so even a draw of 1 finds no prop and falls back to 14. The
// opponents' twelve shares of 0.05 sum to 60 percent: a draw of 60 is met by the last one, prop
// 25, and 61 lies past the end and gives 14.
TEST_F(PickupItemsTest, ColumnsThatNeverReachTheDrawGiveTheRobotForm) {
    SetBoxChances(std::vector<float>(12, 0), std::vector<float>(12, 0.05f));
    DropItemManage* drop = Feedback();
    EXPECT_EQ(drop->PropIdForDraw(1, true), 14);
    EXPECT_EQ(drop->PropIdForDraw(61, false), 14);
    EXPECT_EQ(drop->PropIdForDraw(60, false), 25);
}

TEST_F(PickupItemsTest, ABoxHandsThePlayerAndTheOpponentsPropsOfTheirOwnColumns) {
    // The player's column leaves entries 2 and 8, props 16 and 22. The opponents' leaves entries 7
    // and 10, props 21 and 24. As the two sets share no prop, a draw from the wrong column shows
    // up at once.
    SetBoxChances({0, 0, 0.5f, 0, 0, 0, 0, 0, 0.5f, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0.3f, 0, 0, 0.7f, 0});
    Lay(At("RandomProp", 0, 60) + "|" + At("RandomProp", 8, 60, "0&18"));
    auto boxes = Spawned("RandomProp");
    ASSERT_EQ(boxes.size(), 2u);
    auto* drawn = boxes[0]->GetComponent<RandomProp>();
    auto* fixed = boxes[1]->GetComponent<RandomProp>();
    // The fixed seed makes the draws repeat from run to run.
    Random::InitState(11);
    std::set<int> player, opponent;
    for (int i = 0; i < 200; ++i) {
        drawn->Init();  // shown again at once
        // Odd rounds go to the player and even ones to the opponents, where i % 4 / 2 switches
        // between opponent 0 and 1. Each side gets 100 draws, ample for its rarest prop, at 0.3,
        // to turn up.
        drawn->GetItem(i % 2 ? playerProps() : opponentProps(i % 4 / 2));
        (i % 2 ? player : opponent).insert(drawn->id);
    }
    EXPECT_EQ(player, (std::set<int>{16, 22}));
    EXPECT_EQ(opponent, (std::set<int>{21, 24}));
    // In "0&18" the second number names the prop. Taking the box puts that prop into id, where the
    // drawn box has its random one.
    fixed->GetItem(playerProps());
    EXPECT_EQ(fixed->id, 18) << "a fixed box ignores the chances";
}

TEST_F(PickupItemsTest, ATakenBoxComesBackAfterThreeSecondsOfRacing) {
    Lay(At("RandomProp", 0, 60));
    auto* box = First("RandomProp");
    ASSERT_NE(box, nullptr);
    // A taken box hides its children and stays active itself, so the children have to be asked.
    // One hidden child is enough to count as not shown.
    auto shown = [&] {
        for (auto& child : box->gameObject()->children())
            if (!child->activeSelf()) return false;
        return true;
    };
    ASSERT_TRUE(shown());
    box->GetItem(playerProps());
    EXPECT_FALSE(shown());
    EXPECT_TRUE(box->gameObject()->activeSelf()) << "the box stays on the road";
    Run(4);  // the race is paused: the wait does not count
    EXPECT_FALSE(shown());
    data()->SetIsPause(false);
    // The checks at 2.8 and 3.2 seconds bracket the three-second wait, so the test does not hang
    // on the exact frame. The four paused seconds before must not shorten it.
    Run(2.8f);
    EXPECT_FALSE(shown());
    Run(0.4f);
    EXPECT_TRUE(shown());
}

struct GiftCase {
    const char* name;
    bool endless;
    int offeredPayType;  // 0: none
    int shown;
};

void PrintTo(const GiftCase& c, std::ostream* os) { *os << c.name; }

class GiftBoxTest : public PickupItemsTest, public ::testing::WithParamInterface<GiftCase> {};

// The seams decide which pay type the level offers, and the spawned boxes are then counted by
// whether they are active. Boxes that may not show remain in the spawner's list, so the size check
// proves that enough were laid for the limit of one to mean something.
TEST_P(GiftBoxTest, ShowsAtMostOncePerRaceWhereTheLevelOffersAGift) {
    const GiftCase& c = GetParam();
    const int offered = c.offeredPayType;
    LevelData::giftSeams.innerGiftTaken = [](int) { return false; };
    // Answers yes for the case's pay type alone, whatever the level.
    LevelData::giftSeams.payTypeShowsLevel = [offered](int payType, int) { return payType == offered; };
    int opened = 0;
    LiBaoProp::showLevelGift = [&](int payType, std::function<void(bool)> done) {
        opened = payType;
        // The pop-up answers immediately, so the rest of the test does not wait on it.
        done(false);
    };
    std::vector<std::string> events;
    RaceHooks::analytics = [&](const std::string& e, const std::vector<std::string>&) { events.push_back(e); };
    AddGroups({"9100," + At("LiBao", 0, 60) + "|" + At("LiBao", 4, 120) + "|" + At("LiBao", -4, 180) + ",gifts",
               "9101," + At("SmallCoin", 0, 50) + ",filler"});
    if (c.endless)
        SelectEndless();
    else
        SelectLevel(1);
    // Group 9100 holds three boxes and is listed twice, which gives the six or more expected
    // below. A limit kept per group instead of per race would show two boxes.
    StartSpawner({"9100", "9101", "9100"});
    for (int i = 0; i < 4; ++i) PassAt(150);  // the list's second round of gift boxes too
    int shown = 0;
    GameObject* first = nullptr;
    const auto gifts = Spawned("LiBao");
    ASSERT_GE(gifts.size(), 6u);
    for (GameObject* g : gifts)
        if (g->activeSelf()) {
            ++shown;
            if (!first) first = g;
        }
    EXPECT_EQ(shown, c.shown);
    // The cases without a visible box end here, as there is nothing to open.
    if (!first) return;
    first->GetComponent<LiBaoProp>()->GetItem(opponentProps());
    EXPECT_TRUE(first->activeSelf()) << "only the player opens it";
    data()->SetIsPause(false);
    first->GetComponent<LiBaoProp>()->GetItem(playerProps());
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(opened, offered);
    // Pay type 13 must log the event exactly once, so the opponent's touch before may not log it.
    // Type 19 opens the same way without the event.
    EXPECT_EQ(std::count(events.begin(), events.end(), "Gift_Light"), offered == 13 ? 1 : 0);
}

// The Endless case offers pay type 13 just like PaidGift, so its 0 comes from the mode and not
// from a lack of offers.
INSTANTIATE_TEST_SUITE_P(Gifts, GiftBoxTest,
                         ::testing::Values(GiftCase{"PaidGift", false, 13, 1}, GiftCase{"FreeGift", false, 19, 1},
                                           GiftCase{"NoGift", false, 0, 0}, GiftCase{"Endless", true, 13, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PickupItemsTest, TheGiftBoxPausesTheRaceUntilThePopUpAnswers) {
    LevelData::giftSeams.innerGiftTaken = [](int) { return false; };
    LevelData::giftSeams.payTypeShowsLevel = [](int payType, int) { return payType == 19; };
    std::function<void(bool)> answer;
    // The callback is stored instead of called, which keeps the pop-up open so that the pause can
    // be observed.
    LiBaoProp::showLevelGift = [&](int, std::function<void(bool)> done) { answer = std::move(done); };
    Lay(At("LiBao", 0, 60));
    // The race is built paused, so the pause is lifted first; otherwise the check after the touch
    // would pass without the box doing anything.
    data()->SetIsPause(false);
    First("LiBao")->GetItem(playerProps());
    EXPECT_TRUE(data()->IsPause());
    ASSERT_TRUE(answer);
}

// The magnet's volume (20 wide, centred on the car) reaches pick-ups at most
// about 10 to either side; what it reaches is pulled to the car and taken there.
struct MagnetCase {
    const char* name;
    float lateral;
    bool pulled;
};

void PrintTo(const MagnetCase& c, std::ostream* os) { *os << c.name; }

class MagnetTest : public PickupItemsTest, public ::testing::WithParamInterface<MagnetCase> {};

// The player stands at 400 and the coin lies at 407, so a coin can reach the car only by being
// pulled. With a reach of about 10 to a side, offsets of 8 and -8 are drawn in while 14 and -16
// stay put.
TEST_P(MagnetTest, PullsCoinsWithinItsReachAndTheCarTakesThem) {
    const MagnetCase& c = GetParam();
    Lay(At("BigCoin", 0, 60));
    PlacePlayer(400);
    auto* coin = static_cast<CoinProp*>(First("BigCoin"));
    ASSERT_NE(coin, nullptr);
    // The coin just ahead of the car, beside its lane.
    const float lane = player()->xOffset + c.lateral;
    // The coin is moved by hand after being laid, which fixes its offset from the car whatever
    // lane the player starts in.
    coin->transform()->SetPosition(RoadPathManager::Instance->GetPointByLen(407, lane));
    const Vector3 placed = coin->transform()->position();
    playerProps()->StartMagnet(10);
    const int coins = data()->curCoin();
    Run(1);
    EXPECT_EQ(!coin->gameObject()->activeSelf(), c.pulled);
    // Unlike a bare touch by the magnet, the pull ends at the car, which then takes the coin for
    // the big coin's 5.
    EXPECT_EQ(data()->curCoin() - coins, c.pulled ? 5 : 0);
    // A coin out of reach must not even creep towards the car, so its position is compared as well
    // as its state.
    if (!c.pulled) EXPECT_LT((coin->transform()->position() - placed).magnitude(), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Reach, MagnetTest,
                         ::testing::Values(MagnetCase{"InLane", 0, true}, MagnetCase{"Left", 8, true},
                                           MagnetCase{"Right", -8, true}, MagnetCase{"FarLeft", 14, false},
                                           MagnetCase{"FarRight", -16, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The counterpart to MagnetTest: 6 to the side is well within the magnet's reach but outside the
// car's own touch, so a coin taken here would mean the pull works without the magnet.
TEST_F(PickupItemsTest, WithoutTheMagnetACoinBesideTheCarStays) {
    Lay(At("BigCoin", 0, 60));
    PlacePlayer(400);
    auto* coin = First("BigCoin");
    coin->transform()->SetPosition(RoadPathManager::Instance->GetPointByLen(407, player()->xOffset + 6));
    Run(1);
    EXPECT_TRUE(coin->gameObject()->activeSelf());
}

// Every traffic template pays its table coins when the player blasts it.
class TrafficCoinsTest : public PickupItemsTest, public ::testing::WithParamInterface<std::string> {};

// The expected pay is read from the prop table by the item's id, so changed table values need no
// change here. With a multiplier of 2 the player must gain twice that amount.
TEST_P(TrafficCoinsTest, BlastedByThePlayerPaysItsCoins) {
    const std::string name = GetParam();
    Lay(At(name, 0, 60));
    auto* traffic = static_cast<NormalCarItem*>(First(name));
    ASSERT_NE(traffic, nullptr);
    const int pays = PropConfigData::Instance().GetAddCoin(traffic->id);
    // A pay of 0 would let the coin check pass without any coins being paid.
    ASSERT_GT(pays, 0) << name;
    PlacePlayer(400);
    // The traffic car is 3 ahead of the standing player, close enough for the contact to fall
    // within the 0.1 seconds run below.
    traffic->InitNormalCarPos(403, player()->xOffset);  // just ahead, in the player's lane
    playerProps()->isShield = true;                      // rams through
    data()->curMulti = 2;
    const int coins = data()->curCoin(), crashed = data()->crashCarCount();
    Run(0.1f);
    EXPECT_EQ(data()->crashCarCount() - crashed, 1);
    EXPECT_EQ(data()->curCoin() - coins, 2 * pays);
    EXPECT_FALSE(traffic->carMove->isRunning) << "blasted off the road";
}

// GoogleTest calls this while registering the cases, before a fixture exists, so it may rely on
// the template list alone and not on a built race.
std::vector<std::string> TrafficNames() {
    std::vector<std::string> out;
    for (const ItemTemplate& t : ItemTemplates())
        if (t.type == EditItemType::Traffic) out.emplace_back(t.name);
    return out;
}

// The template name becomes part of the test name, so it has to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Templates, TrafficCoinsTest, ::testing::ValuesIn(TrafficNames()),
                         [](const auto& info) { return info.param; });

// The cases come from the template list, so a template that is dropped or given another type would
// take its test along silently. The count catches that and has to change with the list.
TEST(TrafficTemplatesTest, AllNineAreCases) {
    EXPECT_EQ(TrafficNames().size(), 9u);
}

// Which expectations apply depends on the item: step is compared for a guide item, id and propId
// for a prop box, and neither for a coin.
struct InfoCase {
    const char* name;
    const char* item;
    const char* info;
    bool fails;
    int step, id, propId;
};

void PrintTo(const InfoCase& c, std::ostream* os) { *os << c.name; }

class OtherInfoTest : public PickupItemsTest, public ::testing::WithParamInterface<InfoCase> {};

// The opening coin at 1000 pushes the case's group past what StartSpawner's first round lays. Bad
// information is therefore read in PassAt(200), where EXPECT_THROW can catch it, and not during
// the setup.
TEST_P(OtherInfoTest, AppliesTheExtraInformationOrStopsTheRound) {
    const InfoCase& c = GetParam();
    // The case's object lies beyond the first round's reach.
    AddGroups({"9100," + At("SmallCoin", 0, 1000) + ",opening", "9101," + At(c.item, 0, 60, c.info) + ",case"});
    SelectLevel(1);
    StartSpawner({"9100", "9101"});
    if (c.fails) {
        EXPECT_THROW(PassAt(200), std::runtime_error);
        // A round stopped by bad information must not leave a half-made object in the list.
        EXPECT_TRUE(Spawned(c.item).empty());
        return;
    }
    PassAt(200);
    ItemBase* item = nullptr;
    for (GameObject* o : Spawned(c.item))
        if (EntryOf(o)->pathZ > 1000) item = o->GetComponent<ItemBase>();
    ASSERT_NE(item, nullptr);
    if (auto* guide = dynamic_cast<GuideItem*>(item)) EXPECT_EQ(guide->curStep, c.step);
    if (auto* box = dynamic_cast<RandomProp*>(item)) {
        EXPECT_EQ(box->id, c.id);
        EXPECT_EQ(box->propId, c.propId);
    }
}

// "Guide&3" sets the guide's step to 3, and "20&17" gives the box id 20 and prop 17. A box throws
// both on a single piece such as "17" and on two pieces that are not numbers. A coin does not read
// its information, so "x" does no harm there.
INSTANTIATE_TEST_SUITE_P(Infos, OtherInfoTest,
                         ::testing::Values(InfoCase{"GuideStep", "GuideItem", "Guide&3", false, 3, 0, 0},
                                           InfoCase{"FixedBox", "RandomProp", "20&17", false, 0, 20, 17},
                                           InfoCase{"BoxOnePiece", "RandomProp", "17", true, 0, 0, 0},
                                           InfoCase{"BoxNotANumber", "RandomProp", "a&b", true, 0, 0, 0},
                                           InfoCase{"CoinIgnoresIt", "SmallCoin", "x", false, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
