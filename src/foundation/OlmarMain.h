#pragma once
// On the first scene's start-up object: switches logging on in development
// builds and off in release builds, so that shipped builds write no log output.
// In development builds it also carries the diagnostics keys: F3 toggles the
// frame-rate counter and F4 the device-information panel (both off at first).
#include "platform/core/Component.h"

class GameObject;
class ShowFPS;
class ShowSystemInfo;

class OlmarMain : public Component {
public:
    // Development build: logs on and the diagnostics keys work.
    static constexpr bool kDevelopmentBuild =
#ifdef MK_RELEASE
        false;
#else
        true;
#endif

    void Awake() override;
    void Update() override;

    void ToggleFps();
    void ToggleSystemInfo();
    bool fpsShown() const;
    bool systemInfoShown() const;

private:
    Ref<GameObject> fps_;
    Ref<GameObject> info_;
};
