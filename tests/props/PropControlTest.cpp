/*
 * Checks how a prop changes its user, what it does to the other racers, which states guard against
 * a hit, and how pauses and disabling affect the running timers. The fixture spreads the racers
 * over the track, then a test uses a prop or calls a hit method, lets play run with Seconds, and
 * reads the flags, times and speeds on PropControl and CarMove. Two tables drive the parameterised
 * suites, one row per prop used and one per kind of hit. Effects that leave the cars, such as ink,
 * blasts and mission counts, are caught by lambdas put into RaceHooks, so a hook has to be set
 * before the action it observes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "props/FireBallBehaviour.h"
#include "props/GlovesBehaviour.h"
#include "props/PropItems.h"
#include "props/PropsTestBed.h"
#include "race/flow/CarManager.h"
#include "race/flow/GameData.h"
#include "race/scenes/RaceHooks.h"

namespace {
class PropControlTest : public PropsTestBed {
protected:
    // The two arrays hold five entries but the loop runs to racers.size(), so the default
    // BuildProps() must not make more than five racers. Tests below index up to racers[4], so it
    // must not make fewer either. Index 0 is the player.
    void SetUp() override {
        PropsTestBed::SetUp();
        BuildProps();
        // The player behind the field, the others strung out ahead, each in a
        // lane of its own so no projectile meets a car by accident.
        const float lens[] = {100, 160, 220, 280, 340};
        const float lanes[] = {0, -12, 12, -6, 6};
        for (size_t i = 0; i < racers.size(); ++i) Place(racers[i], lens[i], lanes[i]);
    }
    CarMove* leader() const { return racers.back(); }
};

// ---- what each prop does for its user -------------------------------------

struct UseCase {
    PropType type;
    const char* spawned;   // the pool template it puts into the world, or null
    int spawnedCount;      // right after the use
    // A pointer to a bool member lets one test body read a different flag for each row, as
    // me->*c.on.
    bool PropControl::*on; // the user's state it switches on, or null
    // 1 means the top speed is unchanged; 1.5 on a base of 40 would expect 60.
    float maxFactor;       // the user's top speed over its base right after
    // A row with a time above 0 must also name a state in `on`, because the timed part of the test
    // reads that pointer without a null check.
    float lasts;           // seconds the state lasts (0: not timed here)
};

// Test names show the prop, not the bytes of the case.
void PrintTo(const UseCase& c, std::ostream* os) {
    *os << EnumName(c.type);
}

// Inherits the track layout from PropControlTest and GetParam() from the interface, so each row
// runs on a freshly set up field.
class PropUseTest : public PropControlTest, public ::testing::WithParamInterface<UseCase> {};

TEST_P(PropUseTest, UsingThePropStartsItsStateOrLaunchAndCountsOneUse) {
    const UseCase& c = GetParam();
    PropControl* me = playerProps();
    // Goes through the prop slot, as a pickup would, rather than through UsePropByType, so that
    // emptying the slot back to 0 is covered too.
    me->GetProp(static_cast<int>(c.type));
    me->UseCurProp();
    EXPECT_EQ(me->curHavePropId, 0);
    EXPECT_EQ(data->itemUseCount(), 1);
    // Counted before any time passes, while a launched object has had no chance to hit something
    // or run out.
    if (c.spawned) EXPECT_EQ(Live(c.spawned), c.spawnedCount) << c.spawned;
    if (c.on) EXPECT_TRUE(me->*c.on);
    EXPECT_FLOAT_EQ(player->maxSpeed, player->origMaxSpeed * c.maxFactor);
    if (c.lasts > 0) {
        // The end is bracketed by 0.1 s on both sides: for a 5 s state the flag must still be on
        // at 4.9 s and off at 5.1 s.
        Seconds(c.lasts - 0.1f);
        EXPECT_TRUE(me->*c.on) << "ended early";
        Seconds(0.2f);
        EXPECT_FALSE(me->*c.on) << "did not end";
        // The robot's way back to the kart comes after its time; the growth
        // shrinks back.
        Seconds(2.0f);
        // Checked for all timed rows, so a state that forgets to give back its speed or size fails
        // even if its flag went off on time.
        EXPECT_FLOAT_EQ(player->maxSpeed, player->origMaxSpeed);
        EXPECT_FLOAT_EQ(player->transform()->localScale().x, 1.0f);
    }
}

// ShapeShift and CuttleFish have no row because they need other checks, and tests of their own
// below cover them. The generator at the end turns the enum name into the test name, which
// GoogleTest requires to be unique and made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    EveryProp, PropUseTest,
    ::testing::Values(
        UseCase{PropType::SpeedUp, nullptr, 0, &PropControl::isSpeedUp, 2.5f, PropsTestBed::kSpeedUp},
        UseCase{PropType::FlyBmob, PropItems::kFlyBomb, 2, nullptr, 1, 0},
        UseCase{PropType::Shield, nullptr, 0, &PropControl::isShield, 1, PropsTestBed::kShield},
        UseCase{PropType::Missile, PropItems::kMissile, 1, nullptr, 1, 0},
        UseCase{PropType::BananaPeel, PropItems::kBanana, 1, nullptr, 1, 0},
        UseCase{PropType::Mushroom, PropItems::kMushroom, 1, &PropControl::isMushroom, 1.5f, PropsTestBed::kMushroom},
        UseCase{PropType::FireBall, PropItems::kFireBall, 1, &PropControl::isFireBall, 1, PropsTestBed::kFireBall},
        UseCase{PropType::Mine, PropItems::kMine, 1, nullptr, 1, 0},
        UseCase{PropType::Gloves, PropItems::kGloves, 1, &PropControl::isGlove, 1, PropsTestBed::kGlove},
        UseCase{PropType::GreenTurtleShell, PropItems::kGreenShell, 1, nullptr, 1, 0},
        UseCase{PropType::RedTurtleShell, PropItems::kRedShell, 3, nullptr, 1, 0},
        UseCase{PropType::Lighting, PropItems::kLighting, 1, nullptr, 1, 0},
        UseCase{PropType::SpeedAdd, nullptr, 0, &PropControl::isSpeedAdd, 1.5f, PropsTestBed::kSpeedAdd}),
    [](const ::testing::TestParamInfo<UseCase>& info) { return std::string(EnumName(info.param.type)); });

TEST_F(PropControlTest, TheRobotFormSwapsTheModelsForItsTimeAndTheWayBack) {
    // Type 1 takes 1.8 s to turn back, type 2 (and others) 1.0 s.
    for (CarMove* car : {racers[0], racers[1]}) {
        PropControl* p = Props(car);
        // Integer division takes the hundreds digit as the type: an id of 203 gives 2 and so 1.0
        // s, while 103 gives 1 and so 1.8 s.
        const float back = car->carId / 100 == 2 ? 1.0f : 1.8f;
        // The kart and robot lists run in parallel, so one index from IndexOf picks both models of
        // the same car.
        Transform* kart = cars->carModelList[cars->IndexOf(car)];
        Transform* robot = cars->mechaModelList[cars->IndexOf(car)];
        p->UsePropByType(PropType::ShapeShift);
        EXPECT_TRUE(p->isShapeShift);
        EXPECT_TRUE(robot->gameObject()->activeSelf());
        EXPECT_FALSE(kart->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(car->maxSpeed, car->origMaxSpeed * 1.5f);
        // The flag stays on through the way back as well, so the state lasts kShape plus `back`.
        // The checks fall 0.1 s before and 0.1 s after that sum.
        Seconds(kShape + back - 0.1f);
        EXPECT_TRUE(p->isShapeShift) << car->carId;
        Seconds(0.2f);
        EXPECT_FALSE(p->isShapeShift) << car->carId;
        EXPECT_FALSE(robot->gameObject()->activeSelf());
        EXPECT_TRUE(kart->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(car->maxSpeed, car->origMaxSpeed);
    }
}

TEST_F(PropControlTest, TheRobotFormEndsAGrowthAndPutsAwayGlovesAndFireBalls) {
    PropControl* me = playerProps();
    me->UsePropByType(PropType::Mushroom);
    me->UsePropByType(PropType::Gloves);
    me->UsePropByType(PropType::FireBall);
    // Growth takes some time, so the full scale can be asserted only after a short wait. The robot
    // form, in contrast, must restore scale 1 at once: no time passes between its start and the
    // checks.
    Seconds(0.5f);
    ASSERT_FLOAT_EQ(player->transform()->localScale().x, PropControl::kMushroomScale);
    me->UsePropByType(PropType::ShapeShift);
    EXPECT_FALSE(me->isMushroom);
    EXPECT_FLOAT_EQ(player->transform()->localScale().x, 1.0f);
    EXPECT_FALSE(me->isGlove);
    EXPECT_FALSE(me->isFireBall);
    EXPECT_EQ(Live(PropItems::kGloves), 0);
    EXPECT_EQ(Live(PropItems::kFireBall), 0);
    // And refuses a growth while it lasts.
    me->UsePropByType(PropType::Mushroom);
    EXPECT_FALSE(me->isMushroom);
}

TEST_F(PropControlTest, RefreshesOnlyResetTheTimeAndSpeedUpTakesOverASpeedAdd) {
    PropControl* me = playerProps();
    me->UsePropByType(PropType::Shield);
    Seconds(3);
    me->UsePropByType(PropType::Shield);
    EXPECT_FLOAT_EQ(me->shieldTime, kShield);
    // Now 3 + kShield - 0.1 s after the first use. Had the first countdown gone on, the shield
    // would have ended 3 s before its renewed time.
    Seconds(kShield - 0.1f);
    EXPECT_TRUE(me->isShield);

    me->UsePropByType(PropType::SpeedAdd);
    me->UsePropByType(PropType::SpeedUp);
    EXPECT_FALSE(me->isSpeedAdd);
    EXPECT_TRUE(me->isSpeedUp);
    // The time is stored although the flag stays off, so speedAddTime alone does not tell whether
    // a speed-add is active.
    me->UsePropByType(PropType::SpeedAdd);  // during a speed-up: only its time
    EXPECT_FALSE(me->isSpeedAdd);
    EXPECT_FLOAT_EQ(me->speedAddTime, kSpeedAdd);
    // Once the speed-up is over, the stored speed-add time must not bring that state to life, and
    // the top speed must be back at its base.
    Seconds(kSpeedUp + 0.1f);
    EXPECT_FALSE(me->isSpeedUp);
    EXPECT_FALSE(me->isSpeedAdd);
    EXPECT_FLOAT_EQ(player->maxSpeed, player->origMaxSpeed);
}

TEST_F(PropControlTest, AnUnknownPropStillCountsAsAUseAndOnlyThePlayersUsesCount) {
    int missionCalls = 0;
    // A call with a type other than 0 adds 100, so a wrong mission type cannot add up to the
    // expected 2 by chance.
    RaceHooks::dailyMissionCheck = [&](int type, int count) { missionCalls += type == 0 ? count : 100; };
    playerProps()->UsePropByType(PropType::None);
    playerProps()->UsePropByType(static_cast<PropType>(99));
    Props(racers[1])->UsePropByType(PropType::Shield);
    EXPECT_EQ(data->itemUseCount(), 2);
    EXPECT_EQ(missionCalls, 2);
    EXPECT_TRUE(Props(racers[1])->isShield);
}

// ---- what it does to the others ---------------------------------------------

TEST_F(PropControlTest, ASpeedUpStunsEveryOtherRacerAndCountsForThePlayer) {
    playerProps()->UsePropByType(PropType::SpeedUp);
    EXPECT_EQ(data->speeedUpCount(), 1);
    EXPECT_TRUE(player->isRunning);
    // Starts at 1 to leave out the player, who is racers[0] and must keep running.
    for (size_t i = 1; i < racers.size(); ++i) {
        EXPECT_TRUE(racers[i]->isLighting) << i;
        EXPECT_FALSE(racers[i]->isRunning) << i;
    }
    Seconds(kStun + 0.1f);
    for (size_t i = 1; i < racers.size(); ++i) EXPECT_TRUE(racers[i]->isRunning) << i;
}

TEST_F(PropControlTest, LightningStrikesEveryOtherRacerAfterOneSecond) {
    std::vector<PropType> hits;
    RaceHooks::showPropHit = [&](PropType t) { hits.push_back(t); };
    playerProps()->UsePropByType(PropType::Lighting);
    Seconds(0.9f);
    for (size_t i = 1; i < racers.size(); ++i) EXPECT_FALSE(racers[i]->isLighting) << i;
    Seconds(0.2f);
    for (size_t i = 1; i < racers.size(); ++i) EXPECT_TRUE(racers[i]->isLighting) << i;
    EXPECT_FALSE(player->isLighting);
    // One entry for the whole strike, although four racers are hit: the hook reports the prop, not
    // the victims.
    EXPECT_EQ(hits, std::vector<PropType>{PropType::Lighting});
}

TEST_F(PropControlTest, InkGoesToTheNearestCarOnly) {
    // Only 5 ahead of the player at 100, while the next car is at 160. The same gap makes the
    // player the nearest car when racers[2] uses its ink later on.
    Place(racers[2], 105, 12);  // the nearest to the player
    // A known speed makes the halving visible as 20 to 10. No time passes before the checks, so
    // driving cannot change it.
    for (CarMove* car : racers) car->speed = 20;
    playerProps()->UsePropByType(PropType::CuttleFish);
    EXPECT_FLOAT_EQ(racers[2]->speed, 10);
    for (size_t i : {1u, 3u, 4u}) EXPECT_FLOAT_EQ(racers[i]->speed, 20) << i;

    // On the player it is the ink overlay for its time.
    std::vector<bool> ink;
    RaceHooks::setInk = [&](bool shown) { ink.push_back(shown); };
    Props(racers[2])->UsePropByType(PropType::CuttleFish);
    EXPECT_EQ(ink, std::vector<bool>{true});
    // Unlike an opponent, the player keeps the full speed and gets only the overlay.
    EXPECT_FLOAT_EQ(player->speed, 20);
    Seconds(kInk + 0.1f);
    EXPECT_EQ(ink, (std::vector<bool>{true, false}));
}

TEST_F(PropControlTest, ARedShellVolleyStartsByTheUsersLane) {
    struct Row {
        float x, first;
    };
    // For users at 0, 5, 12 and -12 the first shell starts at x - 6. At 15 it starts at x - 12 =
    // 3, and at -15 at x itself, so near an edge the volley shifts towards the middle. The rows
    // leave open where between 12 and 15 the rule changes.
    for (Row r : {Row{0, -6}, Row{15, 3}, Row{-15, -15}, Row{12, 6}, Row{-12, -18}, Row{5, -1}})
        EXPECT_FLOAT_EQ(PropControl::RedShellStartOffset(r.x), r.first) << r.x;
}

TEST_F(PropControlTest, FlyBombsComeInTenVolleysHalfASecondApart) {
    struct Row {
        int count, bombs;
    };
    // A count of n gives ten volleys of n - 1 bombs: 3 gives 20, 2 gives 10, and 1 gives none but
    // still runs the sequence to its end.
    for (Row r : {Row{3, 20}, Row{1, 0}, Row{2, 10}}) {
        // Every bomb lands one second after its volley with its blast.
        int blasts = 0, insertions = 0;
        // The comparison adds 1 for a blast and 0 for another effect. Both hooks capture locals of
        // this round, so they are set anew before each start.
        RaceHooks::playSceneParticle = [&](const std::string& name, Vector3, Transform*, float) {
            blasts += name == "FX_baozha02_hg";
        };
        RaceHooks::insertPropGroup = [&] { ++insertions; };
        playerProps()->StartFlyBomb(r.count);
        Seconds(5.4f);  // the last volley leaves at 4.5 s and lands at 5.5 s
        // The ninth volley has landed at 5.0 s and the tenth is still in the air. Multiplying
        // first keeps the integer result exact: 20 * 9 / 10 = 18.
        EXPECT_EQ(blasts, r.bombs * 9 / 10) << r.count;
        Seconds(0.2f);
        EXPECT_EQ(blasts, r.bombs) << r.count;
        EXPECT_EQ(insertions, 1) << r.count;
        EXPECT_FALSE(playerProps()->AnyTimerRunning()) << r.count;
        EXPECT_EQ(Live(PropItems::kFlyBomb), 0) << r.count;
        Seconds(8);  // the blasts' own stops wear off
    }
}

// ---- hits -------------------------------------------------------------------

enum class Effect { Explode, Slip, Stun, Lightning, HalfSpeed };

struct HitCase {
    const char* name;
    // The table calls hits through this pointer, so a new hit method needs the same shape: no
    // arguments and no result.
    void (PropControl::*hit)();
    Effect effect;
    bool guardedWhenInvincible;  // also: leaves the car invincible
};

void PrintTo(const HitCase& c, std::ostream* os) {
    *os << c.name;
}

class HitTest : public PropControlTest, public ::testing::WithParamInterface<HitCase> {
protected:
    // An opponent, not the player, takes the hits.
    CarMove* victim() const { return racers[1]; }
    // Lightning is the weaker form of Stun: a stun must also have set vertigoTime, so a row marked
    // Lightning would accept a stun but not the reverse.
    bool Took(Effect e, float speedBefore) const {
        const CarMove* v = victim();
        switch (e) {
            case Effect::Explode: return v->isCarExplode && !v->isRunning;
            case Effect::Slip: return v->isSliping && !v->isRunning;
            case Effect::Stun: return v->isLighting && !v->isRunning && v->vertigoTime > 0;
            case Effect::Lightning: return v->isLighting && !v->isRunning;
            // Exact comparison works because halving a float such as 20 loses nothing and no time
            // passes between the hit and the check.
            case Effect::HalfSpeed: return v->isRunning && v->speed == speedBefore * 0.5f;
        }
        return false;
    }
    bool Untouched(float speedBefore) const {
        const CarMove* v = victim();
        return v->isRunning && !v->isCarExplode && !v->isSliping && !v->isLighting && v->speed == speedBefore;
    }
};

TEST_P(HitTest, AHitLandsOnlyWhenNothingGuardsTheCar) {
    const HitCase& c = GetParam();
    PropControl* p = Props(victim());
    // An unscoped enum, so the trace prints a number from 0 for None to 4 for Robot.
    enum Guard { None, Shield, Invincible, SpeedUp, Robot };
    for (Guard g : {None, Shield, Invincible, SpeedUp, Robot}) {
        SCOPED_TRACE(g);
        // Each round on a fresh car state: wait out what the last left.
        Seconds(8);
        // Set before the guards start and again after them, since a guard may change the speed and
        // the checks compare against exactly this value.
        victim()->speed = 20;
        const float before = victim()->speed;
        if (g == Shield) p->StartShield(kShield);
        if (g == Invincible) p->StartInvincible();
        if (g == SpeedUp) p->StartSpeedUp(kSpeedUp);
        if (g == Robot) p->StartShapeShift(kShape);
        victim()->speed = before;  // the guards' own speed jumps aside
        (p->*c.hit)();
        // Shield, speed-up and robot form stop all ten hits. Invincibility stops only rows marked
        // as guarded: a missile fails against it, while a fire ball still halves the speed.
        const bool lands = g == None || (g == Invincible && !c.guardedWhenInvincible);
        if (lands) {
            EXPECT_TRUE(Took(c.effect, before));
        } else {
            EXPECT_TRUE(Untouched(before));
        }
        if (g == Shield) EXPECT_FALSE(p->isShield) << "the shield takes the hit and breaks";
        // The same table flag also predicts the aftermath: a hit that invincibility would stop
        // grants invincibility itself, the other two do not.
        if (g == None) EXPECT_EQ(p->isInvincible, c.guardedWhenInvincible);
        p->StopShield();
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryHit, HitTest,
    ::testing::Values(HitCase{"Missile", &PropControl::MissileHit, Effect::Explode, true},
                      HitCase{"FlyBomb", &PropControl::FlyBombHit, Effect::Explode, true},
                      HitCase{"Mine", &PropControl::MineHit, Effect::Explode, true},
                      HitCase{"TurtleShell", &PropControl::TurtleShellHit, Effect::Explode, true},
                      HitCase{"Slip", &PropControl::SlipHit, Effect::Slip, true},
                      HitCase{"Mushroom", &PropControl::MushroomHit, Effect::Stun, true},
                      HitCase{"Gloves", &PropControl::GlovesHit, Effect::Stun, true},
                      HitCase{"Lighting", &PropControl::LightingHit, Effect::Lightning, true},
                      HitCase{"FireBall", &PropControl::FireBallHit, Effect::HalfSpeed, false},
                      HitCase{"CuttleFish", &PropControl::CuttleFishHit, Effect::HalfSpeed, false}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

TEST_F(PropControlTest, AShieldAbsorbsOneHitWithoutCountingIt) {
    PropControl* me = playerProps();
    std::vector<PropType> beHit;
    int shieldSlot = 0;
    RaceHooks::showPropBeHit = [&](PropType t) { beHit.push_back(t); };
    RaceHooks::hideShieldClippedEffect = [&] { ++shieldSlot; };
    me->UsePropByType(PropType::Shield);
    me->MissileHit();
    EXPECT_FALSE(me->isShield);
    EXPECT_FALSE(player->isCarExplode);
    EXPECT_FALSE(me->isInvincible);
    EXPECT_EQ(data->beHitCount(), 0);
    EXPECT_TRUE(beHit.empty());
    EXPECT_EQ(shieldSlot, 1);
    // Follows with no time in between, so it lands only because the absorbed hit gave no
    // invincibility.
    me->MissileHit();
    EXPECT_TRUE(player->isCarExplode);
    EXPECT_EQ(data->beHitCount(), 1);
    EXPECT_EQ(beHit, std::vector<PropType>{PropType::Missile});
}

TEST_F(PropControlTest, AHitCarIsUntouchableForTheDelayAndTheCountdownOfUnpausedPlay) {
    PropControl* me = playerProps();
    me->MineHit();
    ASSERT_TRUE(me->isInvincible);
    Seconds(1.0f);
    SetPaused(true);
    Seconds(5);  // a pause adds nothing
    SetPaused(false);
    // 1.0 s has already been played before the pause, so it is taken off. This stops 0.1 s before
    // the end, and the 0.2 s further down passes it.
    Seconds(PropControl::kInvincibleDelay + PropControl::kInvincibleTime - 1.0f - 0.1f);
    EXPECT_TRUE(me->isInvincible);
    me->MissileHit();
    EXPECT_EQ(data->beHitCount(), 1) << "ignored while invincible";
    // Fire balls and ink still reach an invincible car.
    player->speed = 20;
    me->FireBallHit();
    EXPECT_FLOAT_EQ(player->speed, 10);
    Seconds(0.2f);
    EXPECT_FALSE(me->isInvincible);
    EXPECT_FLOAT_EQ(me->colorA, 1.0f) << "the blink ends opaque";
}

// ---- pause, opponents ---------------------------------------------------------

TEST_F(PropControlTest, APauseFreezesEveryTimedStateOfEveryCar) {
    PropControl* me = playerProps();
    PropControl* rival = Props(racers[1]);
    me->UsePropByType(PropType::Shield);
    me->UsePropByType(PropType::Mushroom);
    me->UsePropByType(PropType::Gloves);
    me->UsePropByType(PropType::FireBall);
    me->UsePropByType(PropType::FlyBmob);
    me->StartMagnet(3);
    Props(racers[2])->UsePropByType(PropType::SpeedAdd);
    rival->UsePropByType(PropType::ShapeShift);
    Props(racers[3])->MineHit();  // a flip and its invincibility
    Props(racers[4])->GlovesHit();  // a stun
    rival->GetProp(static_cast<int>(PropType::Missile));
    // Long enough for the timers to be under way, yet short of the 0.5 s at which the next bomb
    // volley leaves and of the shortest wait before an opponent uses its prop.
    Seconds(0.3f);
    SetPaused(true);
    const int bombs = Live(PropItems::kFlyBomb);
    const float shield = me->shieldTime, shape = rival->shapeShftTime, stun = racers[4]->vertigoTime;
    Seconds(30);
    EXPECT_FLOAT_EQ(me->shieldTime, shield);
    EXPECT_FLOAT_EQ(rival->shapeShftTime, shape);
    EXPECT_FLOAT_EQ(racers[4]->vertigoTime, stun);
    EXPECT_EQ(Live(PropItems::kFlyBomb), bombs);
    for (bool on : {me->isShield, me->isMushroom, me->isGlove, me->isFireBall, me->isMagnet,
                    Props(racers[2])->isSpeedAdd, rival->isShapeShift, Props(racers[3])->isInvincible,
                    racers[3]->isCarExplode, racers[4]->isLighting})
        EXPECT_TRUE(on);
    EXPECT_EQ(rival->curHavePropId, static_cast<int>(PropType::Missile)) << "no opponent use while paused";
    SetPaused(false);
    // The extra 2 s cover the robot's way back, which takes 1.8 s at most, so even the longest
    // state in the list is over.
    Seconds(kShape + 2);
    for (bool on : {me->isShield, me->isMushroom, me->isGlove, me->isFireBall, me->isMagnet,
                    Props(racers[2])->isSpeedAdd, rival->isShapeShift, Props(racers[3])->isInvincible,
                    racers[3]->isCarExplode, racers[4]->isLighting})
        EXPECT_FALSE(on);
}

TEST_F(PropControlTest, AnOpponentUsesItsPropHalfASecondToTwoAndAHalfLater) {
    for (int round = 0; round < 8; ++round) {
        // The wait varies, so eight rounds sample it, going through opponents 1 to 4 twice; round
        // 5 takes racers[2].
        PropControl* rival = Props(racers[1 + round % 4]);
        rival->GetProp(static_cast<int>(PropType::Shield));
        // Just under the shortest wait of 0.5 s. With the next step the total is 2.55 s, just past
        // the longest one of 2.5 s.
        Seconds(0.45f);
        EXPECT_EQ(rival->curHavePropId, static_cast<int>(PropType::Shield)) << round;
        Seconds(2.1f);
        EXPECT_EQ(rival->curHavePropId, 0) << round;
        EXPECT_TRUE(rival->isShield) << round;
        // Takes the shield away so that the check in this rival's second round can pass only
        // through a new use.
        rival->StopShield();
    }
    // Not while in robot form: the wait starts after it.
    PropControl* rival = Props(racers[1]);
    rival->StartShapeShift(kShape);
    rival->GetProp(static_cast<int>(PropType::Shield));
    Seconds(kShape);
    EXPECT_EQ(rival->curHavePropId, static_cast<int>(PropType::Shield));
    // 2.0 s for the way back to the kart, then 2.6 s for the longest wait of 2.5 s.
    Seconds(2.0f + 2.6f);
    EXPECT_EQ(rival->curHavePropId, 0);
    // The player's prop waits for the player.
    playerProps()->GetProp(static_cast<int>(PropType::Shield));
    // Twice the longest wait of an opponent.
    Seconds(5);
    EXPECT_EQ(playerProps()->curHavePropId, static_cast<int>(PropType::Shield));
}

TEST_F(PropControlTest, ADisabledCarDropsItsTimersWithoutTheirEndActions) {
    PropControl* p = Props(racers[1]);
    p->UsePropByType(PropType::Shield);
    p->UsePropByType(PropType::Mushroom);
    // Disabling stops the timers but leaves the flags as they were, so a flag such as isShield can
    // stay on with no timer left to clear it.
    racers[1]->gameObject()->SetActive(false);
    EXPECT_FALSE(p->AnyTimerRunning());
    EXPECT_TRUE(p->isShield) << "no end action ran";
}
}  // namespace
