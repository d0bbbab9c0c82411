#pragma once
// A clean engine with the null renderer and the UI system on a screen of a
// chosen size, a UI root, and helpers that build widgets and press the pointer
// through the Input facade.
#include <SDL_events.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/UIBoxCollider.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UISystem.h"
#include "support/EngineFixture.h"

class UIFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Input::Reset();
        rs = RenderSystem::Install(nullptr);
        SetScreen(1280, 720);
        ui = UISystem::Install();
        root = GameObject::Create("UIRoot")->AddComponent<UIRoot>();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        UISystem::Uninstall();
        RenderSystem::Uninstall();
        Input::Reset();
    }
    void SetScreen(int w, int h) {
        rs->SetScreenSize(w, h);
        Input::SetScreenSize(w, h);
    }
    NullRenderBackend& backend() { return *rs->nullBackend(); }

    // One frame, with these SDL events arriving before it.
    void Frame(std::initializer_list<SDL_Event> events = {}) {
        Input::NewFrame();
        for (const SDL_Event& e : events) Input::ProcessEvent(e);
        RunFrames(1);
    }
    // Window pixels of a UI world point (screen pixels from the centre, y up).
    static SDL_Event Mouse(uint32_t type, Vector2 ui) {
        const Vector2 p = UIRoot::UIToScreen(ui);
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = static_cast<int>(p.x);
            e.motion.y = static_cast<int>(p.y);
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(p.x);
            e.button.y = static_cast<int>(p.y);
        }
        return e;
    }
    static SDL_Event Key(uint32_t type, SDL_Keycode sym) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        return e;
    }
    void Tap(Vector2 ui) {
        Frame({Mouse(SDL_MOUSEBUTTONDOWN, ui)});
        Frame({Mouse(SDL_MOUSEBUTTONUP, ui)});
    }
    void PressKey(SDL_Keycode sym) {
        Frame({Key(SDL_KEYDOWN, sym)});
        Frame({Key(SDL_KEYUP, sym)});
    }

    GameObject* Node(const std::string& name, Transform* parent = nullptr, int layer = 0) {
        GameObject* go = GameObject::Create(name, parent ? parent : root->transform());
        go->SetLayer(layer);
        return go;
    }
    // A plain-colour button of `size` design units at `position`, counting its clicks.
    UIButton* MakeButton(const std::string& name, Vector2 position, Vector2 size = {100, 60}, int layer = 0,
                         Transform* parent = nullptr, int* clicks = nullptr) {
        GameObject* go = Node(name, parent, layer);
        go->transform()->SetLocalPosition({position.x, position.y, 0});
        go->AddComponent<UISprite>()->SetSize(size.x, size.y);
        go->AddComponent<UIBoxCollider>();
        auto* b = go->AddComponent<UIButton>();
        if (clicks)
            b->AddEventListener([clicks] { ++*clicks; });
        else
            b->AddEventListener([] {});
        return b;
    }
    UICamera* MakeCamera(const std::string& name, float depth, int cullingMask) {
        auto* c = GameObject::Create(name)->AddComponent<UICamera>();
        c->depth = depth;
        c->SetCullingMask(cullingMask);
        return c;
    }

    RenderSystem* rs = nullptr;
    UISystem* ui = nullptr;
    UIRoot* root = nullptr;
};
