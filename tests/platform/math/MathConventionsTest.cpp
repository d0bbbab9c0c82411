/*
 * Fixes the sign and order conventions that the rest of the engine's geometry relies on: y up,
 * left-handed, angles in degrees. The first tests check vectors and quaternions alone; the
 * TransformTest cases need the engine fixture because they create objects and follow parent
 * chains. Expected values are simple axis cases that can be worked out by hand, compared within a
 * tolerance because rotations go through floating point.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "support/EngineFixture.h"

namespace {
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(MathConventions, LateralOffsetOnARoadHeadingForwardPointsToNegativeX) {
    // The road builder offsets along Cross(direction, up): positive offset is to the left.
    Vector3 lateral = Vector3::Cross(Vector3::forward(), Vector3::up());
    // (0, 0, 1) x (0, 1, 0) = (-1, 0, 0). Swapping the operands flips the sign, as the next check
    // shows.
    ExpectNear(lateral, {-1, 0, 0});
    ExpectNear(Vector3::Cross(Vector3::up(), Vector3::forward()), {1, 0, 0});
}

TEST(MathConventions, PositiveYawTurnsForwardTowardsPositiveX) {
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), {1, 0, 0});
    // Positive pitch tips the nose down (y up, left-handed).
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), {0, -1, 0});
    // Positive roll turns +x towards +y.
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), {0, 1, 0});
}

TEST(MathConventions, EulerOrderIsZThenXThenY) {
    Quaternion q = Quaternion::Euler(30, 60, 45);
    // The rightmost factor acts on a vector first, so this turns 45 about z, then 30 about x, then
    // 60 about y.
    Quaternion composed = Quaternion::AngleAxis(60, Vector3::up()) * Quaternion::AngleAxis(30, Vector3::right()) *
                          Quaternion::AngleAxis(45, Vector3::forward());
    // q and -q are the same rotation, so the dot product may be 1 or -1; its size is what counts.
    EXPECT_NEAR(std::fabs(Quaternion::Dot(q, composed)), 1.0f, 1e-5f);
}

struct EulerCase {
    Vector3 in;
    Vector3 expected;
};

TEST(MathConventions, EulerAnglesReadBackInZeroTo360) {
    const EulerCase cases[] = {
        {{0, -85, 0}, {0, 275, 0}},     // negative yaw wraps
        {{0, 275, 0}, {0, 275, 0}},
        {{-10, 0, 0}, {350, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{0, 0, -30}, {0, 0, 330}},
        {{0, 360, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            // The top is excluded, so a full turn of 360 must read back as 0.
            EXPECT_LT(e[i], 360.0f);
        }
        ExpectNear(e, c.expected, 2e-3f);
    }
}

TEST(MathConventions, LookRotationFacesTheDirectionWithWorldUp) {
    // The input has length 1.41, so this also shows that it need not be normalized. It lies midway
    // between +z and +x, hence the yaw of 45.
    Quaternion q = Quaternion::LookRotation({1, 0, 1});
    ExpectNear(q * Vector3::forward(), Vector3(1, 0, 1).normalized());
    ExpectNear(q * Vector3::up(), {0, 1, 0});
    EXPECT_NEAR(q.eulerAngles().y, 45.0f, 1e-3f);
    // Zero direction: identity, not NaN.
    Quaternion z = Quaternion::LookRotation(Vector3::zero());
    EXPECT_EQ(z, Quaternion::identity());
}

TEST(MathConventions, LerpsClampT) {
    Quaternion a = Quaternion::Euler(0, 0, 0), b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Lerp(a, b, 2.0f).eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Lerp(a, b, -1.0f).eulerAngles().y, 0.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Lerp(a, b, 0.5f).eulerAngles().y, 45.0f, 1e-3f);
    ExpectNear(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 1.5f), {10, 0, 0});
    // Without the clamp, t = -3 would give 2 - 3 * 2 = -4.
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, -3), 2.0f);
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);  // halves to even
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
}

class TransformTest : public EngineFixture {};

TEST_F(TransformTest, WorldPlacementFollowsTheParentChain) {
    GameObject* car = GameObject::Create("Car");
    car->transform()->SetPosition({10, 0, 0});
    car->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    car->transform()->SetLocalScale({2, 2, 2});
    GameObject* wheel = GameObject::Create("lun", car->transform());
    wheel->transform()->SetLocalPosition({0, 0, 1});
    // Scale, then rotate, then translate: (0, 0, 1) doubles to (0, 0, 2), the yaw of 90 turns it
    // to (2, 0, 0), and the car's position makes it (12, 0, 0).
    ExpectNear(wheel->transform()->position(), {12, 0, 0});
    ExpectNear(wheel->transform()->forward(), {1, 0, 0});
    ExpectNear(car->transform()->InverseTransformPoint(wheel->transform()->position()), {0, 0, 1});

    // Reparenting keeps the world placement by default, the local values on request.
    wheel->transform()->SetParent(nullptr);
    ExpectNear(wheel->transform()->position(), {12, 0, 0});
    // The wheel's own scale was 1 under a parent of 2, so it takes on 2 to keep its world size.
    ExpectNear(wheel->transform()->localScale(), {2, 2, 2});
    // With false the local values stay as they are, so the wheel moves in the world.
    wheel->transform()->SetParent(car->transform(), false);
    ExpectNear(wheel->transform()->localPosition(), {12, 0, 0});
}

TEST_F(TransformTest, RotateAroundOwnUpKeepsPositionAndTurns) {
    GameObject* ball = GameObject::Create("FireBall");
    ball->transform()->SetPosition({0, 0, 5});
    GameObject* pivot = GameObject::Create("Pivot");
    // The turn carries the position around the pivot, from (0, 0, 5) to (5, 0, 0), and rotates the
    // facing by the same 90.
    ball->transform()->RotateAround(pivot->transform()->position(), Vector3::up(), 90);
    ExpectNear(ball->transform()->position(), {5, 0, 0});
    ExpectNear(ball->transform()->forward(), {1, 0, 0});
    // Around its own position: turns in place.
    ball->transform()->RotateAround(ball->transform()->position(), ball->transform()->up(), 90);
    ExpectNear(ball->transform()->position(), {5, 0, 0});
    ExpectNear(ball->transform()->forward(), {0, 0, -1});
}

TEST_F(TransformTest, ForwardSetterUsesWorldUp) {
    GameObject* o = GameObject::Create("O");
    o->transform()->SetForward({0, 0, -1});
    ExpectNear(o->transform()->forward(), {0, 0, -1});
    // Tipping over backwards would also face -z but leave up pointing down; this proves a turn
    // about y.
    ExpectNear(o->transform()->up(), {0, 1, 0});
    ExpectNear(o->transform()->right(), {-1, 0, 0});
    // Takes a point rather than a direction; from the origin, (3, 0, 0) lies along +x.
    o->transform()->LookAt(Vector3{3, 0, 0});
    ExpectNear(o->transform()->forward(), {1, 0, 0});
}
}  // namespace
