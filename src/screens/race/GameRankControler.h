#pragma once
// The finishing order after a level race: one row per racer sliding in from
// the right, finished racers by their time, then the others by distance. It
// closes after a few seconds (or on the back key) and the result screen opens.
#include <vector>

#include "ui/modules/UIBoxBase.h"

class CarMove;
class GameRankItem;

class GameRankControler : public UIBoxBase {
public:
    static inline GameRankControler* Instance = nullptr;

    std::vector<GameRankItem*> itemList;
    float showSeconds = 5;

    struct Row {
        int carId = 0;
        float useTime = -1;  // seconds; negative: not finished
        bool isPlayer = false;
    };
    // The board's order for these racers (the player's car first in `racers`).
    static std::vector<Row> Order(const std::vector<CarMove*>& racers, bool weedout);

    void Init() override;
    void Show() override;
    void Hide() override;
    void Back() override;
    void OnDestroy() override;

private:
    void Fill();
};
