#pragma once
// The 2-D layer's engine facility. At the start of each frame it routes the
// pointer and the navigation keys (so widgets react before game Updates run);
// in the Render phase, after the 3-D cameras, it keeps the active atlas and
// text context at the screen's scale, lays out the UI trees and draws them
// through the render backend (or only collects them when no renderer is
// installed). Installed once by the app, after the renderer:
//     UISystem::Install();  ...  UISystem::Uninstall();
#include "platform/core/Engine.h"
#include "platform/ui/UIBatcher.h"
#include "platform/ui/UIFocusNavigator.h"
#include "platform/ui/UIInputRouter.h"

class UISystem : public EngineSystem {
public:
    // Adds the system to the engine; a second call returns the installed one.
    static UISystem* Install();
    static void Uninstall();
    static UISystem* Get();
    ~UISystem() override;

    UIBatcher& batcher() { return batcher_; }
    UIInputRouter& router() { return router_; }
    UIFocusNavigator& focus() { return focus_; }
    // The walk whose hit boxes input uses (the last drawn frame).
    uint64_t walkFrame() const { return batcher_.frame(); }
    // Frames between two layout walks. A headless run, with nobody looking or
    // pointing, walks its screens only now and then: the walk over every
    // module's tree would otherwise cost as much as the race itself.
    int walkInterval = 1;

    void FrameBegin() override;
    void Render() override;
    void OnEngineReset() override;

private:
    UISystem() = default;
    void KeepArtAtScreenScale();
    UIBatcher batcher_;
    UIInputRouter router_;
    UIFocusNavigator focus_;
    uint64_t renders_ = 0;
};
