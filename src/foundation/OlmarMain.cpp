/*
 * Sets the logging switch once in Awake, then polls the diagnostics keys every frame in
 * development builds. Each toggle creates its overlay object on one press and destroys it on the
 * next, with the stored reference deciding which of the two happens.
 */
#include "foundation/OlmarMain.h"

#include "foundation/ShowFPS.h"
#include "foundation/ShowSystemInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"

void OlmarMain::Awake() { Log::SetEnabled(kDevelopmentBuild); }

void OlmarMain::Update() {
    if (!kDevelopmentBuild) return;
    if (Input::GetKeyDown(KeyCode::F3)) ToggleFps();
    if (Input::GetKeyDown(KeyCode::F4)) ToggleSystemInfo();
}

void OlmarMain::ToggleFps() {
    if (GameObject* shown = fps_.get()) {
        GameObject::Destroy(shown);
        // Cleared at once, so fpsShown() turns false and the next toggle creates a new counter,
        // whenever the destruction itself takes effect.
        fps_ = nullptr;
        return;
    }
    GameObject* go = GameObject::Create("ShowFPS");
    go->AddComponent<ShowFPS>();
    fps_ = go;
}

void OlmarMain::ToggleSystemInfo() {
    if (GameObject* shown = info_.get()) {
        GameObject::Destroy(shown);
        info_ = nullptr;
        return;
    }
    GameObject* go = GameObject::Create("ShowSystemInfo");
    go->AddComponent<ShowSystemInfo>();
    info_ = go;
}

bool OlmarMain::fpsShown() const { return fps_.get() != nullptr; }
bool OlmarMain::systemInfoShown() const { return info_.get() != nullptr; }
