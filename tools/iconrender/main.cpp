// iconrender <resources> <sprites-out> [--sheet <contact-sheet.png>]
//
// Draws the interface pictures that show 3-D things from the game's own looks:
//   Portraits/Head_<Hero>   the driver's head and shoulders on a round badge (PlayerIcon)
//   Portraits/Role_<Hero>   the hero's robot form, full figure on a card (RoleIcon)
//   MapIcons/MapIcon_<Road> each road loop seen from above on its first level's theme
//   PropIcons/Prop_<Name>   the pick-up props' icons (the prop table's IconName)
// Every picture is rendered at 4x, outlined in the art's ink, box-filtered down
// and written at two pixels per design unit. Nothing random or timed goes in,
// so a run writes the same bytes as the last one.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "AppIcon.h"
#include "Image.h"
#include "IconStudio.h"
#include "PropModels.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Animator.h"
#include "platform/render/Light.h"
#include "platform/render/OffscreenGl.h"
#include "platform/resources/Prefabs.h"
#include "data/GameLevelData.h"
#include "data/ModelData.h"
#include "data/PropConfigData.h"
#include "race/presentation/looks/EnvironmentBuilder.h"
#include "race/presentation/looks/LooksKit.h"
#include "race/presentation/looks/LooksTheme.h"
#include "race/presentation/looks/RaceLooks.h"
#include "race/road/RoadPathManager.h"
#include "race/scenes/GameSession.h"

namespace fs = std::filesystem;

namespace {
const Rgba kInk = Hex("#2b1d3f");
constexpr int kPixelsPerUnit = 2;

struct Output {
    std::string family, name;
    Image image;
};

// A key absent from the looks document gives the fallback colour, not the black that is passed to
// ReadColor as its default. Alpha is forced to 1 either way, so callers can use the result as
// solid paint.
Rgba Colour(const LooksKit::Json& j, const char* key, const char* fallback) {
    const Color c = LooksKit::ReadColor(j, key, {0, 0, 0, 1}, "iconrender");
    if (!j.contains(key)) return Hex(fallback);
    return {c.r, c.g, c.b, 1};
}
Rgba Mix(Rgba a, Rgba b, float t) { return Lerp(a, b, t); }
Rgba Light(Rgba c, float t) { return Mix(c, {1, 1, 1, 1}, t); }
Rgba Dark(Rgba c, float t) { return Mix(c, {0, 0, 0, 1}, t); }
// The weights add up to 1, so white gives 1 and pure yellow 0.299 + 0.587 = 0.886. The cards
// compare this with 0.84 to spot colours too pale to tint further.
float Luma(Rgba c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

// Lets animations and spinners settle without drawing.
void Settle(int frames) {
    // Steps by the fixed time step and not by the clock, so a pose depends on the frame count
    // alone and comes out the same on a slow or fast machine.
    for (int i = 0; i < frames; ++i) Engine::Get().Frame(Time::fixedDeltaTime());
}

// Returns null when the prefab can't be made. Otherwise the caller must destroy the object before
// it photographs the next one.
GameObject* Spawn(const std::string& prefab) {
    GameObject* root = Prefabs::Instantiate(prefab, nullptr);
    if (root) {
        root->transform()->SetPosition({0, 0, 0});
        root->transform()->SetRotation(Quaternion::identity());
    }
    return root;
}

// The badge: ink rim, the kart's accent as a ring, a light disc of its body
// colour; the driver's picture clipped into the disc.
Image HeadBadge(const LooksKit::Json& kart, const Image& portrait, int s) {
    // s is the enlargement the badge is drawn at and u the pixels in one design unit. With s = 4
    // the side is 96 * 2 * 4 = 768 pixels and u is 8, so the shapes below can be given in units of
    // a 96-unit square.
    const float size = static_cast<float>(96 * kPixelsPerUnit * s), u = size / 96.0f;
    const Rgba accent = Colour(kart, "accent", "#ffd21f");
    Rgba body = Colour(kart, "body", "#3cb4f5");
    // The disc is lightened by up to 0.55 below, which would turn a near-white body colour into a
    // blank disc, so the accent stands in for it.
    if (Luma(body) > 0.84f) body = accent;
    Image img(static_cast<int>(size), static_cast<int>(size));
    const float c = size / 2;
    // Layers go from back to front. This shadow sits 3 units low, so its bottom edge lies at 48 +
    // 3 + 44 = 95 units, just inside the 96-unit picture.
    FillCircle(img, c, c + 3 * u, 44 * u, {kInk.r, kInk.g, kInk.b, 0.3f}, {kInk.r, kInk.g, kInk.b, 0.3f});
    FillCircle(img, c, c, 44 * u, kInk, kInk);
    FillCircle(img, c, c, 40 * u, Light(accent, 0.3f), Dark(accent, 0.15f));
    FillCircle(img, c, c, 34 * u, kInk, kInk);
    FillCircle(img, c, c, 32 * u, Light(body, 0.55f), Light(body, 0.1f));
    Image inner = portrait;
    // Uses the same centre and radius as the body disc, so the driver never covers the ink ring.
    // This needs a portrait of the badge's own pixel size, as the circle is given in badge pixels.
    inner.ClipCircle(c, c, 32 * u);
    img.Over(inner);
    // the art's gloss: a tilted white ellipse at the upper left
    Image gloss(img.width(), img.height());
    FillCircle(gloss, c - 14 * u, c - 22 * u, 9 * u, {1, 1, 1, 0.45f}, {1, 1, 1, 0.1f});
    // The highlight's centre is about 26 units from the middle (14 across, 22 up), and its radius
    // of 9 takes it to 35, past the disc's 32. Without the clip it would spill onto the ring.
    gloss.ClipCircle(c, c, 32 * u);
    img.Over(gloss);
    return img;
}

// Soft white rays from (cx, cy) over the card's face, clipped to its box.
void SunRays(Image& img, float cx, float cy, float x0, float x1, float y0, float y1) {
    for (int y = static_cast<int>(y0); y < static_cast<int>(y1); ++y)
        for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x) {
            const float a = std::atan2(static_cast<float>(y) - cy, static_cast<float>(x) - cx);
            // Ten sine periods fit round the full circle, giving ten rays of about 18 degrees with
            // gaps as wide. Multiplying by 6 before the clamp flattens each ray once the sine
            // passes 1/6, so only its edges are soft, and 0.13 is the most white it adds.
            const float band = std::sin(a * 10.0f);
            const float ray = std::clamp(band * 6.0f, 0.0f, 1.0f) * 0.13f;
            // Gaps between rays and pixels that are not fully opaque stay as they were, so no
            // light is added to the transparent surroundings or to soft edges. The box must lie
            // inside the image, as it is not clamped here.
            if (ray <= 0 || img.at(x, y).a <= 0.99f) continue;
            Rgba& p = img.at(x, y);
            p = {p.r + (1 - p.r) * ray, p.g + (1 - p.g) * ray, p.b + (1 - p.b) * ray, p.a};
        }
}

Image RoleCard(const LooksKit::Json& mecha, const Image& figure, int s) {
    const float u = static_cast<float>(kPixelsPerUnit * s);
    Image img(static_cast<int>(160 * u), static_cast<int>(184 * u));
    // A pale primary gives way to the secondary, which is taken as it is and not tested for
    // brightness again.
    Rgba primary = Colour(mecha, "primary", "#3cb4f5");
    if (Luma(primary) > 0.84f) primary = Colour(mecha, "secondary", "#3cb4f5");
    FillRoundRect(img, 4 * u, 10 * u, 152 * u, 172 * u, 28 * u, {kInk.r, kInk.g, kInk.b, 0.3f},
                  {kInk.r, kInk.g, kInk.b, 0.3f});
    FillRoundRect(img, 2 * u, 2 * u, 156 * u, 176 * u, 28 * u, kInk, kInk);
    // The dark face ends at 6 + 168 = 174 units and the light one over it at 166, so an 8-unit
    // darker lip shows along the bottom. Change the two heights together to keep it.
    FillRoundRect(img, 6 * u, 6 * u, 148 * u, 168 * u, 24 * u, Dark(primary, 0.2f), Dark(primary, 0.2f));
    FillRoundRect(img, 6 * u, 6 * u, 148 * u, 160 * u, 24 * u, Light(primary, 0.6f), Light(primary, 0.05f));
    // The box matches the light face, 6 to 154 across and 6 to 166 down, which keeps the rays off
    // the darker lip.
    SunRays(img, 80 * u, 72 * u, 6 * u, 154 * u, 6 * u, 166 * u);
    FillRoundRect(img, 14 * u, 10 * u, 132 * u, 14 * u, 7 * u, {1, 1, 1, 0.4f}, {1, 1, 1, 0.25f});
    // a hard ground shadow under the feet
    Image ground(img.width(), img.height());
    FillRoundRect(ground, 36 * u, 152 * u, 88 * u, 14 * u, 7 * u, {kInk.r, kInk.g, kInk.b, 0.28f},
                  {kInk.r, kInk.g, kInk.b, 0.28f});
    // The shadow goes on before the figure so that the feet cover it.
    img.Over(ground);
    img.Over(figure);
    return img;
}

// Makes up to two pictures per hero, the badge and the card. Photograph is given a box and a shot
// but no object, so each model is destroyed before the next is spawned, or both would be in the
// scene together.
std::vector<Output> Heroes() {
    std::vector<Output> out;
    const auto& cars = LooksKit::Document("Cars");
    const int s = 4;
    for (int id : {101, 201, 301, 401, 501}) {
        const auto& models = ModelData::Instance();
        const std::string kartName = models.GetPrefabName(id), mechaName = models.GetMechaPrefabName(id);
        // With no entry under the model's name, the whole document is used. Colour then looks for
        // its key at the top level and takes the hex fallback if it isn't there either.
        const LooksKit::Json& kart = cars["karts"].contains(kartName) ? cars["karts"][kartName] : cars;
        const LooksKit::Json& mecha = cars["mechas"].contains(mechaName) ? cars["mechas"][mechaName] : cars;

        if (GameObject* root = Spawn("Characters/" + kartName)) {
            Settle(10);
            // Head and shoulders of the driver alone: the kart body (its seat
            // back and steering wheel) would hide them.
            if (Transform* body = root->transform()->Find(kartName + "che")) body->gameObject()->SetActive(false);
            Bounds head;
            // The head is looked for under the child named after the kart. If any step fails the
            // hero gets no badge, but the model is still destroyed and the robot card is still
            // tried.
            Transform* driver = root->transform()->Find(kartName);
            Transform* helmet = driver ? driver->Find("Head") : nullptr;
            if (helmet && SubjectBounds(helmet->gameObject(), head)) {
                Bounds box = head;
                // Lowering the centre by 0.45 of the head's half-height and growing the box by
                // 1.45 leaves its top at the top of the head (-0.45 + 1.45 = 1). The bottom moves
                // to 1.9 half-heights below the centre, which brings in the shoulders.
                box.center.y -= head.extents.y * 0.45f;
                box.extents = box.extents * 1.45f;
                Shot shot;
                shot.width = shot.height = 96 * kPixelsPerUnit;
                shot.viewDirection = {0.55f, -0.22f, -1.0f};
                shot.fieldOfView = 18;
                shot.margin = 0.95f;
                // The outline is measured in enlarged pixels, hence the factor s: 2.5 * 2 * 4 = 20
                // here, which Downsample brings back to 5, or 2.5 design units. Drop and shadow
                // strength are 0 because the badge draws its own shadow.
                Image portrait = Photograph(box, shot).Outlined(2.5f * kPixelsPerUnit * s, 0, kInk, 0);
                out.push_back({"Portraits", models.GetPlayerIcon(id), HeadBadge(kart, portrait, s).Downsample(s)});
            }
            GameObject::DestroyImmediate(root);
        }
        if (GameObject* root = Spawn("Characters/" + mechaName)) {
            Settle(2);
            // Setting the trigger changes nothing until frames run. The 90 frames after it let the
            // robot form open before its box is measured, since a box taken earlier would frame a
            // different pose.
            if (auto* animator = root->GetComponent<Animator>()) animator->SetTrigger("OpenTrigger");
            Settle(90);
            Bounds box;
            if (SubjectBounds(root, box)) {
                Shot shot;
                shot.width = 160 * kPixelsPerUnit;
                shot.height = 184 * kPixelsPerUnit;
                shot.viewDirection = {0.45f, -0.15f, -1.0f};
                shot.fieldOfView = 20;
                shot.margin = 0.84f;
                shot.shift = {0, 0.02f};
                Image figure = Photograph(box, shot).Outlined(3.5f * kPixelsPerUnit * s, 3.0f * kPixelsPerUnit * s,
                                                             kInk, 0.3f);
                out.push_back({"Portraits", models.GetRoleIcon(id), RoleCard(mecha, figure, s).Downsample(s)});
            }
            GameObject::DestroyImmediate(root);
        }
    }
    return out;
}

// Keeps the picture's alpha only inside the rounded rectangle.
void ClipRoundRect(Image& img, float x, float y, float w, float h, float r) {
    // The mask's alpha is multiplied in, not tested against a threshold, so partial coverage at
    // the rounded edge carries over to the picture.
    Image mask(img.width(), img.height());
    FillRoundRect(mask, x, y, w, h, r, {1, 1, 1, 1}, {1, 1, 1, 1});
    for (int j = 0; j < img.height(); ++j)
        for (int i = 0; i < img.width(); ++i) img.at(i, j).a *= mask.at(i, j).a;
}

// A round-capped polyline of radius r (pixels), as coverage in `img`'s alpha.
void StrokeLoop(Image& img, const std::vector<Vector2>& pts, float r, Rgba colour) {
    // Segments are gathered in a mask and blended once at the end. Blending each one directly
    // would paint the joints twice, which shows with a translucent colour.
    Image mask(img.width(), img.height());
    for (size_t i = 0; i < pts.size(); ++i) {
        // The modulo joins the last point to the first, closing the loop. An empty list draws
        // nothing and a single point draws a disc.
        const Vector2 a = pts[i], b = pts[(i + 1) % pts.size()];
        // Only pixels the segment can reach are visited. The limits are clamped to the image, so
        // points outside it are allowed, and a segment wholly outside gives an empty range.
        const int x0 = std::max(0, static_cast<int>(std::min(a.x, b.x) - r - 1));
        const int x1 = std::min(img.width() - 1, static_cast<int>(std::max(a.x, b.x) + r + 1));
        const int y0 = std::max(0, static_cast<int>(std::min(a.y, b.y) - r - 1));
        const int y1 = std::min(img.height() - 1, static_cast<int>(std::max(a.y, b.y) + r + 1));
        const Vector2 ab = b - a;
        // Two equal neighbouring points would make the length 0. The floor avoids dividing by it,
        // and the segment becomes a disc round the point.
        const float len2 = std::max(ab.x * ab.x + ab.y * ab.y, 1e-6f);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const Vector2 p{static_cast<float>(x) + 0.5f - a.x, static_cast<float>(y) + 0.5f - a.y};
                const float t = std::clamp((p.x * ab.x + p.y * ab.y) / len2, 0.0f, 1.0f);
                const float d = std::hypot(p.x - ab.x * t, p.y - ab.y * t);
                Rgba& o = mask.at(x, y);
                // Coverage falls from 1 to 0 over the one pixel around the edge: with r = 48, a
                // distance of 47.5 gives 1, 48 gives 0.5 and 48.5 gives 0. Taking the maximum
                // keeps overlapping segments from adding up.
                o.a = std::max(o.a, std::clamp(r - d + 0.5f, 0.0f, 1.0f));
            }
    }
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const float a = mask.at(x, y).a;
            if (a > 0) mask.at(x, y) = {colour.r, colour.g, colour.b, a * colour.a};
        }
    img.Over(mask);
}

// Each road loop of the levels, on the theme of the first level that runs it.
std::vector<Output> MapIcons() {
    std::vector<Output> out;
    const auto& levels = GameLevelData::Instance();
    // The map answers which theme and path a road was first seen with, while the vector keeps the
    // table's row order, which a map sorted by name would lose.
    std::map<std::string, std::pair<std::string, int>> firstTheme;
    std::vector<std::string> order;
    for (const std::string& key : levels.RowKeys()) {
        const std::string road = levels.GetProperty("RoadModelName", key);
        if (road.empty() || road.find("Endless") != std::string::npos || firstTheme.count(road)) continue;
        // RoadPointID has to begin with a number, because std::stoi throws on an empty or
        // non-numeric text.
        firstTheme[road] = {levels.GetProperty("SceneType", key), std::stoi(levels.GetProperty("RoadPointID", key))};
        order.push_back(road);
    }
    const int s = 4, size = 96 * kPixelsPerUnit;
    for (const std::string& road : order) {
        GameObject* roadObject = GameObject::Create("RoadPath");
        // The object stays inactive while the path's fields are filled in, so the component is not
        // started with them blank. The zero-length frame after activation lets it do its work
        // without any time passing.
        roadObject->SetActive(false);
        auto* path = roadObject->AddComponent<RoadPathManager>();
        path->isTest = true;
        path->pathId = firstTheme[road].second;
        path->pathModelName = road;
        path->sceneName = firstTheme[road].first;
        roadObject->SetActive(true);
        Engine::Get().Frame(0);
        // The sky dome would cover a view from above.
        for (SkyDome* sky : roadObject->GetComponentsInChildren<SkyDome>()) sky->gameObject()->SetActive(false);
        Bounds box;
        if (path->roadModel && SubjectBounds(path->roadModel.get(), box)) {
            Shot shot;
            shot.width = shot.height = size;
            shot.orthographic = true;
            // Looks down with a lean of about 17 degrees (the arctangent of 0.3), so raised things
            // show a little of their sides.
            shot.viewDirection = {0, -1, -0.3f};
            shot.margin = 0.76f;
            shot.keyIntensity = 0;
            // A copy, because Photograph works on the points in place: they go in as road
            // positions and are read below as fractions of the picture.
            std::vector<Vector3> line = path->smoothPointList;
            Image ground = Photograph(box, shot, &line);
            const float u = static_cast<float>(kPixelsPerUnit * s);
            // The loop drawn again bold over the ground: at icon size the real
            // road is a hairline, and the map reads by its shape.
            std::vector<Vector2> pts;
            // The fractions count y upwards and pixel rows count downwards, hence 1 - y: in a
            // picture 768 high, y = 0.25 lands on row 576.
            for (const Vector3& p : line)
                pts.push_back({p.x * static_cast<float>(ground.width()), (1 - p.y) * static_cast<float>(ground.height())});
            const LooksTheme& theme = LooksTheme::For(path->sceneName);
            // Each stroke is narrower than the one before, so 1.5 units of ink and 1.5 of white
            // stay visible on either side of a road 6 units wide. In another order the widest
            // would hide the rest.
            StrokeLoop(ground, pts, 6.0f * u, kInk);
            StrokeLoop(ground, pts, 4.5f * u, {1, 1, 1, 1});
            StrokeLoop(ground, pts, 3.0f * u, {theme.asphalt.r, theme.asphalt.g, theme.asphalt.b, 1});
            if (!pts.empty()) {  // the start line
                Image flag(ground.width(), ground.height());
                FillCircle(flag, pts[0].x, pts[0].y, 4.0f * u, kInk, kInk);
                FillCircle(flag, pts[0].x, pts[0].y, 2.6f * u, Hex("#ffc21f"), Hex("#e98a00"));
                ground.Over(flag);
            }
            // The ground is cut to 8..88 units and the ink plate spans 4..92, leaving a 4-unit
            // rim. The corner radii, 20 and 24, differ by the same 4, so the rim keeps its width
            // round the corners.
            ClipRoundRect(ground, 8 * u, 8 * u, 80 * u, 80 * u, 20 * u);
            Image plate(size * s, size * s);
            FillRoundRect(plate, 5 * u, 8 * u, 86 * u, 86 * u, 23 * u, {kInk.r, kInk.g, kInk.b, 0.3f},
                          {kInk.r, kInk.g, kInk.b, 0.3f});
            FillRoundRect(plate, 4 * u, 4 * u, 88 * u, 88 * u, 24 * u, kInk, kInk);
            plate.Over(ground);
            Image gloss(plate.width(), plate.height());
            FillRoundRect(gloss, 16 * u, 12 * u, 64 * u, 10 * u, 5 * u, {1, 1, 1, 0.45f}, {1, 1, 1, 0.2f});
            plate.Over(gloss);
            // Keeps what follows the first underscore. With none, find returns npos, and adding 1
            // wraps to 0, so the whole name is used.
            out.push_back({"MapIcons", "MapIcon_" + road.substr(road.find('_') + 1), plate.Downsample(s)});
        } else {
            std::fprintf(stderr, "iconrender: %s built no road model\n", road.c_str());
        }
        GameObject::DestroyImmediate(roadObject);
    }
    return out;
}

// The pick-up props' icons (rows 11-25 of the prop table), seen from the
// front and a little above, outlined with a hard shadow as the icons are.
std::vector<Output> PropIcons() {
    std::vector<Output> out;
    const int s = 4;
    for (int id = 11; id <= 25; ++id) {
        const std::string name = PropConfigData::Instance().GetIconName(id);
        GameObject* root = PropModels::Build(name);
        // A prop without a model is reported and skipped, so the other icons are still drawn.
        if (!root) {
            std::fprintf(stderr, "iconrender: no model for %s (prop %d)\n", name.c_str(), id);
            continue;
        }
        Bounds box;
        if (SubjectBounds(root, box)) {
            Shot shot;
            shot.width = shot.height = 64 * kPixelsPerUnit;
            shot.viewDirection = {0.35f, -0.45f, -1.0f};
            shot.fieldOfView = 20;
            shot.margin = 0.8f;
            // The model fills the frame as the drawn icons do, less its outline
            // and shadow and a pixel of clear edge.
            const float outline = 3.5f * kPixelsPerUnit * s, drop = 2.5f * kPixelsPerUnit * s;
            // Room is left before the outline is added, or it would be cut off at the frame. At s
            // = 4 the outline is 28 pixels and the margin 36, with 20 more on the side where the
            // shadow drops.
            const float pad = outline + 1.0f * kPixelsPerUnit * s;
            const Image picture =
                Photograph(box, shot).FitInto(pad, pad + drop).Outlined(outline, drop, kInk, 0.28f);
            out.push_back({"PropIcons", name, picture.Downsample(s)});
        }
        GameObject::DestroyImmediate(root);
    }
    return out;
}

bool WriteFamily(const fs::path& folder, const std::vector<Output>& outputs, const std::string& family) {
    fs::create_directories(folder);
    // Old pictures go first, so one that was renamed or dropped does not linger. Any PNG or SVG
    // placed in this folder by hand is lost too.
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".png" || entry.path().extension() == ".svg") fs::remove(entry.path());
    bool ok = true;
    // A picture that fails to save is reported and the loop carries on, so one error does not hide
    // others.
    for (const Output& o : outputs) {
        if (o.family != family) continue;
        std::string error;
        if (!o.image.SavePng((folder / (o.name + ".png")).string(), &error)) {
            std::fprintf(stderr, "iconrender: %s: %s\n", o.name.c_str(), error.c_str());
            ok = false;
        }
    }
    // The frames are listed, so the atlas library (and the tests) report a
    // picture that went missing.
    std::vector<std::string> names;
    for (const Output& o : outputs)
        if (o.family == family) names.push_back(o.name);
    // Sorting makes the listing independent of the order in which the pictures were drawn.
    std::sort(names.begin(), names.end());
    // Binary mode stops Windows from turning line ends into two characters, which keeps the bytes
    // the same across platforms.
    std::ofstream meta(folder / "family.json", std::ios::binary);
    meta << "{\n  \"comment\": \"Written by tools/iconrender from the 3-D looks (the icons target); do not "
            "edit.\",\n  \"defaults\": { \"pixelsPerUnit\": "
         << kPixelsPerUnit << " },\n  \"frames\": {";
    // The comma goes before each entry but the first, as JSON allows none after the last. Names
    // are written without escaping, so they must hold no quotes or backslashes.
    for (size_t i = 0; i < names.size(); ++i) meta << (i ? "," : "") << "\n    \"" << names[i] << "\": {}";
    meta << "\n  }\n}\n";
    return ok;
}

// Every picture side by side on a mid-tone ground, for looking at.
Image ContactSheet(const std::vector<Output>& outputs, int cell = 400) {
    const int columns = 6;
    // Rounds up so that a part-filled row gets its space: 25 pictures give (25 + 5) / 6 = 5 rows.
    const int rows = static_cast<int>((outputs.size() + columns - 1) / columns);
    Image sheet(cell * columns, cell * rows);
    FillRoundRect(sheet, 0, 0, static_cast<float>(sheet.width()), static_cast<float>(sheet.height()), 0,
                  Hex("#8fd0f0"), Hex("#d8eef8"));
    for (size_t i = 0; i < outputs.size(); ++i) {
        const Image& img = outputs[i].image;
        const int cx = static_cast<int>(i % columns) * cell, cy = static_cast<int>(i / columns) * cell;
        // Centres each picture in its cell. The cell must be at least as large as the largest
        // picture or neighbours overlap; a role card is 320 by 368 pixels, which fits the default
        // 400.
        sheet.Over(img, cx + (cell - img.width()) / 2, cy + (cell - img.height()) / 2);
    }
    return sheet;
}
}  // namespace

int main(int argc, char** argv) {
    // The application icon is scaled from a portrait already drawn: no GL needed.
    if (argc == 4 && std::string(argv[1]) == "--app-icon") return WriteAppIcons(argv[2], argv[3]);
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: iconrender <resources> <sprites-out> [--sheet <png>]\n"
                     "       iconrender --app-icon <portrait.png> <icons-out>\n");
        return 2;
    }
    const std::string resources = argv[1];
    const fs::path sprites = argv[2];
    std::string sheetPath;
    // The limit i + 1 keeps argv[i + 1] in range, so a closing --sheet with no path is ignored. If
    // it is given twice, the last one counts.
    for (int i = 3; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--sheet") sheetPath = argv[i + 1];

    // Declared before the session, so the context is still there when the session and its objects
    // are torn down.
    OffscreenGl gl(64, 64);
    if (!gl.ok()) {
        std::fprintf(stderr, "iconrender: no GL context: %s\n", gl.error().c_str());
        return 1;
    }
    // Lives outside the session's block because the images are written after the session has
    // ended.
    std::vector<Output> outputs;
    {
        GameSessionOptions options;
        options.resourcesPath = resources;
        options.seed = 12345;
        options.withLooks = true;
        GameSession session(options);
        RaceLooks::RegisterAll();
        for (Output& o : Heroes()) outputs.push_back(std::move(o));
        for (Output& o : MapIcons()) outputs.push_back(std::move(o));
        for (Output& o : PropIcons()) outputs.push_back(std::move(o));
    }
    bool ok = true;
    // WriteFamily stands to the left of &&, so each family is written even when an earlier one
    // failed. Swapped round, the first failure would skip the rest.
    for (const char* family : {"Portraits", "MapIcons", "PropIcons"}) ok = WriteFamily(sprites / family, outputs, family) && ok;
    if (!sheetPath.empty()) {
        std::string error;
        std::vector<Output> props;
        for (const Output& o : outputs)
            if (o.family == "PropIcons") props.push_back(o);
        // The props sheet is made only if there are props, which avoids a sheet with no rows, and
        // only once the full sheet has been saved. Its name is added to the whole path: sheet.png
        // gives sheet.png.props.png.
        if (!ContactSheet(outputs).SavePng(sheetPath, &error) ||
            (!props.empty() && !ContactSheet(props, 180).SavePng(sheetPath + ".props.png", &error))) {
            std::fprintf(stderr, "iconrender: %s\n", error.c_str());
            ok = false;
        }
    }
    std::printf("iconrender: %zu pictures\n", outputs.size());
    // The exit code is 1 when a picture or sheet could not be saved, and 2 is kept for wrong
    // arguments. Models that were skipped while drawing do not change it.
    return ok ? 0 : 1;
}
