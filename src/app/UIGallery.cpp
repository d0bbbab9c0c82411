/*
 * Builds a live test screen for the UI toolkit and owns the atlas and text context it is drawn
 * with. Build() has to run first: it makes those two active globally, registers the widget kinds,
 * creates the camera and root, loads the layout, then fills and wires it and adds the second page
 * hidden. After that input drives the screen: button listeners and the Tab component call back
 * into the gallery through raw pointers, and ShowPage() swaps the two pages. The destructor takes
 * back the global pointers before the objects behind them go.
 */
#include "app/UIGallery.h"

#include "app/UIGalleryWidgets.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/core/Log.h"
#include "platform/render/Screen.h"
#include "platform/ui/UIBoxCollider.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIScrollArea.h"
#include "platform/ui/UIScrollBar.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/art/SpriteAtlasLibrary.h"
#include "platform/ui/text/TextContext.h"
#include "ui/widgets/BreathingEffect.h"
#include "ui/widgets/WidgetTypes.h"

namespace {
// Build() masks the UI camera to this one layer (1 << 5 is 32), so objects made by hand below are
// put on it explicitly.
constexpr int kUILayer = 5;

// A missing node and a node without a T log the same error and give null. Callers test the result,
// so a gap in the layout costs only the wiring of that part.
template <class T>
T* Part(GameObject* screen, const char* path) {
    Transform* t = screen->transform()->Find(path);
    T* c = t ? t->gameObject()->GetComponent<T>() : nullptr;
    if (!c) Log::Error("Gallery", std::string("the gallery layout has no ") + path);
    return c;
}

// The position is local to the parent, and the pivot says which point of the text sits there: {0,
// 0.5} makes the row names start at their x, {0.5, 0.5} centres the family names on it.
UILabel* MakeLabel(Transform* parent, const std::string& name, Vector2 at, const std::string& text,
                   const char* font, float size, Color color, Vector2 pivot) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(kUILayer);
    go->transform()->SetLocalPosition({at.x, at.y, 0});
    auto* l = go->AddComponent<UILabel>();
    TextStyle st;
    st.font = font;
    st.fontSize = size;
    st.color = color;
    l->SetStyle(st);
    l->SetText(text);
    l->pivot = pivot;
    return l;
}

UISprite* MakeSprite(Transform* parent, const std::string& name, Vector2 at, const std::string& frame,
                     Vector2 size, UISpriteType type = UISpriteType::Simple) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(kUILayer);
    go->transform()->SetLocalPosition({at.x, at.y, 0});
    auto* s = go->AddComponent<UISprite>();
    s->SetSpriteName(frame);
    s->type = type;
    s->SetSize(size.x, size.y);
    return s;
}

// The Tab key turns the page, for keyboards and scripted screenshots (--press Tab@2).
class PageKey : public Component {
public:
    // Set only after AddComponent returns, hence the null test in Update().
    UIGallery* gallery = nullptr;
    void Update() override {
        if (gallery && Input::GetKeyDown(KeyCode::Tab)) gallery->TogglePage();
    }
};

// Fits a frame into a square box, keeping its proportions.
Vector2 Fit(const SpriteFrame* f, float box) {
    // A missing or degenerate frame gets the full box, which also avoids dividing by zero.
    // Otherwise the longer side becomes the box size: 96 x 48 in a box of 48 gives k = 0.5 and 48
    // x 24, and a smaller frame is enlarged the same way.
    if (!f || f->size.x <= 0 || f->size.y <= 0) return {box, box};
    const float k = box / std::max(f->size.x, f->size.y);
    return {f->size.x * k, f->size.y * k};
}
}  // namespace

// Defined here because the unique_ptr members point to types that the header only
// forward-declares.
UIGallery::UIGallery() = default;

// The body runs before atlas_ and text_ are destroyed, so the globals let go of them in time.
// Those two are cleared only if they still point at this gallery's objects; the BreathingEffect
// hook is dropped regardless.
UIGallery::~UIGallery() {
    if (SpriteAtlasLibrary::Active() == atlas_.get()) SpriteAtlasLibrary::SetActive(nullptr);
    if (UILabel::defaultContext == text_.get()) UILabel::defaultContext = nullptr;
    BreathingEffect::allowed = nullptr;
}

void UIGallery::Build() {
    const auto start = std::chrono::steady_clock::now();
    const float scale = SpriteAtlasLibrary::UIScaleForScreenHeight(Screen::height());
    atlas_ = std::make_unique<SpriteAtlasLibrary>();
    atlas_->LoadShipped(scale);
    SpriteAtlasLibrary::SetActive(atlas_.get());
    text_ = std::make_unique<TextContext>();
    std::string error;
    if (!text_->fonts().LoadShipped(&error)) Log::Error("Gallery", error);
    // Text scales against a design height of 720: a window 1080 pixels high gives 1.5.
    text_->SetScale(Screen::height() / 720.0f);
    UILabel::defaultContext = text_.get();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    Log::Info("Gallery", "atlas and fonts ready in " + std::to_string(static_cast<int>(ms)) + " ms");

    UILayout::RegisterAll();
    WidgetTypes::RegisterAll();
    // The gallery shows the pulse whatever the player's profile says.
    BreathingEffect::allowed = [] { return true; };
    GameObject* camera = GameObject::Create("UICamera");
    camera->AddComponent<UICamera>()->SetCullingMask(1 << kUILayer);
    GameObject* rootObject = GameObject::Create("UIRoot");
    rootObject->SetLayer(kUILayer);
    rootObject->AddComponent<UIRoot>();
    UILayout::Result r = UILayout::Build("UI/Layouts/Gallery", rootObject->transform());
    // Without a layout screen_ stays null, and ShowPage() then returns at once.
    if (!r.root) return;
    FillList(r.root);
    FillFamilies(r.root);
    Wire(r.root);
    screen_ = r.root;
    widgetsPage_ = UIGalleryWidgets::Build(r.root->transform());
    if (auto* tab = Part<UIButton>(r.root, "PageTab")) tab->AddEventListener([this] { TogglePage(); });
    // The key handler sits on the root, which ShowPage() leaves active, so Tab works on both
    // pages.
    r.root->AddComponent<PageKey>()->gallery = this;
}

void UIGallery::ShowPage(bool widgets) {
    if (!screen_) return;
    // Falls back to the toolkit page when the widgets page could not be built, so the panels are
    // not hidden with nothing to replace them.
    showingWidgets_ = widgets && widgetsPage_;
    for (const char* path : {"Controls", "ListPanel", "Fonts", "Families"})
        if (Transform* t = screen_->transform()->Find(path)) t->gameObject()->SetActive(!showingWidgets_);
    if (widgetsPage_) widgetsPage_->SetActive(showingWidgets_);
    // The tab names the page it leads to, not the one on show.
    if (auto* text = Part<UILabel>(screen_, "PageTab/Text")) text->SetText(showingWidgets_ ? "TOOLKIT" : "WIDGETS");
    Log::Info("Gallery", showingWidgets_ ? "widgets page" : "toolkit page");
}

void UIGallery::FillList(GameObject* screen) {
    Transform* content = screen->transform()->Find("ListPanel/List/Content");
    if (!content) return;
    const std::vector<const SpriteFrame*> items = atlas_->Frames("Items");
    const char* names[] = {"Coin chest", "Jewel pouch", "Speed-up", "Shield",    "Fly bomb", "Golden egg",
                           "Fruit basket", "Energy",    "Magnet",   "Mega coin", "Gift box", "Trophy"};
    for (int i = 0; i < 12; ++i) {
        GameObject* row = GameObject::Create("Row" + std::to_string(i), content);
        row->SetLayer(kUILayer);
        // Rows are 70 apart and cards 62 high, leaving a gap of 8; row 0 is centred at -38 and row
        // 11 at -808.
        row->transform()->SetLocalPosition({0, -38.0f - i * 70.0f, 0});
        auto* card = row->AddComponent<UISprite>();
        card->SetSpriteName("card_white");
        card->type = UISpriteType::Sliced;
        card->SetSize(356, 62);
        // Takes every third frame and wraps: with 10 frames, row 4 shows 12 % 10 = 2. The empty
        // test keeps the modulo from dividing by zero.
        const SpriteFrame* icon = items.empty() ? nullptr : items[static_cast<size_t>(i * 3) % items.size()];
        MakeSprite(row->transform(), "Icon", {-146, 0}, icon ? icon->name : "", Fit(icon, 48));
        MakeLabel(row->transform(), "Name", {-110, 0}, names[i], "BodyBold", 21, Color(0.17f, 0.23f, 0.4f, 1),
                  {0, 0.5f});
        // Row i lights i % 3 + 1 stars: one, two, three, then one again in row 3.
        for (int s = 0; s < 3; ++s)
            MakeSprite(row->transform(), "Star" + std::to_string(s), {64.0f + s * 25, 0},
                       s <= i % 3 ? "star_full" : "star_empty", {26, 26});
        UISprite* go = MakeSprite(row->transform(), "Get", {152, 0}, "btn_round_green", {44, 44});
        go->gameObject()->AddComponent<UIBoxCollider>();
        go->gameObject()->AddComponent<UIButton>()->AddEventListener(
            [this](int index) { Log::Info("Gallery", "row " + std::to_string(index) + " pressed"); ++clicks_; }, i);
        MakeSprite(go->transform(), "Plus", {0, 0}, "icon_plus", {24, 24});
    }
}

void UIGallery::FillFamilies(GameObject* screen) {
    Transform* strip = screen->transform()->Find("Families/Strip");
    if (!strip) return;
    std::vector<std::string> families = atlas_->FamilyNames();
    // Two rows of cells across the card; each cell is one frame and its family's name.
    const int perRow = static_cast<int>((families.size() + 1) / 2);
    // With 7 families perRow is 4 and a cell 105 wide, so family 5 lands in row 1, column 1, at x
    // = -210 + 105 * 1.5 = -52.5 and y = 36 - 66 = -30.
    const float cell = 420.0f / std::max(perRow, 1);
    for (size_t i = 0; i < families.size(); ++i) {
        const std::vector<const SpriteFrame*> frames = atlas_->Frames(families[i]);
        // The position comes from i, so a skipped family leaves its cell blank instead of shifting
        // the others.
        if (frames.empty()) continue;
        // The middle frame tends to be the family's typical one, not an edge case.
        const SpriteFrame* f = frames[frames.size() / 2];
        const int row = static_cast<int>(i) / perRow, col = static_cast<int>(i) % perRow;
        const Vector2 at{-210 + cell * (col + 0.5f), 36.0f - row * 66};
        UISprite* s = MakeSprite(strip, families[i], at, f->name, Fit(f, 40));
        MakeLabel(s->transform(), "Name", {0, -29}, families[i], "Body", 10.5f, Color(0.85f, 0.9f, 1, 1),
                  {0.5f, 0.5f});
    }
}

void UIGallery::Wire(GameObject* screen) {
    auto* count = Part<UILabel>(screen, "Controls/ProgressValue");
    for (const char* path : {"Controls/Buttons/Play", "Controls/Buttons/Shop", "Controls/Confirm", "BackButton"})
        if (auto* b = Part<UIButton>(screen, path))
            b->AddEventListener([this](const char* which) {
                // The path passed in points to a string literal, so it is still valid when a click
                // comes long after the loop.
                ++clicks_;
                Log::Info("Gallery", std::string(which) + " clicked");
            }, path);
    if (auto* b = Part<UIButton>(screen, "Controls/Buttons/Locked")) b->AddEventListener([] {});
    for (const char* path : {"Controls/Toggles/MusicToggle", "Controls/Toggles/SoundToggle"})
        if (auto* b = Part<UIButton>(screen, path)) {
            UISprite* s = b->GetComponent<UISprite>();
            // The sprite name is the toggle's whole state here; no audio setting changes with it.
            b->AddEventListener([s] { s->SetSpriteName(s->spriteName() == "toggle_on" ? "toggle_off" : "toggle_on"); });
        }
    auto* volume = Part<UISlider>(screen, "Controls/Volume");
    auto* volumeText = Part<UILabel>(screen, "Controls/VolumeValue");
    // Adding 0.5 before the cast rounds to the nearest percent: 0.456 becomes 46.1 and shows as
    // 46%.
    if (volume && volumeText)
        volume->AddValueListener(
            [volumeText](float v) { volumeText->SetText(std::to_string(static_cast<int>(v * 100 + 0.5f)) + "%"); });
    auto* phone = Part<UIInput>(screen, "Controls/Phone");
    auto* phoneText = Part<UILabel>(screen, "Controls/Phone/Text");
    if (phone && phoneText) {
        phone->onValidateInput = [](const std::string&, int, char32_t c) -> char32_t {
            return c >= '0' && c <= '9' ? c : 0;
        };
        // The prompt and its paler colour go to the label only; real digits switch it back to the
        // dark text colour.
        phone->onDisplay = [phoneText](const std::string& s) {
            phoneText->SetText(s.empty() ? "Phone number" : s);
            phoneText->SetTextColor(s.empty() ? Color(0.54f, 0.58f, 0.69f, 1) : Color(0.17f, 0.23f, 0.4f, 1));
        };
    }
    auto* list = Part<UIScrollArea>(screen, "ListPanel/List");
    auto* bar = Part<UIScrollBar>(screen, "ListPanel/ScrollBar");
    if (list && bar) {
        // The two are linked in both directions, and only when both exist, so neither is left
        // pointing at a missing partner.
        list->scrollBar = bar;
        bar->scrollArea = list;
    }
    (void)count;
}
