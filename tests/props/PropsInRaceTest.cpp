// Props in whole races and in the autoplay driver's hands: when it uses a held
// prop, and a headless race in which the player and the opponents use props.
#include <gtest/gtest.h>

#include <set>

#include "platform/core/GameObject.h"
#include "props/PropsTestBed.h"
#include "race/cars/AutoplayDriver.h"
#include "race/flow/CarManager.h"
#include "race/flow/GameController.h"
#include "race/flow/GameData.h"
#include "race/scenes/RaceScenes.h"
#include "race/support/RaceFlowFixture.h"

namespace {
// SetUp puts an autoplay driver on the player's car at 300 and the rivals from 910 on, so nobody
// is beside or behind the player until a row moves them.
class AutoplayPropsTest : public PropsTestBed {
protected:
    void SetUp() override {
        PropsTestBed::SetUp();
        BuildProps();
        driver = player->gameObject()->AddComponent<AutoplayDriver>();
        driver->Start();
        Place(player, 300, 0);
        for (size_t i = 1; i < racers.size(); ++i) Place(racers[i], 900 + 10.0f * static_cast<float>(i), -15);
    }
    AutoplayDriver* driver = nullptr;
};

TEST_F(AutoplayPropsTest, UsesAHeldPropWhenItPaysAndAnyPropOnceHeldTooLong) {
    struct Row {
        const char* name;
        PropType prop;
        float rivalGap;      // racers[1] this far ahead (negative: behind); 0: everyone far ahead
        int missilesComing;  // at the player
        bool usedAtOnce;
    };
    const Row rows[] = {
        {"shield without danger waits", PropType::Shield, 0, 0, false},
        {"shield against a missile", PropType::Shield, 0, 1, true},
        {"missile at someone ahead", PropType::Missile, 0, 0, true},
        {"trap without a follower waits", PropType::BananaPeel, 0, 0, false},
        {"trap for a follower", PropType::Mine, -20, 0, true},
        {"fire balls with nobody near wait", PropType::FireBall, 0, 0, false},
        {"fire balls beside a rival", PropType::FireBall, 5, 0, true},
        {"robot form any time", PropType::ShapeShift, 0, 0, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Twelve seconds outlast every effect time the bed sets, the longest being the 5 of
        // kShape.
        Seconds(12);  // whatever the last row started ends
        for (size_t i = 1; i < racers.size(); ++i) Place(racers[i], 900 + 10.0f * static_cast<float>(i), -15);
        // For these props the rivals go to 30, 40 and on, far behind the player's 300, so nobody
        // is near unless the row has a gap.
        if (r.prop == PropType::BananaPeel || r.prop == PropType::Mine || r.prop == PropType::FireBall)
            for (size_t i = 1; i < racers.size(); ++i) Place(racers[i], 20 + 10.0f * static_cast<float>(i), -15);
        // With a gap of -20 and the player at 300, racers[1] stands at 280 as the follower; the
        // other rivals stay where they were put.
        if (r.rivalGap != 0) Place(racers[1], player->moveLen + r.rivalGap, 12);
        // Only the count is set and no missile is launched, so the shield rows test the decision
        // alone.
        playerProps()->incomingMissiles = r.missilesComing;
        playerProps()->GetProp(static_cast<int>(r.prop));
        Steps(2);
        // An id of 0 means an empty hand. Two steps are just 0.04 seconds, so a use seen here was
        // not forced by the hold limit.
        EXPECT_EQ(playerProps()->curHavePropId == 0, r.usedAtOnce);
        Seconds(driver->propHoldMax + 0.1f);
        EXPECT_EQ(playerProps()->curHavePropId, 0) << "held too long";
        // Cleared here so that the next row's twelve seconds of waiting start without a threat.
        playerProps()->incomingMissiles = 0;
    }
}

class PropsInRaceTest : public RaceFlowFixture {};

TEST_F(PropsInRaceTest, AHeadlessRaceHasThePlayerAndTheOpponentsUsingProps) {
    RaceScenes::autoplay = true;
    SelectLevel(7);
    BuildRace();
    ASSERT_NE(cars(), nullptr);
    GameController::Instance->StartGo();
    std::set<size_t> opponentsWhoUsed;
    std::vector<int> held(cars()->carMoveList.size(), 0);
    RunUntil(
        [&] {
            for (size_t i = 1; i < cars()->carMoveList.size(); ++i) {
                const int now = cars()->carMoveList[i]->propCon->curHavePropId;
                // A hand that held something at the last check and is empty now counts as a use.
                if (held[i] != 0 && now == 0) opponentsWhoUsed.insert(i);
                held[i] = now;
            }
            return player()->isFinish;
        },
        400);
    // The flag is global and would carry over into later tests run in the same process.
    RaceScenes::autoplay = false;
    EXPECT_TRUE(player()->isFinish);
    EXPECT_GT(data()->itemUseCount(), 0) << "the autoplay used props";
    EXPECT_FALSE(opponentsWhoUsed.empty()) << "opponents used props";
}
}  // namespace
