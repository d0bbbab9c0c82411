#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "data/DataError.h"
#include "race/road/CatmullRom.h"
#include "race/road/RoadPathManager.h"
#include "support/EngineFixture.h"

namespace {
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class RoadPathManagerTest : public EngineFixture {
protected:
    RoadPathManager* road = nullptr;
    // A 200 x 100 rectangle driven anticlockwise seen from above, starting on a +z side.
    const std::vector<Vector3> square = {{0, 0, 0}, {0, 0, 100}, {-200, 0, 100}, {-200, 0, 0}};
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* o = GameObject::Create("RoadPath");
        o->SetActive(false);  // keep Awake's Init from reading the shipped tables
        road = o->AddComponent<RoadPathManager>();
        road->isTest = true;
        road->BuildFromPoints(square);
    }
};

TEST_F(RoadPathManagerTest, FourWayPointsGiveFiveHundredAndOneSmoothPoints) {
    EXPECT_EQ(road->origPointList.size(), 5u);
    EXPECT_EQ(road->smoothPointList.size(), 501u);
    EXPECT_EQ(road->pointLenInPath.size(), 501u);
    EXPECT_FLOAT_EQ(road->pointLenInPath.front(), 0.0f);
    EXPECT_FLOAT_EQ(road->pointLenInPath.back(), road->pathLen);
    ExpectNear(road->smoothPointList.front(), square.front());
    ExpectNear(road->smoothPointList.back(), square.front());  // closed loop
    ExpectNear(road->GetPointByLen(0, 0), square.front());
    // The loop passes through every way-point: 500 steps over its four sections.
    ExpectNear(road->smoothPointList[125], square[1]);
    ExpectNear(road->smoothPointList[250], square[2]);
}

TEST_F(RoadPathManagerTest, DistancesWrapByLapsAndPercentClampsAtOne) {
    const float L = road->pathLen;
    ExpectNear(road->GetPointByLen(2.5f * L, 0), road->GetPointByLen(0.5f * L, 0));
    ExpectNear(road->GetPointByLen(2.5f * L, 3), road->GetPointByLen(0.5f * L, 3));
    ExpectNear(road->GetPointByPercent(1.5f), road->GetPointByPercent(1.0f));
    ExpectNear(road->GetPointByLen(L, 0), road->smoothPointList.back());  // exactly one lap does not wrap
    // Lengths between samples interpolate along the polyline.
    float mid = (road->pointLenInPath[10] + road->pointLenInPath[11]) / 2;
    ExpectNear(road->GetPointByLen(mid, 0), (road->smoothPointList[10] + road->smoothPointList[11]) * 0.5f);
}

TEST_F(RoadPathManagerTest, PositiveOffsetOnAForwardSegmentLiesTowardsNegativeX) {
    // Halfway up the first side, where the spline heads straight along +z.
    float onFirstSide = (road->pointLenInPath[62] + road->pointLenInPath[63]) / 2;
    Vector3 centre = road->GetPointByLen(onFirstSide, 0);
    Vector3 left = road->GetPointByLen(onFirstSide, 5);
    EXPECT_LT(left.x, centre.x - 4.9f);
    EXPECT_NEAR(left.z, centre.z, 0.2f);
    Vector3 right = road->GetPointByLen(onFirstSide, -5);
    EXPECT_GT(right.x, centre.x + 4.9f);
}

// Sections of very different lengths space the smooth points unevenly; every
// distance (on a segment start, a float either side of it, between, before the
// start, at and past the end) must land on the segment a scan from the start
// finds: the last whose start lies at or before it.
TEST_F(RoadPathManagerTest, EveryDistanceLandsOnTheSegmentItLiesOn) {
    road->BuildFromPoints({{0, 0, 0}, {0, 0, 4}, {0, 0, 600}, {-300, 0, 610}, {-302, 0, 590}, {-150, 0, 20}});
    const std::vector<float>& at = road->pointLenInPath;
    const std::vector<Vector3>& p = road->smoothPointList;
    auto expected = [&](float len) {
        size_t k = 0;
        for (size_t i = 0; i + 1 < at.size(); ++i)
            if (at[i] <= len) k = i;
        float span = at[k + 1] - at[k];
        float t = span != 0 ? (len - at[k]) / span : 0.0f;
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return Vector3::LerpUnclamped(p[k], p[k + 1], t);
    };
    std::vector<float> distances = {-3.0f, -0.0f, 0.0f, road->pathLen};
    for (size_t i = 0; i < at.size(); ++i) {
        distances.push_back(at[i]);
        distances.push_back(std::nextafter(at[i], -1.0f));
        distances.push_back(std::nextafter(at[i], 1e9f));
        if (i + 1 < at.size()) distances.push_back((at[i] + at[i + 1]) / 2);
    }
    int wrong = 0;
    for (float len : distances) {
        if (len > road->pathLen) continue;  // wraps; covered below
        if (!(road->GetPointByLen(len, 0) == expected(len)) && ++wrong <= 5) ADD_FAILURE() << "distance " << len;
    }
    EXPECT_EQ(wrong, 0);
}

// The centre and lane points of one lookup are the two single lookups, bit for bit.
TEST_F(RoadPathManagerTest, OneLookupGivesTheCentreAndTheLanePoint) {
    const float L = road->pathLen;
    for (float len : {0.0f, 0.37f * L, L, 1.25f * L, 7.5f * L, -2.0f})
        for (float offset : {0.0f, 3.5f, -12.0f}) {
            Vector3 centre, lane;
            road->GetPointsByLen(len, offset, centre, lane);
            EXPECT_EQ(centre, road->GetPointByLen(len, 0)) << len;
            EXPECT_EQ(lane, road->GetPointByLen(len, offset)) << len << " " << offset;
        }
    Vector3 centre{1, 1, 1}, lane{1, 1, 1};
    road->smoothPointList.clear();
    road->GetPointsByLen(5, 2, centre, lane);  // no loop: the origin, as the single lookup
    EXPECT_EQ(centre, Vector3::zero());
    EXPECT_EQ(lane, Vector3::zero());
}

TEST_F(RoadPathManagerTest, DegenerateRowsAreRefusedWithADataError) {
    EXPECT_THROW(road->BuildFromPoints({}), DataError);
    try {
        road->BuildFromPoints({{5, 0, 5}, {5, 0, 5}, {5, 0, 5}});
        FAIL() << "a zero-length loop must be refused";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("loop length 0"), std::string::npos);
    }
    EXPECT_EQ(road->pathLen, 0.0f);
    // The query on an unbuilt road answers the origin instead of looping forever.
    ExpectNear(road->GetPointByLen(1e6f, 2), {0, 0, 0});
}

TEST_F(RoadPathManagerTest, LoopsTooShortTooLongOrTooFarAreRefusedWithTheirRowAndColumn) {
    struct Case {
        const char* name;
        std::vector<Vector3> points;
        const char* refusal;  // part of the problem named, or null: accepted
    };
    const Case cases[] = {
        {"almost coincident", {{5, 0, 5}, {5, 0, 5.0001f}, {5.0001f, 0, 5.0001f}}, "m long, shorter than 5 m"},
        {"one-metre square", {{0, 0, 0}, {0, 0, 1}, {-1, 0, 1}, {-1, 0, 0}}, "shorter than 5 m"},
        {"not a number", {{0, 0, 0}, {0, 0, 100}, {NAN, 0, 100}}, "way-point 2"},
        {"a way-point 1000 km out", {{0, 0, 0}, {0, 0, 100}, {-1e6f, 0, 100}}, "way-point 2 lies further than"},
        {"a 120 km loop", {{0, 0, 0}, {0, 0, 30000}, {-30000, 0, 30000}, {-30000, 0, 0}}, "longer than 1e+05 m"},
        {"two-metre square", {{0, 0, 0}, {0, 0, 2}, {-2, 0, 2}, {-2, 0, 0}}, nullptr},
        {"a 40 km loop", {{0, 0, 0}, {0, 0, 10000}, {-10000, 0, 10000}, {-10000, 0, 0}}, nullptr},
    };
    road->pathId = 12;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            road->BuildFromPoints(c.points);
            EXPECT_EQ(c.refusal, nullptr) << "accepted a loop of " << road->pathLen;
            EXPECT_GE(road->pathLen, RoadPathManager::kMinLoopLength);
        } catch (const DataError& e) {
            ASSERT_NE(c.refusal, nullptr) << e.what();
            EXPECT_NE(e.problem().find(c.refusal), std::string::npos) << e.what();
            EXPECT_EQ(e.file(), "Data/RoadData");
            EXPECT_EQ(e.row(), "12");
            EXPECT_EQ(e.column(), "Content");
            EXPECT_EQ(road->pathLen, 0.0f);
        }
    }
}

// Far beyond the last lap a distance still lands on the loop in one step: a
// remainder taken one lap at a time stopped shrinking once a lap was below the
// distance's float resolution.
TEST_F(RoadPathManagerTest, AnyDistanceWrapsOntoTheLoop) {
    const float L = road->pathLen;
    // 1.9 x 2^60 is one of the distances the lap-at-a-time remainder never got below a lap.
    for (float len : {L * 2.5f, L * 1e5f + 0.5f, 3.3e7f, 1.9f * 0x1p60f, 1e20f, 3e38f}) {
        SCOPED_TRACE(len);
        Vector3 p = road->GetPointByLen(len, 0);
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        // Inside the rectangle's bounds (the spline bulges out a little at the corners).
        EXPECT_GE(p.x, -230.0f);
        EXPECT_LE(p.x, 30.0f);
        EXPECT_GE(p.z, -30.0f);
        EXPECT_LE(p.z, 130.0f);
    }
    // An exact multiple of a lap stays at the loop's end (the start point).
    ExpectNear(road->GetPointByLen(L * 4, 0), road->smoothPointList.back());
}

TEST(CatmullRomTest, OpenListsMirrorTheirEndsAndTinyListsGiveNothing) {
    EXPECT_TRUE(CatmullRom::Smooth({}).empty());
    EXPECT_TRUE(CatmullRom::Smooth({{1, 2, 3}}).empty());
    auto line = CatmullRom::Smooth({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}});
    ASSERT_EQ(line.size(), 301u);
    // Collinear open input stays on the line and ends at the last point.
    for (auto& p : line) EXPECT_NEAR(p.x, 0.0f, 1e-4f);
    EXPECT_NEAR(line.back().z, 20.0f, 1e-4f);
}
}  // namespace

#include "data/GameLevelData.h"
#include "data/WuJingScenepathData.h"
#include "platform/core/Application.h"
#include "platform/core/Random.h"
#include "platform/resources/Prefabs.h"

namespace {
class RoadFromTablesTest : public EngineFixture {
protected:
    std::string oldResources;
    void SetUp() override {
        EngineFixture::SetUp();
        oldResources = Application::ResourcesPath();
        Application::SetResourcesPath(MK_SHIPPED_RESOURCES);
    }
    void TearDown() override {
        RoadPathManager::chooseRoad = nullptr;
        Application::SetResourcesPath(oldResources);
        EngineFixture::TearDown();
    }
};

TEST_F(RoadFromTablesTest, LevelModeBuildsTheLevelsRoadAndLoadsItsModelsAsChildren) {
    int builds = 0;
    const std::string model = GameLevelData::Instance().GetRoadModelName(1);
    const std::string scenery = GameLevelData::Instance().GetSceneType(1);
    Prefabs::Register("Road/" + model, [&](Transform* parent) {
        ++builds;
        return GameObject::Create("RoadMesh", parent);
    });
    RoadPathManager::chooseRoad = [] { return RoadPathManager::Choice{false, 1}; };
    RoadPathManager* road = GameObject::Create("RoadPath")->AddComponent<RoadPathManager>();
    EXPECT_EQ(RoadPathManager::Instance, road);
    EXPECT_EQ(road->curLevel, 1);
    EXPECT_EQ(road->pathId, GameLevelData::Instance().GetRoadPointIDValue(1));
    EXPECT_GT(road->pathLen, 1000.0f);
    ASSERT_TRUE(road->roadModel);
    EXPECT_EQ(road->roadModel->transform()->parent(), road->transform());
    EXPECT_EQ(builds, 1);
    EXPECT_FALSE(road->sceneModel);  // no scenery template registered: the race runs without it
    EXPECT_TRUE(LogContains("Environment/" + scenery));
    Ref<GameObject> mesh = road->roadModel;
    road->DestoryResource();
    RunFrames(1);
    EXPECT_FALSE(mesh);
    Prefabs::Unregister("Road/" + model);
}

TEST_F(RoadFromTablesTest, EndlessModeNeverDrawsTheLastSegmentRow) {
    const int rows = WuJingScenepathData::Instance().GetDataRow();
    ASSERT_GE(rows, 3);
    RoadPathManager::chooseRoad = [] { return RoadPathManager::Choice{true, 1}; };
    std::set<int> drawn;
    for (int seed = 0; seed < 60; ++seed) {
        Random::InitState(static_cast<uint64_t>(seed));
        GameObject* o = GameObject::Create("RoadPath");
        drawn.insert(o->AddComponent<RoadPathManager>()->wujinPathId);
        GameObject::DestroyImmediate(o);
    }
    EXPECT_EQ(*drawn.begin(), 1);
    EXPECT_EQ(*drawn.rbegin(), rows - 1);
}
}  // namespace
