#pragma once
// The translucent backdrop under pop-ups: a dark sheet and a picture sheet,
// full screen. Each module type picks which sheet shows and the tier (render
// layer and sorting order) it sits at; the full-screen types fade it out and
// three types leave it as it is. The picture is scaled to cover screens wider
// or narrower than 5:3 and mirrored behind the character and level screens.
#include <optional>

#include "foundation/UISceneModuleType.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "ui/modules/UIBoxBase.h"

class UISprite;
class GameObject;

enum class MaskType { BlackBG = 0, ImageBG = 1, Both = 2 };

class TranslucentUIMaskManager : public Component {
public:
    static inline TranslucentUIMaskManager* Instance = nullptr;

    GameObject* blackBg = nullptr;
    GameObject* imgBG = nullptr;
    UISprite* blackRenderer = nullptr;
    UISprite* imgRenderer = nullptr;
    MaskType maskType = MaskType::ImageBG;
    int layer = 0;
    int sortingOrder = 0;
    Color color = Color(1, 1, 1, 0);
    Color hideColor = Color(1, 1, 1, 0);
    Color showColor = Color(0.5f, 0.5f, 0.5f, 1);
    Vector3 leftScale{1, 1, 1};
    Vector3 rightScale{-1, 1, 1};
    float diffScreenScale = 1;

    // The backdrop of one module type; none for the types that leave it unchanged.
    struct Backdrop {
        MaskType mask = MaskType::ImageBG;
        bool clear = false;  // fades out, the layer stays
        int layer = 0;
        int sortingOrder = 0;
        bool mirrored = false;
    };
    static std::optional<Backdrop> BackdropOf(UISceneModuleType type);
    // r / (5/3) at or above the reference aspect, else (5/3) / r.
    static float DiffScreenScale(float width, float height);

    void Init();
    void Show(UISceneModuleType dialogType, float showTime);
    void SetLayer(int renderLayer);

    void OnDestroy() override;

private:
    void Fade(UISprite* sheet, const char* tweenName, float showTime);
};
