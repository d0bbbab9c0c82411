/*
 * Builds named particle looks out of stacked layers. Layers turns a name into a list of recipes,
 * and Apply walks that list, giving each layer a ParticleSystem that simulates it and a
 * UIParticleLayer that draws it. The first layer lands on the owner and the others on new child
 * objects, so one owner carries the whole look. Build is the shortcut that also makes the owner.
 * Names and Layers hold the same set of names separately and have to be changed together.
 */
#include "ui/widgets/UIEffects.h"

#include <algorithm>
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "ui/widgets/EffectQuality.h"
#include "ui/widgets/UIParticleLayer.h"

namespace {
const Color kGold(1.0f, 0.84f, 0.3f, 1);
const Color kWarmWhite(1.0f, 0.97f, 0.85f, 1);
const Color kCyan(0.45f, 0.9f, 1.0f, 1);

// One layer of a look: the picture, a size factor, its draw order relative to the look's base
// order, and the function that fills in the particle system.
struct LayerSpec {
    std::string sprite;
    float sizeScale = 1;
    int orderOffset = 0;
    std::function<void(ParticleSystem&)> setup;
};

// Stays opaque up to holdUntil, a fraction of the particle's life, then falls to clear at the end.
// With 0.2 and a life of 0.35 s the fade begins at 0.07 s. The colours are white because the
// gradient multiplies the particle's own colour.
Gradient FadeOut(float holdUntil = 0.5f) {
    return Gradient{{{0, Color(1, 1, 1, 1)}, {holdUntil, Color(1, 1, 1, 1)}, {1, Color(1, 1, 1, 0)}}};
}
// Clear at both ends of the life, so particles neither pop in nor vanish abruptly. A life of 1.4 s
// is fully opaque from 0.35 s to 0.98 s.
Gradient FadeInOut() {
    return Gradient{{{0, Color(1, 1, 1, 0)}, {0.25f, Color(1, 1, 1, 1)}, {0.7f, Color(1, 1, 1, 1)}, {1, Color(1, 1, 1, 0)}}};
}

// With the steady rate at zero, particles come only from the bursts each recipe adds, and with
// playOnAwake off the system waits for an explicit play.
void OneShot(ParticleSystem& p, float duration) {
    p.loop = false;
    p.playOnAwake = false;
    p.duration = duration;
    p.rateOverTime = 0;
}

// The order of the returned layers matters: index 0 goes on the owner itself. An unknown name
// gives an empty list, which Apply reports as false.
std::vector<LayerSpec> Layers(std::string_view name) {
    if (name == "ButtonClick")
        return {
            {"ring", 1, 0,
             [](ParticleSystem& p) {
                 OneShot(p, 0.4f);
                 p.bursts = {{0, 1, 1, 0.01f}};
                 p.shape = ParticleShape::Point;
                 // No speed and a point shape keep the ring centred on the object; only its size
                 // changes.
                 p.startSpeed = 0;
                 p.startLifetime = 0.35f;
                 p.startSize = 120;
                 p.startColor = kWarmWhite;
                 p.sizeOverLifetimeEnabled = true;
                 // The curve multiplies startSize, so the ring opens from 120 x 0.25 = 30 units to
                 // its full 120.
                 p.sizeOverLifetime = Curve{{{0, 0.25f}, {1, 1}}};
                 p.colorOverLifetimeEnabled = true;
                 p.colorOverLifetime = FadeOut(0.2f);
             }},
            {"spark", 1, 1,
             [](ParticleSystem& p) {
                 OneShot(p, 0.6f);
                 p.bursts = {{0, 14, 1, 0.01f}};
                 p.shape = ParticleShape::Sphere;
                 p.shapeRadius = 8;
                 p.startSpeed = {140, 300};
                 p.startLifetime = {0.3f, 0.55f};
                 p.startSize = {16, 30};
                 p.startRotation = {0, 45};
                 p.startColor = {kGold, kWarmWhite};
                 p.sizeOverLifetimeEnabled = true;
                 // Sparks shrink to a fifth as they fly: one born 30 units wide ends at 6.
                 p.sizeOverLifetime = Curve{{{0, 1}, {1, 0.2f}}};
                 p.colorOverLifetimeEnabled = true;
                 p.colorOverLifetime = FadeOut();
             }},
        };
    if (name == "LevelUpgrade")
        return {
            {"glow", 1, 0,
             [](ParticleSystem& p) {
                 OneShot(p, 1.5f);
                 p.bursts = {{0, 1, 1, 0.01f}};
                 p.shape = ParticleShape::Point;
                 p.startSpeed = 0;
                 p.startLifetime = 1.4f;
                 p.startSize = 300;
                 p.startColor = Color(1, 0.8f, 0.35f, 0.9f);
                 p.sizeOverLifetimeEnabled = true;
                 // From 300 x 0.4 = 120 units at birth the glow swells to 300 at 0.42 s of its 1.4
                 // s life, then creeps on to 330.
                 p.sizeOverLifetime = Curve{{{0, 0.4f}, {0.3f, 1}, {1, 1.1f}}};
                 p.colorOverLifetimeEnabled = true;
                 p.colorOverLifetime = FadeInOut();
             }},
            {"star_full", 0.9f, 1,
             [](ParticleSystem& p) {
                 OneShot(p, 1.5f);
                 p.bursts = {{0, 12, 1, 0.01f}, {0.25f, 8, 1, 0.01f}};
                 p.shape = ParticleShape::Sphere;
                 p.shapeRadius = 20;
                 p.startSpeed = {160, 320};
                 p.startLifetime = {0.8f, 1.3f};
                 p.startSize = {22, 40};
                 p.startRotation = {-30, 30};
                 p.gravityModifier = 30;
                 p.sizeOverLifetimeEnabled = true;
                 p.sizeOverLifetime = Curve{{{0, 0.6f}, {0.2f, 1}, {1, 0.5f}}};
                 p.colorOverLifetimeEnabled = true;
                 // A star that lives 1.3 s starts fading at 0.78 s.
                 p.colorOverLifetime = FadeOut(0.6f);
             }},
            {"spark", 1, 2,
             [](ParticleSystem& p) {
                 OneShot(p, 1.5f);
                 p.bursts = {{0.1f, 18, 1, 0.01f}};
                 p.shape = ParticleShape::Sphere;
                 p.shapeRadius = 90;
                 // Slow on purpose of the look: at 40 units a second for 1.1 s a glint drifts 44
                 // units at most, so these fill the area around the item while the stars fly
                 // outwards.
                 p.startSpeed = {10, 40};
                 p.startLifetime = {0.5f, 1.1f};
                 p.startSize = {14, 28};
                 p.startColor = {kWarmWhite, kGold};
                 p.colorOverLifetimeEnabled = true;
                 p.colorOverLifetime = FadeInOut();
             }},
        };
    if (name == "SelectPlayer")
        return {
            {"ring", 1, 0,
             [](ParticleSystem& p) {
                 OneShot(p, 1.0f);
                 p.bursts = {{0, 1, 1, 0.01f}, {0.18f, 1, 1, 0.01f}};
                 p.shape = ParticleShape::Point;
                 p.startSpeed = 0;
                 p.startLifetime = 0.7f;
                 p.startSize = 260;
                 p.startColor = kCyan;
                 p.sizeOverLifetimeEnabled = true;
                 // Opens from 260 x 0.3 = 78 units to 260, while the fade below starts at 0.21 s
                 // of the 0.7 s life.
                 p.sizeOverLifetime = Curve{{{0, 0.3f}, {1, 1}}};
                 p.colorOverLifetimeEnabled = true;
                 p.colorOverLifetime = FadeOut(0.3f);
             }},
            {"spark", 1, 1,
             [](ParticleSystem& p) {
                 OneShot(p, 1.0f);
                 p.bursts = {{0.05f, 20, 1, 0.01f}};
                 p.shape = ParticleShape::Sphere;
                 p.shapeRadius = 30;
                 p.startSpeed = {120, 220};
                 p.startLifetime = {0.5f, 0.8f};
                 p.startSize = {14, 26};
                 p.startColor = {kCyan, kWarmWhite};
                 p.sizeOverLifetimeEnabled = true;
                 p.sizeOverLifetime = Curve{{{0, 1}, {1, 0.3f}}};
                 p.colorOverLifetimeEnabled = true;
                 p.colorOverLifetime = FadeOut();
             }},
        };
    if (name == "Stars")  // twinkling stars over a box, for rewards and titles
        return {{"star_full", 0.9f, 0, [](ParticleSystem& p) {
                     // This look and those after it skip OneShot, so loop, playOnAwake and
                     // duration keep the particle system's defaults.
                     p.shape = ParticleShape::Box;
                     p.shapeBoxSize = {220, 80, 0};
                     p.startSpeed = {5, 25};
                     // Rate times lifetime gives the number alive: 7 a second living 0.9 to 1.6 s
                     // is roughly 6 to 11 stars at once.
                     p.rateOverTime = 7;
                     p.startLifetime = {0.9f, 1.6f};
                     p.startSize = {14, 30};
                     p.startRotation = {-25, 25};
                     p.colorOverLifetimeEnabled = true;
                     p.colorOverLifetime = FadeInOut();
                     p.sizeOverLifetimeEnabled = true;
                     p.sizeOverLifetime = Curve{{{0, 0.5f}, {0.4f, 1}, {1, 0.6f}}};
                 }}};
    if (name == "Sparkles")  // glints drifting over a highlighted item
        return {{"spark", 1, 0, [](ParticleSystem& p) {
                     p.shape = ParticleShape::Box;
                     p.shapeBoxSize = {160, 160, 0};
                     p.startSpeed = {0, 12};
                     // Between 5 and 10 glints are alive at a time, given lives of 0.5 to 1 s.
                     p.rateOverTime = 10;
                     p.startLifetime = {0.5f, 1.0f};
                     p.startSize = {16, 34};
                     p.startColor = {kWarmWhite, kGold};
                     p.colorOverLifetimeEnabled = true;
                     p.colorOverLifetime = FadeInOut();
                 }}};
    if (name == "Glow")  // a slow breathing light behind an item
        return {{"glow", 1, 0, [](ParticleSystem& p) {
                     p.shape = ParticleShape::Point;
                     p.startSpeed = 0;
                     // A new light every 0.625 s, each living 1.8 s, keeps about three
                     // overlapping, so one brightens while another fades and the glow does not go
                     // dark between them.
                     p.rateOverTime = 1.6f;
                     p.startLifetime = 1.8f;
                     p.startSize = 230;
                     p.startColor = Color(1, 0.84f, 0.42f, 0.85f);
                     p.colorOverLifetimeEnabled = true;
                     p.colorOverLifetime = FadeInOut();
                     p.sizeOverLifetimeEnabled = true;
                     p.sizeOverLifetime = Curve{{{0, 0.8f}, {1, 1.1f}}};
                 }}};
    if (name == "Confetti")  // coloured chips falling and turning, for wins
        return {{"confetti", 1, 0, [](ParticleSystem& p) {
                     p.shape = ParticleShape::Box;
                     // A wide, flat box, so the chips start from a strip rather than from one
                     // point.
                     p.shapeBoxSize = {300, 10, 0};
                     p.startSpeed = {20, 80};
                     p.rateOverTime = 22;
                     p.gravityModifier = 14;
                     p.startLifetime = {1.2f, 1.8f};
                     p.startSize = {10, 18};
                     p.startRotation = {0, 360};
                     p.startColor = {Color(1, 0.35f, 0.45f, 1), Color(0.3f, 0.75f, 1, 1)};
                     p.colorOverLifetimeEnabled = true;
                     // Chips stay solid for three quarters of their life, so they fade only near
                     // the end of the fall.
                     p.colorOverLifetime = FadeOut(0.75f);
                 }}};
    return {};
}
}  // namespace

// Exists and Build consult this list, not Layers: a look missing here can be used through Apply
// but not through Build. The list is built on first use and the reference stays valid afterwards.
const std::vector<std::string>& UIEffects::Names() {
    static const std::vector<std::string> names = {"ButtonClick", "LevelUpgrade", "SelectPlayer", "Stars",
                                                   "Sparkles",    "Glow",         "Confetti"};
    return names;
}

bool UIEffects::Exists(std::string_view name) {
    const auto& n = Names();
    return std::find(n.begin(), n.end(), name) != n.end();
}

// Does not look for an effect already on the owner, so a second call adds another set of child
// layers.
bool UIEffects::Apply(GameObject* owner, std::string_view name, int sortingOrder) {
    std::vector<LayerSpec> layers = Layers(name);
    if (!owner || layers.empty()) return false;
    for (size_t i = 0; i < layers.size(); ++i) {
        GameObject* go = owner;
        if (i > 0) {
            // Children are numbered from 1, as in "LevelUpgradeLayer1" and "LevelUpgradeLayer2".
            go = GameObject::Create(std::string(name) + "Layer" + std::to_string(i), owner->transform());
            go->SetLayer(owner->layer());
        }
        // Set up while inactive so that a looping look starts with its settings.
        const bool wasActive = go->activeSelf();
        go->SetActive(false);
        auto* ps = go->AddComponent<ParticleSystem>();
        layers[i].setup(*ps);
        // The systems are still built on low quality; only their automatic start is taken away.
        if (EffectQuality::IsLow()) ps->playOnAwake = false;  // UI effects stay dark on weak devices
        auto* layer = go->AddComponent<UIParticleLayer>();
        layer->spriteName = layers[i].sprite;
        layer->sizeScale = layers[i].sizeScale;
        // With a base of 4, the layers of "LevelUpgrade" draw at 4, 5 and 6, which keeps the
        // sparks above the stars and the stars above the glow.
        layer->sortingOrder = sortingOrder + layers[i].orderOffset;
        // The owner returns to the state it had, so a hidden one stays hidden; a new child is
        // switched on and then shows or hides with its parent.
        go->SetActive(wasActive || i > 0);
    }
    return true;
}

GameObject* UIEffects::Build(std::string_view name, Transform* parent, int layer) {
    // Checked before anything is created, so an unknown name leaves no empty object under the
    // parent.
    if (!Exists(name)) return nullptr;
    GameObject* go = GameObject::Create(std::string(name), parent);
    // Has to precede Apply, which copies the owner's layer to the children it creates.
    go->SetLayer(layer);
    Apply(go, name);
    return go;
}
