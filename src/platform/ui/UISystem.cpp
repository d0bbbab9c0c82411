#include "platform/ui/UISystem.h"

#include <cmath>
#include <memory>

#include "platform/render/RenderSystem.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/art/SpriteAtlasLibrary.h"
#include "platform/ui/text/TextContext.h"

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
    if (walkInterval > 1 && renders_++ % static_cast<uint64_t>(walkInterval) != 0) return;
    KeepArtAtScreenScale();
    batcher_.Collect();
    RenderSystem* render = RenderSystem::Get();
    batcher_.Draw(render ? &render->backend() : nullptr);
}

void UISystem::KeepArtAtScreenScale() {
    // Pictures and glyphs are rasterised at the screen's pixels per design
    // unit, so a resized window stays crisp; done before any quad of the frame.
    const auto& roots = UIRoot::All();
    if (roots.empty()) return;
    const float scale = roots.front()->scale();
    if (SpriteAtlasLibrary* atlas = SpriteAtlasLibrary::Active();
        atlas && !atlas->root().empty() && std::fabs(atlas->uiScale() - scale) > 1e-4f)
        atlas->SetUIScale(scale);
    if (TextContext* text = UILabel::defaultContext; text && std::fabs(text->scale() - scale) > 1e-4f)
        text->SetScale(scale);
}

void UISystem::OnEngineReset() {
    router_.Reset();
    focus_.Reset();
}
