/*
 * Checks how a spawner lays groups of pick-ups end to end along the road, takes their objects from
 * the pool as the player nears them and gives them back once they are behind. A test adds group
 * rows, selects a level and starts the spawner on a list of ids, which already runs a first round;
 * PassAt then moves the player and runs another. Entries wait in itemContentList and stand in
 * usingItemContentList while their objects are out. The last test snapshots pooled objects, spoils
 * them and compares their second life with the first.
 */
#include "props/pickups/CreatePropManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "data/DataError.h"
#include "data/GameLevelData.h"
#include "data/ItemGroupData.h"
#include "data/ItemTemplates.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/pools/SpawnPool.h"
#include "profile/PlayerData.h"
#include "props/PropControl.h"
#include "props/pickups/CoinProp.h"
#include "props/pickups/ColorEggProp.h"
#include "props/pickups/GuideItem.h"
#include "props/pickups/PickupFixture.h"
#include "props/pickups/RandomProp.h"
#include "race/cars/CarMove.h"
#include "race/cars/NormalCarItem.h"
#include "race/flow/CarManager.h"
#include "race/road/RoadPathManager.h"

namespace {
// Groups of known lengths (a group's length is its last object's distance).
const std::vector<std::string> kGroups = {
    "9001," + At("SmallCoin", 0, 50) + "|" + At("BigCoin", 4, 200) + ",two hundred long",
    "9002," + At("SmallCoin", -4, 100) + "|" + At("ColorEgg", 0, 300) + ",three hundred long",
    "9003," + At("RandomProp", 8, 150) + ",one hundred and fifty long",
};

// Builds a table row in the form kGroups has: id 9011 with objects a and b gives "9011,a|b,test
// group". The bar goes in front of each object but the first.
std::string Row(int id, const std::vector<std::string>& objects) {
    std::string content;
    for (const std::string& o : objects) content += (content.empty() ? "" : "|") + o;
    return std::to_string(id) + "," + content + ",test group";
}

class CreatePropManagerTest : public PickupFixture {
protected:
    // Runs rounds while moving the player on until `count` groups are laid.
    std::vector<int> LayUntil(size_t count) {
        // The player moves on before each round, so the first one runs at 50. The limit of 1e6
        // ends the loop if the spawner stops laying groups.
        float len = 0;
        while (spawner->laidGroupIds().size() < count && len < 1e6f) PassAt(len += 50);
        return spawner->laidGroupIds();
    }
};

// The length of `laid` also decides how many groups the test waits for, so a longer expectation
// checks more repeats.
struct OrderCase {
    const char* name;
    std::vector<std::string> list;
    bool endless;
    std::vector<int> laid;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class GroupOrderTest : public CreatePropManagerTest, public ::testing::WithParamInterface<OrderCase> {};

// The first id opens the race once; the rest repeat, in both modes.
TEST_P(GroupOrderTest, LaysTheListThenRepeatsItFromTheSecondId) {
    const OrderCase& c = GetParam();
    AddGroups(kGroups);
    SelectLevel(1);
    StartSpawner(c.list, c.endless);
    const std::vector<int> laid = LayUntil(c.laid.size());
    // The spawner may have laid more groups than asked for, so only the front of its list is
    // compared.
    EXPECT_EQ(std::vector<int>(laid.begin(), laid.begin() + static_cast<long>(c.laid.size())), c.laid);
}

// After the last id the order goes back to the second. "LevelOfTwo" therefore has only 9002 left
// to repeat, while "EndlessOfFour" brings 9001 back because it is also the fourth id: 9001, 9002,
// 9003, 9001, then 9002, 9003, 9001.
INSTANTIATE_TEST_SUITE_P(
    Lists, GroupOrderTest,
    ::testing::Values(OrderCase{"Level", {"9001", "9002", "9003"}, false, {9001, 9002, 9003, 9002, 9003, 9002}},
                      OrderCase{"Endless", {"9003", "9002", "9001"}, true, {9003, 9002, 9001, 9002, 9001, 9002}},
                      OrderCase{"LevelOfTwo", {"9001", "9002"}, false, {9001, 9002, 9002, 9002}},
                      OrderCase{"EndlessOfFour", {"9001", "9002", "9003", "9001"}, true,
                                {9001, 9002, 9003, 9001, 9002, 9003, 9001}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CreatePropManagerTest, AListOfOneIdCannotLayASecondGroup) {
    AddGroups(kGroups);
    SelectLevel(1);
    StartSpawner({"9001"});
    ASSERT_EQ(spawner->laidGroupIds().size(), 1u);
    // The start lays the only group, 200 long. At 500 the player is past it and another is needed,
    // but there is no second id to go back to, so the round throws.
    EXPECT_THROW(PassAt(500), DataError);
}

TEST_F(CreatePropManagerTest, ARaceLaysItsLevelsGroupsInTheTablesOrder) {
    SelectLevel(1);
    BuildRace();
    CreatePropManager* own = CreatePropManager::Instance;
    ASSERT_NE(own, nullptr) << "every race lays its road content";
    const auto ids = GameLevelData::Instance().GetGroupIDList(1).value();
    ASSERT_GE(ids.size(), 2u);
    // With the component switched off, rounds run only through the RunPasses calls below, one for
    // each 50 the player moves.
    own->SetEnabled(false);
    // One group more than the level lists is needed to see where the repeat starts.
    for (float len = 0; own->laidGroupIds().size() < ids.size() + 1 && len < 1e5f; len += 50) {
        player()->moveLen = len;
        own->RunPasses();
    }
    ASSERT_GE(own->laidGroupIds().size(), ids.size() + 1);
    for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(own->laidGroupIds()[i], std::stoi(ids[i])) << i;
    EXPECT_EQ(own->laidGroupIds()[ids.size()], std::stoi(ids[1])) << "repeats from the second id";
}

// Each group starts where the one before it ends; the road positions of
// objects past the end of the lap continue on the next lap.
TEST_F(CreatePropManagerTest, GroupsFollowEachOtherWithoutGapsAcrossTheLapWrap) {
    AddGroups(kGroups);
    SelectLevel(1);
    StartSpawner({"9001", "9002"});
    RoadPathManager* road = RoadPathManager::Instance;
    ASSERT_GT(road->pathLen, 0);
    // Lay and spawn until objects lie beyond the first lap.
    float len = 0;
    while (spawner->propGroupTotalLen < road->pathLen + 600 && len < 1e5f) PassAt(len += 100);
    // One more round at the same place gives objects of the groups laid last a chance to be
    // spawned.
    PassAt(len);
    // Group 9001 has objects at 50 and 200, and 9002 at 100 and 300. Laid as 9001, 9002, 9002 they
    // start at 0, 200 and 500, so the objects belong at 50, 200, 300, 500, 600 and 800, and the
    // total length is 800.
    std::vector<float> expected;  // every object's distance from the laid lengths
    float start = 0;
    for (int id : spawner->laidGroupIds()) {
        const bool first = id == 9001;
        expected.push_back(start + (first ? 50.0f : 100.0f));
        expected.push_back(start + (first ? 200.0f : 300.0f));
        start += first ? 200 : 300;
    }
    EXPECT_FLOAT_EQ(spawner->propGroupTotalLen, start);
    int pastTheLap = 0;
    for (const ItemContentStru& o : spawner->usingItemContentList) {
        const bool known = std::any_of(expected.begin(), expected.end(),
                                       [&](float z) { return std::fabs(z - o.pathZ) < 1e-3f; });
        EXPECT_TRUE(known) << o.prefabName << " at " << o.pathZ;
        const Vector3 at = o.selfTrans->transform()->position();
        // pathZ keeps counting over the laps while the road repeats: on a lap of 1000, an object
        // at 1300 has to stand at the road's 300.
        const Vector3 onLap = road->GetPointByLen(std::fmod(o.pathZ, road->pathLen), o.pos.x);
        EXPECT_LT((at - onLap).magnitude(), 0.05f) << o.prefabName << " at " << o.pathZ;
        if (o.pathZ > road->pathLen) ++pastTheLap;
    }
    EXPECT_GT(pastTheLap, 0) << "the case must reach the next lap";
}

TEST_F(CreatePropManagerTest, ObjectsAreSpawnedUpTo900AheadAndReturned200Behind) {
    std::vector<std::string> coins;
    for (int z = 20; z <= 2000; z += 20) coins.push_back(At("SmallCoin", 0, static_cast<float>(z)));
    AddGroups({Row(9010, coins), kGroups[0]});
    SelectLevel(1);
    StartSpawner({"9010", "9001"});
    SpawnPool* pool = PoolManager::Get("ItemPool");
    // At 0 the window holds the 45 coins from 20 to 900, and twelve rounds of 11 can bring out 132
    // objects, so the round limit does not hide a missing coin.
    for (float len : {0.0f, 300.0f, 700.0f, 1200.0f}) {
        // Up to 11 a round: enough rounds to catch up.
        for (int i = 0; i < 12; ++i) PassAt(len);
        int spawned = 0;
        for (const ItemContentStru& o : spawner->usingItemContentList) {
            // With the player at 1200 the window reaches 2100, past the 2000 where this group
            // ends, and the next group's coin at 2050 may be out as well. Going by the parent's
            // name leaves it out.
            if (o.prefabName != "SmallCoin" || o.parent->name() != "9010") continue;
            ++spawned;
            EXPECT_LE(o.pathZ, len + 900) << len;
            EXPECT_GE(o.pathZ, len - 200) << len;
            EXPECT_TRUE(o.selfTrans->activeSelf());
        }
        // Every coin of the group within the window is out.
        int inWindow = 0;
        for (int z = 20; z <= 2000; z += 20)
            if (z <= len + 900 && z >= len - 200) ++inWindow;
        EXPECT_EQ(spawned, inWindow) << len;
        EXPECT_EQ(pool->SpawnedCount("SmallCoin"), static_cast<int>(Spawned("SmallCoin").size())) << len;
    }
}

TEST_F(CreatePropManagerTest, ARoundSpawnsAtMostElevenObjects) {
    std::vector<std::string> coins;
    // Thirty coins in three lanes, from 100 to 245: all lie well within 900 of the player, so only
    // the limit per round holds them back, giving 11, 22 and then 30.
    for (int i = 0; i < 30; ++i) coins.push_back(At("SmallCoin", (i % 3) * 4.0f - 4, 100 + i * 5.0f));
    AddGroups({Row(9011, coins), kGroups[0]});
    SelectLevel(1);
    StartSpawner({"9011", "9001"});
    auto out = [&] {
        return std::count_if(spawner->usingItemContentList.begin(), spawner->usingItemContentList.end(),
                             [](const ItemContentStru& o) { return o.parent->name() == "9011"; });
    };
    EXPECT_EQ(out(), 11) << "the first round";
    PassAt(0);
    EXPECT_EQ(out(), 22);
    PassAt(0);
    EXPECT_EQ(out(), 30) << "the rest";
}

TEST_F(CreatePropManagerTest, EmptiedGroupsAreDroppedWhileThreeExist) {
    AddGroups(kGroups);
    SelectLevel(1);
    StartSpawner({"9001", "9002", "9003"});
    for (float len = 0; len < 20000; len += 100) {
        PassAt(len);
        // Both bounds stay fixed while the groups laid keep growing, so a list that never let go
        // of old entries would soon break them.
        ASSERT_LE(spawner->groupList.size(), 12u) << "at " << len;
        ASSERT_LE(spawner->itemContentList.size(), 40u) << "spawned entries are let go at " << len;
    }
    // The repeating pair 9002 and 9003 is 450 long, so 20000 of road takes well over fifty groups.
    EXPECT_GT(spawner->laidGroupIds().size(), 50u);
}

TEST_F(CreatePropManagerTest, TheSpecialGroupIsInsertedAtMostOncePer200) {
    AddGroups(kGroups);
    SelectLevel(1);
    StartSpawner({"9001", "9002"});
    const size_t special = ItemGroupData::Instance().GetContentList(5000).size();
    ASSERT_GT(special, 0u);
    auto inserted = [&] {
        return std::count(spawner->laidGroupIds().begin(), spawner->laidGroupIds().end(), 5000);
    };
    struct Use {
        float at;
        long insertions;
    };
    // The distance counts from the last insertion, not from the last use. After the one at 400,
    // the use at 550 is only 150 on and adds nothing; 650 is 250 past 400 and inserts, although it
    // is just 100 past the refused use. Then 700 is too close to 650, and 900 is far enough.
    for (Use u : {Use{400, 1}, Use{550, 1}, Use{650, 2}, Use{700, 2}, Use{900, 3}}) {
        player()->moveLen = u.at;
        spawner->InsertGruop();
        EXPECT_EQ(inserted(), u.insertions) << "a use at " << u.at;
    }
    // The last insertion lies 100 ahead of where it was made, before the rest.
    const auto& list = spawner->itemContentList;
    // The index marks the next entry to spawn, and the special group is put in right there, ahead
    // of everything still waiting.
    const int first = spawner->itemContentListIndex;
    for (size_t i = 0; i < special; ++i) {
        const ItemContentStru& o = list[static_cast<size_t>(first) + i];
        EXPECT_EQ(o.parent->name(), "5000");
        EXPECT_FLOAT_EQ(o.pathZ, 900 + 100 + o.pos.z);
    }
    PassAt(900);
    const auto specials = std::count_if(spawner->usingItemContentList.begin(), spawner->usingItemContentList.end(),
                                        [](const ItemContentStru& o) { return o.parent->name() == "5000"; });
    EXPECT_EQ(specials, static_cast<long>(std::min<size_t>(special, 11))) << "spawned first";
}

// Only pick-ups that a racer can reach before the next round keep their
// volumes in the physics world.
TEST_F(CreatePropManagerTest, ContactsAreOnlyNearTheRacers) {
    std::vector<std::string> line;
    for (int z = 20; z <= 800; z += 20) line.push_back(At(z == 300 ? "RandomProp" : "SmallCoin", 0, z));
    AddGroups({Row(9012, line), kGroups[0]});
    SelectLevel(1);
    StartSpawner({"9012", "9001"});
    // The line has forty objects, so at eleven a round it takes four rounds to bring out all that
    // are in reach.
    for (int i = 0; i < 4; ++i) PassAt(250);
    // The spread of the whole field, from the last racer to the first, since opponents can take
    // pick-ups as well as the player.
    float lo = 1e9f, hi = -1e9f;
    for (CarMove* car : cars()->carMoveList) {
        lo = std::min(lo, car->moveLen);
        hi = std::max(hi, car->moveLen);
    }
    int on = 0;
    for (const ItemContentStru& o : spawner->usingItemContentList) {
        if (o.parent->name() != "9012") continue;
        GameObject* contact = o.selfTrans->GetComponent<ItemBase>()->contact;
        ASSERT_NE(contact, nullptr);
        // One band covers all racers: it begins kContactBehind before the rearmost and ends
        // kContactAhead beyond the foremost, both ends included.
        const bool near = o.pathZ >= lo - CreatePropManager::kContactBehind &&
                          o.pathZ <= hi + CreatePropManager::kContactAhead;
        EXPECT_EQ(contact->activeSelf(), near) << o.prefabName << " at " << o.pathZ;
        on += near;
    }
    // Without this the loop would also pass if every volume were off and no racer had anything in
    // reach.
    EXPECT_GT(on, 3);
    // A taken box keeps its volume off, even beside the player.
    auto* box = Spawned("RandomProp").front()->GetComponent<RandomProp>();
    box->GetItem(playerProps());
    // The box lies at 300, so the player is now level with it and distance cannot be what keeps
    // the volume off.
    PassAt(300);
    EXPECT_FALSE(box->contact->activeSelf());
}

// A pooled object comes back exactly as its template made it, whatever its
// last life left on it.
struct Snapshot {
    std::vector<bool> active;  // the root, then every descendant in order
    int id = 0;
    bool canBeAbsorbed = false, absorbing = false, taken = false;
    int boxProp = 0, step = 0;
    // Traffic.
    float speed = 0, maxSpeed = 0, acceleration = 0, vertigo = 0, angle = 0, driven = 0, facing = 0;
    bool running = false, finished = false, locked = false, shifting = false, exploded = false;
    bool slipping = false, stunned = false, kinematic = false, gravity = false, timers = false;
    float velocity = 0;
    int laps = 0;

    // The default compares every member exactly. A field added to the struct is compared at once,
    // but it proves nothing until Take fills it in.
    bool operator==(const Snapshot&) const = default;
};

// The contact volume is left out: each round of the spawner sets it from where
// the racers are (see ContactsAreOnlyNearTheRacers).
void Flags(GameObject* o, const GameObject* contact, std::vector<bool>& out) {
    // Returning here skips the contact's children too. The rest is listed depth first, parent
    // before child, so two lives of an object line up entry by entry.
    if (o == contact) return;
    out.push_back(o->activeSelf());
    for (auto& child : o->children()) Flags(child.get(), contact, out);
}

Snapshot Take(GameObject* o) {
    Snapshot s;
    ItemBase* item = o->GetComponent<ItemBase>();
    Flags(o, item ? item->contact : nullptr, s.active);
    s.id = item ? item->id : -1;
    // An object without an ItemBase gives a null item, and dynamic_cast of null is null, so this
    // block and the next two are passed over.
    if (auto* p = dynamic_cast<PropsBase*>(item)) {
        s.canBeAbsorbed = p->isCanBeAbsorb;
        s.absorbing = p->isUseAbsorbing || p->AbsorbPending();
    }
    if (auto* box = dynamic_cast<RandomProp*>(item)) {
        s.taken = box->taken();
        s.boxProp = box->propId;
    }
    if (auto* guide = dynamic_cast<GuideItem*>(item)) s.step = guide->curStep;
    if (CarMove* car = o->GetComponent<CarMove>()) {
        s.speed = car->speed;
        s.maxSpeed = car->maxSpeed;
        s.acceleration = car->acceleration;
        s.vertigo = car->vertigoTime;
        s.angle = car->changeAngle;
        // The two lives begin at different places on the road, so the distance driven since the
        // start is kept, not moveLen itself.
        s.driven = car->moveLen - car->startPosLen;
        s.running = car->isRunning;
        s.finished = car->isFinish;
        s.locked = car->isLockChange;
        s.shifting = car->isChangeXOffset;
        s.exploded = car->isCarExplode;
        s.slipping = car->isSliping;
        s.stunned = car->isLighting;
        s.laps = car->circleCount;
        RoadPathManager* road = RoadPathManager::Instance;
        // The facing is measured against the road's direction at the car's start, because the road
        // may bend differently at the two places. Rounding to hundredths, so that 0.998 becomes 1,
        // keeps tiny differences from failing the exact comparison.
        const Vector3 ahead = road->GetPointByLen(car->startPosLen + 2, car->xOffset) -
                              road->GetPointByLen(car->startPosLen, car->xOffset);
        s.facing = std::round(Vector3::Dot(o->transform()->forward(), ahead.normalized()) * 100) / 100;
        if (Rigidbody* body = o->GetComponent<Rigidbody>()) {
            s.kinematic = body->isKinematic();
            s.gravity = body->useGravity();
            s.velocity = body->velocity().magnitude();
        }
        if (car->propCon) s.timers = car->propCon->AnyTimerRunning();
    }
    return s;
}

TEST_F(CreatePropManagerTest, ARecycledObjectIsIdenticalToAFreshOne) {
    // One of every template, the group then left empty for 2000 so that the
    // second group spawns from what the first gave back.
    std::vector<std::string> all;
    float z = 40;
    // Objects stand 40 apart. Traffic goes to 13.5 across and the others to the middle, and both
    // groups use the same info strings, so each pair is set up alike.
    for (const ItemTemplate& t : ItemTemplates()) {
        const std::string name(t.name);
        const std::string info = name == "RandomProp" ? "0&0" : name == "GuideItem" ? "Guide&2" : "";
        all.push_back(At(name, t.type == EditItemType::Traffic ? 13.5f : 0, z, info));
        z += 40;
    }
    std::vector<std::string> first = all;
    // A group is as long as its last object's distance, so this coin makes the second group start
    // at 2000.
    first.push_back(At("SmallCoin", 0, 2000));
    std::vector<std::string> second;
    for (const std::string& o : all) {
        // The same objects 1000 into the group.
        const size_t a = o.find('^') + 1, b = o.find('^', a);
        // The position lies between the first two '^' and its last number, after the final '*', is
        // the distance. Only that number changes, from 40 to 1040 for the first object.
        const std::string pos = o.substr(a, b - a);
        const float oz = std::stof(pos.substr(pos.rfind('*') + 1));
        second.push_back(o.substr(0, a) + pos.substr(0, pos.rfind('*') + 1) + std::to_string(oz + 1000) +
                         o.substr(b));
    }
    AddGroups({Row(9020, first), Row(9021, second)});
    SelectLevel(1);
    StartSpawner({"9020", "9021"});
    PassAt(0);  // eleven a round

    std::map<std::string, GameObject*> freshObject;
    std::map<std::string, Snapshot> fresh;
    for (const ItemTemplate& t : ItemTemplates()) {
        const std::string name(t.name);
        const auto objects = Spawned(name);
        ASSERT_FALSE(objects.empty()) << name;
        freshObject[name] = objects.front();
        fresh[name] = Take(objects.front());
    }
    // The pool keeps nothing else idle, so the second group must reuse these.
    SpawnPool* pool = PoolManager::Get("ItemPool");
    // Spare objects are used up by spawning them under an inactive parent, where they are no
    // longer idle but are not active in the scene either.
    GameObject* holder = GameObject::Create("Holder");
    holder->SetActive(false);
    for (const auto& [name, o] : freshObject)
        while (pool->IdleCount(name) > 0) pool->Spawn(name, holder->transform());
    // A hard life: taken, pulled, emptied, blasted, stunned.
    for (auto& [name, o] : freshObject) {
        ItemBase* item = o->GetComponent<ItemBase>();
        if (auto* p = dynamic_cast<PropsBase*>(item)) p->UseAbsorbAnim(player()->transform(), 5, 1);
        if (name == "ColorEgg" || name == "GuideItem" || name.find("Coin") != std::string::npos ||
            name == "SpeedUpProp")
            item->GetItem(playerProps());
        // An opponent takes the box, so the player's hand is left alone.
        if (name == "RandomProp") item->GetItem(opponentProps());
        if (auto* guide = dynamic_cast<GuideItem*>(item)) guide->curStep = 7;
        // These are fields Take reads, set away from their usual values, so a reset that missed
        // one would show up in the comparison.
        if (CarMove* car = o->GetComponent<CarMove>()) {
            car->speed = 55;
            car->isFinish = true;
            car->isSliping = car->isLighting = true;
            car->vertigoTime = 2;
            car->ChangeOffsetTo(car->xOffset - 6, true);
            car->ExplodeCar();
        }
    }
    for (int i = 0; i < 30; ++i) Engine::Get().Frame(kStep);  // the blasted bodies fly
    // Past the first group's objects, then on to the second group's.
    PassAt(1500);
    // At 1500 everything before 1300 is far enough behind to go back. The window ends at 2400,
    // short of the second group's first object at 2000 + 1040 = 3040, so nothing of that group is
    // taken out before the first group's objects are returned.
    PassAt(1500);
    // The window first reaches 3040 at the step to 2200; the smaller steps then give the limit of
    // eleven a round time to bring out the rest.
    for (float len = 2100; len <= 2900; len += 100) PassAt(len);
    for (const ItemTemplate& t : ItemTemplates()) {
        const std::string name(t.name);
        GameObject* again = nullptr;
        // The comparison is strict so that the coin closing the first group, at exactly 2000, is
        // not mistaken for one of the second.
        for (GameObject* o : Spawned(name))
            if (EntryOf(o)->pathZ > 2000) again = o;
        ASSERT_NE(again, nullptr) << name;
        // Had the pool made a new object instead, the snapshots would match without showing that
        // anything was reset.
        EXPECT_EQ(again, freshObject[name]) << name << ": the pool handed out the same object";
        EXPECT_TRUE(Take(again) == fresh[name]) << name << " carries state from its last life";
    }
}
}  // namespace
