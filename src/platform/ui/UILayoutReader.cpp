/*
 * Turns the JSON blocks of a layout node into UI components. Each reader adds one component to the
 * owner, copies in the fields it finds and hands anything wrong to the problem callback, so a bad
 * or absent field leaves the component's own default. The small helpers at the top share that
 * rule, and the interactive readers also go through EnsureCollider for a hit box. Blocks publishes
 * the readers in the order they must run, and RegisterComponentTypes offers the same readers under
 * component type names for "components" lists.
 */
#include "platform/ui/UILayoutReader.h"

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/resources/Prefabs.h"
#include "platform/ui/UIBoxCollider.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRawImage.h"
#include "platform/render/Texture.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIScrollArea.h"
#include "platform/ui/UIScrollBar.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/art/SpriteAtlasLibrary.h"
#include "platform/ui/text/TextContext.h"

using nlohmann::ordered_json;

namespace UILayoutReader {
namespace {
// Typed field readers: a field of the wrong type is reported and left alone.
template <class T>
bool Get(const ordered_json& b, const char* key, T& out, const Problem& problem) {
    auto it = b.find(key);
    if (it == b.end()) return false;
    try {
        // The conversion finishes before the assignment, so a throw leaves out untouched. Numbers
        // convert between kinds: 2.7 read into an int gives 2. A bool field accepts true or false
        // but not 1.
        out = it->get<T>();
        return true;
    } catch (const std::exception&) {
        problem(std::string("field '") + key + "' has the wrong type (" + it->dump() + ")");
        return false;
    }
}

// Checks both elements before writing, so a half-good pair such as [10, "a"] changes nothing.
bool GetVec2(const ordered_json& b, const char* key, Vector2& out, const Problem& problem) {
    auto it = b.find(key);
    if (it == b.end()) return false;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
        problem(std::string("field '") + key + "' must be two numbers, not " + it->dump());
        return false;
    }
    out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// [r, g, b(, a)] in 0..1, or "#RRGGBB(AA)".
bool ParseColor(const ordered_json& v, Color& out) {
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
        float ch[4] = {1, 1, 1, 1};
        // Each step takes two digits: "#FF8000" gives FF = 255/255 = 1, 80 = 128/255 = about 0.5
        // and 00 = 0, with alpha left at 1. In the nine-character form the step at i = 6 fills
        // alpha.
        for (size_t i = 0; i + 1 < s.size(); i += 2) {
            const int hi = HexDigit(s[i + 1]), lo = i + 2 < s.size() ? HexDigit(s[i + 2]) : -1;
            if (hi < 0 || lo < 0) return false;
            ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = {ch[0], ch[1], ch[2], ch[3]};
        return true;
    }
    // List values are taken as given, without clamping to 0..1; three numbers mean full alpha.
    if (!v.is_array() || (v.size() != 3 && v.size() != 4)) return false;
    for (const auto& n : v)
        if (!n.is_number()) return false;
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.0f};
    return true;
}

bool GetColor(const ordered_json& b, const char* key, Color& out, const Problem& problem) {
    auto it = b.find(key);
    if (it == b.end()) return false;
    if (ParseColor(*it, out)) return true;
    problem(std::string("field '") + key + "' is not a colour ([r, g, b, a] or \"#RRGGBBAA\"): " + it->dump());
    return false;
}

// Fields every widget block shares.
void ReadWidget(UIWidget* w, const ordered_json& b, const Problem& problem) {
    Vector2 size;
    if (GetVec2(b, "size", size, problem)) w->SetSize(size.x, size.y);
    GetVec2(b, "pivot", w->pivot, problem);
    GetColor(b, "color", w->color, problem);
    float alpha = 1;
    // Read after "color", so it replaces the alpha given there: "#FFFFFF80" with "alpha": 1 ends
    // up opaque.
    if (Get(b, "alpha", alpha, problem)) w->color.a = alpha;
    Get(b, "sortingOrder", w->sortingOrder, problem);
    Get(b, "depth", w->depth, problem);
}

UIBoxCollider* EnsureCollider(GameObject* owner, const ordered_json& b, const Problem& problem) {
    // Several interactive blocks on one object share a single box, as does one that a template
    // brought along.
    auto* box = owner->GetComponent<UIBoxCollider>();
    if (!box) box = owner->AddComponent<UIBoxCollider>();
    Vector2 v;
    // Either hit field stops the box from following the widget, which would otherwise set the
    // rectangle itself.
    if (GetVec2(b, "hitSize", v, problem)) {
        box->fitWidget = false;
        box->size = v;
    }
    if (GetVec2(b, "hitCenter", v, problem)) {
        box->fitWidget = false;
        box->center = v;
    }
    bool on = true;
    // With the box off, UIInputRouter::HitTest passes it over, so the widget takes no presses even
    // though it is still drawn.
    if (Get(b, "hitEnabled", on, problem)) box->SetEnabled(on);
    return box;
}

void ReadInteractable(UIInteractable* i, const ordered_json& b, const Problem& problem) {
    bool on = true;
    // Goes through the virtual setter so that a widget which overrides it can react; focusable is
    // a plain field.
    if (Get(b, "interactable", on, problem)) i->SetInteractable(on);
    Get(b, "focusable", i->focusable, problem);
}

// An integer is used as the bit mask itself, while a list names layers: [0, 5] gives 1 + 32 = 33,
// and an empty list gives 0, no layer. A bad list entry is reported and dropped and the others
// still count; any other type gives the fallback.
int ReadMask(const ordered_json& b, const char* key, int fallback, const Problem& problem) {
    auto it = b.find(key);
    if (it == b.end()) return fallback;
    if (it->is_number_integer()) return it->get<int>();
    if (it->is_array()) {
        int mask = 0;
        for (const auto& l : *it) {
            if (!l.is_number_integer() || l.get<int>() < 0 || l.get<int>() > 31) {
                problem(std::string("field '") + key + "': layers are numbers 0..31, not " + l.dump());
                continue;
            }
            mask |= 1 << l.get<int>();
        }
        return mask;
    }
    problem(std::string("field '") + key + "' must be a mask or a list of layers");
    return fallback;
}
}  // namespace

void ReadSprite(GameObject* owner, const ordered_json& b, const Problem& problem) {
    auto* s = owner->AddComponent<UISprite>();
    std::string frame;
    if (Get(b, "frame", frame, problem)) {
        // The name is stored before the check and stays even when the frame is unknown. Without an
        // active library there is nothing to check against and no report.
        s->SetSpriteName(frame);
        if (const SpriteAtlasLibrary* lib = SpriteAtlasLibrary::Active(); lib && !lib->Find(frame))
            problem("sprite '" + frame + "' not found (" + lib->DescribeMissing(frame) + ")");
    }
    std::string type;
    if (Get(b, "type", type, problem)) {
        if (type == "Simple")
            s->type = UISpriteType::Simple;
        else if (type == "Sliced")
            s->type = UISpriteType::Sliced;
        else if (type == "Tiled")
            s->type = UISpriteType::Tiled;
        else
            problem("sprite type '" + type + "' is not Simple, Sliced or Tiled");
    }
    // Without a size the frame's own size is used.
    if (!b.contains("size")) s->MakePixelPerfect();
    ReadWidget(s, b, problem);
    // Here "clip" is a rectangle of four numbers; in a panel block the same key is a true or false
    // switch.
    if (auto it = b.find("clip"); it != b.end()) {
        if (it->is_array() && it->size() == 4 && (*it)[0].is_number() && (*it)[1].is_number() &&
            (*it)[2].is_number() && (*it)[3].is_number())
            s->clipRect = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>()};
        else
            problem("field 'clip' must be [x, y, w, h], not " + it->dump());
    }
}

void ReadRawImage(GameObject* owner, const ordered_json& b, const Problem& problem) {
    auto* img = owner->AddComponent<UIRawImage>();
    std::string path;
    if (Get(b, "texture", path, problem)) {
        std::string error;
        img->texture = Texture::Load(path, &error);
        // A failed load leaves the texture null, but the component stays and its remaining fields
        // are still read.
        if (!img->texture) problem("texture '" + path + "' not found (" + error + ")");
    }
    ReadWidget(img, b, problem);
    if (auto it = b.find("uvRect"); it != b.end()) {
        if (it->is_array() && it->size() == 4 && (*it)[0].is_number() && (*it)[1].is_number() &&
            (*it)[2].is_number() && (*it)[3].is_number())
            img->uvRect = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>()};
        else
            problem("field 'uvRect' must be [x, y, w, h], not " + it->dump());
    }
}

void ReadLabel(GameObject* owner, const ordered_json& b, const Problem& problem) {
    auto* l = owner->AddComponent<UILabel>();
    // The style is changed on a copy and set once below, so the label receives the finished style
    // in a single SetStyle.
    TextStyle st = l->style();
    if (Get(b, "font", st.font, problem) && UILabel::defaultContext &&
        !UILabel::defaultContext->fonts().Find(st.font))
        problem("font '" + st.font + "' not found");
    Get(b, "fontSize", st.fontSize, problem);
    GetColor(b, "textColor", st.color, problem);
    if (auto it = b.find("gradient"); it != b.end()) {
        // Both colours must parse before the gradient is switched on; with one bad colour the flag
        // keeps its earlier value.
        if (it->is_array() && it->size() == 2 && ParseColor((*it)[0], st.gradientTop) &&
            ParseColor((*it)[1], st.gradientBottom))
            st.gradient = true;
        else
            problem("field 'gradient' must be [top colour, bottom colour]");
    }
    // Outline and shadow share one colour and one effect slot, so when a block names both, the
    // shadow is read last and wins.
    if (GetColor(b, "outline", st.effectColor, problem)) st.effect = TextEffect::Outline;
    if (GetColor(b, "shadow", st.effectColor, problem)) st.effect = TextEffect::Shadow;
    Get(b, "outlineSize", st.outlineSize, problem);
    GetVec2(b, "shadowOffset", st.shadowOffset, problem);
    std::string align;
    if (Get(b, "alignment", align, problem)) {
        if (align == "Left")
            st.alignment = TextAlignment::Left;
        else if (align == "Center")
            st.alignment = TextAlignment::Center;
        else if (align == "Right")
            st.alignment = TextAlignment::Right;
        else
            problem("alignment '" + align + "' is not Left, Center or Right");
    }
    Get(b, "lineSpacing", st.lineSpacing, problem);
    Get(b, "characterSpacing", st.characterSpacing, problem);
    Get(b, "richText", st.richText, problem);
    l->SetStyle(st);
    int lineOfNum = 0;
    if (Get(b, "lineOfNum", lineOfNum, problem)) l->SetLineOfNum(lineOfNum);
    std::string text;
    if (Get(b, "text", text, problem)) l->SetText(text);
    Get(b, "wrap", l->wrapToWidth, problem);
    // A given size turns automatic sizing off, as BuildQuads would otherwise overwrite it with the
    // text's size. An explicit "autoSize" is read afterwards and has the last word.
    if (b.contains("size")) l->autoSize = false;
    Get(b, "autoSize", l->autoSize, problem);
    ReadWidget(l, b, problem);
}

void ReadPanel(GameObject* owner, const ordered_json& b, const Problem& problem) {
    auto* p = owner->AddComponent<UIPanel>();
    ReadWidget(p, b, problem);
    Get(b, "alpha", p->alpha, problem);
    // ReadWidget has already put the same "alpha" into the colour. With "alpha": 0.5 the panel's
    // field keeps 0.5 and the colour goes back to 1, so the value is held in one place.
    p->color.a = 1;  // a panel's alpha is its own field
    Get(b, "clip", p->clipping, problem);
}

void ReadButton(GameObject* owner, const ordered_json& b, const Problem& problem) {
    auto* btn = owner->AddComponent<UIButton>();
    // The hit box follows the widget that an earlier block added, unless "hitSize" or "hitCenter"
    // fixes it.
    EnsureCollider(owner, b, problem);
    Get(b, "pressScale", btn->pressScale, problem);
    GetColor(b, "pressedColor", btn->pressedColor, problem);
    GetColor(b, "disabledColor", btn->disabledColor, problem);
    GetColor(b, "focusColor", btn->focusColor, problem);
    ReadInteractable(btn, b, problem);
}

void ReadSlider(GameObject* owner, const ordered_json& b, const Problem& problem) {
    auto* s = owner->AddComponent<UISlider>();
    EnsureCollider(owner, b, problem);
    Get(b, "vertical", s->vertical, problem);
    float v = 0;
    // SetValue runs just when the field is there and is a number; the 0 in v is a placeholder and
    // is not applied by itself.
    if (Get(b, "value", v, problem)) s->SetValue(v);
    ReadInteractable(s, b, problem);
}

void ReadInput(GameObject* owner, const ordered_json& b, const Problem& problem) {
    auto* in = owner->AddComponent<UIInput>();
    EnsureCollider(owner, b, problem);
    // The limit must be set before the text, because SetText cuts to it: with a limit of 4,
    // "ABCDEF" becomes "ABCD".
    Get(b, "characterLimit", in->characterLimit, problem);
    std::string text;
    if (Get(b, "text", text, problem)) in->SetText(text);
    ReadInteractable(in, b, problem);
}

void ReadScrollArea(GameObject* owner, const ordered_json& b, const Problem& problem) {
    auto* s = owner->AddComponent<UIScrollArea>();
    // The box catches presses on the bare parts of the list. A press on a button inside arrives
    // through the router once it becomes a drag, which requires the area to be on an object above
    // the button.
    EnsureCollider(owner, b, problem);
    Get(b, "horizontal", s->horizontal, problem);
    Get(b, "contentLength", s->contentLength, problem);
    Get(b, "visibleLength", s->visibleLength, problem);
    Get(b, "decelerationRate", s->decelerationRate, problem);
    ReadInteractable(s, b, problem);
}

void ReadScrollBar(GameObject* owner, const ordered_json& b, const Problem& problem) {
    auto* s = owner->AddComponent<UIScrollBar>();
    EnsureCollider(owner, b, problem);
    Get(b, "vertical", s->vertical, problem);
    Get(b, "thumbSize", s->thumbSize, problem);
    float v = 0;
    if (Get(b, "value", v, problem)) s->SetValue(v, false);
    ReadInteractable(s, b, problem);
}

void ReadCamera(GameObject* owner, const ordered_json& b, const Problem& problem) {
    auto* c = owner->AddComponent<UICamera>();
    Get(b, "depth", c->depth, problem);
    // ~0 has every bit set, so a camera draws and receives on all layers unless its masks narrow
    // that. A mask of the wrong type is reported and also falls back to this.
    c->SetCullingMask(ReadMask(b, "cullingMask", ~0, problem));
    c->SetEventReceiveMask(ReadMask(b, "eventMask", ~0, problem));
}

void ReadRoot(GameObject* owner, const ordered_json& b, const Problem& problem) {
    auto* r = owner->AddComponent<UIRoot>();
    Get(b, "safeMargin", r->safeMargin, problem);
    Get(b, "designWidth", r->designWidth, problem);
    Get(b, "designHeight", r->designHeight, problem);
}

// The table is static, so the pointer stays valid and callers must not free it. A reader added
// here works as a node block at once; to work in a "components" list as well it needs a pair in
// RegisterComponentTypes.
const Block* Blocks(int& count) {
    // The root and cameras first; panels before the widgets they hold; the
    // interactive parts after the widget whose rectangle their hit box follows.
    static const Block blocks[] = {
        {"root", ReadRoot},           {"camera", ReadCamera},       {"panel", ReadPanel},
        {"sprite", ReadSprite},       {"rawImage", ReadRawImage},   {"label", ReadLabel},
        {"button", ReadButton},
        {"slider", ReadSlider},       {"input", ReadInput},         {"scrollArea", ReadScrollArea},
        {"scrollBar", ReadScrollBar},
    };
    count = static_cast<int>(std::size(blocks));
    return blocks;
}

// Links each type name to its block reader by key, so a component made from a "components" list
// reads the same fields as the node block. A pair whose key matches no block would be passed over
// without a message.
void RegisterComponentTypes() {
    static const std::pair<const char*, const char*> types[] = {
        {"UIRoot", "root"},       {"UICamera", "camera"},   {"UIPanel", "panel"},
        {"UISprite", "sprite"},   {"UIRawImage", "rawImage"}, {"UILabel", "label"},   {"UIButton", "button"},
        {"UISlider", "slider"},   {"UIInput", "input"},     {"UIScrollArea", "scrollArea"},
        {"UIScrollBar", "scrollBar"},
    };
    int count = 0;
    const Block* blocks = Blocks(count);
    for (const auto& [type, key] : types)
        for (int i = 0; i < count; ++i)
            if (std::string_view(blocks[i].key) == key) {
                // The function pointer and the name are copied into the factory, which is called
                // long after these locals are gone.
                auto read = blocks[i].read;
                std::string name = type;
                Prefabs::RegisterComponentType(type, [read, name](GameObject* owner, const ordered_json& props) {
                    // "type" names the component there; a sprite's own type is "spriteType".
                    ordered_json block = props;
                    // Left in place, "UISprite" would be read by ReadSprite as a drawing type and
                    // reported as neither Simple, Sliced nor Tiled.
                    block.erase("type");
                    if (auto it = block.find("spriteType"); it != block.end()) block["type"] = *it;
                    // A factory gets no problem callback from the layout builder, so its messages
                    // go straight to the log with the object's path and do not appear in
                    // UILayout::Result::errors.
                    read(owner, block, [&](const std::string& m) {
                        Log::Error("UI", owner->Path() + " " + name + ": " + m);
                    });
                    return owner->components().back().get();
                });
            }
}
}  // namespace UILayoutReader
