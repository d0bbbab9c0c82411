/*
 * Builds whole races through the shared fixture and checks who is on the road, how fast the rivals
 * may go, who ranks where, and how the player and the rivals steer. Most tests choose a level with
 * Race, write distances, offsets or speeds straight into the cars, call one method of the manager
 * or a car control, and read the result. The player sits at index 0 of carMoveList and the rivals
 * follow from index 1, which the loops here rely on. Tests that build several races reset the
 * engine between them, because the manager, road and controls are reached through shared
 * instances.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "race/support/RaceFlowFixture.h"
#include "data/GameLevelData.h"
#include "data/LevelData.h"
#include "data/ModelData.h"
#include "platform/core/GameObject.h"
#include "platform/pools/SpawnPool.h"
#include "profile/PlayerData.h"
#include "props/PropControl.h"
#include "race/cars/CarAssembly.h"
#include "race/flow/CarManager.h"
#include "race/cars/CarMove.h"
#include "race/flow/CreateOpponetCarManager.h"
#include "platform/input/Input.h"
#include "race/flow/GameData.h"
#include "race/cars/OpponenetCarControl.h"
#include "race/cars/PlayerCarControl.h"
#include "race/scenes/RaceHooks.h"
#include "race/road/RoadPathManager.h"
#include "race/scenes/RaceScenes.h"
#include "race/scenes/RaceUISeam.h"

namespace {
class RacersTest : public RaceFlowFixture {
protected:
    // The model and level go in before BuildRace, which makes the cars from them. A failed
    // ASSERT_NE leaves only this helper, not the test that called it.
    void Race(int level, int model = 101) {
        profile().SetSelectedModel(model);
        SelectLevel(level);
        BuildRace();
        ASSERT_NE(cars(), nullptr);
    }
    // Keeps the list's order, so callers can compare it with an ordered list of expected ids. The
    // loop starts at 1 to skip the player.
    std::vector<int> OpponentIds() {
        std::vector<int> ids;
        for (size_t i = 1; i < cars()->carMoveList.size(); ++i) ids.push_back(cars()->carMoveList[i]->carId);
        return ids;
    }
    // The slot indexes opponentCarTrans, not carMoveList. The two can differ: a duel's only rival
    // is at list index 1 but in slot 2.
    bool SlotActive(size_t slot) { return cars()->opponentCarTrans[slot]->gameObject()->activeSelf(); }
};

TEST_F(RacersTest, OpponentsOfThePlayersOwnTypeAreLeftOut) {
    // The level's list is tuned content: the rivals are its ids in order, less
    // the one of the player's type (the list must hold one for the case).
    const std::vector<int> listed = GameLevelData::Instance().GetOpponentList(5).value_or(std::vector<int>{});
    std::vector<int> rivals;
    // The hundreds digit of an id is the car's type: 101 / 100 is 1, the player's type here, while
    // 203 / 100 is 2 and stays.
    for (int id : listed)
        if (id / 100 != 1) rivals.push_back(id);
    ASSERT_EQ(rivals.size() + 1, listed.size()) << "level 5 lists one opponent of the player's type";
    // There are four opponent slots, so a longer list could not be raced in full and the
    // comparison below would fail for the wrong reason.
    ASSERT_LE(rivals.size(), 4u);
    Race(5);  // with the player on 101
    EXPECT_EQ(OpponentIds(), rivals);
    // The filled slots come first: with three rivals, slots 0 to 2 are active and slot 3 is
    // switched off.
    for (size_t slot = 0; slot < 4; ++slot) EXPECT_EQ(SlotActive(slot), slot < rivals.size()) << "slot " << slot;
    EXPECT_EQ(cars()->carMoveList.front(), player());
    EXPECT_TRUE(player()->isPlayer);
    EXPECT_EQ(player()->carId, 101);
    for (size_t i = 1; i < cars()->carMoveList.size(); ++i) {
        EXPECT_FALSE(cars()->carMoveList[i]->isPlayer);
        // List index and slot offset are one apart because the player takes index 0, so the first
        // rival stands at kSlotOffsets[0].
        EXPECT_FLOAT_EQ(cars()->carMoveList[i]->xOffset, CarManager::kSlotOffsets[i - 1]);
    }
    // The prop controls cover the player as well as the rivals, one for each racer.
    EXPECT_EQ(cars()->propConList.size(), cars()->carMoveList.size());
}

TEST_F(RacersTest, EndlessOpponentsAreOneOfEachOtherTypeAtThePlayersLevel) {
    // Model 303 is type 3 at level 03, so the rivals should be the other types with the same last
    // two digits.
    profile().SetSelectedModel(303);
    SelectEndless();
    BuildRace();
    EXPECT_EQ(cars()->gameLevelModel, GameLevelModel::WuJing);
    // The id list still holds the player's own 303. It is dropped only when the cars are set up,
    // which leaves four rivals for the four slots.
    EXPECT_EQ(cars()->opponnetCarIDList, (std::vector<int>{103, 203, 303, 403, 503}));
    EXPECT_EQ(OpponentIds(), (std::vector<int>{103, 203, 403, 503}));
    for (size_t slot = 0; slot < 4; ++slot) EXPECT_TRUE(SlotActive(slot));
}

TEST_F(RacersTest, ADuelHasExactlyOneOpponentInSlotTwo) {
    const std::vector<int> listed = GameLevelData::Instance().GetOpponentList(7).value_or(std::vector<int>{});
    // With two or more ids listed, a single rival shows that the duel cuts the list down, not that
    // the list was short.
    ASSERT_GE(listed.size(), 2u);
    ASSERT_NE(listed.front() / 100, 1) << "the case wants the duel's first-listed rival raced";
    Race(7);
    EXPECT_EQ(OpponentIds(), (std::vector<int>{listed.front()}));
    EXPECT_TRUE(SlotActive(2));
    EXPECT_FALSE(SlotActive(0) || SlotActive(1) || SlotActive(3));
    // The offset belongs to the duel's slot, though the rival is the first one in the list.
    EXPECT_FLOAT_EQ(cars()->carMoveList[1]->xOffset, 9);
}

TEST_F(RacersTest, LevelSetsTheBalancingDistancesAndTheCharactersSpeeds) {
    Race(1);
    EXPECT_FLOAT_EQ(cars()->aheadSpeedDownDis, LevelData::Instance().GetAheadDis(1));
    EXPECT_FLOAT_EQ(cars()->lastSpeedUpDis, LevelData::Instance().GetLastDis(1));
    EXPECT_FLOAT_EQ(player()->origMaxSpeed, 42);  // the player's run speed
    const ModelData& model = ModelData::Instance();
    const int rival = cars()->carMoveList[1]->carId;
    // If the two table figures were equal, the check below would pass whichever one the car had
    // been given.
    EXPECT_NE(model.GetOppAcceleration(rival), model.GetAcceleration(rival)) << "the case tells the two apart";
    EXPECT_FLOAT_EQ(cars()->carMoveList[1]->acceleration, model.GetOppAcceleration(rival))
        << "opponents use the opponent figures";
}

// Each rival's top speed this race is its table figure times a form within the
// spread; the balancing's "back to its own top speed" returns to that figure.
TEST_F(RacersTest, RivalsRaceWithAFormAroundTheirTableSpeed) {
    Race(5);
    const ModelData& model = ModelData::Instance();
    auto& list = cars()->carMoveList;
    ASSERT_GE(list.size(), 3u);
    std::vector<float> forms;
    for (size_t i = 1; i < list.size(); ++i) {
        SCOPED_TRACE("rival " + std::to_string(list[i]->carId));
        auto* control = list[i]->GetComponent<OpponenetCarControl>();
        ASSERT_NE(control, nullptr);
        // A spread s bounds the form to between 1 - s and 1 + s, both ends allowed.
        EXPECT_GE(control->form, 1 - control->formSpread);
        EXPECT_LE(control->form, 1 + control->formSpread);
        EXPECT_FLOAT_EQ(list[i]->origMaxSpeed, model.GetOppRunSpeed(list[i]->carId) * control->form);
        EXPECT_FLOAT_EQ(list[i]->maxSpeed, list[i]->origMaxSpeed);
        // The form is saved before Init runs again, because the calls below replace it and the
        // last one leaves it at 1.
        forms.push_back(control->form);
        // A second Init draws a new form for the table figure, not on top of the last one.
        control->Init();
        // The product starts from the table figure each time. Were the old top speed multiplied
        // instead, two forms of 1.05 would add up to 1.1025.
        EXPECT_FLOAT_EQ(list[i]->origMaxSpeed, model.GetOppRunSpeed(list[i]->carId) * control->form);
        // A spread of 0 narrows the range to exactly 1, so the table figure must come out
        // unchanged.
        control->formSpread = 0;
        control->Init();
        EXPECT_FLOAT_EQ(list[i]->origMaxSpeed, model.GetOppRunSpeed(list[i]->carId)) << "no spread, no form";
    }
    // After sorting, a front below the back proves that at least two rivals differ. It does not
    // demand that all forms are distinct.
    std::sort(forms.begin(), forms.end());
    EXPECT_LT(forms.front(), forms.back()) << "each rival draws its own form";
    EXPECT_FLOAT_EQ(player()->origMaxSpeed, model.GetRunSpeed(101)) << "the player has no form";
}

TEST_F(RacersTest, SpeedBalancingActsOnEveryFortiethStep) {
    Race(5);
    // One bound of 150 for both directions puts the cars below clearly inside or outside it: 200
    // ahead, 200 behind and 100 ahead of the player at 1000.
    cars()->aheadSpeedDownDis = cars()->lastSpeedUpDis = 150;
    CarMove* p = player();
    p->moveLen = 1000;
    p->speed = 40;
    auto& list = cars()->carMoveList;
    list[1]->moveLen = 1200;
    list[2]->moveLen = 800;
    list[3]->moveLen = 1100;
    // A top speed that is plainly wrong lets the test see the car inside the bounds being set back
    // to its own figure.
    list[3]->maxSpeed = 5;
    // The counter starts from zero here, so that the 40th call below really is the one that acts,
    // whatever ran during the build.
    cars()->changeSpeedCal = 0;
    for (int i = 0; i < 39; ++i) cars()->UpdateOpponentCarSpeedChange();
    EXPECT_FLOAT_EQ(list[1]->maxSpeed, list[1]->origMaxSpeed) << "not before the 40th call";
    cars()->UpdateOpponentCarSpeedChange();
    // The car 200 ahead is held to 20, below the player's current 40, while the one 200 behind is
    // raised to 110.
    EXPECT_FLOAT_EQ(list[1]->maxSpeed, 20);
    EXPECT_FLOAT_EQ(list[2]->maxSpeed, 110);
    EXPECT_FLOAT_EQ(list[3]->maxSpeed, list[3]->origMaxSpeed) << "back to its own top speed";
    // A stopped player never sends the leader backwards.
    p->speed = 0;
    // Forty more calls make one full period, so the balancing acts once with the new player speed.
    for (int i = 0; i < 40; ++i) cars()->UpdateOpponentCarSpeedChange();
    EXPECT_FLOAT_EQ(list[1]->maxSpeed, 0);
    // A boosted opponent keeps its top speed.
    list[3]->propCon->isMushroom = true;
    // This car is 100 ahead and inside the bounds, so without the boost the next balancing would
    // set it back to origMaxSpeed instead of leaving 77.
    list[3]->maxSpeed = 77;
    for (int i = 0; i < 40; ++i) cars()->UpdateOpponentCarSpeedChange();
    EXPECT_FLOAT_EQ(list[3]->maxSpeed, 77);
}

TEST_F(RacersTest, RankAndTargetQueries) {
    Race(5);
    auto& list = cars()->carMoveList;  // the player and at least three rivals
    ASSERT_GE(list.size(), 4u);
    // Further rivals wait far behind, out of every query below.
    std::vector<CarMove*> parked;
    // Counting down puts the rearmost car into parked first: index 5 gets -1005 and index 4 gets
    // -1004. That is already the ascending order the sorted list is compared with.
    for (size_t i = list.size() - 1; i >= 4; --i) {
        list[i]->moveLen = -1000.0f - static_cast<float>(i);
        parked.push_back(list[i]);
    }
    list[0]->moveLen = 100;
    list[1]->moveLen = 100;
    list[2]->moveLen = 100;
    list[3]->moveLen = 50;
    EXPECT_EQ(cars()->GetPlayerRank(), 1) << "level cars do not pass the player";
    list[1]->moveLen = 300;
    list[2]->moveLen = 150;
    // Two cars are ahead, at 300 and 150 against the player's 100, which makes the player third.
    EXPECT_EQ(cars()->GetPlayerRank(), 3);
    auto& ahead = cars()->GetPreCarList(list[0], 1);
    ASSERT_EQ(ahead.size(), 1u);
    EXPECT_EQ(ahead[0], list[2]) << "the car directly ahead, not the leader";
    // The count is an upper limit: five are asked for, but only two cars are ahead.
    EXPECT_EQ(cars()->GetPreCarList(list[0], 5).size(), 2u);
    EXPECT_TRUE(cars()->GetPreCarList(list[1], 3).empty());
    // Nearest: 50 behind and 50 ahead tie; the earlier car in the list wins.
    EXPECT_EQ(cars()->GetNearestCar(list[0]), list[2]);
    auto sorted = cars()->GetCarMoveSortList();
    std::vector<CarMove*> expected = parked;
    // The sort runs from the rearmost car to the leader: the parked cars, then 50, 100, 150 and
    // 300.
    for (CarMove* car : {list[3], list[0], list[2], list[1]}) expected.push_back(car);
    EXPECT_EQ(sorted, expected);
}

TEST_F(RacersTest, HintShowsOnlyAnOpponentCloseBehind) {
    Race(5);
    struct Shown {
        int id;
        float lateral, distance;
    };
    std::vector<Shown> shown;
    int hidden = 0;
    RaceHooks::showOpponentTip = [&](int id, float lateral, float d) { shown.push_back({id, lateral, d}); };
    RaceHooks::hideOpponentTip = [&] { ++hidden; };
    auto& list = cars()->carMoveList;
    list[0]->moveLen = 500;
    list[0]->xOffset = 9;
    list[3]->moveLen = 2000;  // ahead: never hinted
    struct Case {
        float gap2, gap3;
        bool show;
        int id;
    };
    // The hint needs a gap above 5 and below 100, both ends excluded: 5 and 100 stay hidden, 5.5
    // shows. With gaps of 99 and 30 the nearer car is hinted.
    const Case cases[] = {
        {5, 200, false, 0}, {5.5f, 200, true, 301}, {100, 150, false, 0}, {99, 30, true, 401}};
    for (const Case& c : cases) {
        list[1]->moveLen = 500 - c.gap2;
        list[2]->moveLen = 500 - c.gap3;
        shown.clear();
        hidden = 0;
        cars()->UpdateOpponentTips();
        // This must be fatal, since the checks below read shown[0]. The exact count also catches a
        // hint sent twice in one update.
        ASSERT_EQ(shown.size(), c.show ? 1u : 0u) << c.gap2;
        EXPECT_EQ(hidden, c.show ? 0 : 1);
        if (!c.show) continue;
        const CarMove* o = c.id == 301 ? list[1] : list[2];
        EXPECT_EQ(shown[0].id, o->carId);
        // The lateral figure is the player's offset less the rival's, as a share of the rival's
        // maximum offset, moved by 0.5. Equal offsets therefore give 0.5.
        EXPECT_FLOAT_EQ(shown[0].lateral, (9 - o->xOffset) / o->maxXOffset + 0.5f);
        EXPECT_FLOAT_EQ(shown[0].distance, 500 - o->moveLen);
    }
}

TEST_F(RacersTest, PlayerAnnouncesLapsWithinTheRace) {
    for (int level : {1, 8}) {  // three laps of a rank race, and an elimination race
        Engine::Get().Reset();
        Race(level);
        std::vector<int> laps;
        RaceHooks::showCircleCount = [&](int lap) { laps.push_back(lap); };
        data()->SetIsPause(false);
        // Laps run past the third on purpose: the rank race must stay silent for 4 and 5, while
        // the elimination race announces them too.
        for (int lap = 2; lap <= 5; ++lap) {
            player()->circleCount = lap;
            // The first call sees the new lap and announces it; the second has the same
            // circleCount and must add nothing to laps.
            PlayerCarControl::Instance->FixedUpdate();
            PlayerCarControl::Instance->FixedUpdate();  // once per lap
        }
        if (level == 1)
            EXPECT_EQ(laps, (std::vector<int>{2, 3}));
        else
            EXPECT_EQ(laps, (std::vector<int>{2, 3, 4, 5}));
    }
}

// The player's car control steers by the keys while the race display lets it,
// and leaves a car alone that a driver steers.
TEST_F(RacersTest, PlayerCarSteersByTheKeysOnlyWhenAllowedAndUndriven) {
    struct Case {
        bool driver, allowed;
        SDL_Keycode key;
        bool left, right;
    };
    // Arrow and letter keys are both covered. The last case allows the keys but has a driver, so
    // it shows that the driver wins over steerByKeys.
    const Case cases[] = {
        {false, true, SDLK_LEFT, true, false}, {false, true, SDLK_d, false, true},
        {false, true, SDLK_a, true, false},    {false, false, SDLK_LEFT, false, false},
        {true, true, SDLK_RIGHT, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << (c.driver ? " driven" : "")
                                        << (c.allowed ? "" : " not allowed"));
        Engine::Get().Reset();
        Input::Reset();
        // The flag is set before Race, so that it already holds while the cars are being built.
        RaceScenes::autoplay = c.driver;
        Race(1);
        PlayerCarControl* control = PlayerCarControl::Instance;
        ASSERT_NE(control, nullptr);
        EXPECT_FALSE(control->steerByKeys) << "the keys wait for the race display";
        if (c.allowed) RaceUISeam::Instance->ShowModule(UISceneModuleType::GamePlayerUI);
        EXPECT_EQ(control->steerByKeys, c.allowed);
        // Both flags start false, so a true one after Update can only come from the key.
        player()->isTurnLeft = player()->isTurnRight = false;
        SDL_Event press{};
        press.type = SDL_KEYDOWN;
        press.key.keysym.sym = c.key;
        Input::ProcessEvent(press);
        control->Update();
        EXPECT_EQ(player()->isTurnLeft, c.left);
        EXPECT_EQ(player()->isTurnRight, c.right);
        // The release copies the press, so it names the same key and ends exactly what was begun.
        SDL_Event release = press;
        release.type = SDL_KEYUP;
        Input::ProcessEvent(release);
        control->Update();
        EXPECT_FALSE(player()->isTurnLeft || player()->isTurnRight) << "let go, the car runs straight";
    }
    Input::Reset();
}

TEST_F(RacersTest, PathPercentByMode) {
    Race(1);
    player()->moveLen = cars()->totalPathLen / 4;
    // In a rank race the value is the distance driven over the whole race: a quarter of
    // totalPathLen gives 0.25.
    EXPECT_FLOAT_EQ(PlayerCarControl::Instance->GetPathPercent(), 0.25f);
    Engine::Get().Reset();
    Race(8);
    // An elimination race reports -1 in place of a share.
    EXPECT_FLOAT_EQ(PlayerCarControl::Instance->GetPathPercent(), -1);
    Engine::Get().Reset();
    SelectEndless();
    BuildRace();
    const float lap = RoadPathManager::Instance->pathLen;
    cars()->totalPathLen = 3 * lap;  // two segments done
    player()->circleCount = 3;
    player()->moveLen = 2.5f * lap;
    // In endless mode only the current segment counts: 2.5 laps less the two finished ones is 0.5.
    // Measured over all three laps it would be about 0.83.
    EXPECT_FLOAT_EQ(PlayerCarControl::Instance->GetPathPercent(), 0.5f);
}

TEST_F(RacersTest, OpponentSwervesAwayFromABlockedSide) {
    Race(5);
    data()->SetIsPause(false);
    auto& list = cars()->carMoveList;
    CarMove* me = list[1];
    auto* control = me->GetComponent<OpponenetCarControl>();
    ASSERT_NE(control, nullptr);
    // Park the other cars: one close to my right, the rest far away.
    auto place = [](CarMove* car, float len, float offset) {
        car->moveLen = len;
        car->xOffset = offset;
        car->transform()->SetPosition(RoadPathManager::Instance->GetPointByLen(len, offset));
        car->transform()->LookAt(RoadPathManager::Instance->GetPointByLen(len + 2, offset));
        car->isChangeXOffset = car->isLockChange = false;
    };
    place(me, 300, 0);
    place(list[0], 900, 0);
    place(list[2], 300, -3.5f);  // right of me (lower offset)
    place(list[3], 1500, 0);
    control->ChangeOffsetRand();
    ASSERT_TRUE(me->isChangeXOffset);
    // A positive target lies to the left, away from the car at -3.5.
    EXPECT_GE(me->targetOffset, 2);
    EXPECT_LE(me->targetOffset, 4);
    // Both sides blocked: it stays.
    place(me, 300, 0);
    // The car at -3.5 has not moved, so this one at 3.5 closes the other side as well.
    place(list[3], 300, 3.5f);
    control->ChangeOffsetRand();
    EXPECT_FALSE(me->isChangeXOffset);
    // A car just ahead: the forward rays start a lane change within four steps.
    place(list[2], 1200, -3.5f);
    place(list[3], 1500, 0);
    // The player's car now stands 6 ahead and only 0.3 to the side, while the two side cars have
    // been moved far up the road.
    place(list[0], 306, 0.3f);
    for (int i = 0; i < 4; ++i) control->CheckForwadCar();
    EXPECT_TRUE(me->isChangeXOffset);
}
// Extra opponents from an item group drive from the group's places.
TEST_F(RacersTest, ItemGroupOpponentsStartWhereTheGroupPutsThem) {
    Race(1);
    SpawnPool* pool = PoolManager::Create("ItemPool");
    // The templates carry the names the group's entries ask for and must be in the pool before the
    // frame that spawns them.
    for (const char* name : {"NormalCar1", "NormalCar2"}) {
        pool->AddTemplate(name, [name](Transform* parent) {
            CarMove* car = CarAssembly::Build(name, 201, CarType::OpponentCar, parent);
            car->gameObject()->AddComponent<OpponenetCarControl>();
            return car->gameObject();
        });
    }
    GameObject* holder = GameObject::Create("ExtraOpponents");
    auto* extra = holder->AddComponent<CreateOpponetCarManager>();
    extra->carGroupID = 20;  // NormalCar1 at z 120, x -9; NormalCar2 at z 170, x 9
    Engine::Get().Frame(kStep);
    auto placed = holder->GetComponentsInChildren<CarMove>();
    ASSERT_EQ(placed.size(), 2u);
    // The group's z becomes the distance along the road and its x the lateral offset.
    EXPECT_FLOAT_EQ(placed[0]->moveLen, 120);
    EXPECT_FLOAT_EQ(placed[0]->xOffset, -9);
    EXPECT_FLOAT_EQ(placed[1]->startPosLen, 170);
    EXPECT_FLOAT_EQ(placed[1]->xOffset, 9);
    for (CarMove* car : placed) EXPECT_TRUE(car->isRunning);
    // Level 1 has the player and two rivals. The two extra cars run, but joining this list would
    // put them into ranking and finishing.
    EXPECT_EQ(cars()->carMoveList.size(), 3u) << "they are not racers";
}
}  // namespace
