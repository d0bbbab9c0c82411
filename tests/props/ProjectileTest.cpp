#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/pools/SpawnPool.h"
#include "props/BananaBehaviour.h"
#include "props/MineBehaviour.h"
#include "props/MissileBehaviour.h"
#include "props/PropItems.h"
#include "props/PropsTestBed.h"
#include "props/TurtleShellBehaviour.h"
#include "race/cars/NormalCarItem.h"
#include "race/flow/GameData.h"
#include "race/scenes/RaceHooks.h"

namespace {
class ProjectileTest : public PropsTestBed {
protected:
    void SetUp() override {
        PropsTestBed::SetUp();
        BuildProps(2);
        // Everyone out of the way unless a test puts them in a lane.
        // The player at 100 in the middle; the others parked behind it by the edge.
        Place(player, 100, 0);
        for (size_t i = 1; i < racers.size(); ++i) Park(i);
        for (size_t i = 0; i < traffic.size(); ++i) {
            Place(traffic[i], 900 + 40.0f * static_cast<float>(i), i == 0 ? 15.0f : 8.0f);
            auto* coins = traffic[i]->gameObject()->AddComponent<NormalCarItem>();
            coins->carMove = traffic[i];
            coins->addCoin = 7;
        }
        RaceHooks::playSceneParticle = [this](const std::string& name, Vector3, Transform*, float) {
            effects.push_back(name);
        };
    }
    void Park(size_t racer) { Place(racers[racer], 20.0f * static_cast<float>(racer), -15); }
    // Blown up lately: the flip is short, the invincibility after it lasts.
    bool Exploded(const CarMove* car) const { return car->isCarExplode || car->propCon->isInvincible; }
    std::vector<std::string> effects;
};

TEST_F(ProjectileTest, AMissileHomesInOnTheLeaderAndLeavesTheOthersAlone) {
    // The leader is two cars ahead; the nearer one sits in the missile's lane.
    Place(racers[1], 180, 0);
    Place(racers[2], 320, 8);
    playerProps()->UsePropByType(PropType::Missile);
    EXPECT_EQ(playerProps()->incomingMissiles, 0);
    EXPECT_EQ(Props(racers[2])->incomingMissiles, 1) << "the leader is warned";
    ASSERT_TRUE([&] {
        for (int i = 0; i < 300 && !Exploded(racers[2]); ++i) Steps(1);
        return Exploded(racers[2]);
    }());
    EXPECT_FALSE(Exploded(racers[1])) << "a missile with a target ignores every other car";
    EXPECT_EQ(Props(racers[2])->incomingMissiles, 0);
    EXPECT_EQ(Live(PropItems::kMissile), 0);
    EXPECT_EQ(effects, std::vector<std::string>{"FX_daodan02_hg"});
}

TEST_F(ProjectileTest, AMissileWithoutATargetPassesRacersAndBlowsTrafficAway) {
    // The player leads: nobody ahead to aim at, a racer behind is no target.
    Place(racers[1], 780, 0);
    Place(player, 800, 0);
    Place(traffic[0], 950, 0);
    const int coins = data->curCoin();
    playerProps()->UsePropByType(PropType::Missile);
    Seconds(3);
    EXPECT_FALSE(traffic[0]->isRunning);
    EXPECT_EQ(data->curCoin(), coins + 7);
    EXPECT_EQ(Live(PropItems::kMissile), 0);

    // With nothing in its way it is gone after its range, without a blast.
    effects.clear();
    playerProps()->UsePropByType(PropType::Missile);
    Seconds(4);
    EXPECT_EQ(Live(PropItems::kMissile), 0);
    EXPECT_TRUE(effects.empty());
}

TEST_F(ProjectileTest, AShellHitsTheFirstCarInItsLaneOnly) {
    struct Row {
        PropType type;
        float lane;  // of the two cars ahead of the user at 0
    };
    for (Row r : {Row{PropType::GreenTurtleShell, 0}, Row{PropType::RedTurtleShell, 6},
                  Row{PropType::RedTurtleShell, -6}}) {
        SCOPED_TRACE(EnumName(r.type));
        Place(player, 100, 0);
        Place(racers[1], 200, r.lane);
        Place(racers[2], 240, r.lane);
        player->maxSpeed = player->origMaxSpeed;
        playerProps()->UsePropByType(r.type);
        Seconds(3);
        EXPECT_TRUE(Exploded(racers[1]));
        EXPECT_FALSE(Exploded(racers[2]));
        EXPECT_FALSE(Exploded(player));
        Seconds(8);  // the other shells run out, the flip ends
        EXPECT_EQ(Live(PropItems::kGreenShell) + Live(PropItems::kRedShell), 0);
        Park(1);
        Park(2);
        Seconds(4);  // the invincibility ends
    }
}

TEST_F(ProjectileTest, AMineFallsFiftyAheadOfItsOwnerAndBlastsWhatIsNear) {
    Place(racers[1], 150, 4);   // at the landing place
    Place(racers[2], 180, 0);   // 30 beyond it: out of reach
    playerProps()->UsePropByType(PropType::Mine);
    EXPECT_EQ(Live(PropItems::kMine), 1);
    Seconds(0.9f);
    EXPECT_FALSE(Exploded(racers[1])) << "still in the air";
    Seconds(0.3f);
    EXPECT_TRUE(Exploded(racers[1]));
    EXPECT_FALSE(Exploded(racers[2]));
    EXPECT_FALSE(Exploded(player)) << "the owner is 50 away";
    EXPECT_EQ(Live(PropItems::kMine), 0);
    EXPECT_EQ(effects, std::vector<std::string>{"FX_baozha02_hg"});
}

TEST_F(ProjectileTest, TrafficBlownAwayPaysCoinsOnlyWhenThePlayerDidIt) {
    struct Row {
        size_t owner;  // index into racers
        int coins;
    };
    for (Row r : {Row{1, 0}, Row{0, 7}}) {
        CarMove* owner = racers[r.owner];
        CarMove* car = traffic[r.owner];
        Place(owner, car->moveLen - 60, car->xOffset);
        const int before = data->curCoin();
        Props(owner)->UsePropByType(PropType::GreenTurtleShell);
        Seconds(3);
        EXPECT_FALSE(car->isRunning) << r.owner;
        EXPECT_EQ(data->curCoin() - before, r.coins) << r.owner;
        if (r.owner != 0) Park(r.owner);
    }
}

TEST_F(ProjectileTest, ABananaSparesItsOwnerForThreeSecondsOfUnpausedPlay) {
    playerProps()->UsePropByType(PropType::BananaPeel);
    Steps(5);
    EXPECT_FALSE(player->isSliping) << "dropped under its owner";
    EXPECT_EQ(Live(PropItems::kBanana), 1);
    SetPaused(true);
    Seconds(5);
    SetPaused(false);
    // Step off and back on after the safe time: now it catches its owner too.
    Place(player, 130, 15);
    Seconds(3.1f);
    Place(player, 100, 0);
    Steps(3);
    EXPECT_TRUE(player->isSliping);
    EXPECT_EQ(Live(PropItems::kBanana), 0);
}

// A pooled object handed out again starts clean whatever its last use left.
TEST_F(ProjectileTest, PooledProjectilesComeBackWithNothingLeftFromTheirLastUse) {
    SpawnPool* pool = PropItems::ItemPool();
    Place(racers[1], 300, 0);
    // The race prewarms several copies; held aside, the next spawn of each
    // kind must hand back the one just recycled.
    std::vector<Transform*> heldAside;
    for (const char* kind : {PropItems::kMissile, PropItems::kMine, PropItems::kBanana, PropItems::kGreenShell})
        while (pool->IdleCount(kind) > 0) heldAside.push_back(pool->Spawn(kind));
    {
        Transform* t = pool->Spawn(PropItems::kMissile);
        auto* m = t->gameObject()->GetComponent<MissileBehaviour>();
        m->Init(playerProps());
        m->Launch(110, 0, racers[1], 0);
        Steps(10);
        ASSERT_EQ(Props(racers[1])->incomingMissiles, 1);
        m->Recycle();  // mid-flight
        EXPECT_EQ(Props(racers[1])->incomingMissiles, 0);
        Transform* again = pool->Spawn(PropItems::kMissile);
        ASSERT_EQ(again, t) << "the pool reuses its object";
        m->Init(Props(racers[2]));
        EXPECT_EQ(m->selfPropControl, Props(racers[2]));
        EXPECT_EQ(m->targetCarMove, nullptr);
        EXPECT_FALSE(m->isFlying);
        EXPECT_FLOAT_EQ(m->moveLen, 0);
        EXPECT_FLOAT_EQ(m->speed, 1);
        EXPECT_FLOAT_EQ(m->targetDistance, -1);
        m->Recycle();
    }
    {
        Transform* t = pool->Spawn(PropItems::kMine);
        auto* mine = t->gameObject()->GetComponent<MineBehaviour>();
        mine->Init(playerProps());
        mine->Launch(player->moveLen, 0, player);
        Seconds(0.45f);  // high up: its parts hidden
        bool hidden = true;
        for (int i = 0; i < t->childCount(); ++i) hidden = hidden && !t->GetChild(i)->gameObject()->activeSelf();
        EXPECT_TRUE(hidden || t->childCount() == 0);
        mine->Recycle();
        ASSERT_EQ(pool->Spawn(PropItems::kMine), t);
        mine->Init(playerProps());
        EXPECT_FALSE(mine->isFlying);
        EXPECT_EQ(mine->targetCarMove, nullptr);
        for (int i = 0; i < t->childCount(); ++i) EXPECT_TRUE(t->GetChild(i)->gameObject()->activeSelf());
        mine->Recycle();
    }
    {
        Transform* t = pool->Spawn(PropItems::kBanana);
        auto* peel = t->gameObject()->GetComponent<BananaBehaviour>();
        peel->Init(playerProps());
        peel->Place(player->transform()->position() + Vector3{0, 0, 400});
        Seconds(3.2f);
        ASSERT_TRUE(peel->isPlayerCanHit);
        peel->Recycle();
        ASSERT_EQ(pool->Spawn(PropItems::kBanana), t);
        peel->Init(Props(racers[1]));
        EXPECT_FALSE(peel->isPlayerCanHit);
        peel->Recycle();
    }
    {
        Transform* t = pool->Spawn(PropItems::kGreenShell);
        auto* shell = t->gameObject()->GetComponent<TurtleShellBehaviour>();
        shell->Init(playerProps());
        shell->Launch(110, 15, 80);
        Steps(20);
        shell->Recycle();
        ASSERT_EQ(pool->Spawn(PropItems::kGreenShell), t);
        shell->Init(playerProps());
        EXPECT_FALSE(shell->isFlying);
        EXPECT_FLOAT_EQ(shell->speed, 1);
        EXPECT_FLOAT_EQ(shell->moveLen, 0);
        EXPECT_EQ(shell->shellType, ShellType::Green) << "the template's kind stays";
        shell->Recycle();
    }
    for (Transform* t : heldAside) pool->Despawn(t);
}

TEST_F(ProjectileTest, FlyBombsOnlyHurtCarsThatAreRunning) {
    // Two racers where the first volley's bombs come down, one already stunned.
    Place(racers[1], 230, 0);
    Place(racers[2], 232, 6);
    Props(racers[2])->GlovesHit();
    Seconds(PropControl::kInvincibleDelay + PropControl::kInvincibleTime + 0.1f);  // invincibility over
    racers[2]->CarVertigo(5);
    ASSERT_FALSE(racers[2]->isRunning);
    // The bombs fly from behind the owner to 100 + 30 ahead at random offsets
    // up to 10: a blast of radius 20 at 230 reaches both.
    playerProps()->StartFlyBomb(2);
    Seconds(1.1f);
    EXPECT_TRUE(Exploded(racers[1]));
    EXPECT_FALSE(Exploded(racers[2]));
}
}  // namespace
