/*
 * Builds small 3-D models by name out of coloured spheres, boxes, cylinders and cones. Recipes
 * maps each name to a function that adds shapes to an empty mesh; Build looks the name up, runs
 * that function, finishes the mesh and hangs it under a new scene object. Names lists the same
 * map's keys, so one new map entry reaches both. In the recipes y is up and faces look toward +z,
 * the side the default Shot views from.
 */
#include "PropModels.h"

#include <cmath>
#include <functional>
#include <map>
#include <memory>

#include "platform/core/GameObject.h"
#include "race/presentation/looks/LooksKit.h"

namespace {
using namespace LooksKit;
using Q = Quaternion;

Color C(unsigned rgb) {
    return {static_cast<float>((rgb >> 16) & 255) / 255.0f, static_cast<float>((rgb >> 8) & 255) / 255.0f,
            static_cast<float>(rgb & 255) / 255.0f, 1};
}
// The interface palette's bases, so a 3-D prop sits with the drawn icons.
const Color kSun = C(0xffc21f), kOrange = C(0xff9a1f), kSky = C(0x3cb4f5), kCandy = C(0xff5cb8),
            kGrape = C(0xa45cf0), kMint = C(0x55cc3a), kCherry = C(0xf2473a), kStone = C(0xb3bccb),
            kNight = C(0x3a4670), kWhite = C(0xf6f6f8), kDark = C(0x2e2a3a), kBolt = C(0xffd21f);

void Shell(Mesh& m, Color c) {
    AddSphere(m, {0, 0.35f, 0}, 1.0f, c, {1, 0.62f, 1}, 8, 14);
    // The rim's 1.04 against the body's 1.0 keeps it standing out instead of being buried.
    AddCylinder(m, {0, 0.22f, 0}, 1.04f, 0.32f, kWhite, 18);
    for (int k = 0; k < 6; ++k) {
        const float a = static_cast<float>(k) * 60.0f * 3.14159265f / 180.0f;
        AddSphere(m, {std::cos(a) * 0.55f, 0.82f, std::sin(a) * 0.55f}, 0.26f, Shade(c, 1.25f), {1, 0.5f, 1}, 4, 8);
    }
    AddSphere(m, {0, 0.98f, 0}, 0.3f, Shade(c, 1.25f), {1, 0.5f, 1}, 4, 8);
}

// An upward chevron standing in the view's plane, its tip at height y.
void Chevron(Mesh& m, float y, Color c) {
    // A 1.15 bar turned 45 degrees reaches 0.575 * 0.707 = 0.41 sideways from its centre. Set 0.38
    // out, the two bars overlap slightly at x = 0, which closes the tip; change length and offset
    // together.
    AddBox(m, {-0.38f, y - 0.38f, 0}, {1.15f, 0.36f, 0.36f}, c, Q::Euler(0, 0, 45));
    AddBox(m, {0.38f, y - 0.38f, 0}, {1.15f, 0.36f, 0.36f}, c, Q::Euler(0, 0, -45));
}

// Built on first use and kept for the program's life, so the returned reference stays valid. Keys
// must be unique, as the map holds one recipe per name.
const std::map<std::string, std::function<void(Mesh&)>>& Recipes() {
    static const std::map<std::string, std::function<void(Mesh&)>> recipes = {
        {"Prop_SpeedUp",  // a nitro rocket, nose up
         [](Mesh& m) {
             // Shapes are placed by their centres: the body is 1.5 high and ends at 0.75, just
             // where a nose 0.6 high centred on 1.05 begins.
             AddCylinder(m, {0, 0, 0}, 0.42f, 1.5f, kCherry, 14);
             AddCone(m, {0, 1.05f, 0}, 0.42f, 0.6f, kWhite, 14);
             AddCylinder(m, {0, 0.2f, 0}, 0.44f, 0.22f, kSun, 14);
             // Each plate runs through the axis and forms two fins, so three plates at 60-degree
             // steps make six.
             for (int k = 0; k < 3; ++k)
                 AddBox(m, {0, -0.55f, 0}, {1.3f, 0.5f, 0.1f}, kSun, Q::Euler(0, 60.0f * k, 0));
             AddCone(m, {0, -1.05f, 0}, 0.32f, 0.6f, kOrange, 10, Q::Euler(180, 0, 0));
         }},
        {"Prop_FlyBomb",
         [](Mesh& m) {
             AddSphere(m, {0, 0, 0}, 0.85f, kNight, {1, 1, 1}, 8, 14);
             AddCylinder(m, {0, 0.9f, 0}, 0.22f, 0.25f, kStone, 10);
             AddCylinder(m, {0.12f, 1.15f, 0}, 0.05f, 0.35f, C(0x8a6a3a), 6, Q::Euler(0, 0, -25));
             AddSphere(m, {0.24f, 1.38f, 0}, 0.13f, kSun, {1, 1, 1}, 4, 8);
             // s mirrors both offset and roll, so the wings rise outward equally on each side.
             for (float s : {1.0f, -1.0f})
                 AddBox(m, {s * 1.05f, 0.25f, -0.1f}, {0.9f, 0.12f, 0.55f}, kWhite, Q::Euler(0, 0, s * 20));
             AddSphere(m, {-0.35f, 0.35f, 0.62f}, 0.18f, kWhite, {1, 1, 0.5f}, 4, 8);
         }},
        {"Prop_Shield",
         [](Mesh& m) {
             AddSphere(m, {0, 0, 0}, 1.0f, kSky, {0.95f, 1.15f, 0.32f}, 8, 16);
             // Flattened to 0.32 in z, the outer sphere ends at z 0.32; this one reaches 0.12 +
             // 0.72 * 0.32 = 0.35 and so shows as a raised panel.
             AddSphere(m, {0, 0, 0.12f}, 0.72f, Shade(kSky, 1.25f), {0.95f, 1.15f, 0.32f}, 6, 14);
             AddCylinder(m, {0, 0.05f, 0.3f}, 0.36f, 0.14f, kSun, 16, Q::Euler(90, 0, 0));
             AddCylinder(m, {0, 0.05f, 0.36f}, 0.2f, 0.06f, kWhite, 12, Q::Euler(90, 0, 0));
         }},
        {"Prop_ShapeShift",  // a robot head
         [](Mesh& m) {
             AddBox(m, {0, 0, 0}, {1.5f, 1.3f, 1.3f}, kStone);
             // The head is 1.3 deep with its front at z 0.65, so visor, eyes and mouth are centred
             // near that plane to stand out of it.
             AddBox(m, {0, 0.1f, 0.62f}, {1.15f, 0.42f, 0.12f}, kNight);
             for (float s : {1.0f, -1.0f}) {
                 AddSphere(m, {s * 0.3f, 0.1f, 0.7f}, 0.14f, C(0x5af0ff), {1, 1, 0.5f}, 4, 8);
                 AddCylinder(m, {s * 0.82f, 0, 0}, 0.3f, 0.2f, kGrape, 12, Q::Euler(0, 0, 90));
             }
             AddBox(m, {0, -0.4f, 0.62f}, {0.7f, 0.14f, 0.1f}, kDark);
             AddCylinder(m, {0, 0.85f, 0}, 0.05f, 0.45f, kDark, 6);
             AddSphere(m, {0, 1.12f, 0}, 0.14f, kCherry, {1, 1, 1}, 4, 8);
         }},
        {"Prop_Missile",
         [](Mesh& m) {
             // The missile is laid out upright and leans as a whole: tilt goes into both a part's
             // offset and its rotation, and a part given only one of them would come away from the
             // rest.
             const Q tilt = Q::Euler(0, 0, -35);
             AddCylinder(m, tilt * Vector3{0, 0, 0}, 0.36f, 1.8f, kWhite, 14, tilt);
             AddCone(m, tilt * Vector3{0, 1.2f, 0}, 0.36f, 0.65f, kCherry, 14, tilt);
             AddCylinder(m, tilt * Vector3{0, 0.45f, 0}, 0.37f, 0.2f, kCherry, 14, tilt);
             for (int k = 0; k < 4; ++k)
                 AddBox(m, tilt * Vector3{0, -0.75f, 0}, {1.2f, 0.45f, 0.08f}, kCherry, tilt * Q::Euler(0, 45.0f + 90.0f * k, 0));
             AddCone(m, tilt * Vector3{0, -1.2f, 0}, 0.26f, 0.5f, kSun, 10, tilt * Q::Euler(180, 0, 0));
         }},
        {"Prop_Banana",
         [](Mesh& m) {
             // Overlapping spheres along an arc of radius 1.1, from -1.15 to 1.15 radians.
             // Thickness goes 0.16, 0.42, 0.16 while height goes 0.55, -0.1, 0.55, so the ends
             // curl up.
             for (int k = 0; k <= 24; ++k) {
                 const float t = static_cast<float>(k) / 24.0f, a = (t - 0.5f) * 2.3f;
                 const float r = 0.16f + 0.26f * std::sin(t * 3.14159265f);
                 AddSphere(m, {std::sin(a) * 1.1f, -std::cos(a) * 1.1f + 1.0f, 0}, r, kSun, {1, 1, 1}, 5, 10);
             }
             // The caps repeat the arc's end angle, 2.3 / 2 = 1.15, and must change with it.
             AddSphere(m, {std::sin(1.15f) * 1.1f, -std::cos(1.15f) * 1.1f + 1.0f, 0}, 0.14f, C(0x7a5a30));
             AddSphere(m, {-std::sin(1.15f) * 1.1f, -std::cos(1.15f) * 1.1f + 1.0f, 0}, 0.12f, C(0x7a5a30));
         }},
        {"Prop_Mushroom",
         [](Mesh& m) {
             AddCylinder(m, {0, -0.35f, 0}, 0.42f, 0.9f, C(0xfff1d6), 14);
             AddSphere(m, {0, 0.2f, 0}, 1.0f, kCherry, {1, 0.7f, 1}, 8, 16);
             for (int k = 0; k < 5; ++k) {
                 const float a = static_cast<float>(k) * 72.0f * 3.14159265f / 180.0f;
                 AddSphere(m, {std::cos(a) * 0.62f, 0.55f, std::sin(a) * 0.62f}, 0.24f, kWhite, {1, 0.6f, 1}, 4, 8);
             }
             AddSphere(m, {0, 0.9f, 0}, 0.24f, kWhite, {1, 0.5f, 1}, 4, 8);
             for (float s : {1.0f, -1.0f}) AddBox(m, {s * 0.15f, -0.3f, 0.42f}, {0.1f, 0.26f, 0.05f}, kDark);
         }},
        {"Prop_FireBall",
         [](Mesh& m) {
             AddSphere(m, {0, 0, 0}, 0.9f, kCherry, {1, 1, 1}, 8, 14);
             AddSphere(m, {0.05f, 0.05f, 0.25f}, 0.72f, kOrange, {1, 1, 1}, 7, 12);
             AddSphere(m, {0.1f, 0.1f, 0.5f}, 0.45f, kSun, {1, 1, 1}, 6, 10);
             // The flames fan out: k = 0 stands at x -0.3 rolled 40 degrees, k = 4 at 0.3 rolled
             // -40, with the two colours alternating.
             for (int k = 0; k < 5; ++k)
                 AddCone(m, {-0.3f + 0.15f * static_cast<float>(k), 0.85f, -0.1f}, 0.32f, 0.9f,
                         k % 2 ? kOrange : kCherry, 8, Q::Euler(-20, 0, 40.0f - 20.0f * static_cast<float>(k)));
         }},
        {"Prop_Mine",
         [](Mesh& m) {
             AddSphere(m, {0, 0, 0}, 0.85f, kNight, {1, 1, 1}, 8, 14);
             for (int k = 0; k < 8; ++k) {
                 // Four spikes lean 55 degrees from the top and four 125, the lower ring turned by
                 // 45 to fall between the upper ones. r both moves a spike out to 0.95 and turns
                 // it to point away from the centre.
                 const Q r = Q::Euler(k < 4 ? 55.0f : 125.0f, 90.0f * static_cast<float>(k % 4) + (k < 4 ? 0 : 45), 0);
                 AddCone(m, r * Vector3{0, 0.95f, 0}, 0.2f, 0.45f, kStone, 8, r);
             }
             AddCone(m, {0, 1.0f, 0}, 0.2f, 0.45f, kStone, 8);
             AddCylinder(m, {0, 0.75f, 0.35f}, 0.2f, 0.2f, kCherry, 10, Q::Euler(60, 0, 0));
         }},
        {"Prop_Gloves",
         [](Mesh& m) {
             AddSphere(m, {0, 0.25f, 0}, 0.8f, kCherry, {1, 0.9f, 1.1f}, 8, 14);
             AddSphere(m, {0.62f, 0.0f, 0.3f}, 0.32f, kCherry, {1, 1.2f, 1}, 6, 10);
             AddCylinder(m, {0, -0.65f, -0.05f}, 0.58f, 0.55f, kWhite, 14);
             AddCylinder(m, {0, -0.45f, -0.05f}, 0.6f, 0.12f, kSun, 14);
         }},
        {"Prop_CuttleFish",
         [](Mesh& m) {
             AddSphere(m, {0, 0.35f, 0}, 0.75f, kGrape, {1, 1.3f, 1}, 8, 14);
             AddCone(m, {0, 1.35f, 0}, 0.55f, 0.6f, Shade(kGrape, 1.2f), 10);
             for (float s : {1.0f, -1.0f}) {
                 AddSphere(m, {s * 0.3f, 0.45f, 0.62f}, 0.2f, kWhite, {1, 1, 0.5f}, 4, 8);
                 // The white ends at z 0.62 + 0.2 * 0.5 = 0.72, which is where the pupil is
                 // centred, so its front half shows.
                 AddSphere(m, {s * 0.3f, 0.45f, 0.72f}, 0.1f, kDark, {1, 1, 0.5f}, 4, 6);
             }
             for (int k = 0; k < 5; ++k) {
                 const float x = -0.5f + 0.25f * static_cast<float>(k);
                 // The roll follows x, from -15 degrees at -0.5 to 15 at 0.5, which spreads the
                 // lower ends apart.
                 AddCylinder(m, {x, -0.65f, 0.1f}, 0.11f, 0.9f, Shade(kGrape, 0.9f), 6, Q::Euler(0, 0, x * 30));
             }
         }},
        {"Prop_GreenShell", [](Mesh& m) { Shell(m, kMint); }},
        {"Prop_RedShell", [](Mesh& m) { Shell(m, kCherry); }},
        {"Prop_Lighting",
         [](Mesh& m) {
             AddBox(m, {0.2f, 0.65f, 0}, {0.5f, 1.1f, 0.3f}, kBolt, Q::Euler(0, 0, -25));
             AddBox(m, {0, 0.05f, 0}, {0.95f, 0.35f, 0.3f}, kBolt, Q::Euler(0, 0, 15));
             AddBox(m, {-0.2f, -0.6f, 0}, {0.45f, 1.1f, 0.3f}, kBolt, Q::Euler(0, 0, -25));
             // 155 is -25 + 180, so the tip continues the lower bar's line, pointing downwards.
             AddCone(m, {-0.42f, -1.25f, 0}, 0.22f, 0.5f, kBolt, 6, Q::Euler(0, 0, 155));
         }},
        {"Prop_SpeedAdd",
         [](Mesh& m) {
             Chevron(m, 0.75f, Shade(kMint, 1.15f));
             Chevron(m, 0.0f, kMint);
         }},
    };
    return recipes;
}
}  // namespace

namespace PropModels {
// Gives null for an unknown name, before any scene object is made. Otherwise the new object is
// live in the scene, and since Photograph renders whatever is active there, the caller has to
// remove or disable it before picturing another prop. The mesh is built anew on each call.
GameObject* Build(const std::string& iconName) {
    auto it = Recipes().find(iconName);
    if (it == Recipes().end()) return nullptr;
    auto mesh = std::make_shared<Mesh>(iconName);
    it->second(*mesh);
    Finish(*mesh);
    GameObject* root = GameObject::Create(iconName);
    AddMeshObject(root->transform(), "Model", mesh, VertexLit());
    return root;
}

const std::vector<std::string>& Names() {
    // Filled once from the map, so the names come in sorted key order, not the order the recipes
    // are written in.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [name, recipe] : Recipes()) out.push_back(name);
        return out;
    }();
    return names;
}
}  // namespace PropModels
