#include "platform/ui/UISystem.h"

#include <memory>

#include "platform/render/RenderSystem.h"

namespace {
std::unique_ptr<UISystem>& Installed() {
    static std::unique_ptr<UISystem> instance;
    return instance;
}
// Input before the other systems' FrameBegin work; drawing after the 3-D
// renderer (500) and before the presenter swaps the frame.
constexpr int kPriority = 600;
}  // namespace

UISystem* UISystem::Install() {
    if (Installed()) return Installed().get();
    Installed().reset(new UISystem());
    Engine::Get().AddSystem(Installed().get(), kPriority);
    return Installed().get();
}

void UISystem::Uninstall() {
    if (!Installed()) return;
    Engine::Get().RemoveSystem(Installed().get());
    Installed().reset();
}

UISystem* UISystem::Get() {
    return Installed().get();
}

UISystem::~UISystem() {
    Engine::Get().RemoveSystem(this);
}

void UISystem::FrameBegin() {
    router_.Update(walkFrame());
    focus_.Update(walkFrame());
}

void UISystem::Render() {
    batcher_.Collect();
    RenderSystem* render = RenderSystem::Get();
    batcher_.Draw(render ? &render->backend() : nullptr);
}

void UISystem::OnEngineReset() {
    router_.Reset();
    focus_.Reset();
}
