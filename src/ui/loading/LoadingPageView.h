#pragma once
// The look of the loading page: it follows the race layer's LoadingPage (which
// cannot know the UI) by reading its state every frame, and picks one player
// tip and the racing hero's card each time the page comes up for a load.
// Lives on the page's root beside LoadingPage, for the whole run.
#include <string>

#include "platform/core/Component.h"
#include "ui/loading/LoadingTipChooser.h"

class LoadingPage;
class ProgressBar;
class Transform;
class UILabel;
class UISprite;

class LoadingPageView : public Component {
public:
    // Paths below the page's root.
    std::string barPath = "Page/Bar";
    std::string percentPath = "Page/Bar/Percent";
    std::string kartPath = "Page/Bar/Kart";
    std::string tipPath = "Page/Tip/Text";
    std::string heroPath = "Page/Hero";

    LoadingTipChooser chooser;
    float kartHop = 3;       // design units of the kart's idle hop
    float kartHopRate = 9;   // radians per second

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;
    std::string TypeName() const override { return "LoadingPageView"; }

    // Picks this load's tip and hero card (LoadingPage::onShow).
    void OnPageShown();
    // Puts the page's progress on the bar, the percentage and the kart.
    void Apply();

    const std::string& tip() const { return tip_; }

private:
    LoadingPage* page_ = nullptr;
    ProgressBar* bar_ = nullptr;
    UILabel* percent_ = nullptr;
    Transform* kart_ = nullptr;
    UILabel* tipLabel_ = nullptr;
    UISprite* hero_ = nullptr;
    float kartRestY_ = 0;
    std::string tip_;
};
