#pragma once
// The race's road loop: the level's way-points smoothed into a closed centre
// line, its length table, and the one query every moving thing uses to place
// itself: the point at distance d along the loop shifted x sideways (positive
// to the left of the driving direction). Also loads the road and scenery models.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/math/Vector3.h"

class RoadPathManager : public Component {
public:
    static inline RoadPathManager* Instance = nullptr;
    // The loops a road row may make (path units, metres on the display): no
    // shorter than a few metres, no longer than 100 km, every way-point within
    // 100 km of the origin.
    static constexpr float kMinLoopLength = 5.0f;
    static constexpr float kMaxLoopLength = 100000.0f;
    static constexpr float kMaxCoordinate = 100000.0f;

    bool isTest = false;
    int curLevel = 0;
    std::vector<Vector3> smoothPointList;
    std::vector<Vector3> origPointList;
    bool isShowDebugLine = false;
    bool isRefresh = false;
    std::string sceneName;
    std::string pathModelName;
    int pathId = 0;
    float pathLen = 0;
    std::vector<float> pointLenInPath;
    int wujinPathId = 0;
    std::vector<Vector3> origPointArray;
    Transform* roadTrans = nullptr;
    Ref<GameObject> roadModel;
    Ref<GameObject> sceneModel;
    // Init also loads the road and scenery models; a race without looks has
    // none to load and does not miss them.
    bool withModels = true;

    // Which road outside a test: by default the profile's game mode and selected
    // level; tests may substitute their own choice.
    struct Choice {
        bool endless = false;
        int selectedLevel = 1;
    };
    static inline Choice (*chooseRoad)() = nullptr;
    static Choice ChoiceFromProfile();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    // Chooses the road (unless isTest), builds the centre line and loads the
    // models. A road row without usable points, with a way-point beyond
    // kMaxCoordinate, or whose loop is shorter than kMinLoopLength or longer than
    // kMaxLoopLength, throws DataError: nothing is built.
    void Init();
    // Builds the centre line from explicit way-points (the loop is closed here).
    void BuildFromPoints(const std::vector<Vector3>& wayPoints);

    Vector3 GetPointByLen(float len, float offset) const;
    // The same point on the centre line and `offset` sideways, from one lookup:
    // exactly GetPointByLen(len, 0) and GetPointByLen(len, offset).
    void GetPointsByLen(float len, float offset, Vector3& centre, Vector3& shifted) const;
    Vector3 GetPointByPercent(float percent) const { return GetPointByLen(std::min(percent, 1.0f) * pathLen, 0); }
    // Unit direction of the centre line at distance `len`.
    Vector3 GetDirectionByLen(float len) const;

    void LoadPathModel(const std::string& modelName);
    void LoadSceneModel(const std::string& sceneModelName);
    void DestoryResource();

private:
    void CalPahtLen();
    size_t SegmentAt(float len, float* t) const;
    // Wraps len onto the loop and finds its segment; false without a loop.
    bool Locate(float len, size_t* i, size_t* j, float* t) const;
    // The road points are resampled at an even spacing, so a distance's segment
    // lies at or next to distance * segmentsPerLength_.
    float segmentsPerLength_ = 0;
};
