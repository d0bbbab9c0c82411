/*
 * Builds the visible model of a prop from primitive shapes with vertex colours. Build makes a
 * "Model" object under the parent and picks a recipe by comparing the name with a chain of
 * behaviour names. A recipe is a function that appends spheres, cylinders, cones and boxes to one
 * mesh. PropMesh hands the recipe to a shared store under a key, and the resulting mesh is hung
 * below the root with a lit, glowing or additive material. An unknown name gives null and leaves
 * no model behind.
 */
#include "race/presentation/looks/PropItemModels.h"

#include <cmath>
#include <functional>
#include <memory>

#include "platform/core/GameObject.h"
#include "race/presentation/looks/LooksKit.h"

namespace PropItemModels {
namespace {
using namespace LooksKit;
using Q = Quaternion;

// Splits 0xRRGGBB into its three bytes and scales them to 0..1 with alpha 1: 0xffc21f is 255, 194,
// 31 and becomes about 1.0, 0.76, 0.12.
Color C(unsigned rgb) {
    return {static_cast<float>((rgb >> 16) & 255) / 255.0f, static_cast<float>((rgb >> 8) & 255) / 255.0f,
            static_cast<float>(rgb & 255) / 255.0f, 1};
}
// The prop icons' palette, so the thing on the road reads as its icon.
const Color kSun = C(0xffc21f), kOrange = C(0xff9a1f), kCherry = C(0xf2473a), kMint = C(0x55cc3a),
            kStone = C(0xb3bccb), kNight = C(0x3a4670), kWhite = C(0xf6f6f8), kDark = C(0x2e2a3a),
            kBolt = C(0xfff06a), kSky = C(0x8fe3ff);
constexpr float kPi = 3.14159265f;

GameObject* Part(Transform* parent, const std::string& name, const std::shared_ptr<Mesh>& mesh,
                 bool glow = false) {
    return AddMeshObject(parent, name, mesh, glow ? VertexGlow() : VertexLit());
}

// Every pooled copy of a prop shows the same geometry: built once, shared.
std::shared_ptr<Mesh> PropMesh(const std::string& name, const std::function<void(Mesh&)>& build) {
    // The name is the key of the shared mesh, so it must differ wherever the geometry or its
    // baked-in colours differ.
    return SharedMesh("Props", name, build);
}

// Lying along +z, nose forward, at the height of a car's roof.
void Missile(Mesh& m) {
    // Cylinders stand along y by default; a quarter turn about x lays them along z.
    const Q along = Q::Euler(90, 0, 0);
    AddCylinder(m, {0, 0.9f, 0}, 0.34f, 2.0f, kWhite, 14, along);
    AddCone(m, {0, 0.9f, 1.35f}, 0.34f, 0.7f, kCherry, 14, along);
    // The band's radius is 0.35 against the body's 0.34, so it stands just clear of the white
    // surface instead of coinciding with it.
    AddCylinder(m, {0, 0.9f, 0.5f}, 0.35f, 0.22f, kCherry, 14, along);
    for (int k = 0; k < 4; ++k)
        AddBox(m, {0, 0.9f, -0.8f}, {1.3f, 0.08f, 0.5f}, kCherry, Q::Euler(0, 0, 45.0f + 90.0f * k));
    // The opposite quarter turn points this cone backwards.
    AddCone(m, {0, 0.9f, -1.25f}, 0.28f, 0.6f, kSun, 10, Q::Euler(-90, 0, 0));
}

void ShellModel(Mesh& m, Color c) {
    // Flattened to 0.62 of its height, the dome reaches 0.95 * 0.62 = 0.59 above its centre, so
    // its top is at about y = 1.14, where the last bump sits.
    AddSphere(m, {0, 0.55f, 0}, 0.95f, c, {1, 0.62f, 1}, 8, 14);
    AddCylinder(m, {0, 0.42f, 0}, 0.99f, 0.3f, kWhite, 18);
    for (int k = 0; k < 6; ++k) {
        // Six bumps at 60 degree steps on a circle of radius 0.52: k = 1 lands at x = 0.26, z =
        // 0.45.
        const float a = static_cast<float>(k) * 60.0f * kPi / 180.0f;
        AddSphere(m, {std::cos(a) * 0.52f, 0.98f, std::sin(a) * 0.52f}, 0.24f, Shade(c, 1.25f), {1, 0.5f, 1}, 4, 8);
    }
    AddSphere(m, {0, 1.14f, 0}, 0.28f, Shade(c, 1.25f), {1, 0.5f, 1}, 4, 8);
}

void Mine(Mesh& m) {
    AddSphere(m, {0, 0, 0}, 1.1f, kNight, {1, 1, 1}, 8, 14);
    for (int k = 0; k < 8; ++k) {
        // Two rings of four spikes: k = 0..3 tilt 55 degrees from upright, k = 4..7 tilt 125 and
        // are turned 45 degrees further to sit between the upper ones. For k = 5 the turn is 90 +
        // 45 = 135.
        const Q r = Q::Euler(k < 4 ? 55.0f : 125.0f, 90.0f * static_cast<float>(k % 4) + (k < 4 ? 0 : 45), 0);
        // The same rotation moves the spike out from the centre and turns its axis, which keeps it
        // pointing straight outwards.
        AddCone(m, r * Vector3{0, 1.2f, 0}, 0.26f, 0.55f, kStone, 8, r);
    }
    AddCone(m, {0, 1.28f, 0}, 0.26f, 0.55f, kStone, 8);
    AddSphere(m, {0, 0.95f, 0.5f}, 0.22f, kCherry, {1, 1, 1}, 4, 8);
}

void FlyBomb(Mesh& m) {
    AddSphere(m, {0, 0, 0}, 0.9f, kNight, {1, 1, 1}, 8, 14);
    AddCylinder(m, {0, 0, -0.95f}, 0.24f, 0.3f, kStone, 10, Q::Euler(90, 0, 0));
    // The sign mirrors both the position and the tilt, so the wings stay symmetric.
    for (float s : {1.0f, -1.0f}) AddBox(m, {s * 1.0f, 0.2f, -0.1f}, {0.9f, 0.12f, 0.55f}, kWhite, Q::Euler(0, 0, s * 20));
    AddCone(m, {0, 0, -1.35f}, 0.3f, 0.7f, kOrange, 10, Q::Euler(-90, 0, 0));
}

void Banana(Mesh& m) {
    for (int k = 0; k <= 16; ++k) {
        // The fruit is an arc of overlapping spheres, with a running from -1.15 to 1.15 radians.
        // The radius swells from 0.14 at the tips to 0.36 in the middle, and the final + 0.9 on z
        // brings the middle (k = 8) to x = 0, z = 0.
        const float t = static_cast<float>(k) / 16.0f, a = (t - 0.5f) * 2.3f;
        const float r = 0.14f + 0.22f * std::sin(t * kPi);
        AddSphere(m, {std::sin(a) * 0.9f, 0.25f, -std::cos(a) * 0.9f + 0.9f}, r, kSun, {1, 0.7f, 1}, 4, 8);
    }
    // The peel's flaps lying open on the road.
    for (int k = 0; k < 3; ++k)
        AddBox(m, {0, 0.06f, 0.1f}, {0.35f, 0.06f, 1.4f}, Shade(kSun, 0.9f), Q::Euler(0, 120.0f * k + 20, 0));
}

// Modelled around its own origin, as Build positions the glove. The side (1 or -1) moves only the
// thumb, which ends up towards the car: a glove at x = 1.7 has its thumb at -0.55 from its centre.
void Glove(Mesh& m, float side) {
    AddSphere(m, {0, 0, 0.1f}, 0.75f, kCherry, {1, 0.9f, 1.15f}, 8, 14);
    AddSphere(m, {side * -0.55f, 0.05f, 0.35f}, 0.3f, kCherry, {1, 1.2f, 1}, 6, 10);
    AddCylinder(m, {0, 0, -0.7f}, 0.52f, 0.5f, kWhite, 14, Q::Euler(90, 0, 0));
    AddCylinder(m, {0, 0, -0.5f}, 0.55f, 0.12f, kSun, 14, Q::Euler(90, 0, 0));
}

void FireBall(Mesh& m) {
    AddSphere(m, {0, 0, 0}, 0.6f, kCherry, {1, 1, 1}, 6, 10);
    AddSphere(m, {0, 0.05f, 0.12f}, 0.48f, kOrange, {1, 1, 1}, 6, 10);
    AddSphere(m, {0, 0.08f, 0.25f}, 0.3f, kSun, {1, 1, 1}, 5, 8);
    // The flames fan out: x = -0.2, 0, 0.2 with rolls of 30, 0 and -30 degrees.
    for (int k = 0; k < 3; ++k)
        AddCone(m, {-0.2f + 0.2f * static_cast<float>(k), 0.5f, -0.1f}, 0.22f, 0.7f, k % 2 ? kOrange : kCherry, 8,
                Q::Euler(-20, 0, 30.0f - 30.0f * static_cast<float>(k)));
}

// A unit-tall column (the behaviour stretches it to its height) of zigzag bolts.
void Lighting(Mesh& m) {
    AddCylinder(m, {0, 0.5f, 0}, 0.9f, 1.0f, Color{kSky.r, kSky.g, kSky.b, 0.35f}, 12);
    for (int k = 0; k < 6; ++k) {
        // Pieces start 1/6 (0.167) apart but are 0.2 tall, so neighbours overlap in height while x
        // and tilt alternate to form the zigzag.
        const float y = static_cast<float>(k) / 6.0f + 0.08f;
        AddBox(m, {(k % 2 ? 0.25f : -0.25f), y, 0}, {0.22f, 0.2f, 0.22f}, kBolt, Q::Euler(0, 0, k % 2 ? 30.0f : -30.0f));
    }
}
}  // namespace

GameObject* Build(const std::string& name, Transform* parent) {
    GameObject* root = GameObject::Create("Model", parent);
    Transform* t = root->transform();
    // Takes a plain function pointer, which a capturing lambda cannot become; the shells and
    // gloves therefore call PropMesh themselves.
    auto one = [&](void (*recipe)(Mesh&), bool glow = false) {
        Part(t, "Mesh", PropMesh(name, recipe), glow);
    };
    if (name == "MissileBehaviour") {
        // Seen from behind the car it flies ahead of, so drawn large enough
        // to show past the kart.
        one(Missile);
        // Scaling the root also lifts the model: the body's axis at y = 0.9 ends up at 1.44.
        t->SetLocalScale(Vector3::one() * 1.6f);
    } else if (name == "GreenTurtleShellBehaviour" || name == "RedTurtleShellBehaviour") {
        const Color shell = name == "RedTurtleShellBehaviour" ? kCherry : kMint;
        // The colour is baked into the vertices, and the two behaviour names keep the red and
        // green meshes apart.
        Part(t, "Mesh", PropMesh(name, [shell](Mesh& m) { ShellModel(m, shell); }));
    } else if (name == "MineBehaviour") {
        one(Mine);
    } else if (name == "FlyBombBehaviour") {
        one(FlyBomb);
    } else if (name == "BananaPeelBehaviour") {
        one(Banana);
    } else if (name == "GlovesBehaviour") {
        for (float side : {1.0f, -1.0f}) {
            const std::string part = side > 0 ? "LeftGlove" : "RightGlove";
            // The part name belongs in the key: under the behaviour name alone both hands would
            // share one mesh, and one thumb would be on the wrong side.
            GameObject* g = Part(t, part, PropMesh(name + part, [side](Mesh& m) { Glove(m, side); }));
            g->transform()->SetLocalPosition({side * 1.7f, 0.9f, 0.6f});
        }
    } else if (name == "FireBallBehaviour") {
        for (int k = 0; k < 3; ++k) {
            // The three balls share one mesh but are separate children, so they can be moved one
            // by one.
            GameObject* ball = Part(t, "Fire" + std::to_string(k), PropMesh(name, FireBall), true);
            // Spaced 120 degrees apart on a circle of radius 3: k = 1 sits at x = -1.5, z = 2.6.
            const float a = static_cast<float>(k) * 120.0f * kPi / 180.0f;
            ball->transform()->SetLocalPosition({std::cos(a) * 3.0f, 1.0f, std::sin(a) * 3.0f});
        }
    } else if (name == "LightingBehaviour") {
        // Goes round Part, which offers just the lit and glow materials.
        AddMeshObject(t, "Mesh", PropMesh(name, Lighting), VertexAdditive());
    } else {
        // The root was created before the name was matched, so it has to be removed here or the
        // parent would keep an empty "Model" child.
        GameObject::Destroy(root);
        return nullptr;
    }
    (void)kDark;
    return root;
}
}  // namespace PropItemModels
