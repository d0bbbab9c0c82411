/*
 * Tells the prefab system how to build each widget from its JSON block. RegisterAll hands Prefabs
 * one factory per type name, and most go through Register, which wraps a reader that fills the
 * widget's fields. UIParticleEffect has its own factory because it must also build particle
 * systems on the owner. The factories only run when such a block is built, so RegisterAll has to
 * be called before that.
 */
#include "ui/widgets/WidgetTypes.h"

#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/resources/Prefabs.h"
#include "ui/widgets/BreathingEffect.h"
#include "ui/widgets/ButtonTween.h"
#include "ui/widgets/ChangeSortLayer.h"
#include "ui/widgets/Grid.h"
#include "ui/widgets/PagePoint.h"
#include "ui/widgets/ParticleAnimation.h"
#include "ui/widgets/ParticleController.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/ProgressBarNoMask.h"
#include "ui/widgets/SceneParticleController.h"
#include "ui/widgets/ShowLabel.h"
#include "ui/widgets/TextLayer.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIParticleEffect.h"
#include "ui/widgets/WidgetFields.h"

using WidgetFields::Get;
using WidgetFields::Json;

namespace {
// An enumeration by its name or number.
template <class E>
void GetEnum(const Json& b, const char* key, E& out, std::initializer_list<const char*> names) {
    // A name's position in the list is its value: among Grid's arrangements "Page" is stored as 3.
    // The list therefore has to keep the order of the enumeration's values.
    auto it = b.find(key);
    if (it == b.end()) return;
    const int count = static_cast<int>(names.size());
    if (it->is_number_integer()) {
        const int v = it->get<int>();
        // Five names allow 0 to 4; a 7 throws with "0..4" in the message instead of being cast to
        // a value that has no name.
        if (v < 0 || v >= count) throw WidgetFields::Bad(key, "0.." + std::to_string(count - 1));
        out = static_cast<E>(v);
        return;
    }
    if (it->is_string()) {
        int i = 0;
        for (const char* n : names) {
            if (it->get<std::string>() == n) {
                out = static_cast<E>(i);
                return;
            }
            ++i;
        }
    }
    // Reached by an unknown name and by a value of the wrong kind, such as true or 1.5.
    std::string list;
    for (const char* n : names) list += (list.empty() ? "" : ", ") + std::string(n);
    throw WidgetFields::Bad(key, "one of " + list);
}

// T needs a default constructor, and read should touch nothing but fields, since it first runs on
// a T that belongs to no object.
template <class T, class Read>
void Register(const char* type, Read read) {
    // The reader is captured by copy because the factory is called after Register has returned.
    Prefabs::RegisterComponentType(type, [read](GameObject* owner, const Json& b) -> Component* {
        // Read into a loose copy first, so a bad field adds nothing to the object.
        T fields;
        read(fields, b);
        T* c = owner->AddComponent<T>();
        // The same block has just passed every check on the loose copy, so this second read meets
        // no new bad field.
        read(*c, b);
        return c;
    });
}
}  // namespace

void WidgetTypes::RegisterAll() {
    Register<Grid>("Grid", [](Grid& g, const Json& b) {
        GetEnum(b, "arrangement", g.arrangement, {"Horizontal", "Vertical", "Grid", "Page", "Circle"});
        Get(b, "cellWidth", g.cellWidth);
        Get(b, "cellHeight", g.cellHeight);
        Get(b, "GridWidthNum", g.GridWidthNum);
        Get(b, "radiu", g.radiu);
        Get(b, "centerPos", g.centerPos);
        Get(b, "EachPageItemWidthNum", g.EachPageItemWidthNum);
        Get(b, "EachPageItemNum", g.EachPageItemNum);
        Get(b, "sortedByName", g.sortedByName);
        Get(b, "IsInOrder", g.IsInOrder);
        Get(b, "IsMiddleInOrder", g.IsMiddleInOrder);
    });
    Register<PagePoint>("PagePoint", [](PagePoint& p, const Json& b) {
        // The keys differ from the members here: "tranCurPage" fills tranCurPagePath, which holds
        // a path as text, not an object.
        Get(b, "tranCurPage", p.tranCurPagePath);
        Get(b, "goBackImage", p.goBackImagePath);
        Get(b, "gird", p.girdPath);
        Get(b, "curPageIndex", p.curPageIndex);
    });
    Register<ProgressBar>("ProgressBar", [](ProgressBar& p, const Json& b) {
        // Keys match by exact case and an unknown key is not reported: "height" instead of
        // "Height" would leave the default in place with no error.
        Get(b, "width", p.width);
        Get(b, "Height", p.Height);
        Get(b, "fill", p.fillPath);
    });
    Register<ProgressBarNoMask>("ProgressBarNoMask", [](ProgressBarNoMask& p, const Json& b) {
        Get(b, "changeSprite", p.changeSpritePath);
        Get(b, "tiledSprite", p.tiledSpritePath);
        GetEnum(b, "changeType", p.changeType, {"Width", "Height"});
        Get(b, "minX", p.minX);
        Get(b, "maxX", p.maxX);
        Get(b, "minY", p.minY);
        Get(b, "maxY", p.maxY);
    });
    Register<ButtonTween>("ButtonTween", [](ButtonTween& t, const Json& b) {
        Get(b, "onDownScale", t.onDownScale);
        Get(b, "tweenDuration", t.tweenDuration);
        Get(b, "canButtonBeHeldDown", t.canButtonBeHeldDown);
        Get(b, "deltaTime", t.deltaTime);
    });
    Register<BreathingEffect>("BreathingEffect", [](BreathingEffect& e, const Json& b) {
        Get(b, "ScaleValue", e.ScaleValue);
        Get(b, "ScaleDuration", e.ScaleDuration);
    });
    Register<TextLayer>("TextLayer", [](TextLayer& t, const Json& b) {
        Get(b, "orderInLayer", t.orderInLayer);
        Get(b, "lineWidth", t.lineWidth);
        Get(b, "ApplyNow", t.ApplyNow);
        Get(b, "IsRichText", t.IsRichText);
    });
    // Nothing to read: Awake finds the label and the text arrives with Show.
    Register<ShowLabel>("ShowLabel", [](ShowLabel&, const Json&) {});
    Register<ChangeSortLayer>("ChangeSortLayer", [](ChangeSortLayer& c, const Json& b) {
        Get(b, "AddSortOrder", c.AddSortOrder);
        Get(b, "ApplyNow", c.ApplyNow);
    });
    Register<ParticleAnimation>("ParticleAnimation", [](ParticleAnimation& a, const Json& b) {
        Get(b, "ParticleEffect", a.ParticleEffect);
        Get(b, "scrollXSpeed", a.scrollXSpeed);
        Get(b, "scrollYSpeed", a.scrollYSpeed);
        Get(b, "isLoop", a.isLoop);
        Get(b, "offsetX", a.offsetX);
        Get(b, "offsetY", a.offsetY);
    });
    Register<SceneParticleController>("SceneParticleController", [](SceneParticleController&, const Json&) {});
    Register<ParticleController>("ParticleController", [](ParticleController& c, const Json& b) {
        Get(b, "sortingOrder", c.sortingOrder);
        Get(b, "effectLayer", c.effectLayer);
    });
    Prefabs::RegisterComponentType("UIParticleEffect", [](GameObject* owner, const Json& b) -> Component* {
        std::string effect;
        int order = 0;
        // Copied to the component even when the block has no such key, so this value has to stay
        // equal to the member's default.
        float prewarm = 1.5f;
        Get(b, "effect", effect);
        Get(b, "sortingOrder", order);
        Get(b, "prewarm", prewarm);
        // All fields are read and the name is checked before Apply touches the owner, so a bad
        // block leaves it unchanged.
        if (!UIEffects::Exists(effect)) throw std::runtime_error("field 'effect': no UI effect '" + effect + "'");
        // The systems go on before UIParticleEffect is added, since its OnEnable searches for
        // them.
        UIEffects::Apply(owner, effect, order);
        auto* c = owner->AddComponent<UIParticleEffect>();
        c->effect = effect;
        c->prewarm = prewarm;
        return c;
    });
}
