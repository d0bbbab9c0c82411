/*
 * Prepares the tables and the spawner that the pick-up tests run on. The table helpers take the
 * shipped text, change it in memory, write it as an override and then link the remaining shipped
 * folders beside it. They have to run before the race is built, since StartSpawner builds it and
 * lays the first round at once. After that PassAt drives the spawner, and Spawned and EntryOf read
 * the results from its list of objects in use.
 */
#include "props/pickups/PickupFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/pools/SpawnPool.h"
#include "props/PropControl.h"
#include "props/pickups/CreatePropManager.h"
#include "props/pickups/DropItemManage.h"
#include "race/cars/CarMove.h"
#include "race/flow/CarManager.h"
#include "race/scenes/RoadContent.h"

namespace {
std::string Shipped(const std::string& table) {
    std::ifstream in(std::string(MK_SHIPPED_RESOURCES) + "/Data/" + table, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    // A last row without a line end would merge with the first row a caller appends. An empty text
    // stays empty.
    if (!s.empty() && s.back() != '\n') s += "\r\n";
    return s;
}

// Stream output keeps numbers short: 60 is written as "60" and 0.1f as "0.1", without padding
// zeros.
std::string Number(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}
}  // namespace

// At("SmallCoin", 0, 50) gives "SmallCoin^0*0*50^^^"; the info goes after the last caret and the
// middle coordinate is fixed at 0.
std::string At(const std::string& name, float x, float z, const std::string& info) {
    return name + "^" + Number(x) + "*0*" + Number(z) + "^^^" + info;
}

// Each call starts from the shipped table, so rows of an earlier call are not carried over. Pass
// all the groups of a test together.
void PickupFixture::AddGroups(const std::vector<std::string>& rows) {
    std::string table = Shipped("ItemGroupData.txt");
    for (const std::string& row : rows) table += row + "\r\n";  // the tables' line ends
    OverrideTable("ItemGroupData.txt", table);
    LinkShippedFolders();
}

void PickupFixture::LinkShippedFolders() {
    // The copy holds the tables; the looks, layouts and art are the shipped ones.
    namespace fs = std::filesystem;
    const fs::path root = fs::path(dataDir_) / "resources";
    // Names already present are skipped, which keeps the overridden tables in place and lets a
    // second call pass over existing links.
    for (const auto& entry : fs::directory_iterator(MK_SHIPPED_RESOURCES))
        if (!fs::exists(root / entry.path().filename()))
            fs::create_directory_symlink(entry.path(), root / entry.path().filename());
}

void PickupFixture::SetBoxChances(const std::vector<float>& player, const std::vector<float>& npc) {
    std::istringstream in(Shipped("PropConfigData.txt"));
    std::string line, out;
    auto next = [&] {
        if (!std::getline(in, line)) return false;
        // The table is read as binary, so getline leaves the carriage return on the line. It is
        // cut here and put back with the row.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return true;
    };
    // The first row is copied unparsed, because stoi would throw on column titles.
    next();
    out = line + "\r\n";
    while (next()) {
        if (line.empty()) continue;
        const int id = std::stoi(line.substr(0, line.find(',')));
        if (id >= 14 && id <= 25) {
            // The two chance columns are the last two.
            std::string head = line.substr(0, line.rfind(','));
            head = head.substr(0, head.rfind(','));
            // Prop 14 takes entry 0 and prop 25 entry 11, so both vectors need twelve values.
            const size_t i = static_cast<size_t>(id - 14);
            line = head + "," + Number(player[i]) + "," + Number(npc[i]);
        }
        out += line + "\r\n";
    }
    OverrideTable("PropConfigData.txt", out);
    LinkShippedFolders();
}

CreatePropManager* PickupFixture::StartSpawner(const std::vector<std::string>& ids, bool endless) {
    BuildRace();
    // The race's own spawner (if the scene laid one) gives way to the test's.
    if (CreatePropManager* own = CreatePropManager::Instance) GameObject::DestroyImmediate(own->gameObject());
    if (!DropItemManage::Instance) GameObject::Create("Feedback")->AddComponent<DropItemManage>();
    SpawnPool* pool = PoolManager::Get("ItemPool");
    if (!pool) {
        // A race without the road content: the templates as the scene would lay them.
        RoadContent::Lay(nullptr);
        if (CreatePropManager* own = CreatePropManager::Instance) GameObject::DestroyImmediate(own->gameObject());
        pool = PoolManager::Get("ItemPool");
    }
    GameObject* o = GameObject::Create("TestSpawner");
    // The object stays inactive until the fields are set, so the spawner starts with the test's
    // list, mode and pool.
    o->SetActive(false);
    spawner = o->AddComponent<CreatePropManager>();
    spawner->runState = CreatePropManager::State::TestList;
    spawner->itemGroupIDList = ids;
    spawner->isWuJingModel = endless;
    spawner->itemPool = Ref<SpawnPool>(pool);
    o->SetActive(true);
    Engine::Get().Frame(kStep);  // starts it; its first round runs at distance 0
    spawner->SetEnabled(false);  // from here the test runs the rounds
    return spawner;
}

void PickupFixture::PassAt(float len) {
    player()->moveLen = len;
    spawner->RunPasses();
}

std::vector<GameObject*> PickupFixture::Spawned(const std::string& name) const {
    std::vector<GameObject*> out;
    for (const ItemContentStru& o : spawner->usingItemContentList)
        if (o.prefabName == name && o.selfTrans) out.push_back(o.selfTrans.get());
    return out;
}

// The result points into the spawner's list, so use it before the next pass changes that list.
const ItemContentStru* PickupFixture::EntryOf(const GameObject* object) const {
    for (const ItemContentStru& o : spawner->usingItemContentList)
        if (o.selfTrans.get() == object) return &o;
    return nullptr;
}

PropControl* PickupFixture::playerProps() {
    return player()->propCon;
}

PropControl* PickupFixture::opponentProps(int index) {
    // Opponent 0 is entry 1 of the car list.
    return cars()->carMoveList.at(static_cast<size_t>(1 + index))->propCon;
}
