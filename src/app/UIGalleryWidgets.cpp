/*
 * Assembles the gallery's second page from a layout and animates it. Build() leaves the page
 * inactive, collects pointers to its widgets into a WidgetsDemo component and hooks up the
 * buttons. Once the page is shown, OnEnable() resets the timers and Update() drives the bars,
 * effects, page dots and notice from one clock. Buttons and timers share the same Play() and
 * ShowPage() helpers, so manual and automatic steps act on the same state.
 */
#include "app/UIGalleryWidgets.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Texture.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIRawImage.h"
#include "ui/widgets/PagePoint.h"
#include "ui/widgets/ParticleController.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/ProgressBarNoMask.h"
#include "ui/widgets/ShowLabel.h"

namespace {
template <class T>
T* Part(GameObject* page, const char* path) {
    Transform* t = page->transform()->Find(path);
    T* c = t ? t->gameObject()->GetComponent<T>() : nullptr;
    if (!c) Log::Error("Gallery", std::string("the widgets page has no ") + path);
    return c;
}

// A soft light band for the scrolling shine: bright in the middle third.
std::shared_ptr<Texture> ShineTexture() {
    constexpr int w = 128, h = 8;
    std::vector<uint8_t> px(w * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float t = (static_cast<float>(x) + 0.5f) / w;
            // A bell curve across the width, sampled at pixel centres, with only alpha varying.
            // Column 64 gets a of about 0.999 and alpha 229, column 32 about 0.051 and alpha 11,
            // and the outer edges fall to 0, so the band has no hard border.
            const float a = std::exp(-std::pow((t - 0.5f) * 7, 2.0f));
            uint8_t* p = &px[static_cast<size_t>((y * w + x) * 4)];
            p[0] = 255;
            p[1] = 236;
            p[2] = 160;
            p[3] = static_cast<uint8_t>(a * 230);
        }
    return Texture::FromPixels(w, h, std::move(px));
}

std::string Percent(float v) { return std::to_string(static_cast<int>(v * 100 + 0.5f)) + "%"; }

// Runs the page's demonstrations while it is shown.
class WidgetsDemo : public Component {
public:
    // Build() fills these in, and any of them may stay null when the layout lacks the part; each
    // use tests for that.
    ProgressBar* mask = nullptr;
    ProgressBarNoMask* sized = nullptr;
    UILabel* maskValue = nullptr;
    UILabel* sizedValue = nullptr;
    PagePoint* pages = nullptr;
    UILabel* pageText = nullptr;
    ShowLabel* notice = nullptr;
    ParticleController* effects = nullptr;
    Transform* effectButtons[3] = {};

    // curPageIndex counts from 0, so index 2 of 5 reads "page 3 / 5".
    void ShowPage() {
        if (pageText && pages)
            pageText->SetText("page " + std::to_string(pages->curPageIndex + 1) + " / " +
                              std::to_string(pages->pageNum()));
    }
    // i must be 0 to 2. It serves both as the ParticleType value and as the button slot, so the
    // button list in Build() has to keep the enum's order.
    void Play(int i) {
        if (effects && effectButtons[i])
            effects->PlayEffect(static_cast<ParticleController::ParticleType>(i), effectButtons[i]->position());
    }

    void OnEnable() override {
        // All three effects on the first frame shown, so a still picture shows
        // each; the effect player starts with the page.
        clock_ = 0;
        // Despite the name this holds the time of the last play. At -10 the test in Update()
        // passes on the first frame, and the negative value also marks that round as the first,
        // which leaves the page dots where they are.
        nextEffect_ = -10;
        nextNotice_ = 1.2f;  // after a first look at what it slides over
    }
    void Update() override {
        clock_ += Time::deltaTime();
        // The page is laid out 1270 design units wide; narrower screens (4:3)
        // see it shrunk to fit rather than cut at the sides.
        const float visible = 720 * UIRoot::screenWidth() / UIRoot::screenHeight();
        // A 4:3 screen shows 720 * 4 / 3 = 960 units, giving a scale of about 0.76; at 16:9 the
        // 1280 units fit and the scale stays 1.
        const float fit = std::min(1.0f, visible / 1270);
        transform()->SetLocalScale({fit, fit, 1});
        // Bars: a slow fill and drain, the sized bar ahead of the masked one.
        const float wave = 0.5f + 0.45f * std::sin(clock_ * 0.9f);
        // wave runs from 0.05 to 0.95, so the masked bar moves between 0.215 and 0.485 and the
        // sized one between 0.565 and 0.835, a constant 0.35 ahead.
        const float m = 0.35f + 0.3f * (wave - 0.5f), s = 0.7f + 0.3f * (wave - 0.5f);
        if (mask) mask->SetProgress(m);
        if (sized) sized->SetProgress(s);
        if (maskValue) maskValue->SetText(Percent(m));
        if (sizedValue) sizedValue->SetText(Percent(s));
        if (clock_ >= nextEffect_ + 2.4f) {
            const bool first = nextEffect_ < 0;
            nextEffect_ = clock_;
            for (int i = 0; i < 3; ++i) Play(i);
            if (pages && !first) {
                pages->NextPage();
                ShowPage();
            }
        }
        if (notice && clock_ >= nextNotice_) {
            // Counted from the current clock, so a long frame delays the next notice rather than
            // bringing several at once. turn_ is not reset by OnEnable(), so the texts carry on
            // where they stopped.
            nextNotice_ = clock_ + 3.2f;
            static const char* texts[] = {"LAP 2/3", "FINAL LAP", "KNOCKED OUT!"};
            notice->Show(texts[turn_++ % 3]);
        }
    }

private:
    float clock_ = 0, nextEffect_ = 0, nextNotice_ = 0;
    int turn_ = 0;
};
}  // namespace

GameObject* UIGalleryWidgets::Build(Transform* parent) {
    UILayout::Result r = UILayout::Build("UI/Layouts/GalleryWidgets", parent);
    if (!r.root) return nullptr;
    GameObject* page = r.root;
    // Switched off before the demo is added, so that its timers start when the page is first
    // shown.
    page->SetActive(false);

    if (auto* shine = page->transform()->Find("EffectsPanel/Shine")) {
        auto* img = shine->gameObject()->AddComponent<UIRawImage>();
        img->texture = ShineTexture();
        img->SetSize(336, 24);
        img->sortingOrder = 1;
    }

    auto* effectsObject = GameObject::Create("UIParticle", page->transform());
    effectsObject->SetLayer(page->layer());
    auto* effects = effectsObject->AddComponent<ParticleController>();

    auto* demo = page->AddComponent<WidgetsDemo>();
    demo->mask = Part<ProgressBar>(page, "BarsPanel/MaskBar");
    demo->sized = Part<ProgressBarNoMask>(page, "BarsPanel/SizedBar");
    demo->maskValue = Part<UILabel>(page, "BarsPanel/MaskValue");
    demo->sizedValue = Part<UILabel>(page, "BarsPanel/SizedValue");
    demo->pages = Part<PagePoint>(page, "GridPanel/Pages");
    demo->pageText = Part<UILabel>(page, "GridPanel/PageText");
    demo->notice = Part<ShowLabel>(page, "Notice");
    demo->effects = effects;
    const char* buttons[] = {"EffectsPanel/Click", "EffectsPanel/LevelUp", "EffectsPanel/Select"};
    for (int i = 0; i < 3; ++i) {
        auto* b = Part<UIButton>(page, buttons[i]);
        // The slot stays null for a missing button, and Play() then skips that effect.
        if (!b) continue;
        demo->effectButtons[i] = b->transform();
        b->AddEventListener([demo, i] { demo->Play(i); });
    }
    if (demo->pages) {
        // Awake has not run yet on an inactive page: resolve the parts first.
        demo->pages->Awake();
        demo->pages->Init(5, 1, true);
        // Needs pageText and pages, both assigned above, to write the first page number.
        demo->ShowPage();
        if (auto* prev = Part<UIButton>(page, "GridPanel/Pages/Prev"))
            prev->AddEventListener([demo] {
                demo->pages->PrePage();
                demo->ShowPage();
            });
        if (auto* next = Part<UIButton>(page, "GridPanel/Pages/Next"))
            next->AddEventListener([demo] {
                demo->pages->NextPage();
                demo->ShowPage();
            });
    }
    return page;
}
