/*
 * Drives two path tools through real scene objects: one smooths, resamples and snaps a road's
 * way-points, the other moves an object along a chain of nodes. The road tests build way-points as
 * child objects, call the tool's steps by hand in order and read the results back from the
 * children. The follower tests add nodes first and then run frames, since the follower builds its
 * points and moves as frames pass.
 */
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "race/road/CarPath.h"
#include "race/road/CatmullRom.h"
#include "race/road/RoadPoint.h"
#include "support/EngineFixture.h"

namespace {
class AuthoringAidsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PhysicsSystem::Install();
    }
    RoadPoint* MakeRoadPoints(const std::vector<Vector3>& where) {
        auto* rp = GameObject::Create("RoadPoint")->AddComponent<RoadPoint>();
        for (size_t i = 0; i < where.size(); ++i)
            GameObject::Create("Point" + std::to_string(i), rp->transform())->transform()->SetPosition(where[i]);
        return rp;
    }
};

TEST_F(AuthoringAidsTest, ResamplingPlacesPointsAtEvenSpacingAlongTheSmoothLoop) {
    RoadPoint* rp = MakeRoadPoints({{0, 0, 0}, {0, 0, 400}, {-200, 0, 400}, {-200, 0, 0}});
    rp->sampleDis = 50;
    rp->UpdateSmoothPath();
    // Measured before GetSamplePoint, which replaces the way-points and leaves a smooth path built
    // from the new ones. The straight sides add up to 1200, so a spacing of 50 gives at least
    // about 24 points.
    const float loopLength = CatmullRom::CumulativeLengths(rp->smoothPath).back();
    rp->GetSamplePoint();
    const int count = rp->transform()->childCount();
    EXPECT_NEAR(count, loopLength / 50, 1.0);
    EXPECT_EQ(rp->transform()->GetChild(0)->name(), "Point0");
    for (int i = 1; i < count; ++i) {
        float gap = Vector3::Distance(rp->transform()->GetChild(i - 1)->position(), rp->transform()->GetChild(i)->position());
        // Spacing is set along the curve but measured here in a straight line, so a gap across a
        // corner comes out below 50.
        EXPECT_GT(gap, 40.0f);
        EXPECT_LT(gap, 60.0f);
    }
    EXPECT_EQ(rp->smoothPath.size(), static_cast<size_t>(100 * (count + 1) + 1));
    std::string cell = rp->ToContentCell();
    EXPECT_EQ(std::count(cell.begin(), cell.end(), '^'), count - 1);
}

TEST_F(AuthoringAidsTest, SnapsWayPointsOntoTheRoadModelOrSaysWhyNot) {
    RoadPoint* rp = MakeRoadPoints({{0, 3, 0}, {0, -2, 50}});
    rp->AdjustPointVetical();
    EXPECT_TRUE(LogContains("No Road Model"));
    GameObject* road = GameObject::Create("RoadModel");
    auto* slab = road->AddComponent<BoxCollider>();
    // The box spans y from -1 to 0 and z from -25 to 75, so it covers both points: one starts
    // above it at y 3, the other below it at y -2.
    slab->SetCenter({0, -0.5f, 25});
    slab->SetSize({40, 1, 100});
    rp->roadModel = road->transform();
    rp->AdjustPointVetical();
    EXPECT_NEAR(rp->transform()->GetChild(0)->position().y, 0.0f, 1e-3f);   // dropped onto the top
    EXPECT_NEAR(rp->transform()->GetChild(1)->position().y, -1.0f, 1e-3f);  // raised to the underside
}

class CarPathTest : public EngineFixture {
protected:
    CarPath* path = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        path = GameObject::Create("Follower")->AddComponent<CarPath>();
    }
};

TEST_F(CarPathTest, SpeedBandsSetThresholdAndTurnRate) {
    struct Case {
        float speed;
        bool recalc;
        float threshold, rotation;
    };
    const Case cases[] = {{5, false, 0.35f, 30},  {15, false, 0.5f, 60},  {30, false, 0.95f, 100},
                          {60, false, 1.35f, 120}, {60, true, 1.55f, 120}, {150, false, 1.55f, 150},
                          {150, true, 1.95f, 150}, {250, false, 2.75f, 250}, {400, false, 2.5f, 350}};
    for (const Case& c : cases) {
        Engine::Get().Reset();
        path = GameObject::Create("Follower")->AddComponent<CarPath>();
        for (int i = 0; i < 3; ++i) path->AddNode({0, 0, 10.0f * i})->Speed = c.speed;
        if (c.recalc) {
            // The frame runs first so that start-up is over. The two fields are then set by hand,
            // so the expected values must come from RecalculatePath. The two routes differ: speed
            // 60 gives a threshold of 1.35 at start-up and 1.55 here.
            RunFrames(1);
            path->NodeThreshold = 0.5f;
            path->RotationSpeed = 60;
            path->RecalculatePath();
        } else {
            RunFrames(1);
        }
        EXPECT_FLOAT_EQ(path->NodeThreshold, c.threshold) << c.speed;
        EXPECT_FLOAT_EQ(path->RotationSpeed, c.rotation) << c.speed;
    }
}

TEST_F(CarPathTest, FollowsRoundsCurvesAndHaltsAtStops) {
    path->AddNode({0, 0, 0})->Speed = 20;
    NodeScript* corner = path->AddNode({0, 0, 20});
    corner->Speed = 20;
    corner->CurvePoint = true;
    NodeScript* stop = path->AddNode({20, 0, 20});
    stop->Speed = 20;
    stop->StopPoint = true;
    stop->StopTime = 1.0f;
    path->AddNode({20, 0, 40})->Speed = 20;
    path->Repeat = false;
    path->NumberOfTurnPoints = 5;
    RunFrames(1);
    // Three nodes give one point each and the curve node is replaced by its 5 samples, so index 0
    // is the start, 1 to 5 are the curve and 3 is its middle.
    EXPECT_EQ(path->points.size(), 3u + 5u);
    EXPECT_TRUE(path->isFollowing());
    // The curve's middle sample is pulled inside the corner.
    Vector3 mid = path->points[3];
    EXPECT_GT(mid.x, 0.1f);
    EXPECT_LT(mid.z, 19.9f);
    // Drive to the stop: it waits there about a second, then goes on to the end.
    RunFrames(150);  // 2.5 s: arrived (about 1.8 s) and still waiting
    Vector3 atStop = path->transform()->position();
    EXPECT_LT(Vector3::Distance(atStop, {20, 0, 20}), 1.0f);
    // Two more seconds cover the rest of the one-second wait and the last 20 units at speed 20,
    // which take about a second.
    RunFrames(120);
    EXPECT_FALSE(path->isFollowing());
    EXPECT_LT(Vector3::Distance(path->transform()->position(), {20, 0, 40}), 1.0f);
}

TEST_F(CarPathTest, TooFewNodesAndEmptyRemovalsAreExplained) {
    path->AddNode({0, 0, 0});
    EXPECT_TRUE(LogContains("No Node Parent set, creating one automatically"));
    RunFrames(1);
    EXPECT_TRUE(LogContains("Too few nodes to follow"));
    EXPECT_FALSE(path->isFollowing());
    path->RemoveLastNode();
    path->RemoveLastNode();
    EXPECT_TRUE(LogContains("No nodes to remove"));
}
}  // namespace
