#pragma once
// The UI fixture plus the tween runner, with the widgets' process-wide hooks
// and the quality tier put back after every test.
#include "foundation/QualitySetting.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UIFixture.h"
#include "ui/widgets/BreathingEffect.h"
#include "ui/widgets/ShowLabel.h"

class WidgetFixture : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        TweenSystem::Install();
        Reset();
    }
    void TearDown() override {
        UIFixture::TearDown();
        Reset();
    }
    static void Reset() {
        QualitySetting::ResetForTests();
        BreathingEffect::allowed = nullptr;
        ShowLabel::returnToPool = nullptr;
    }
    // A child object under the UI root at a local position.
    GameObject* Child(const std::string& name, Transform* parent, Vector3 at = {}) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->SetLocalPosition(at);
        return go;
    }
};
