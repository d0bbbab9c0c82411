/*
 * Checks the easing curves against known values. One parameterised test runs for every row of the
 * table, testing both ends, the midpoint, input outside 0 to 1 and the trip from name to value and
 * back. A separate test samples the overshooting and bouncing curves over their whole range, which
 * three points could not judge.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {
struct EaseCase {
    Ease ease;
    float half;  // value at t = 0.5
};
// A readable case name in test listings (and stable ctest names).
void PrintTo(const EaseCase& c, std::ostream* os) { *os << "ease " << static_cast<int>(c.ease); }

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, StartsAtZeroPassesTheMidpointValueAndEndsAtOne) {
    const EaseCase& c = GetParam();
    EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, 0), 0);
    // The table's values are rounded decimals, hence the looser margin. InQuad gives 0.5 * 0.5 =
    // 0.25, and OutQuad mirrors it as 1 - 0.25 = 0.75.
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.half, 1e-5f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, 1), 1);
    // Out of range input holds at the ends.
    EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, -0.5f), 0);
    EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, 1.5f), 1);
    // Parse returns an optional, so this fails for an unknown name as well as for a wrong match.
    EXPECT_EQ(Easing::Parse(Easing::Name(c.ease)), c.ease);
}

// Midpoints of the standard equations; Back with overshoot 1.70158.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseTest,
    ::testing::Values(
        EaseCase{Ease::Linear, 0.5f}, EaseCase{Ease::InSine, 0.2928932f}, EaseCase{Ease::OutSine, 0.7071068f},
        EaseCase{Ease::InOutSine, 0.5f}, EaseCase{Ease::InQuad, 0.25f}, EaseCase{Ease::OutQuad, 0.75f},
        EaseCase{Ease::InOutQuad, 0.5f}, EaseCase{Ease::InCubic, 0.125f}, EaseCase{Ease::OutCubic, 0.875f},
        EaseCase{Ease::InOutCubic, 0.5f}, EaseCase{Ease::InQuart, 0.0625f}, EaseCase{Ease::OutQuart, 0.9375f},
        EaseCase{Ease::InQuint, 0.03125f}, EaseCase{Ease::OutQuint, 0.96875f},
        EaseCase{Ease::InExpo, 0.03125f}, EaseCase{Ease::OutExpo, 0.96875f}, EaseCase{Ease::InOutExpo, 0.5f},
        EaseCase{Ease::InCirc, 0.1339746f}, EaseCase{Ease::OutCirc, 0.8660254f},
        EaseCase{Ease::InBack, -0.0876975f}, EaseCase{Ease::OutBack, 1.0876975f},
        EaseCase{Ease::InOutBack, 0.5f}, EaseCase{Ease::InElastic, -0.015625f},
        EaseCase{Ease::OutElastic, 1.015625f}, EaseCase{Ease::InBounce, 0.234375f},
        EaseCase{Ease::OutBounce, 0.765625f}, EaseCase{Ease::InOutBounce, 0.5f}),
    [](const ::testing::TestParamInfo<EaseCase>& info) {
        // GoogleTest accepts only letters, digits and underscores here and needs the names to be
        // unique, so Name must keep to that for each ease in the table.
        return std::string(Easing::Name(info.param.ease));
    });

TEST(EasingTest, BackOvershootsAndBounceStaysWithinRange) {
    float lowest = 1;
    float highest = 0;
    // Steps of 0.01 come close enough to the extremes for the 0.002 margin below; the dip of
    // InBack lies near t = 0.42.
    for (int i = 0; i <= 100; ++i) {
        const float t = i / 100.0f;
        lowest = std::min(lowest, Easing::Evaluate(Ease::InBack, t));
        highest = std::max(highest, Easing::Evaluate(Ease::OutBack, t));
        const float b = Easing::Evaluate(Ease::OutBounce, t);
        EXPECT_GE(b, 0);
        // Leaves room for float rounding at the top of a bounce.
        EXPECT_LE(b, 1.0f + 1e-6f);
    }
    EXPECT_NEAR(lowest, -0.1f, 0.002f);  // the well-known 10% dip of overshoot 1.70158
    EXPECT_NEAR(highest, 1.1f, 0.002f);
    // A misspelt name gives an empty result, not the nearest ease or a default.
    EXPECT_FALSE(Easing::Parse("OutBak").has_value());
}
}  // namespace
