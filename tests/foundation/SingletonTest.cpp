/*
 * Checks the two singleton bases: a plain one created on first use, and a scene component that is
 * looked up, or created with a holder object, on request.
 */
#include <gtest/gtest.h>

#include "foundation/MonoSingletonBase.h"
#include "foundation/SingletonBase.h"
#include "support/EngineFixture.h"

namespace {
class Counter : public SingletonBase<Counter> {
public:
    int value = 0;
    // The count is static, so it outlives any single instance and would reveal a second
    // construction.
    static inline int created = 0;
    Counter() { ++created; }
};

TEST(SingletonBaseTest, CreatedOnceOnFirstUse) {
    // An earlier use may have left an instance, so it is destroyed before the count is zeroed.
    Counter::DestroyInstanceForTests();
    Counter::created = 0;
    EXPECT_FALSE(Counter::HasInstance());
    Counter::Instance().value = 5;
    EXPECT_EQ(Counter::Instance().value, 5);
    EXPECT_EQ(Counter::created, 1);
    EXPECT_EQ(&Counter::Instance(), &Counter::Instance());
}

class SceneKeeper : public MonoSingletonBase<SceneKeeper> {
public:
    int inits = 0;
    void Init() override { ++inits; }
};

using MonoSingletonTest = EngineFixture;

TEST_F(MonoSingletonTest, CreatesANamedHolderWhenTheSceneHasNone) {
    SceneKeeper* keeper = SceneKeeper::Instance();
    ASSERT_NE(keeper, nullptr);
    // The holder's name is "(Singleton)" followed by the readable type name, including its
    // namespace.
    EXPECT_EQ(keeper->gameObject()->name(), "(Singleton)(anonymous namespace)::SceneKeeper");
    EXPECT_EQ(keeper->inits, 1);
    EXPECT_EQ(SceneKeeper::Instance(), keeper);
}

TEST_F(MonoSingletonTest, FindsTheSceneComponentFirst) {
    auto* placed = GameObject::Create("Placed")->AddComponent<SceneKeeper>();
    EXPECT_EQ(SceneKeeper::Instance(), placed);
    // A component already in the scene is adopted and still gets its single Init call.
    EXPECT_EQ(placed->inits, 1);
}

TEST_F(MonoSingletonTest, ADestroyedInstanceIsReplaced) {
    SceneKeeper* first = SceneKeeper::Instance();
    GameObject::DestroyImmediate(first->gameObject());
    EXPECT_FALSE(SceneKeeper::HasInstance());
    SceneKeeper* second = SceneKeeper::Instance();
    ASSERT_NE(second, nullptr);
    // A new object may reuse the old address, so being alive is checked rather than a different
    // pointer.
    EXPECT_TRUE(second->IsAlive());
    EXPECT_EQ(second->inits, 1);
}
}  // namespace
