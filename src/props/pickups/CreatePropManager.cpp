/*
 * Turns a list of group ids into objects on the road and takes them back behind the player.
 * LayGroup copies a group's objects into itemContentList with their distance along the road;
 * SpawnItems walks that list with itemContentListIndex and copies what it places into
 * usingItemContentList; RecycleItems empties that list again, and RecycleGroups frees the group
 * nodes and cuts the used front off itemContentList. Start has to load the ids, read the groups
 * and fill the pool before Update runs a pass.
 */
#include "props/pickups/CreatePropManager.h"

#include <algorithm>

#include "audio/AudioManger.h"
#include "audio/SoundName.h"
#include "platform/audio/AudioSystem.h"
#include "data/DataError.h"
#include "data/GameLevelData.h"
#include "data/ItemTemplates.h"
#include "data/ItemGroupData.h"
#include "data/WuJingConfigData.h"
#include "foundation/ConvertTool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/pools/SpawnPool.h"
#include "profile/PlayerData.h"
#include "props/pickups/ItemBase.h"
#include "props/pickups/ItemOtherInfo.h"
#include "props/pickups/LiBaoProp.h"
#include "race/cars/CarMove.h"
#include "race/cars/NormalCarItem.h"
#include "race/flow/CarManager.h"
#include "race/road/RoadPathManager.h"
#include "race/scenes/RaceHooks.h"

namespace {
// Room kept in the object lists so that laying, inserting and spawning never
// grow them during the race.
constexpr size_t kListRoom = 1024;
constexpr size_t kGroupNodes = 16;
}  // namespace

void CreatePropManager::Awake() {
    Instance = this;
    LiBaoProp::isShow = false;  // a new race may show its gift box
    // The hooks look up Instance at each call instead of capturing this, so they act on the
    // manager that woke last and do nothing once Instance is null.
    RaceHooks::insertPropGroup = [] {
        if (Instance) Instance->InsertGruop();
    };
    RaceHooks::setSpawnerActive = [](bool active) {
        if (Instance) Instance->SetEnabled(active);
    };
}

void CreatePropManager::OnDestroy() {
    // If another manager has taken over Instance, the hooks serve that one, and clearing them here
    // would cut it off.
    if (Instance != this) return;
    Instance = nullptr;
    RaceHooks::insertPropGroup = nullptr;
    RaceHooks::setSpawnerActive = nullptr;
}

bool CreatePropManager::FindPlayer() {
    // Once the CarMove is found it is kept. Until then each pass asks again, so a player car that
    // appears after Start is still picked up.
    if (playerCarMove) return true;
    CarManager* cars = CarManager::Instance;
    Transform* player = cars ? cars->playerCarTrans : nullptr;
    if (!player) return false;
    playerTrans = player;
    playerCarMove = player->gameObject()->GetComponent<CarMove>();
    return playerCarMove != nullptr;
}

// Run takes the mode and level from the profile, while TestLevel uses the curLevel already set. A
// table without the row gives an empty list, for which NextGroupId returns -1 and nothing is laid.
void CreatePropManager::LoadGroupIds() {
    PlayerData& profile = PlayerData::Instance();
    auto endless = [&] {
        isWuJingModel = true;
        itemGroupIDList = WuJingConfigData::Instance().GetIDList().value_or(std::vector<std::string>{});
    };
    auto level = [&] {
        isWuJingModel = false;
        itemGroupIDList = GameLevelData::Instance().GetGroupIDList(curLevel).value_or(std::vector<std::string>{});
    };
    switch (runState) {
        case State::Run:
            if (profile.IsWuJinGameMode()) {
                endless();
            } else {
                curLevel = profile.GetSelectedLevel();
                level();
            }
            break;
        case State::TestLevel:
            level();
            break;
        case State::TestWujing:
            endless();
            break;
        // The list and isWuJingModel stay as they were set from outside.
        case State::TestList:
            break;
    }
}

// Reads the table at the first request for an id and answers later ones from groups_. Adding to a
// std::map leaves its other elements in place, so a returned reference stays valid while further
// groups are read.
const std::vector<ItemContentStru>& CreatePropManager::Group(int id) {
    auto it = groups_.find(id);
    if (it == groups_.end()) it = groups_.emplace(id, ItemGroupData::Instance().GetContentList(id)).first;
    return it->second;
}

// Reads every listed group now, so that an id that is no number throws in Start and not in the
// middle of the race. The special group is optional and is read only when its row exists.
void CreatePropManager::ReadGroups() {
    for (const std::string& text : itemGroupIDList) {
        const auto id = ConvertTool::ParseInt(text);
        if (!id)
            throw DataError(isWuJingModel ? "Data/WuJingConfigData" : "Data/GameLevelData",
                            isWuJingModel ? "1" : std::to_string(curLevel), isWuJingModel ? "IDList" : "Content",
                            "'" + text + "' is not an item group id");
        Group(*id);
    }
    if (ItemGroupData::Instance().HasRow(insertId)) Group(insertId);
}

void CreatePropManager::WarmUp() {
    itemContentList.reserve(kListRoom);
    usingItemContentList.reserve(kListRoom);
    groupList.reserve(kGroupNodes * 2);
    freeNodes_.reserve(kGroupNodes * 2);
    laidIds_.reserve(4096);
    for (size_t i = 0; i < kGroupNodes; ++i) {
        GameObject* node = GameObject::Create("Group", transform());
        node->SetActive(false);
        freeNodes_.emplace_back(node);
    }
    SpawnPool* pool = itemPool.get();
    if (!pool) return;
    const std::map<std::string, int, std::less<>> wanted = PeakCounts();
    std::vector<Transform*> made;
    for (const auto& [name, n] : wanted) {
        if (!pool->HasTemplate(name)) continue;
        made.clear();
        for (int i = pool->IdleCount(name); i < n; ++i)
            if (Transform* t = pool->Spawn(name, transform())) made.push_back(t);
        // Given back only after the whole batch is out: a copy returned at once could serve the
        // next Spawn, and no second one would be made.
        for (Transform* t : made) pool->Despawn(t);
    }
}

std::map<std::string, int, std::less<>> CreatePropManager::PeakCounts() {
    // The groups in the order they are laid (the first once, then the rest
    // over and over), a few rounds of the list.
    std::vector<int> order;
    for (const std::string& text : itemGroupIDList)
        if (const auto id = ConvertTool::ParseInt(text)) order.push_back(*id);
    std::vector<int> laid;
    if (!order.empty()) laid.push_back(order[0]);
    // This has to follow the order of NextGroupId. Ids 7, 8, 9 with three rounds give 7, 8, 9, 8,
    // 9, 8, 9; a single id is counted once.
    for (int round = 0; round < kWarmUpRounds && order.size() > 1; ++round)
        laid.insert(laid.end(), order.begin() + 1, order.end());
    // Where every object of those groups lies, by template.
    std::map<std::string, std::vector<float>, std::less<>> at;
    float start = 0;
    for (int id : laid) {
        const auto& objects = Group(id);
        for (const ItemContentStru& o : objects) at[o.prefabName].push_back(start + o.pos.z);
        // Moves on by the same length as AddGroup, including the minimum, so the spots computed
        // here match the pathZ values of the race.
        start += std::max(ItemGroupData::GetGroupLen(objects), kMinGroupLen);
    }
    // The most of each that lie in one stretch of road the spawner keeps out at
    // once (traffic drives on ahead and stays out longer), plus one special group.
    std::map<std::string, int, std::less<>> peak;
    for (auto& [name, spots] : at) {
        std::sort(spots.begin(), spots.end());
        const ItemTemplate* traffic = FindItemTemplate(name);
        // 900 + 200 + 100 gives a stretch of 1200, and 2400 for traffic.
        const float span = (kSpawnAhead + kRecycleBehind + kWarmUpMargin) *
                           (traffic && traffic->type == EditItemType::Traffic ? 2.0f : 1.0f);
        int most = 0;
        // A window slides over the sorted spots: `last` adds one, and `first` moves up until both
        // lie within the span. With spots 0, 500, 1100, 1300 and a span of 1200 the counts are 1,
        // 2, 3, 3, so the peak is 3; at 1300 the spot at 0 drops out.
        for (size_t first = 0, last = 0; last < spots.size(); ++last) {
            while (spots[last] - spots[first] > span) ++first;
            most = std::max(most, static_cast<int>(last - first + 1));
        }
        peak[name] = most;
    }
    // The special group can lie on top of the regular ones, so each of its objects adds one to the
    // peak. It counts only if ReadGroups found its row.
    if (groups_.count(insertId))
        for (const ItemContentStru& o : groups_[insertId]) ++peak[o.prefabName];
    return peak;
}

void CreatePropManager::PreloadSounds() {
    // A first coin must not read a file in the middle of a step.
    if (AudioManger* audio = AudioManger::Instance()) {
        for (SoundName sound : {SoundName::GetCoin, SoundName::Get, SoundName::GetScore})
            AudioSystem::Preload(EnumName(sound));
        audio->PreloadChains();
    }
}

void CreatePropManager::Start() {
    PreloadSounds();
    if (!itemPool) itemPool = Ref<SpawnPool>(PoolManager::Get("ItemPool"));
    if (!itemPool) Log::Error("Items", "no ItemPool: the road stays empty");
    FindPlayer();
    // The order matters: ReadGroups needs the ids, and WarmUp works out its counts from both. If
    // one of them throws, started_ stays false and Update does nothing.
    LoadGroupIds();
    ReadGroups();
    WarmUp();
    started_ = true;
}

void CreatePropManager::Update() {
    if (!started_) return;
    // Tested before the counter moves, so the first Update after Start runs a pass at once, then
    // the seventh, the thirteenth and so on.
    const bool run = updateCheckCount == 0;
    updateCheckCount = (updateCheckCount + 1) % kFramesPerPass;
    if (run) RunPasses();
}

// Laying comes first so that a new group's objects can spawn in the same pass. Items go back
// before groups, since a node is released only when it has no children left. Contacts come last
// and so cover what was just spawned.
void CreatePropManager::RunPasses() {
    if (!FindPlayer()) return;
    LayGroup();
    SpawnItems();
    RecycleItems();
    RecycleGroups();
    UpdateContacts();
}

void CreatePropManager::UpdateContacts() {
    if (!playerCarMove) return;
    // The window starts at the player and widens to take in every listed car. Racers at 500 and
    // 720 give 480 to 800.
    float lo = playerCarMove->moveLen, hi = lo;
    if (CarManager* cars = CarManager::Instance)
        for (const CarMove* car : cars->carMoveList) {
            if (!car) continue;
            lo = std::min(lo, car->moveLen);
            hi = std::max(hi, car->moveLen);
        }
    lo -= kContactBehind;
    hi += kContactAhead;
    for (ItemContentStru& o : usingItemContentList) {
        if (o.isCar) continue;
        GameObject* object = o.selfTrans.get();
        ItemBase* item = object ? object->GetComponent<ItemBase>() : nullptr;
        if (!item || !item->contact) continue;
        const bool want = o.pathZ >= lo && o.pathZ <= hi && item->ContactWanted();
        // SetActive is called only on a change, so a volume that stays in or out of the window is
        // left alone.
        if (item->contact->activeSelf() != want) item->contact->SetActive(want);
    }
}

// Returns the next id to lay, or -1 for an empty list. Entry 0 opens the race and is not repeated:
// three entries are laid as 0, 1, 2, 1, 2 in both modes, and PeakCounts counts on this order.
int CreatePropManager::NextGroupId() {
    const int n = static_cast<int>(itemGroupIDList.size());
    if (n == 0) return -1;
    int index;
    if (!isWuJingModel) {
        if (idListIndex >= n) idListIndex = 1;
        index = idListIndex++;
    } else {
        if (laidIds_.empty()) {
            idListIndex = 0;
        } else {
            // With three entries, 1 goes to 2, while 2 wraps to 0 and is raised to 1, which skips
            // the opening group.
            idListIndex = (idListIndex + 1) % n;
            if (idListIndex < 2) idListIndex = 1;
        }
        index = idListIndex;
        if (Log::Enabled())
            Log::Info("Items", "wujin index " + std::to_string(index) + " id " +
                                   itemGroupIDList[static_cast<size_t>(index)]);
    }
    // A list of one id passes the first call; the second arrives here with index 1 and throws.
    if (index >= n)
        throw DataError(isWuJingModel ? "Data/WuJingConfigData" : "Data/GameLevelData", "",
                        isWuJingModel ? "IDList" : "Content", "the group list needs at least two ids");
    const std::string& text = itemGroupIDList[static_cast<size_t>(index)];
    const auto id = ConvertTool::ParseInt(text);
    if (!id) throw DataError("Data/ItemGroupData", text, "", "'" + text + "' is not an item group id");
    return *id;
}

void CreatePropManager::LayGroup() {
    if (!playerCarMove) return;
    // At most one group is laid per call, so a long gap fills over several passes. The empty test
    // makes sure the first group is laid. Laying reaches 100 further than spawning, so objects are
    // queued before they are due.
    if (!groupList.empty() && propGroupTotalLen >= playerCarMove->moveLen + kLayAhead) return;
    const int id = NextGroupId();
    if (id < 0) return;
    AddGroup(id);
}

GameObject* CreatePropManager::TakeGroupNode(int id) {
    GameObject* node = nullptr;
    // A free node whose object is gone resolves to null and is dropped, and the search goes on
    // with the next.
    while (!freeNodes_.empty() && !node) {
        node = freeNodes_.back().get();
        freeNodes_.pop_back();
    }
    if (!node) node = GameObject::Create("Group", transform());  // beyond the warm-up
    char name[16];
    std::snprintf(name, sizeof name, "%d", id);
    node->SetName(name);
    node->SetActive(true);
    groupList.emplace_back(node);
    return node;
}

void CreatePropManager::ReleaseGroupNode(GameObject* node) {
    node->SetActive(false);
    freeNodes_.emplace_back(node);
}

void CreatePropManager::AddGroup(int id) {
    GameObject* node = TakeGroupNode(id);
    laidIds_.push_back(id);
    const auto& objects = Group(id);
    for (const ItemContentStru& o : objects) {
        ItemContentStru& laid = itemContentList.emplace_back(o);
        laid.parent = Ref<GameObject>(node);
        // From here on the position is absolute: an object at z 25 in a group that starts at 340
        // gets pathZ 365. Spawning, contacts and recycling all compare this value with a car's
        // moveLen.
        laid.pathZ = propGroupTotalLen + o.pos.z;
    }
    float len = ItemGroupData::GetGroupLen(objects);
    // Written as a negated comparison so that a NaN length also ends up at the minimum; it would
    // otherwise spoil propGroupTotalLen for good.
    if (!(len >= kMinGroupLen)) {
        // A group that does not reach ahead would be laid again every round.
        Log::Error("Items", "Data/ItemGroupData row " + std::to_string(id) +
                                " column Content: the group is " + std::to_string(len) +
                                " long; its last object must lie ahead of its start");
        len = kMinGroupLen;
    }
    propGroupTotalLen += len;
}

void CreatePropManager::InsertGruop() {
    if (!FindPlayer()) return;
    const float m = playerCarMove->moveLen;
    // Zero stands for no insertion so far. After one at 600, calls are ignored until the player
    // reaches 800.
    if (preInsertGroupLen > 0 && m - preInsertGroupLen < kInsertSpacing) return;
    if (groups_.find(insertId) == groups_.end() && !ItemGroupData::Instance().HasRow(insertId)) return;
    preInsertGroupLen = m;
    GameObject* node = TakeGroupNode(insertId);
    laidIds_.push_back(insertId);
    for (const ItemContentStru& o : Group(insertId)) {
        ItemContentStru copy = o;
        copy.parent = Ref<GameObject>(node);
        copy.pathZ = m + kInsertAhead + o.pos.z;
        // Goes in at the spawn index, ahead of everything still waiting, because behind entries
        // further up the road it would be held back by the stop in SpawnItems. Each object lands
        // before the previous one, so the group's last object spawns first. propGroupTotalLen does
        // not change, as the group overlays the regular ones.
        itemContentList.insert(itemContentList.begin() + itemContentListIndex, std::move(copy));
    }
}

void CreatePropManager::SpawnItems() {
    SpawnPool* pool = itemPool.get();
    RoadPathManager* road = RoadPathManager::Instance;
    if (!pool || !road || !playerCarMove) return;
    const float limit = playerCarMove->moveLen + kSpawnAhead;
    int spawned = 0;
    // The limit spreads a crowded group over several passes; the index keeps the place where the
    // next pass goes on.
    while (itemContentListIndex < static_cast<int>(itemContentList.size()) && spawned < kSpawnsPerPass) {
        ItemContentStru& o = itemContentList[static_cast<size_t>(itemContentListIndex)];
        GameObject* parent = o.parent.get();
        if (!parent || !parent->activeSelf()) {
            ++itemContentListIndex;
            continue;
        }
        // The first entry beyond the limit ends the pass, with the index still on it, so entries
        // after it wait even if they lie nearer.
        if (o.pathZ > limit) break;
        Transform* t = pool->Spawn(o.prefabName, parent->transform());
        // Moved on before anything below can fail, so an entry without a template or with bad
        // extra information is passed over once and not tried again in every pass.
        ++itemContentListIndex;
        if (!t) continue;
        ++spawned;
        ItemBase* item = t->gameObject()->GetComponent<ItemBase>();
        // The reset must come before SetOtherInfoOfTrans, which writes ids that the reset would
        // wipe, and Init comes last so that it finds those ids in place.
        if (item) item->ResetForSpawn();
        t->SetPosition(road->GetPointByLen(o.pathZ, o.pos.x));
        // Looking at the point one unit further on, at the same side offset, turns the object
        // along the road.
        t->LookAt(road->GetPointByLen(o.pathZ + 1, o.pos.x));
        try {
            ItemOtherInfo::SetOtherInfoOfTrans(t, o.otherInfo);
        } catch (...) {
            pool->Despawn(t);  // the bad entry ends the pass; its object goes back unused
            throw;
        }
        if (item) item->Init();
        auto* car = dynamic_cast<NormalCarItem*>(item);
        if (car) car->InitNormalCarPos(o.pathZ, o.pos.x);
        // Both fields are set before the push, because usingItemContentList gets its own copy and
        // RecycleItems reads them from there.
        o.isCar = car != nullptr;
        o.selfTrans = Ref<GameObject>(t->gameObject());
        usingItemContentList.push_back(o);
    }
}

void CreatePropManager::RecycleItems() {
    SpawnPool* pool = itemPool.get();
    if (!pool || !playerCarMove) return;
    const float limit = playerCarMove->moveLen - kRecycleBehind;
    std::erase_if(usingItemContentList, [&](ItemContentStru& o) {
        GameObject* object = o.selfTrans.get();
        if (!object) {
            Log::Error("Items", " some where destroy object");
            return true;
        }
        if (!o.isCar) {
            // A pick-up is judged by where it was laid, a traffic car further down by where it has
            // driven to. With the player at 1500, either goes back once it is below 1300.
            if (o.pathZ >= limit) return false;
            pool->Despawn(object->transform());
            return true;
        }
        CarMove* car = object->GetComponent<CarMove>();
        if (!car || car->moveLen >= limit) return false;
        car->isRunning = false;
        object->SetActive(false);
        pool->Despawn(object->transform());
        return true;
    });
}

void CreatePropManager::RecycleGroups() {
    // At least two groups stay in the list, and one call releases no more than one, the oldest.
    if (groupList.size() < 3) return;
    GameObject* oldest = groupList.front().get();
    if (oldest && !oldest->children().empty()) return;
    // Objects not spawned yet still need their group: the node waits for them.
    if (oldest)
        for (size_t i = static_cast<size_t>(itemContentListIndex); i < itemContentList.size(); ++i)
            if (itemContentList[i].parent.get() == oldest) return;
    groupList.erase(groupList.begin());
    if (oldest) ReleaseGroupNode(oldest);
    // Entries before the index have been spawned or skipped, and the spawned ones live on as
    // copies in usingItemContentList. The index must return to 0 together with the cut, or it
    // would skip waiting objects.
    itemContentList.erase(itemContentList.begin(), itemContentList.begin() + itemContentListIndex);
    itemContentListIndex = 0;
}
