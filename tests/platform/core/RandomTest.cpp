/*
 * Pins the bounds and repeatability of the random generator. Its state is global, so each test
 * seeds it first and does not depend on what ran before.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/core/Random.h"

namespace {
TEST(RandomTest, IntRangeExcludesTheTopAndReturnsMinWhenEmpty) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(2, 5);
        ASSERT_GE(v, 2);
        ASSERT_LT(v, 5);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    // A top at or below the minimum leaves nothing to draw, so the minimum comes back: {5, 3}
    // gives 5.
    const int empty[][2] = {{1, 1}, {5, 3}, {-2, -2}};
    for (auto& r : empty) EXPECT_EQ(Random::Range(r[0], r[1]), r[0]);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Random::Range(0, 1), 0);
}

TEST(RandomTest, FloatRangeStaysInsideItsClosedInterval) {
    Random::InitState(9);
    // Starting far outside the range makes the first draw replace both; the final checks then
    // prove that the draws spread to within 0.01 of each end.
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 5000; ++i) {
        float v = Random::Range(3.0f, 6.0f);
        ASSERT_GE(v, 3.0f);
        ASSERT_LE(v, 6.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_LT(lo, 3.01f);
    EXPECT_GT(hi, 5.99f);
}

TEST(RandomTest, SameSeedSameSequence) {
    auto draw = [] {
        std::vector<int> v;
        for (int i = 0; i < 50; ++i) v.push_back(Random::Range(0, 1000));
        return v;
    };
    Random::InitState(42);
    auto a = draw();
    Random::InitState(42);
    auto b = draw();
    Random::InitState(43);
    auto c = draw();
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}
}  // namespace
