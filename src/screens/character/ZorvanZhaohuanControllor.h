#pragma once
// The summon offer: a character not owned yet, called into the garage for its
// price in game currency. Opened by the menus for a character the player
// tries to race with before owning it. Too little currency opens the gift
// offer (coins 6, jewels 8) with the summon to repeat after a success.
#include <functional>
#include <string>

#include "ui/modules/UIBoxBase.h"

class UIButton;
class UILabel;
class UISprite;

class ZorvanZhaohuanControllor : public UIBoxBase {
public:
    static inline ZorvanZhaohuanControllor* Instance = nullptr;
    // The gift-package offer with the purchase to repeat (unset: the message box).
    static inline std::function<void(int offer, std::function<void(const std::string& result)> callback)>
        showGiftPackage;

    int modelId = 0;  // the character on offer (its level-0 id)
    std::string costType;
    int costCount = 0;

    UILabel* textTitle = nullptr;
    UILabel* textDesc = nullptr;
    UILabel* textPrice = nullptr;
    UISprite* imageRole = nullptr;
    UISprite* imageHead = nullptr;
    UISprite* imageCostType = nullptr;
    UIButton* goSummonButton = nullptr;
    UIButton* goCloseButton = nullptr;

    void Init() override;
    void Show() override;
    void Hide() override;
    void Back() override { CloseOnClick(); }
    void OnDestroy() override;

    // Fills the offer for character `id` (any level of its type).
    void InitData(int id);
    void SummonOnClick();
    void Summon();
    void CloseOnClick();
};
