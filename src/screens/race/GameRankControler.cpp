/*
 * Sorts the race's cars into a finishing order and plays it onto the rows in itemList, which Init
 * collects from Panel/Rows when it is empty. Show switches the race display off, brings the panel
 * into view, fills the rows and schedules Hide. Hide, reached through that timer or through Back,
 * puts the panel away and then tells the GameController to go on to the end of the race.
 */
#include "screens/race/GameRankControler.h"

#include <algorithm>

#include "audio/AudioManger.h"
#include "foundation/GlobalConst.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "race/cars/CarMove.h"
#include "race/flow/CarManager.h"
#include "race/flow/GameController.h"
#include "screens/race/GameRankItem.h"
#include "ui/modules/ModuleManager.h"

void GameRankControler::Init() {
    Instance = this;
    if (itemList.empty())
        if (Transform* rows = transform()->Find("Panel/Rows"))
            for (const auto& row : rows->gameObject()->children())
                if (auto* item = row->GetComponent<GameRankItem>()) itemList.push_back(item);
    UIBoxBase::Init();
}

void GameRankControler::OnDestroy() {
    // Guarded so that a board whose Init has already taken over Instance keeps it.
    if (Instance == this) Instance = nullptr;
}

// Works on a copy, so the caller's list keeps its order. Example for a level race: the player
// finished in 62 s, A in 60 s, while B is at 900 and C at 950 without finishing. The distance sort
// puts C before B, the time sort then gives A, player, C, B.
std::vector<GameRankControler::Row> GameRankControler::Order(const std::vector<CarMove*>& racers, bool weedout) {
    if (racers.empty()) return {};
    const CarMove* player = racers.front();
    std::vector<CarMove*> sorted = racers;
    // Furthest first.
    std::stable_sort(sorted.begin(), sorted.end(), [](const CarMove* a, const CarMove* b) { return a->moveLen > b->moveLen; });
    std::vector<Row> rows;
    for (CarMove* car : sorted) {
        Row row{car->carId, -1, car == player};
        if (weedout) {
            // The player and the cars level with or ahead of it all get the player's running time;
            // cars behind keep -1. With the player at 500, a car at 650 gets the time and one at
            // 300 does not.
            if (car->moveLen >= player->moveLen) row.useTime = player->runningTime;
        } else if (car->isFinish) {
            row.useTime = car->runningTime;
        }
        rows.push_back(row);
    }
    if (!weedout)
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
            // Two unfinished rows compare as equal in both directions, so the stable sort leaves
            // them in the distance order made above. A plain sort could shuffle them.
            if ((a.useTime >= 0) != (b.useTime >= 0)) return a.useTime >= 0;
            return a.useTime >= 0 && a.useTime < b.useTime;
        });
    return rows;
}

void GameRankControler::Fill() {
    CarManager* cars = CarManager::Instance;
    const bool weedout = cars && cars->gameLevelModel == GameLevelModel::Weedout;
    const std::vector<Row> rows = cars ? Order(cars->carMoveList, weedout) : std::vector<Row>{};
    for (size_t i = 0; i < itemList.size(); ++i) {
        GameRankItem* item = itemList[i];
        if (!item) continue;
        // With four racers and six rows, the last two rows are hidden. Racers beyond the last row
        // are not listed.
        if (i >= rows.size()) {
            item->gameObject()->SetActive(false);
            continue;
        }
        item->gameObject()->SetActive(true);
        // Must be set before SetData, which reads it to pick the word for a row without a time.
        item->weedout = weedout;
        item->SetData(static_cast<int>(i) + 1, rows[i].carId, rows[i].useTime, rows[i].isPlayer);
        Transform* t = item->transform();
        Vector3 p = t->localPosition();
        t->SetLocalPosition({600, p.y, p.z});
        Tweens::KillTarget(t);
        // Rows start 600 to the right and keep their own y and z. The delay staggers them: the
        // first moves at once, the fourth waits 0.45 s and arrives at 0.75 s.
        Tweens::LocalMove(t, {0, p.y, p.z}, 0.3f)->SetEase(Ease::OutBack)->SetDelay(0.15f * static_cast<float>(i));
    }
}

void GameRankControler::Show() {
    if (manager)
        if (Transform* display = manager->Module(UISceneModuleType::GamePlayerUI))
            display->gameObject()->SetActive(false);
    UIBoxBase::Show();
    transform()->SetLocalPosition(GlobalConst::ShowPos);
    Fill();
    // A timer left from an earlier Show would close the board too soon, so the full showSeconds
    // starts again here.
    CancelInvoke("Hide");
    Invoke("Hide", showSeconds, [this] { Hide(); });
}

void GameRankControler::Hide() {
    // When Back closes the board the timer is still pending; left alone it would run Hide again
    // and call ShowEndGame a second time.
    CancelInvoke("Hide");
    gameObject()->SetActive(false);
    transform()->SetLocalPosition(GlobalConst::LeftHidePos);
    if (manager) manager->HideModule(UISceneModuleType::GameRank);
    if (GameController* controller = GameController::Instance) controller->ShowEndGame();
}

void GameRankControler::Back() {
    if (AudioManger* audio = AudioManger::Instance()) audio->PlaySound(SoundName::ButtonClick);
    Hide();
}
