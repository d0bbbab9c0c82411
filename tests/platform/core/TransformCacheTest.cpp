// A transform keeps its world place and turn from its last read while nothing
// in its parent chain is written. Every kind of write, on the object itself, its
// parent or its grandparent, must show in the next read, bit for bit what the
// walk up the parents gives.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "platform/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {
// The uncached definitions: the point through every parent's local values, the
// turn as the normalised product down from the root.
Vector3 WalkedPosition(const Transform* t) {
    return t->parent() ? t->parent()->TransformPoint(t->localPosition()) : t->localPosition();
}
Quaternion WalkedRotation(const Transform* t) {
    return t->parent() ? (WalkedRotation(t->parent()) * t->localRotation()).normalized() : t->localRotation();
}

struct Write {
    const char* name;
    std::function<void(Transform* target, Transform* elsewhere)> apply;
};

const Write kWrites[] = {
    {"SetLocalPosition", [](Transform* t, Transform*) { t->SetLocalPosition({1.5f, -2, 7.25f}); }},
    {"SetLocalRotation", [](Transform* t, Transform*) { t->SetLocalRotation(Quaternion::Euler(10, 200, -35)); }},
    {"SetLocalEulerAngles", [](Transform* t, Transform*) { t->SetLocalEulerAngles({0, 90, 45}); }},
    {"SetLocalScale", [](Transform* t, Transform*) { t->SetLocalScale({2, 0.5f, -1}); }},
    {"SetPosition", [](Transform* t, Transform*) { t->SetPosition({-40, 3, 12}); }},
    {"SetRotation", [](Transform* t, Transform*) { t->SetRotation(Quaternion::Euler(-20, 33, 5)); }},
    {"RotateSelf", [](Transform* t, Transform*) { t->Rotate({0, 15, 0}); }},
    {"RotateWorld", [](Transform* t, Transform*) { t->Rotate({5, 0, 0}, Space::World); }},
    {"RotateAxis", [](Transform* t, Transform*) { t->Rotate({1, 1, 0}, 30); }},
    {"Translate", [](Transform* t, Transform*) { t->Translate({0, 0, 3}); }},
    {"LookAt", [](Transform* t, Transform*) { t->LookAt(Vector3{50, 0, -20}); }},
    {"RotateAround", [](Transform* t, Transform*) { t->RotateAround({1, 0, 1}, {0, 1, 0}, 70); }},
    {"ReparentKeepingWorld", [](Transform* t, Transform* other) { t->SetParent(other, true); }},
    {"ReparentKeepingLocal", [](Transform* t, Transform* other) { t->SetParent(other, false); }},
    {"ToTheRoot", [](Transform* t, Transform*) { t->SetParent(nullptr, true); }},
};

struct CacheCase {
    Write write;
    int target;  // 0 grandparent, 1 parent, 2 the object read
};

std::vector<CacheCase> AllCases() {
    std::vector<CacheCase> out;
    for (const Write& w : kWrites)
        for (int target = 0; target < 3; ++target) out.push_back({w, target});
    return out;
}

std::string NameOf(const CacheCase& c) {
    static const char* targets[] = {"OnGrandparent", "OnParent", "OnSelf"};
    return std::string(c.write.name) + targets[c.target];
}

void PrintTo(const CacheCase& c, std::ostream* os) { *os << NameOf(c); }

class TransformCacheTest : public EngineFixture, public testing::WithParamInterface<CacheCase> {};

TEST_P(TransformCacheTest, AWriteAnywhereUpTheChainShowsInTheNextRead) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a->transform());
    GameObject* c = GameObject::Create("C", b->transform());
    GameObject* other = GameObject::Create("Other");
    a->transform()->SetLocalPosition({10, 1, -4});
    a->transform()->SetLocalRotation(Quaternion::Euler(0, 30, 0));
    a->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
    b->transform()->SetLocalPosition({0, 2, 5});
    b->transform()->SetLocalRotation(Quaternion::Euler(12, -70, 3));
    c->transform()->SetLocalPosition({3, 0, 1});
    c->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 25));
    other->transform()->SetLocalPosition({-7, 0, 2});
    other->transform()->SetLocalRotation(Quaternion::Euler(0, 145, 0));
    other->transform()->SetLocalScale({0.5f, 2, 1});

    Transform* chain[] = {a->transform(), b->transform(), c->transform()};
    // Read first so that every level holds a computed place and turn.
    for (Transform* t : chain) {
        ASSERT_EQ(t->position(), WalkedPosition(t));
        ASSERT_EQ(t->rotation(), WalkedRotation(t));
    }
    GetParam().write.apply(chain[GetParam().target], other->transform());
    for (Transform* t : chain) {
        SCOPED_TRACE(t->name());
        EXPECT_EQ(t->position(), WalkedPosition(t));
        EXPECT_EQ(t->rotation(), WalkedRotation(t));
        // And a second read, from what was kept.
        EXPECT_EQ(t->position(), WalkedPosition(t));
        EXPECT_EQ(t->rotation(), WalkedRotation(t));
    }
}

INSTANTIATE_TEST_SUITE_P(Writes, TransformCacheTest, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<CacheCase>& info) { return NameOf(info.param); });

}  // namespace
