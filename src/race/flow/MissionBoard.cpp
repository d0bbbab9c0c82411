/*
 * Tracks the missions of a level during a race and awards a star for each one met. InitMission
 * loads them and attaches a handler to the matching GameData event, so a counter change runs
 * through OnCounter and Refresh to Complete. The time limit has no event and is polled by Update
 * instead. Goals that can still be lost before the end, such as rank, crashes or time, are settled
 * by CheckMission at the finish.
 */
#include "race/flow/MissionBoard.h"

#include <cmath>
#include <cstdio>

#include "data/LevelData.h"
#include "data/MissionData.h"
#include "foundation/GlobalConst.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "profile/PlayerData.h"
#include "race/flow/CarManager.h"
#include "race/flow/GameData.h"

void MissionBoard::Start() {
    if (PlayerData::Instance().IsWuJinGameMode()) {
        // Endless races have no missions: the board hides its rows.
        for (Transform* row : tranMissionList)
            if (row) row->gameObject()->SetActive(false);
        return;
    }
    InitMission();
}

// The handlers hold a bare pointer to this board, so they must be detached before it goes.
void MissionBoard::OnDestroy() {
    Unsubscribe();
    if (Instance == this) Instance = nullptr;
}

// Each event numbers its tokens by itself, so two subscriptions can both hold token 1; the stored
// type tells which event a token belongs to. Without GameData there is nothing to detach from and
// the records are just dropped.
void MissionBoard::Unsubscribe() {
    if (GameData* data = GameData::Instance) {
        for (const Subscription& s : subscriptions_) {
            switch (s.type) {
                case MissionType::Ranking:
                    data->RankChangeEvent.Remove(s.token);
                    break;
                case MissionType::Coin:
                    data->CoinChangeEvnet.Remove(s.token);
                    break;
                case MissionType::Crash:
                    data->CrashChangeEvent.Remove(s.token);
                    break;
                case MissionType::Item:
                    data->ItemUseChangeEvent.Remove(s.token);
                    break;
                case MissionType::BeHitByItem:
                    data->BeHitChangeEvent.Remove(s.token);
                    break;
                case MissionType::SpeedUp:
                    data->SpeedUpChangeEvent.Remove(s.token);
                    break;
                case MissionType::CrashCar:
                    data->CrashCarChangeEvent.Remove(s.token);
                    break;
                case MissionType::LimitTime:
                    break;
            }
        }
    }
    subscriptions_.clear();
}

void MissionBoard::InitMission() {
    // Detaching first keeps a second call from leaving each counter with two handlers.
    Unsubscribe();
    missionList.clear();
    iCurLevel = PlayerData::Instance().GetSelectedLevel();
    auto ids = LevelData::Instance().GetMissionIdList(iCurLevel).value_or(std::vector<int>{});
    auto nums = LevelData::Instance().GetMissionNumList(iCurLevel).value_or(std::vector<int>{});
    auto& table = MissionData::Instance();
    // A mission completes mid-race: its id's room is made now.
    if (GameData* data = GameData::Instance) data->completeMissionIds.reserve(ids.size());
    // Ids and targets are paired by position, and the shorter list sets the number of missions.
    for (size_t i = 0; i < ids.size() && i < nums.size(); ++i) {
        MissionStruct m;
        m.id = ids[i];
        m.maxNum = static_cast<float>(nums[i]);
        m.icon = table.GetIcon(m.id);
        m.type = table.GetMissionType(m.id);
        // A mission beyond the last display row has no row to show but is still counted and can
        // still earn its star.
        m.showTrans = i < tranMissionList.size() ? tranMissionList[i] : nullptr;
        m.desText = table.GetGameDes(m.id);
        m.countText = "0I" + std::to_string(nums[i]);
        if (m.showTrans) m.showTrans->gameObject()->SetActive(true);
        missionList.push_back(std::move(m));
    }
    GameData* data = GameData::Instance;
    // Subscribing waits until the list is complete. The handler captures the mission's type, not
    // its address, so it does not depend on where the vector keeps its elements.
    for (MissionStruct& m : missionList) {
        const MissionType type = m.type;
        auto handler = [this, type](int v) { OnCounter(type, v); };
        int token = 0;
        switch (type) {
            case MissionType::LimitTime:
                isUpdateLimitTimeCheck = true;
                RefreshLimitTime();
                // Leaves the loop body before a subscription is recorded, since the time limit
                // attaches to no event.
                continue;
            case MissionType::Ranking:
                minRank = static_cast<int>(m.maxNum);
                if (data) token = data->RankChangeEvent.Add(handler);
                break;
            case MissionType::Coin:
                if (data) token = data->CoinChangeEvnet.Add(handler);
                break;
            case MissionType::Crash:
                if (data) token = data->CrashChangeEvent.Add(handler);
                break;
            case MissionType::Item:
                if (data) token = data->ItemUseChangeEvent.Add(handler);
                break;
            case MissionType::BeHitByItem:
                if (data) token = data->BeHitChangeEvent.Add(handler);
                break;
            case MissionType::SpeedUp:
                if (data) token = data->SpeedUpChangeEvent.Add(handler);
                break;
            case MissionType::CrashCar:
                if (data) token = data->CrashCarChangeEvent.Add(handler);
                break;
        }
        if (data) subscriptions_.push_back({type, token});
    }
}

void MissionBoard::Update() {
    if (!isUpdateLimitTimeCheck || !GameData::IsRunning()) return;
    RefreshLimitTime();
}

// The time left is the total less the player's time: 90 minus 61.5 gives 28.5, shown as 28:50.
// Passing false keeps the mission open, because having time left during the race does not yet meet
// it.
void MissionBoard::RefreshLimitTime() {
    CarManager* cars = CarManager::Instance;
    if (!cars) return;
    for (MissionStruct& m : missionList) {
        if (m.type != MissionType::LimitTime || m.isComplete) continue;
        // This may fall below zero. The display stops at 0:00, but the sign is kept for
        // CheckMission to judge.
        m.curNum = cars->totalUseTime - cars->playerUseTime;
        Refresh(m, false);
    }
}

void MissionBoard::OnCounter(MissionType type, int value) {
    for (MissionStruct& m : missionList) {
        if (m.type != type) continue;
        m.curNum = static_cast<float>(value);
        // Reaching the target is the goal for these; the others are judged at the finish.
        bool allowComplete = type == MissionType::Coin || type == MissionType::Item ||
                             type == MissionType::SpeedUp || type == MissionType::CrashCar;
        Refresh(m, allowComplete);
    }
}

// The part before the colon is whole seconds, not minutes: 75.25 becomes 75:25. The small addend
// makes up for float error, so a product of 28.9998 still counts as 29 hundredths.
std::string MissionBoard::FormatTime(float seconds) {
    // Hundredths are cut, not rounded, so the shown time never runs ahead.
    long total = static_cast<long>(std::floor(seconds * 100.0f + 1e-3f));
    if (total < 0) total = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", total / 100, total % 100);
    return text;
}

// Updates the row's text and, where allowed, completes the mission once. With a target of 30, a
// value of 30 completes it; a later 31 changes only the text, to 31I30.
void MissionBoard::Refresh(MissionStruct& m, bool allowComplete) {
    if (m.type == MissionType::LimitTime)
        m.countText = FormatTime(m.curNum);
    else
        m.countText =
            std::to_string(static_cast<int>(m.curNum)) + "I" + std::to_string(static_cast<int>(m.maxNum));
    if (allowComplete && m.curNum >= m.maxNum && !m.isComplete) {
        Complete(m);
        if (m.showTrans) {
            // The tick is a direct child of the row, found by its name. It is switched on at
            // double size and shrinks to normal.
            for (auto& child : m.showTrans->gameObject()->children()) {
                if (child->name() != "Complete") continue;
                Transform* mark = child->transform();
                child->SetActive(true);
                mark->SetLocalScale(Vector3{2, 2, 2});
                Tweens::Scale(mark, 1.0f, GlobalConst::PlayTime)->SetEase(Ease::OutBack);
            }
        }
    }
}

// Does not check whether the mission is already complete, so callers must, or the star and the id
// would be added twice.
void MissionBoard::Complete(MissionStruct& m) {
    m.isComplete = true;
    if (GameData* data = GameData::Instance) {
        data->completeMissionIds.push_back(m.id);
        data->StarCount += 1;
    }
}

// Passes the goals that hold at the finish. Missions completed on the way are skipped, so they
// earn no second star, and those passed here get no tick because Refresh is not involved in
// completing them.
void MissionBoard::CheckMission() {
    // The time left as of the finishing step, not of the last frame.
    if (isUpdateLimitTimeCheck) RefreshLimitTime();
    for (MissionStruct& m : missionList) {
        if (m.isComplete) continue;
        bool done = false;
        switch (m.type) {
            case MissionType::LimitTime:
                // Finishing with exactly no time left still counts.
                done = m.curNum >= 0;
                break;
            case MissionType::Ranking:
                // A lower rank is better: with a target of 3, third place passes and fourth does
                // not.
                done = m.curNum <= m.maxNum;
                break;
            case MissionType::Crash:
            case MissionType::BeHitByItem:
                // The number is a limit that must not be reached: with 5, four crashes pass and
                // five fail.
                done = m.curNum < m.maxNum;
                break;
            default:
                break;  // counted only when reached during the race
        }
        if (done) Complete(m);
    }
}

// Copies the referee's present total time into the time mission's target. The countdown reads
// totalUseTime directly, so it follows a changed total without this.
void MissionBoard::MissionReborn() {
    isFailMission = false;
    CarManager* cars = CarManager::Instance;
    if (!cars) return;
    for (MissionStruct& m : missionList)
        if (m.type == MissionType::LimitTime) m.maxNum = cars->totalUseTime;
}

// Gives the first mission of the type, or null. The pointer leads into missionList and is void
// once InitMission rebuilds it.
MissionStruct* MissionBoard::GetMissionByType(MissionType type) {
    for (MissionStruct& m : missionList)
        if (m.type == type) return &m;
    return nullptr;
}
