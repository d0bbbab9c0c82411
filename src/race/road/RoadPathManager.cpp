/*
 * Turns a road's way-points into a closed, smoothed centre line and answers where a given distance
 * along it lies. Init picks the road and scenery, BuildFromPoints makes the samples and their
 * cumulative lengths, and the models are loaded last. Point queries go through Locate, which wraps
 * the distance, and SegmentAt, which finds the segment and the fraction within it. smoothPointList
 * and pointLenInPath are indexed together, so they must be rebuilt together, along with pathLen
 * and segmentsPerLength_.
 */
#include "race/road/RoadPathManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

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
    // Set before Init so that whatever Init instantiates can already reach this road through
    // Instance.
    Instance = this;
    Init();
}

void RoadPathManager::OnEnable() { Instance = this; }

void RoadPathManager::OnDestroy() {
    // Another manager may have taken over Instance since; it must not be cleared from under that
    // one.
    if (Instance == this) Instance = nullptr;
}

void RoadPathManager::Update() {
    if (isRefresh) {
        // Cleared before Init, which may throw: a refused road is then tried once, not again on
        // the next update.
        isRefresh = false;
        Instance = this;
        Init();
        Log::Info("Road", "refresh road path");
    }
}

void RoadPathManager::Init() {
    // In a test the caller's pathId, pathModelName and sceneName are used as they stand.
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
    // Throws for an unusable row, and does so before any model is loaded.
    BuildFromPoints(RoadData::Instance().GetPointList(pathId));
    if (!withModels) return;
    LoadPathModel(pathModelName);
    LoadSceneModel(sceneName);
}

RoadPathManager::Choice RoadPathManager::ChoiceFromProfile() {
    PlayerData& profile = PlayerData::Instance();
    return Choice{profile.IsWuJinGameMode(), profile.GetSelectedLevel()};
}

namespace {
// Lengths for messages: "0.000367 m", "5 m", "1.2e+05 m".
std::string Metres(float value) {
    char text[32];
    // Three significant digits: the coordinate limit of 100000 prints as "1e+05 m".
    std::snprintf(text, sizeof text, "%.3g m", static_cast<double>(value));
    return text;
}
}  // namespace

void RoadPathManager::BuildFromPoints(const std::vector<Vector3>& wayPoints) {
    // A refused row leaves no loop behind: every query then answers the origin.
    auto refuse = [this](const std::string& problem) {
        // Locate looks at the sample list and pathLen, so emptying them is what makes later
        // queries report no loop. The throw below also means that code after a refuse call runs
        // only for accepted points.
        smoothPointList.clear();
        pointLenInPath.clear();
        pathLen = 0;
        throw DataError("Data/RoadData", std::to_string(pathId), "Content", problem);
    };
    if (wayPoints.empty()) refuse("the road has no way-points");
    // Far-flung or non-finite coordinates would make every length along the loop
    // lose its metres (and the looks cast them to cells and tiles).
    for (size_t i = 0; i < wayPoints.size(); ++i) {
        const Vector3& p = wayPoints[i];
        // The test is written as "not within the limit" because a comparison with NaN is false;
        // "greater than the limit" would let NaN through.
        for (float c : {p.x, p.y, p.z})
            if (!(std::fabs(c) <= kMaxCoordinate))
                refuse("way-point " + std::to_string(i) + " lies further than " + Metres(kMaxCoordinate) +
                       " from the origin (or is not a number)");
    }
    smoothPointList.clear();
    origPointList = wayPoints;
    // Repeating the first point closes the loop, and Smooth recognises a closed loop by its
    // coinciding ends. Four way-points become five inputs and 501 samples. A single way-point
    // becomes two equal ones, whose zero length is refused below.
    origPointList.push_back(wayPoints.front());
    origPointArray = origPointList;
    smoothPointList = CatmullRom::Smooth(origPointList);
    // Has to follow the smoothing, since it measures smoothPointList; the length limits below
    // depend on its result.
    CalPahtLen();
    // Way-points almost on top of each other give a loop of a few millimetres; a
    // car would cross it thousands of times a step.
    if (!(pathLen >= kMinLoopLength))
        refuse(pathLen > 0 ? "the loop is " + Metres(pathLen) + " long, shorter than " + Metres(kMinLoopLength) +
                                 " (way-points almost at one place)"
                           : "all way-points lie at one place (loop length 0)");
    if (!(pathLen <= kMaxLoopLength))
        refuse("the loop is " + Metres(pathLen) + " long, longer than " + Metres(kMaxLoopLength));
}

void RoadPathManager::CalPahtLen() {
    if (smoothPointList.size() < 2) {
        Log::Warning("Road", "no path");
        return;
    }
    pointLenInPath = CatmullRom::CumulativeLengths(smoothPointList);
    pathLen = pointLenInPath.back();
    // Segments per unit of length, SegmentAt's first guess: 501 samples over 1000 units give 500 /
    // 1000 = 0.5. The zero case avoids a division by zero before the loop is refused.
    segmentsPerLength_ = pathLen > 0 ? static_cast<float>(pointLenInPath.size() - 1) / pathLen : 0.0f;
}

// Needs at least two samples, which Locate checks first; with fewer, count - 2 would wrap round to
// a huge index.
size_t RoadPathManager::SegmentAt(float len, float* t) const {
    // The segment is the last one whose start lies at or before len (the first
    // for a len before the start, the last for one past the end).
    const size_t count = pointLenInPath.size();
    const float* lengths = pointLenInPath.data();
    size_t low = 0;
    if (len >= 0 && len <= pathLen) {
        // With 0.5 segments per unit, len 250 guesses segment 125, and the two loops then step to
        // the exact one, so an uneven spacing costs steps, not accuracy. The cap matters at len ==
        // pathLen, where the guess would be one past the last segment.
        low = std::min(static_cast<size_t>(len * segmentsPerLength_), count - 2);
        while (low > 0 && lengths[low] > len) --low;
        while (low + 2 < count && lengths[low + 1] <= len) ++low;
    } else {
        // A negative len narrows down to segment 0. NaN compares false each time and so ends at
        // the last segment.
        size_t high = count - 1;  // not a number, or off the loop: as a search would end
        while (high - low >= 2) {
            size_t mid = (low + high) / 2;
            if (len < lengths[mid])
                high = mid;
            else
                low = mid;
        }
    }
    size_t j = (low + 1) % count;
    float span = pointLenInPath[j] - pointLenInPath[low];
    // Two samples at the same place have no span to divide by. The clamp below pins a len off the
    // loop to its nearer end: -3 gives segment 0 with t = 0.
    float f = span != 0 ? (len - pointLenInPath[low]) / span : 0.0f;
    *t = f < 0 ? 0 : (f > 1 ? 1 : f);
    return low;
}

bool RoadPathManager::Locate(float len, size_t* i, size_t* j, float* t) const {
    // Written as "not greater than zero" so that a NaN length also counts as no loop.
    if (smoothPointList.size() < 2 || !(pathLen > 0)) return false;
    // Laps wrap in one step whatever the distance; an exact number of laps lands
    // on the end of the loop rather than its start (the same point).
    if (len > pathLen) {
        // On a loop of 1000, len 2300 becomes 300, while 2000 leaves 0 and is set to 1000.
        // Negative distances are not wrapped; SegmentAt holds them at the start.
        len = std::fmod(len, pathLen);
        if (len <= 0) len = pathLen;
    }
    *i = SegmentAt(len, t);
    *j = (*i + 1) % smoothPointList.size();
    return true;
}

Vector3 RoadPathManager::GetPointByLen(float len, float offset) const {
    size_t i = 0, j = 0;
    float t = 0;
    if (!Locate(len, &i, &j, &t)) return {};
    const Vector3& a = smoothPointList[i];
    const Vector3& b = smoothPointList[j];
    Vector3 point = Vector3::LerpUnclamped(a, b, t);
    // The cross product with up is horizontal, so an offset never changes the height. The sideways
    // direction comes from the whole segment and stays constant between two samples.
    if (offset != 0) point += Vector3::Cross(b - a, Vector3::up()).normalized() * offset;
    return point;
}

// Repeats the arithmetic of GetPointByLen to save a second lookup; a change in one must be made in
// the other to keep the results equal.
void RoadPathManager::GetPointsByLen(float len, float offset, Vector3& centre, Vector3& shifted) const {
    size_t i = 0, j = 0;
    float t = 0;
    if (!Locate(len, &i, &j, &t)) {
        centre = shifted = Vector3{};
        return;
    }
    const Vector3& a = smoothPointList[i];
    const Vector3& b = smoothPointList[j];
    centre = Vector3::LerpUnclamped(a, b, t);
    shifted = centre;
    if (offset != 0) shifted += Vector3::Cross(b - a, Vector3::up()).normalized() * offset;
}

Vector3 RoadPathManager::GetDirectionByLen(float len) const {
    // Aims at the point one unit ahead. Locate wraps that point, so the direction carries on
    // across the seam: on a loop of 1000, len 999.5 looks at 0.5. The minimum loop length keeps
    // one unit well short of a full lap.
    return (GetPointByLen(len + 1.0f, 0) - GetPointByLen(len, 0)).normalized();
}

void RoadPathManager::LoadPathModel(const std::string& modelName) {
    if (modelName.empty()) return;
    // Instantiated under this object's transform, so the model is part of the road's hierarchy. A
    // missing model is logged and the race goes on.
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
    // Dropping the references makes a second call do nothing. roadTrans is a raw pointer into the
    // road model, so it has to go too.
    roadModel.reset();
    sceneModel.reset();
    roadTrans = nullptr;
}
