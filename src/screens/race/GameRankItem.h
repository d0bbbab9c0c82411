#pragma once
// One row of the finishing order: position, racer's name and portrait, and the
// race time or the "not finished" word; the player's row glows.
#include "platform/core/Component.h"

class GameObject;
class UILabel;
class UISprite;

class GameRankItem : public Component {
public:
    UILabel* rankIndexText = nullptr;
    UILabel* nameText = nullptr;
    UILabel* timeText = nullptr;
    UILabel* unFinishText = nullptr;
    UISprite* iconSprite = nullptr;
    UISprite* medalSprite = nullptr;  // the medal picture behind the position
    int carId = 0;
    GameObject* particleGO = nullptr;
    // The elimination race counts racers behind the player as finished.
    bool weedout = false;

    void Awake() override;
    void SetData(int rank, int carId, float useTime, bool isPlayer);
};
