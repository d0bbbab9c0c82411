#pragma once
// The menu background holder: takes "MainBg" from "UIModulesPool" under its
// own node when it starts and shows or hides it.
#include "platform/core/Component.h"

class Transform;

class BGManager : public Component {
public:
    static inline BGManager* Instance = nullptr;

    Transform* tranMainBg = nullptr;

    void Awake() override { Instance = this; }
    void Start() override;
    void OnDestroy() override;
    void Show();
    void Hide();
};
