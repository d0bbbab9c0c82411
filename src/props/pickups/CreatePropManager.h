#pragma once
// The pick-up spawner of a race: lays the level's (or the endless mode's) item
// groups end to end along the road, spawns their objects from "ItemPool" up to
// 900 ahead of the player and returns them 200 behind, on every sixth frame.
// Pools and group nodes are made before the race starts, so the race itself
// creates no objects. One per race scene.
#include <map>
#include <string>
#include <vector>

#include "data/ItemContentStru.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class CarMove;
class SpawnPool;
class Transform;

class CreatePropManager : public Component {
public:
    enum class State { Run = 0, TestList = 1, TestLevel = 2, TestWujing = 3 };

    static inline CreatePropManager* Instance = nullptr;

    static constexpr float kLayAhead = 1000;     // groups are laid this far ahead
    static constexpr float kSpawnAhead = 900;    // objects are spawned this far ahead
    static constexpr float kRecycleBehind = 200;
    static constexpr int kSpawnsPerPass = 11;
    static constexpr int kFramesPerPass = 6;
    static constexpr float kInsertAhead = 100;   // the special group starts this far ahead
    static constexpr float kInsertSpacing = 200;  // at most one insertion per this distance
    // Pick-ups keep their contact volumes in the physics world only from this
    // far behind the last racer to this far ahead of the first: a pass comes
    // every sixth frame, long before a car covers the lead.
    static constexpr float kContactBehind = 20;
    static constexpr float kContactAhead = 80;
    static constexpr float kMinGroupLen = 10;
    // The pool is filled before the race with the most of each template that the
    // first rounds of the group list keep out at once; more are made if needed.
    static constexpr int kWarmUpRounds = 3;
    static constexpr float kWarmUpMargin = 100;  // a shorter group still moves the lay position on by this

    State runState = State::Run;
    int curLevel = 1;
    bool isWuJingModel = false;
    std::vector<std::string> itemGroupIDList;  // TestList: set before Start
    int idListIndex = 0;
    int insertId = 5000;
    std::vector<ItemContentStru> itemContentList;
    int itemContentListIndex = 0;
    std::vector<ItemContentStru> usingItemContentList;
    std::vector<Ref<GameObject>> groupList;
    Ref<SpawnPool> itemPool;
    Transform* playerTrans = nullptr;
    CarMove* playerCarMove = nullptr;
    int updateCheckCount = 0;
    float propGroupTotalLen = 0;
    float preInsertGroupLen = 0;

    // Inserts the special group 100 ahead of the player (speed-up, fly bomb, robot form).
    void InsertGruop();

    // The passes of one sixth frame, in their order (public for tests).
    void LayGroup();
    void SpawnItems();
    void RecycleItems();
    void RecycleGroups();
    // Switches the contact volumes of the spawned pick-ups on near the racers and
    // off elsewhere, so that rays and the physics step see only what a car can reach.
    void UpdateContacts();
    // Every pass at once (tests; the first frame of a race).
    void RunPasses();
    // The ids of the groups laid so far, in order (tests, tools).
    const std::vector<int>& laidGroupIds() const { return laidIds_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool FindPlayer();
    void PreloadSounds();
    std::map<std::string, int, std::less<>> PeakCounts();
    void LoadGroupIds();
    void ReadGroups();
    void WarmUp();
    void AddGroup(int id);
    int NextGroupId();
    GameObject* TakeGroupNode(int id);
    void ReleaseGroupNode(GameObject* node);
    const std::vector<ItemContentStru>& Group(int id);

    std::map<int, std::vector<ItemContentStru>> groups_;  // every group of the race, read once
    std::vector<Ref<GameObject>> freeNodes_;
    std::vector<int> laidIds_;
    bool started_ = false;
};
