#pragma once
// The menu's character showcase camera: the menus and the first-run guide lift
// its drawing depth so that the showcase draws above the guide's dark sheet.
#include "platform/core/Component.h"

class Camera;

class ActorCameraController1 : public Component {
public:
    static inline ActorCameraController1* Instance = nullptr;
    Camera* actorCamera = nullptr;

    void Awake() override { Instance = this; }
    void Start() override;
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
    void SetCameraDepth(int depth);
    std::string TypeName() const override { return "ActorCameraController1"; }
};
