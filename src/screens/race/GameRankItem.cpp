/*
 * Fills one row of the order board. Awake looks up the parts by child name unless they are already
 * set, and SetData writes position, racer and time into those that exist. The caller sets weedout
 * before SetData, because the text depends on it.
 */
#include "screens/race/GameRankItem.h"

#include "data/ModelData.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "screens/race/RaceTimeText.h"

namespace {
// Gives null when the child or its component is absent, which is why SetData tests each part
// before using it.
template <class T>
T* Part(Transform* root, const char* path) {
    Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
}  // namespace

void GameRankItem::Awake() {
    Transform* root = transform();
    if (!rankIndexText) rankIndexText = Part<UILabel>(root, "Rank");
    if (!medalSprite) medalSprite = Part<UISprite>(root, "Medal");
    if (!nameText) nameText = Part<UILabel>(root, "Name");
    if (!timeText) timeText = Part<UILabel>(root, "Time");
    if (!unFinishText) unFinishText = Part<UILabel>(root, "UnFinish");
    if (!iconSprite) iconSprite = Part<UISprite>(root, "Icon");
    if (!particleGO)
        if (Transform* t = root->Find("Highlight")) particleGO = t->gameObject();
}

void GameRankItem::SetData(int rank, int id, float useTime, bool isPlayer) {
    carId = id;
    const ModelData& models = ModelData::Instance();
    // The table lookups use the id returned by GetValidId, while carId keeps the id as it was
    // passed.
    const int row = ModelData::GetValidId(id);
    if (rankIndexText) rankIndexText->SetText(std::to_string(rank));
    if (medalSprite) medalSprite->SetSpriteName("rank_medal_" + std::to_string(rank));
    if (nameText) nameText->SetText(isPlayer ? models.GetName(row) + " (You)" : models.GetName(row));
    if (iconSprite) iconSprite->SetSpriteName(models.GetPlayerIcon(row));
    // Zero still counts as a time; only a negative value, such as the -1 from Order, means none.
    // The time and the word are never switched on together.
    const bool finished = useTime >= 0;
    if (unFinishText) {
        unFinishText->gameObject()->SetActive(!finished);
        unFinishText->SetText(weedout ? "Finished" : "Un Finish");
    }
    if (timeText) {
        timeText->gameObject()->SetActive(finished);
        if (finished) timeText->SetText(RaceTimeText::SecondsToTimeStr(useTime));
    }
    if (particleGO) particleGO->SetActive(isPlayer);
}
