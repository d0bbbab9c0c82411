#pragma once
// The heroes' 3-D models shown inside a screen: each model stands on a slow
// turntable on a stage of its own far below the world, on render layer 15,
// filmed by a camera of its own into a texture that a UIRawImage shows in the
// screen's rect (transparent around the model, so the screen's art shows
// through). The model on show plays its show animation at random intervals.
//
// One model per entry of SetModels (character ids, 100 x type + level; level 0
// reads the level-1 row). The models are the race's looks ("Characters/" +
// ModelData PrefabName, made for the showcase); without
// the looks (headless runs, rules-only tests) the entries are bare objects, and
// without a GL renderer no camera or texture is made: everything still
// answers, nothing is drawn.
//
// The screens keep their own index; ShowIndex switches the visible model.
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "platform/core/GameObject.h"

class AnimatorManager;
class Camera;
class GameObject;
class Light;
class RenderTexture;
class UIRawImage;

class HeroShowcase : public Component {
public:
    static constexpr int kRenderLayer = 15;

    // A showcase under `uiParent`: an object named `name` with a UIRawImage of
    // `size` design units, this component on it, and its stage. Every showcase
    // made gets a stage of its own (they may be on screen together).
    static HeroShowcase* Create(Transform* uiParent, Vector2 size, std::string_view name = "Showcase");

    float turnDegreesPerSecond = 14;   // the turntable, degrees per second
    float idleMinSeconds = 3.5f;       // the show animation repeats after a draw from [min, max)
    float idleMaxSeconds = 5.0f;
    bool turntable = true;
    bool idleAnimations = true;
    float dropHeight = 0.5f;           // world units a model falls from when it comes on
    float dropSeconds = 0.1f;
    // The framing: the camera looks at the model's middle from this direction
    // (from the camera into the stage), with this vertical view angle.
    Vector3 viewDirection{0, -0.32f, 1};
    float fieldOfView = 24;
    float framing = 0.86f;  // the model's bounds fill this share of the tighter side

    // Builds (or reuses, per type) one model per id and shows none of them;
    // call ShowIndex next. A changed id of the same type keeps its model.
    void SetModels(const std::vector<int>& modelIds);
    int Count() const { return static_cast<int>(entries_.size()); }
    // Only model `index` is active; `drop` lets it fall onto the turntable.
    // Restarts the idle timer. An index out of range shows nothing.
    void ShowIndex(int index, bool drop = false);
    int shownIndex() const { return shown_; }
    int modelIdAt(int index) const;
    GameObject* Model(int index) const;
    AnimatorManager* Anim(int index) const;
    // The show animation of the model on show (what the idle timer calls).
    void PlayShowAnimation();
    void RestartIdleTimer();
    void StopIdleTimer();
    // Idle animations played since creation (tests).
    int showAnimationsPlayed() const { return showsPlayed_; }

    // The picture and the stage.
    UIRawImage* image() const { return image_; }
    Camera* camera() const { return camera_; }
    Transform* stage() const { return stage_.get() ? stage_->transform() : nullptr; }
    float turntableAngle() const { return angle_; }
    // True when a GL renderer films the stage.
    bool draws() const { return camera_ != nullptr; }
    // The looks exist: the entries are real models.
    bool hasModels() const { return withModels_; }

    void Update() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "HeroShowcase"; }

private:
    struct Entry {
        int modelId = 0;
        Ref<GameObject> model;
        AnimatorManager* anim = nullptr;
    };
    void BuildStage(int index);
    GameObject* MakeModel(int modelId);
    void Frame(GameObject* model);
    void FitTexture();

    std::vector<Entry> entries_;
    int shown_ = -1;
    float angle_ = 0;
    float dropLeft_ = 0;  // seconds of the fall still to run
    int showsPlayed_ = 0;
    bool withModels_ = false;
    Ref<GameObject> stage_;
    Transform* turntable_ = nullptr;
    Camera* camera_ = nullptr;
    Light* light_ = nullptr;
    UIRawImage* image_ = nullptr;
    int textureWidth_ = 0, textureHeight_ = 0;
};
