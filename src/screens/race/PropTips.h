#pragma once
// The floating prop notices of the race display: "you were hit by ...", "your
// ... hit!" and "... used ...", each popping in and out with the prop's icon.
// One notice at a time: calls while one shows are ignored.
#include "platform/core/Component.h"
#include "props/PropType.h"

class GameObject;
class Transform;
class UILabel;
class UISprite;

class PropTips : public Component {
public:
    static inline PropTips* Instance = nullptr;

    GameObject* typeUseGO = nullptr;
    GameObject* typeBeHit = nullptr;
    GameObject* typeHit = nullptr;
    UISprite* useSprite = nullptr;
    UISprite* beHitSprite = nullptr;
    UISprite* hitSprite = nullptr;
    UILabel* useText = nullptr;
    UILabel* beText = nullptr;
    UILabel* hitText = nullptr;
    bool isShowing = false;
    Transform* curTransform = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void ShowBeHit(PropType type);
    void ShowHit(PropType type);
    void ShowUse(int carId, int propId);

private:
    void FindParts();
    void Play(GameObject* group);
};
