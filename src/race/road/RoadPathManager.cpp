/*
 * Turns a road row's way-points into a closed, smoothed centre line with a table of distances,
 * then answers position queries by distance along it. Init picks the row, BuildFromPoints smooths
 * and measures it, and the models load last. GetPointByLen needs smoothPointList and
 * pointLenInPath to match entry for entry, because SegmentAt searches one and its index is used in
 * the other.
 */
#include "race/road/RoadPathManager.h"

#include <cmath>

#include "data/DataError.h"
#include "data/GameLevelData.h"
#include "data/RoadData.h"
#include "data/WuJingScenepathData.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/resources/Prefabs.h"
#include "profile/PlayerData.h"
#include "race/road/CatmullRom.h"

void RoadPathManager::Awake() {
    Instance = this;
    Init();
}

void RoadPathManager::OnEnable() { Instance = this; }

void RoadPathManager::OnDestroy() {
    // Another manager may have taken over Instance by now; only the current holder clears it.
    if (Instance == this) Instance = nullptr;
}

void RoadPathManager::Update() {
    if (isRefresh) {
        // Cleared before Init, so a road that throws is not tried again on the next frame.
        isRefresh = false;
        Instance = this;
        Init();
        Log::Info("Road", "refresh road path");
    }
}

void RoadPathManager::Init() {
    if (!isTest) {
        Choice choice = chooseRoad ? chooseRoad() : ChoiceFromProfile();
        if (choice.endless) {
            int rows = WuJingScenepathData::Instance().GetDataRow();
            wujinPathId = Random::Range(1, rows);
            auto& segments = WuJingScenepathData::Instance();
            pathModelName = segments.GetPathModelName(wujinPathId);
            pathId = segments.GetPathID(wujinPathId);
            sceneName = segments.GetSceneName(wujinPathId);
        } else {
            curLevel = choice.selectedLevel;
            auto& levels = GameLevelData::Instance();
            pathModelName = levels.GetRoadModelName(curLevel);
            pathId = levels.GetRoadPointIDValue(curLevel);
            sceneName = levels.GetSceneType(curLevel);
        }
    }
    // Built before any model is loaded, so a DataError thrown here leaves without creating road or
    // scenery.
    BuildFromPoints(RoadData::Instance().GetPointList(pathId));
    if (!withModels) return;
    LoadPathModel(pathModelName);
    LoadSceneModel(sceneName);
}

RoadPathManager::Choice RoadPathManager::ChoiceFromProfile() {
    PlayerData& profile = PlayerData::Instance();
    return Choice{profile.IsWuJinGameMode(), profile.GetSelectedLevel()};
}

void RoadPathManager::BuildFromPoints(const std::vector<Vector3>& wayPoints) {
    if (wayPoints.empty())
        throw DataError("Data/RoadData", std::to_string(pathId), "Content", "the road has no way-points");
    smoothPointList.clear();
    origPointList = wayPoints;
    // Repeating the first point closes the loop, which Smooth recognises by its coinciding ends.
    // Four way-points become five inputs and 501 samples; a single one becomes two equal points
    // and is refused by the length check below.
    origPointList.push_back(wayPoints.front());
    origPointArray = origPointList;
    smoothPointList = CatmullRom::Smooth(origPointList);
    CalPahtLen();
    // Way-points almost on top of each other give a loop of a few millimetres; a
    // car would cross it thousands of times a step. Such a row (or one with a
    // coordinate that is not a finite number) is refused before anything uses it.
    if (!(pathLen >= kMinLoopLength) || !std::isfinite(pathLen)) {
        // Kept for the message, since pathLen is zeroed first. With pathLen 0, GetPointByLen
        // returns early instead of reading the emptied lists.
        const float measured = pathLen;
        smoothPointList.clear();
        pointLenInPath.clear();
        pathLen = 0;
        throw DataError("Data/RoadData", std::to_string(pathId), "Content",
                        measured > 0 ? "the loop is " + std::to_string(measured) + " long, shorter than " +
                                           std::to_string(kMinLoopLength) + " (way-points almost at one place)"
                                     : "all way-points lie at one place (loop length 0)");
    }
}

void RoadPathManager::CalPahtLen() {
    if (smoothPointList.size() < 2) {
        Log::Warning("Road", "no path");
        return;
    }
    pointLenInPath = CatmullRom::CumulativeLengths(smoothPointList);
    pathLen = pointLenInPath.back();
}

// Binary search for the segment around len; the table needs at least two entries. The loop ends
// with high one above low, so low is never the final sample. With lengths 0, 10, 20, 30 and len
// 25, mid 1 and then mid 2 raise low to 2, and t becomes 0.5.
size_t RoadPathManager::SegmentAt(float len, float* t) const {
    const size_t count = pointLenInPath.size();
    size_t low = 0, high = count - 1;
    while (high - low >= 2) {
        size_t mid = (low + high) / 2;
        if (len < pointLenInPath[mid])
            high = mid;
        else
            low = mid;
    }
    size_t j = (low + 1) % count;
    float span = pointLenInPath[j] - pointLenInPath[low];
    // Coinciding samples give a zero span, and t is then 0 instead of the result of a division by
    // zero.
    float f = span != 0 ? (len - pointLenInPath[low]) / span : 0.0f;
    *t = f < 0 ? 0 : (f > 1 ? 1 : f);
    return low;
}

Vector3 RoadPathManager::GetPointByLen(float len, float offset) const {
    if (smoothPointList.size() < 2 || !(pathLen > 0)) return {};
    // Laps wrap in one step whatever the distance; an exact number of laps lands
    // on the end of the loop rather than its start (the same point).
    if (len > pathLen) {
        // On a loop of 400, a len of 1000 becomes 200, while 800 leaves 0 and is set to 400.
        len = std::fmod(len, pathLen);
        if (len <= 0) len = pathLen;
    }
    float t = 0;
    size_t i = SegmentAt(len, &t);
    size_t j = (i + 1) % smoothPointList.size();
    const Vector3& a = smoothPointList[i];
    const Vector3& b = smoothPointList[j];
    Vector3 point = Vector3::LerpUnclamped(a, b, t);
    // The cross product with up is level and at right angles to the segment, so offset stays a
    // sideways distance on a slope too.
    if (offset != 0) point += Vector3::Cross(b - a, Vector3::up()).normalized() * offset;
    return point;
}

Vector3 RoadPathManager::GetDirectionByLen(float len) const {
    // Uses the chord to the point one unit further on, which GetPointByLen wraps past the end of
    // the loop.
    return (GetPointByLen(len + 1.0f, 0) - GetPointByLen(len, 0)).normalized();
}

void RoadPathManager::LoadPathModel(const std::string& modelName) {
    if (modelName.empty()) return;
    GameObject* model = Prefabs::Exists("Road/" + modelName) ? Prefabs::Instantiate("Road/" + modelName, transform())
                                                              : nullptr;
    if (!model) {
        Log::Warning("Road", "road model 'Road/" + modelName + "' is missing; the race runs without it");
        return;
    }
    roadModel = model;
    roadTrans = model->transform();
}

void RoadPathManager::LoadSceneModel(const std::string& sceneModelName) {
    if (sceneModelName.empty()) return;
    GameObject* model = Prefabs::Exists("Environment/" + sceneModelName)
                            ? Prefabs::Instantiate("Environment/" + sceneModelName, transform())
                            : nullptr;
    if (!model) {
        Log::Warning("Road", "scenery 'Environment/" + sceneModelName + "' is missing; the race runs without it");
        return;
    }
    sceneModel = model;
}

void RoadPathManager::DestoryResource() {
    if (GameObject* r = roadModel.get()) GameObject::Destroy(r);
    if (GameObject* s = sceneModel.get()) GameObject::Destroy(s);
    roadModel.reset();
    sceneModel.reset();
    roadTrans = nullptr;
}
