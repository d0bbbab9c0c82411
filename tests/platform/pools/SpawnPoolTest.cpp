/*
 * Checks a pool that hands out objects by template name, takes them back and reuses them. The
 * fixture registers a builder that counts its calls, which lets a test tell a reused copy from a
 * new one. Spawn puts a copy under the given parent and Despawn returns it to the pool's own
 * transform, while the Coin component records what survives the round trip.
 */
#include <gtest/gtest.h>

#include "platform/pools/SpawnPool.h"
#include "support/EngineFixture.h"

namespace {
class Coin : public Component {
public:
    int enables = 0;
    int value = 0;  // leftover state a pooled copy keeps between uses
    void OnEnable() override { ++enables; }
};

class SpawnPoolTest : public EngineFixture {
protected:
    SpawnPool* pool = nullptr;
    int built = 0;
    void SetUp() override {
        EngineFixture::SetUp();
        pool = PoolManager::Create("ItemPool");
        pool->AddTemplate("Coin", [this](Transform* parent) {
            // Goes up only when the pool has no idle copy to give, so it stays at 1 through a
            // reuse.
            ++built;
            GameObject* o = GameObject::Create("Coin", parent);
            o->AddComponent<Coin>();
            return o;
        });
    }
};

TEST_F(SpawnPoolTest, ReuseHandsBackTheSameObjectWithItsLeftoverStateAndFiresOnEnable) {
    GameObject* road = GameObject::Create("Road");
    ASSERT_EQ(PoolManager::Get("ItemPool"), pool);
    Transform* first = pool->Spawn("Coin", road->transform());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parent(), road->transform());
    auto* coin = first->gameObject()->GetComponent<Coin>();
    EXPECT_EQ(coin->enables, 1);
    coin->value = 7;

    pool->Despawn(first);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->parent(), pool->transform());
    EXPECT_FALSE(pool->IsSpawned(first));

    Transform* again = pool->Spawn("Coin", road->transform());
    EXPECT_EQ(again, first);
    EXPECT_EQ(built, 1);
    // A reused copy is switched on again, so OnEnable runs per spawn, while other fields keep
    // their old values. Code that needs a fresh state has to reset it there.
    EXPECT_EQ(coin->enables, 2);
    EXPECT_EQ(coin->value, 7);
    EXPECT_TRUE(pool->IsSpawned(again));

    // A second concurrent copy is built fresh.
    Transform* second = pool->Spawn("Coin", road->transform());
    EXPECT_NE(second, first);
    EXPECT_EQ(built, 2);
    EXPECT_EQ(pool->SpawnedCount("Coin"), 2);
}

TEST_F(SpawnPoolTest, UnknownTemplatesAndForeignObjectsAreRefusedWithALogLine) {
    EXPECT_EQ(pool->Spawn("NoSuchThing"), nullptr);
    EXPECT_TRUE(LogContains("has no template 'NoSuchThing'"));
    GameObject* stranger = GameObject::Create("Stranger");
    // An object the pool did not spawn is left as it was, still active.
    pool->Despawn(stranger->transform());
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_TRUE(LogContains("was not spawned"));
}

TEST_F(SpawnPoolTest, PoolDiesWithItsObjectAndDestroyedCopiesAreNotReused) {
    Transform* t = pool->Spawn("Coin");
    pool->Despawn(t);
    GameObject::Destroy(t->gameObject());
    // Gives the destroy a frame to take effect before the pool is asked again.
    RunFrames(1);
    Transform* fresh = pool->Spawn("Coin");
    ASSERT_NE(fresh, nullptr);
    // The idle copy was destroyed, so the builder had to run a second time.
    EXPECT_EQ(built, 2);
    GameObject::Destroy(pool->gameObject());
    RunFrames(1);
    EXPECT_EQ(PoolManager::Get("ItemPool"), nullptr);
}
}  // namespace
