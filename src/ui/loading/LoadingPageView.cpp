/*
 * Mirrors the state of LoadingPage onto the bar, percentage, kart, tip and hero card. Awake finds
 * the parts and hooks onShow; when that fires, a tip and a card are picked, and LateUpdate then
 * copies the progress for as long as the page is shown. Missing parts are tolerated, but without a
 * LoadingPage on the same object nothing is drawn.
 */
#include "ui/loading/LoadingPageView.h"

#include <cmath>
#include <exception>

#include "data/ModelData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "profile/PlayerData.h"
#include "race/scenes/LoadingPage.h"
#include "ui/loading/LoadingTipsData.h"
#include "ui/widgets/ProgressBar.h"

namespace {
template <class T>
T* Part(Transform* root, const std::string& path) {
    Transform* t = root->Find(path);
    if (!t) {
        Log::Warning("Loading", "the loading page has no " + path);
        return nullptr;
    }
    return t->gameObject()->GetComponent<T>();
}
}  // namespace

void LoadingPageView::Awake() {
    page_ = gameObject()->GetComponent<LoadingPage>();
    bar_ = Part<ProgressBar>(transform(), barPath);
    percent_ = Part<UILabel>(transform(), percentPath);
    kart_ = transform()->Find(kartPath);
    // The resting height is read once, before a hop has been added, so the hops in Apply do not
    // pile up.
    if (kart_) kartRestY_ = kart_->localPosition().y;
    tipLabel_ = Part<UILabel>(transform(), tipPath);
    hero_ = Part<UISprite>(transform(), heroPath);
    // The callback captures this object, which is why OnDestroy has to clear it.
    if (page_) page_->onShow = [this] { OnPageShown(); };
}

void LoadingPageView::OnDestroy() {
    if (page_) page_->onShow = nullptr;
}

void LoadingPageView::OnPageShown() {
    // A broken tip table or profile costs the tip or the card, never the load.
    try {
        PlayerData& profile = PlayerData::Instance();
        const LoadingTipsData& tips = LoadingTipsData::Instance();
        const int id = chooser.Choose(tips, profile.GetCurrentChallengeLevel());
        // An id of 0 means no tip suits this level, and the tip text is then left empty.
        tip_ = id ? tips.GetTip(id) : std::string();
        if (hero_) {
            const std::string& card = ModelData::Instance().GetRoleIcon(ModelData::GetValidId(profile.GetSelectedModel()));
            if (!card.empty()) hero_->SetSpriteName(card);
        }
    } catch (const std::exception& e) {
        Log::Error("Loading", std::string("loading page: ") + e.what());
    }
    // This also runs after a failure. If the error came before the tip was chosen, the previous
    // load's tip is shown again; if it came from the hero card, the new tip still stands.
    if (page_) page_->TipText = tip_;
    if (tipLabel_) tipLabel_->SetText(tip_);
    Apply();
}

void LoadingPageView::LateUpdate() {
    if (page_ && page_->isShown()) Apply();
}

void LoadingPageView::Apply() {
    if (!page_) return;
    const float fraction = page_->ProgressBar;
    if (bar_) bar_->SetProgress(fraction);
    if (percent_) percent_->SetText(page_->ProgressText.empty() ? "0%" : page_->ProgressText);
    if (kart_ && bar_) {
        // The kart's engine idles: a small hop keeps the page alive while the
        // bar waits at the end for the scene to report ready.
        const float hop = kartHop * std::fabs(std::sin(Time::unscaledTime() * kartHopRate));
        const Vector3 at = kart_->localPosition();
        // The kart's x is measured from the middle of the bar: at width 400 and a fraction of 0.25
        // it is -200 + 100 = -100. The absolute sine keeps the hop between 0 and kartHop, so the
        // kart never sinks below its resting height.
        kart_->SetLocalPosition({-bar_->width / 2 + bar_->width * fraction, kartRestY_ + hop, at.z});
    }
}
