/*
 * Builds the visible models of karts, traffic and robots out of boxes, cylinders, cones and
 * spheres, using the colours, styles and sizes in the "Cars" looks document. A builder reads its
 * entry with defaults filled in, makes a root object, draws or fetches the meshes by model and
 * part, and hangs them under the root as child objects. Meshes are shared between copies of a
 * model, so a mesh may depend only on its design, never on the single copy. Karts and robots get
 * their animator last, because the controller is made from parts already standing in their rest
 * pose. Wheels start without a car and are bound to one once the model sits under it.
 */
#include "race/presentation/looks/CarModelBuilder.h"

#include <cmath>
#include <functional>
#include <map>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "race/cars/CarMove.h"
#include "race/cars/PlayerWheelsRotation.h"
#include "race/presentation/looks/CarAnimations.h"
#include "race/presentation/looks/LooksKit.h"

using namespace LooksKit;
using Q = Quaternion;

// Binds the wheels of a model to the car that carries it: models are built (and
// pooled) on their own and only later put under a car object, after the wheels
// woke up without one.
class KartWheelsBinder : public Component {
public:
    // A pooled model may come back under a different car, so each enabling starts the search
    // again. While the model stays enabled, a move to another car goes unnoticed and the wheels
    // keep the earlier one.
    void OnEnable() override { bound_ = false; }
    // Looks up the parents every frame until a CarMove turns up, since the model can be enabled
    // before it is put under its car. Once bound, a frame costs a single test.
    void Update() override {
        if (bound_) return;
        CarMove* car = gameObject()->GetComponentInParent<CarMove>();
        if (!car) return;
        for (PlayerWheelsRotation* w : gameObject()->GetComponentsInChildren<PlayerWheelsRotation>(true))
            w->runCar = car;
        bound_ = true;
    }
    std::string TypeName() const override { return "KartWheelsBinder"; }

private:
    bool bound_ = false;
};

namespace {
// The values here are the fallbacks for keys an entry leaves out, so an empty entry still gives a
// complete red sleek kart. Karts and traffic share the type, though a given style uses only some
// of the fields.
struct KartDesign {
    std::string style = "sleek";
    Color body{0.85f, 0.15f, 0.1f, 1}, accent{1, 0.82f, 0.12f, 1}, trim{0.11f, 0.11f, 0.13f, 1};
    Color suit{0.85f, 0.15f, 0.1f, 1}, helmet{0.98f, 0.98f, 0.98f, 1}, visor{0.1f, 0.16f, 0.28f, 1};
    Color skin{0.95f, 0.77f, 0.61f, 1}, tyre{0.12f, 0.12f, 0.14f, 1}, rim{0.84f, 0.85f, 0.87f, 1};
    Color glass{0.15f, 0.21f, 0.29f, 1}, cargo{0.9f, 0.9f, 0.88f, 1}, roofSign{1, 1, 1, 1};
    // The body shapes and the wheel layout are worked out from these three, so they have to stay
    // in proportion to each other.
    float wheelRadius = 0.5f, width = 2.3f, length = 3.9f;
};

// Each field passes its own default as the fallback, so an entry needs to name only what differs.
KartDesign ReadKart(const Json& j, const std::string& where) {
    KartDesign d;
    d.style = ReadString(j, "style", d.style);
    d.body = ReadColor(j, "body", d.body, where);
    d.accent = ReadColor(j, "accent", d.accent, where);
    d.trim = ReadColor(j, "trim", d.trim, where);
    d.suit = ReadColor(j, "suit", d.suit, where);
    d.helmet = ReadColor(j, "helmet", d.helmet, where);
    d.visor = ReadColor(j, "visor", d.visor, where);
    d.skin = ReadColor(j, "skin", d.skin, where);
    d.tyre = ReadColor(j, "tyre", d.tyre, where);
    d.rim = ReadColor(j, "rim", d.rim, where);
    d.glass = ReadColor(j, "glass", d.glass, where);
    d.cargo = ReadColor(j, "cargo", d.cargo, where);
    d.roofSign = ReadColor(j, "roofSign", d.roofSign, where);
    // The limits keep the layout usable: at the shortest length of 3.0 the axles land at 0.95 and
    // -0.9, still well apart. A wheelRadius of 2 in the document becomes 0.9.
    d.wheelRadius = std::clamp(ReadFloat(j, "wheelRadius", d.wheelRadius), 0.3f, 0.9f);
    d.width = std::clamp(ReadFloat(j, "width", d.width), 1.6f, 3.2f);
    d.length = std::clamp(ReadFloat(j, "length", d.length), 3.0f, 10.0f);
    return d;
}

// Falls back to a static empty object when the key is missing or holds something else, so callers
// can search or loop over the result without checking it. The static also keeps the returned
// reference valid after the call.
const Json& Section(const char* key) {
    static const Json empty = Json::object();
    const Json& doc = Document("Cars");
    auto it = doc.find(key);
    return it != doc.end() && it->is_object() ? *it : empty;
}

// An unknown name is not an error: it logs a warning and yields an empty object, from which the
// readers then take all their defaults.
const Json& Entry(const char* section, const std::string& name) {
    static const Json empty = Json::object();
    const Json& s = Section(section);
    auto it = s.find(name);
    if (it == s.end()) {
        Log::Warning("Looks",
                     "Looks/Cars " + std::string(section) + " has no '" + name + "'; default looks are used");
        return empty;
    }
    return *it;
}

// Cars of one model (a rival of the player's type, the menu's showcase) share
// their meshes: `model` names the design they are built from.
std::shared_ptr<Mesh> CarMesh(const std::string& model, const char* part,
                              const std::function<void(Mesh&)>& build) {
    // The key looks like "Karts/<name>/Wheel". The leading group keeps a kart and a traffic car of
    // the same name apart, and the part must be unique within a model or two shapes would share
    // one slot.
    return SharedMesh("Cars", model + "/" + part, build);
}

// A body built in full (its builder also works out where the wheels and seat go)
// handed to the shared slot; an earlier live copy wins and this one is dropped.
std::shared_ptr<Mesh> Shared(const std::string& model, const char* part, Mesh&& built) {
    // The lambda holds a reference to the caller's mesh, so it must run during this call and must
    // not be kept for later.
    return CarMesh(model, part, [&built](Mesh& m) { m = std::move(built); });
}

// One mesh serves all four wheels of a model. Radius and breadth are not part of the key, so a
// model must always ask for the same ones.
std::shared_ptr<Mesh> WheelMesh(const std::string& model, const KartDesign& d, bool wide) {
    return CarMesh(model, "Wheel", [&](Mesh& m) {
        const float r = d.wheelRadius, w = wide ? 0.62f : 0.46f;
        // Cylinders stand along y; this quarter turn lays them along x, the axle the wheel rolls
        // about.
        const Q axle = Q::Euler(0, 0, 90);
        // Tyre, rim, spokes and hub shrink in radius but grow in breadth (w, then +0.04, +0.08,
        // +0.1), so each inner piece stands slightly proud of the one around it instead of sharing
        // its face and flickering.
        AddCylinder(m, Vector3::zero(), r, w, d.tyre, 14, axle);
        AddCylinder(m, Vector3::zero(), r * 0.62f, w + 0.04f, d.rim, 10, axle);
        // Spokes make the spin visible.
        for (int k = 0; k < 3; ++k)
            AddBox(m, Vector3::zero(), {w + 0.08f, r * 1.15f, 0.12f}, Shade(d.rim, 0.6f),
                   Q::Euler(60.0f * k, 0, 0));
        AddCylinder(m, Vector3::zero(), r * 0.2f, w + 0.1f, Shade(d.rim, 0.5f), 8, axle);
    });
}

// Hangs the wheels under the body, not the root, so they follow any movement of the body. Their
// centres sit one radius above y = 0, which puts the tyres on the ground. The car reference stays
// unset here and is filled in by KartWheelsBinder.
void AddWheels(GameObject* body, const std::string& model, const KartDesign& d, float frontZ, float rearZ,
               float track, bool wide) {
    auto mesh = WheelMesh(model, d, wide);
    // Left is -x: the side a positive road offset moves to.
    const Vector3 at[4] = {{-track / 2, d.wheelRadius, frontZ},
                           {track / 2, d.wheelRadius, frontZ},
                           {-track / 2, d.wheelRadius, rearZ},
                           {track / 2, d.wheelRadius, rearZ}};
    // The order is front left, front right, rear left, rear right. It has to agree with
    // kWheelNames, and the steering test below relies on the front pair coming first.
    for (int i = 0; i < 4; ++i) {
        GameObject* wheel =
            AddMeshObject(body->transform(), CarModelBuilder::kWheelNames[i], mesh, VertexLit());
        wheel->transform()->SetLocalPosition(at[i]);
        auto* spin = wheel->AddComponent<PlayerWheelsRotation>();
        spin->rotateDeltaZ = 0;                // the wheel rolls about its axle only
        spin->rotateYPercent = i < 2 ? 1 : 0;  // only the front wheels steer
    }
}

// The kart bodies, one per silhouette. Ground at y = 0, nose along +z.
void SleekBody(Mesh& m, const KartDesign& d) {
    // Pieces at the ends are placed from L / 2 and so follow the length, while the cockpit area
    // keeps fixed positions. With L = 3.9 the nose piece is centred at 1.6 and the front wing at
    // 2.0.
    const float w = d.width, L = d.length;
    // The hull is narrowed to leave room for the wheels: at width 2.3 it ends at x = 0.8, and with
    // a track of 2.05 and a 0.46 tyre the inner tyre face is at 0.795.
    AddBox(m, {0, 0.42f, 0}, {w - 0.7f, 0.3f, L - 0.4f}, d.body);
    AddBox(m, {0, 0.5f, L / 2 - 0.35f}, {w - 1.1f, 0.28f, 0.9f}, d.body, Q::Euler(12, 0, 0));
    AddBox(m, {0, 0.32f, L / 2 + 0.05f}, {w + 0.1f, 0.1f, 0.5f}, d.accent);  // front wing
    // The sign s mirrors a piece across the middle: +1 is the right side, -1 the left. The other
    // bodies use the same loop, and there any sideways turn or tilt has to carry s too.
    for (float s : {1.0f, -1.0f}) {
        AddBox(m, {s * (w / 2 - 0.45f), 0.52f, -0.15f}, {0.5f, 0.42f, 1.6f}, d.body);  // side pods
        AddBox(m, {s * (w / 2 - 0.45f), 0.76f, -0.15f}, {0.52f, 0.06f, 1.5f}, d.accent);
        AddBox(m, {s * 0.9f, 1.05f, -L / 2 + 0.35f}, {0.1f, 0.7f, 0.3f}, d.trim);  // wing posts
        AddCylinder(m, {s * 0.35f, 0.7f, -L / 2 + 0.1f}, 0.1f, 0.5f, {0.7f, 0.7f, 0.72f, 1}, 8,
                    Q::Euler(90, 0, 0));
    }
    AddBox(m, {0, 1.42f, -L / 2 + 0.35f}, {w + 0.2f, 0.1f, 0.65f}, d.body, Q::Euler(-8, 0, 0));  // rear wing
    AddBox(m, {0, 1.5f, -L / 2 + 0.1f}, {w + 0.2f, 0.06f, 0.15f}, d.accent);
    AddBox(m, {0, 0.78f, -0.85f}, {0.95f, 0.5f, 1.0f}, Shade(d.body, 0.85f));  // engine cover
    AddBox(m, {0, 0.72f, 0.65f}, {0.8f, 0.22f, 1.2f}, d.accent);               // stripe over the nose
}

// This hull is taller than the sleek one, with its top at 0.95, and the driver's seat is raised to
// match in BuildKart. Changing the hull height means changing the seat height there.
void BuggyBody(Mesh& m, const KartDesign& d) {
    const float w = d.width, L = d.length;
    AddBox(m, {0, 0.7f, 0}, {w - 0.6f, 0.5f, L - 0.5f}, d.body);
    AddBox(m, {0, 0.6f, L / 2 - 0.1f}, {w - 0.2f, 0.3f, 0.3f}, d.trim);  // bumpers
    AddBox(m, {0, 0.6f, -L / 2 + 0.1f}, {w - 0.2f, 0.3f, 0.3f}, d.trim);
    for (float s : {1.0f, -1.0f}) {
        // Roll cage hoops and the gold trim.
        AddBox(m, {s * 0.6f, 1.55f, -0.55f}, {0.1f, 1.3f, 0.1f}, d.accent);
        AddBox(m, {s * 0.6f, 1.5f, 0.3f}, {0.1f, 1.2f, 0.1f}, d.accent, Q::Euler(-20, 0, 0));
        AddBox(m, {s * (w / 2 - 0.3f), 0.98f, 0}, {0.12f, 0.08f, L - 0.7f}, d.accent);
        // Headlamps, flattened to half their depth so they sit against the front like lenses.
        AddSphere(m, {s * 0.55f, 0.85f, L / 2 - 0.05f}, 0.16f, {1, 0.97f, 0.8f, 1}, {1, 1, 0.5f}, 4, 8);
    }
    AddBox(m, {0, 2.2f, -0.15f}, {1.3f, 0.1f, 1.0f}, d.accent);
    AddCylinder(m, {0, 1.25f, -L / 2 - 0.05f}, 0.5f, 0.3f, d.tyre, 12, Q::Euler(90, 0, 0));  // spare tyre
    AddBox(m, {0, 1.05f, -1.1f}, {1.0f, 0.5f, 0.6f}, {0.55f, 0.38f, 0.2f, 1});               // treasure chest
    AddBox(m, {0, 1.32f, -1.1f}, {1.02f, 0.08f, 0.62f}, d.accent);
}

void ArmouredBody(Mesh& m, const KartDesign& d) {
    const float w = d.width, L = d.length;
    AddBox(m, {0, 0.65f, 0}, {w - 0.5f, 0.55f, L - 0.3f}, d.body);
    AddBox(m, {0, 0.95f, L / 2 - 0.6f}, {w - 0.6f, 0.3f, 1.0f}, Shade(d.body, 0.9f), Q::Euler(14, 0, 0));
    for (float s : {1.0f, -1.0f}) {
        // The tilt is multiplied by s so that the two side plates lean as mirror images; a plain
        // -12 would lean both the same way.
        AddBox(m, {s * (w / 2 - 0.15f), 0.95f, 0}, {0.3f, 0.55f, L - 1.2f}, d.accent,
               Q::Euler(0, 0, s * -12));
        // Rivets at -1.2, -0.4, 0.4 and 1.2, four a side whatever the length. The limit is 1.3
        // rather than 1.2 so that rounding in the repeated additions can't drop the last one.
        for (float z = -1.2f; z <= 1.3f; z += 0.8f)
            AddSphere(m, {s * (w / 2 + 0.02f), 1.0f, z}, 0.08f, d.trim, Vector3::one(), 3, 6);
        AddBox(m, {s * 0.55f, 0.55f, L / 2 + 0.15f}, {0.12f, 0.7f, 0.12f}, d.trim);
        AddBox(m, {s * 0.5f, 0.95f, L / 2 - 0.1f}, {0.35f, 0.18f, 0.1f}, {1, 0.96f, 0.78f, 1});
    }
    AddBox(m, {0, 0.8f, L / 2 + 0.2f}, {w - 0.4f, 0.12f, 0.12f}, d.trim);  // bull bar
    AddBox(m, {0, 0.45f, L / 2 + 0.2f}, {w - 0.4f, 0.12f, 0.12f}, d.trim);
    AddBox(m, {0, 1.1f, -L / 2 + 0.5f}, {w - 0.5f, 0.5f, 0.9f}, Shade(d.body, 0.8f));
    AddBox(m, {0, 1.4f, -L / 2 + 0.5f}, {w - 0.3f, 0.08f, 1.0f}, d.accent);
}

void EngineBody(Mesh& m, const KartDesign& d) {
    const float w = d.width, L = d.length;
    AddBox(m, {0, 0.45f, 0.2f}, {w - 0.7f, 0.32f, L - 0.8f}, d.body);
    AddBox(m, {0, 0.55f, L / 2 - 0.3f}, {w - 0.9f, 0.35f, 0.7f}, d.body, Q::Euler(10, 0, 0));
    // Five stripes from x = -0.6 to 0.6. They share the nose's 10 degree pitch, so they lie along
    // its slope and don't sink in at one end.
    for (int k = 0; k < 5; ++k)  // hazard stripes on the nose
        AddBox(m, {-0.6f + 0.3f * k, 0.74f, L / 2 - 0.3f}, {0.14f, 0.04f, 0.6f}, d.accent,
               Q::Euler(10, 30, 0));
    // The exposed engine: block, cylinders and exhaust pipes.
    AddBox(m, {0, 0.95f, -L / 2 + 0.8f}, {1.3f, 0.7f, 1.1f}, d.trim);
    for (float s : {1.0f, -1.0f}) {
        AddCylinder(m, {s * 0.35f, 1.45f, -L / 2 + 0.8f}, 0.22f, 0.4f, Shade(d.trim, 1.3f), 8);
        AddCylinder(m, {s * 0.5f, 1.1f, -L / 2 - 0.05f}, 0.11f, 0.8f, {0.75f, 0.75f, 0.78f, 1}, 8,
                    Q::Euler(70, 0, 0));
        AddBox(m, {s * (w / 2 - 0.45f), 0.55f, 0.1f}, {0.45f, 0.36f, 1.4f}, d.accent);
    }
    AddCylinder(m, {-0.75f, 1.9f, -L / 2 + 0.4f}, 0.03f, 1.8f, {0.3f, 0.3f, 0.32f, 1}, 5);  // antenna
    // The antenna is centred at 1.9 and 1.8 long, so it ends at 2.8; the bulb at 2.85 with radius
    // 0.12 covers that tip.
    AddSphere(m, {-0.75f, 2.85f, -L / 2 + 0.4f}, 0.12f, {1, 0.3f, 0.15f, 1}, Vector3::one(), 4, 6);
    AddBox(m, {0.7f, 0.85f, -0.7f}, {0.5f, 0.35f, 0.6f}, {0.8f, 0.1f, 0.1f, 1});  // toolbox
}

void JetBody(Mesh& m, const KartDesign& d) {
    const float w = d.width, L = d.length;
    AddBox(m, {0, 0.5f, -0.1f}, {w - 1.0f, 0.38f, L - 1.0f}, d.body);
    // The quarter turn about x points the cone forward along +z.
    AddCone(m, {0, 0.55f, L / 2 - 0.35f}, 0.42f, 1.4f, d.body, 10, Q::Euler(90, 0, 0));  // nose cone
    AddSphere(m, {0, 0.55f, L / 2 + 0.3f}, 0.12f, d.accent, Vector3::one(), 4, 6);
    for (float s : {1.0f, -1.0f}) {
        AddBox(m, {s * 1.05f, 0.55f, -0.4f}, {1.1f, 0.08f, 1.4f}, d.body,
               Q::Euler(0, s * 25, s * -6));  // wings
        AddBox(m, {s * 1.55f, 0.62f, -0.75f}, {0.1f, 0.3f, 0.8f}, d.accent);
        AddCylinder(m, {s * 0.45f, 0.7f, -L / 2 + 0.3f}, 0.26f, 0.9f, d.trim, 10,
                    Q::Euler(90, 0, 0));  // thrusters
        // The bright discs close the thrusters: a thruster ends 0.15 behind -L / 2 and its disc
        // reaches 0.2 behind, so 0.05 of it shows.
        AddCylinder(m, {s * 0.45f, 0.7f, -L / 2 - 0.17f}, 0.2f, 0.06f, {0.45f, 0.95f, 1, 1}, 10,
                    Q::Euler(90, 0, 0));
    }
    AddBox(m, {0, 1.35f, -L / 2 + 0.55f}, {0.08f, 1.0f, 0.9f}, d.accent, Q::Euler(-18, 0, 0));  // tail fin
    AddBox(m, {0, 0.72f, 0.7f}, {0.55f, 0.08f, 1.6f}, d.accent);
}

// Drawn into the body mesh, so the seat and steering wheel move with the body while the driver is
// a separate object. Everything rises with seatY, which must be the same value that AddDriver
// gets. Column and steering wheel share a 55 degree tilt so the wheel sits square on its column.
void CommonCockpit(Mesh& m, const KartDesign& d, float seatY) {
    AddBox(m, {0, seatY + 0.1f, -0.45f}, {0.85f, 0.2f, 0.7f}, d.trim);
    AddBox(m, {0, seatY + 0.5f, -0.8f}, {0.85f, 0.8f, 0.18f}, d.trim, Q::Euler(-10, 0, 0));
    AddCylinder(m, {0, seatY + 0.45f, 0.35f}, 0.05f, 0.7f, {0.3f, 0.3f, 0.32f, 1}, 6, Q::Euler(55, 0, 0));
    AddCylinder(m, {0, seatY + 0.72f, 0.55f}, 0.26f, 0.06f, {0.15f, 0.15f, 0.17f, 1}, 12, Q::Euler(55, 0, 0));
}

// The driver hangs under the root beside the body, so the two can be moved independently. Head and
// arms are objects of their own, and their positions here are part of the rest pose the kart's
// controller is made from.
GameObject* AddDriver(GameObject* root, const std::string& model, const std::string& name,
                      const KartDesign& d, float seatY) {
    GameObject* driver = GameObject::Create(name, root->transform());
    driver->transform()->SetLocalPosition({0, seatY, -0.35f});
    auto skin = CarMesh(model, "DriverSkin", [&](Mesh& m) {
        AddBox(m, {0, 0.55f, 0}, {0.7f, 0.8f, 0.45f}, d.suit);                    // torso
        AddBox(m, {0, 0.5f, 0.01f}, {0.72f, 0.12f, 0.47f}, Shade(d.suit, 0.6f));  // belt
        for (float s : {1.0f, -1.0f})
            AddBox(m, {s * 0.2f, 0.2f, 0.45f}, {0.26f, 0.26f, 0.9f}, Shade(d.suit, 0.8f));
    });
    AddMeshObject(driver->transform(), name + "Skin", skin, VertexLit());
    // The helmet is drawn upward from its origin, which is placed at the neck, so turning the
    // object nods the head there and not about its middle.
    auto head = CarMesh(model, "Helmet", [&](Mesh& m) {
        AddSphere(m, {0, 0.25f, 0}, 0.36f, d.helmet, Vector3::one(), 7, 12);
        AddBox(m, {0, 0.25f, 0.24f}, {0.5f, 0.2f, 0.2f}, d.visor);
        AddBox(m, {0, 0.48f, -0.05f}, {0.1f, 0.1f, 0.55f}, Shade(d.accent, 1.0f));
    });
    GameObject* h = AddMeshObject(driver->transform(), "Head", head, VertexLit());
    h->transform()->SetLocalPosition({0, 1.0f, 0});
    // One mesh does for both arms, as it is symmetric in x. It reaches forward from its origin at
    // the shoulder to a hand 0.65 ahead, so a turn swings the whole arm.
    auto arm = CarMesh(model, "Arm", [&](Mesh& m) {
        AddBox(m, {0, -0.05f, 0.3f}, {0.2f, 0.2f, 0.65f}, d.suit);
        AddSphere(m, {0, -0.05f, 0.65f}, 0.12f, Shade(d.trim, 1.2f), Vector3::one(), 4, 6);
    });
    for (float s : {1.0f, -1.0f}) {
        GameObject* a = AddMeshObject(driver->transform(), s > 0 ? "ArmR" : "ArmL", arm, VertexLit());
        a->transform()->SetLocalPosition({s * 0.45f, 0.82f, 0.05f});
        // Tips the forward-reaching arms down, lowering the hands by about 0.22 (0.65 times the
        // sine of 20 degrees).
        a->transform()->SetLocalRotation(Q::Euler(20, 0, 0));
    }
    return driver;
}

// Call only when the body, wheels and driver are in place, since the controller is made from the
// parts found under the root.
void AddKartAnimator(GameObject* root, const std::string& name) {
    auto* animator = root->AddComponent<Animator>();
    animator->runtimeAnimatorController = CarAnimations::KartController(*root->transform(), name);
}
}  // namespace

namespace CarModelBuilder {
// The two leans and the speed-up each have a Back trigger to go with them; the sitting, show, win
// and fail triggers have none.
const std::vector<std::string>& KartTriggers() {
    static const std::vector<std::string> t = {
        "SittingTrigger",      "ShowTrigger1",     "ShowTrigger2",         "LeftMoveTrigger",
        "LeftMoveBackTrigger", "RightMoveTrigger", "RightMoveBackTrigger", "SpeedUpTrigger",
        "SpeedUpBackTrigger",  "WinTrigger",       "FailTrigger"};
    return t;
}

const std::vector<std::string>& MechaTriggers() {
    static const std::vector<std::string> t = {"OpenTrigger", "AttackTrigger"};
    return t;
}

// The keys of the section, in other words the names BuildKart finds an entry for. A missing
// section gives an empty list. The two lists below work the same way for their sections.
std::vector<std::string> KartNames() {
    std::vector<std::string> out;
    for (const auto& [k, v] : Section("karts").items()) out.push_back(k);
    return out;
}
std::vector<std::string> MechaNames() {
    std::vector<std::string> out;
    for (const auto& [k, v] : Section("mechas").items()) out.push_back(k);
    return out;
}
std::vector<std::string> TrafficNames() {
    std::vector<std::string> out;
    for (const auto& [k, v] : Section("traffic").items()) out.push_back(k);
    return out;
}

// The name serves as document key, object name, mesh key and controller key at once, so everything
// shared between copies hangs on it.
GameObject* BuildKart(const std::string& name, Transform* parent) {
    const KartDesign d = ReadKart(Entry("karts", name), "Looks/Cars karts." + name);
    GameObject* root = GameObject::Create(name, parent);
    root->AddComponent<KartWheelsBinder>();
    Mesh built(name + "Body");
    Mesh* mesh = &built;
    // The seat base sinks slightly into the hull so that no gap shows: the sleek hull's top is at
    // 0.57 for a seat at 0.55, the buggy's at 0.95 for 0.9, the armoured one's at 0.925 for 0.85.
    float seatY = 0.55f;
    // The style picks the silhouette; one that matches none of these names gets the sleek body.
    if (d.style == "buggy") {
        BuggyBody(*mesh, d);
        seatY = 0.9f;
    } else if (d.style == "armoured") {
        ArmouredBody(*mesh, d);
        seatY = 0.85f;
    } else if (d.style == "engine") {
        EngineBody(*mesh, d);
    } else if (d.style == "jet") {
        JetBody(*mesh, d);
    } else {
        SleekBody(*mesh, d);
    }
    CommonCockpit(*mesh, d, seatY);
    const std::string model = "Karts/" + name;
    // The finished mesh is given away here, so all drawing, the cockpit included, has to come
    // before this line and `mesh` must not be used after it.
    GameObject* body =
        AddMeshObject(root->transform(), name + "che", Shared(model, "Body", std::move(built)), VertexLit());
    // The default size of 2.3 by 3.9 gives a track of 2.05, a front axle at 1.4 and a rear axle at
    // -1.35.
    const float track = d.width - 0.25f;
    AddWheels(body, model, d, d.length / 2 - 0.55f, -d.length / 2 + 0.6f, track,
              d.style == "buggy" || d.style == "armoured");
    AddDriver(root, model, name, d, seatY);
    AddKartAnimator(root, name);
    return root;
}

// Takes one of two routes: the "kart" style reuses the player karts' parts, and the other styles
// draw a closed vehicle whose proportions belong to the style. Neither route adds an animator.
GameObject* BuildTrafficModel(const std::string& name, Transform* parent) {
    const KartDesign d = ReadKart(Entry("traffic", name), "Looks/Cars traffic." + name);
    if (d.style == "kart") {
        // Rival-style karts with a stock driver; they share the kart layout.
        GameObject* root = GameObject::Create(name, parent);
        root->AddComponent<KartWheelsBinder>();
        KartDesign k = d;
        // The trim is always a dark shade of the body colour here, so a "trim" in the entry has no
        // effect on this style.
        k.trim = Shade(d.body, 0.4f);
        const std::string model = "Traffic/" + name;
        // The wheel and seat positions don't depend on the drawing here, so it can wait inside the
        // lambda and be skipped when a shared copy is live.
        auto mesh = CarMesh(model, "Body", [&](Mesh& m) {
            SleekBody(m, k);
            CommonCockpit(m, k, 0.55f);
        });
        GameObject* body = AddMeshObject(root->transform(), name + "che", mesh, VertexLit());
        AddWheels(body, model, k, k.length / 2 - 0.55f, -k.length / 2 + 0.6f, k.width - 0.25f, false);
        AddDriver(root, model, name, k, 0.55f);
        return root;
    }
    GameObject* root = GameObject::Create(name, parent);
    root->AddComponent<KartWheelsBinder>();
    Mesh built(name + "Body");
    Mesh* mesh = &built;
    KartDesign k = d;
    // For the closed vehicles the wheel size comes from the style, as do length and width below;
    // those three keys in the entry are ignored.
    k.wheelRadius = d.style == "truck" ? 0.62f : 0.48f;
    // Each branch below sets its own length and axle positions; only the truck changes the width.
    float w = 2.3f, L = 4.5f, front = 1.45f, rear = -1.45f;
    const Color lamp{1, 0.96f, 0.8f, 1}, tail{0.9f, 0.1f, 0.08f, 1};
    // Adds a pair of head lamps at fz and tail lamps at rz, `half` to each side of the middle. It
    // draws into `mesh`, so it may be called only before the mesh is handed over.
    auto lights = [&](float fz, float rz, float y, float half) {
        for (float s : {1.0f, -1.0f}) {
            AddBox(*mesh, {s * half, y, fz}, {0.45f, 0.2f, 0.08f}, lamp);
            AddBox(*mesh, {s * half, y, rz}, {0.4f, 0.2f, 0.08f}, tail);
        }
    };
    if (d.style == "sedan" || d.style == "hatchback") {
        const bool hatch = d.style == "hatchback";
        L = hatch ? 4.0f : 4.6f;
        AddBox(*mesh, {0, 0.8f, 0}, {w, 0.75f, L}, d.body);
        AddBox(*mesh, {0, 1.45f, hatch ? -0.3f : -0.15f}, {w - 0.2f, 0.6f, hatch ? 2.4f : 2.3f}, d.glass);
        AddBox(*mesh, {0, 1.78f, hatch ? -0.3f : -0.15f}, {w - 0.3f, 0.08f, hatch ? 2.3f : 2.1f}, d.body);
        // The skirt is 0.05 larger than the hull both ways, so it stands out 0.025 on each side
        // instead of hiding inside it.
        AddBox(*mesh, {0, 0.5f, 0}, {w + 0.05f, 0.15f, L + 0.05f}, d.trim);
        if (hatch) {
            AddBox(*mesh, {0, 2.0f, -0.2f}, {0.9f, 0.35f, 0.4f}, d.roofSign);
            AddBox(*mesh, {0, 2.0f, -0.2f}, {0.92f, 0.12f, 0.42f}, {0.1f, 0.1f, 0.1f, 1});
            // A chequered band of seven blocks from z = -1.6 to 1.4. The colour follows the parity
            // of z * 2 + 10: -1.6 gives 6 and the body colour, -1.1 gives 7 and the trim. Adding
            // 10 keeps the number positive; without it -0.1 and 0.4 would both truncate to 0 and
            // the pattern would break in the middle.
            for (float z = -L / 2 + 0.4f; z < L / 2 - 0.2f; z += 0.5f)
                AddBox(*mesh, {0, 0.85f, z}, {w + 0.04f, 0.12f, 0.25f},
                       (static_cast<int>(z * 2 + 10) % 2) ? d.trim : d.body);
        }
        lights(L / 2, -L / 2, 0.85f, 0.75f);
        // Puts the axles at 1.2 and -1.2 on the hatchback, 1.5 and -1.5 on the sedan.
        front = L / 2 - 0.8f;
        rear = -L / 2 + 0.8f;
    } else if (d.style == "van") {
        L = 5.0f;
        AddBox(*mesh, {0, 1.45f, -0.2f}, {w, 2.1f, L - 0.4f}, d.body);
        AddBox(*mesh, {0, 0.95f, L / 2 - 0.35f}, {w, 1.1f, 0.7f}, d.body);
        AddBox(*mesh, {0, 1.95f, L / 2 - 0.62f}, {w - 0.15f, 0.8f, 0.1f}, d.glass, Q::Euler(-12, 0, 0));
        AddBox(*mesh, {0, 1.35f, -0.3f}, {w + 0.04f, 0.3f, L - 1.0f}, d.trim);
        AddBox(*mesh, {0, 0.48f, 0}, {w + 0.05f, 0.2f, L + 0.05f}, {0.3f, 0.3f, 0.32f, 1});
        lights(L / 2 + 0.02f, -L / 2 + 0.18f, 0.95f, 0.8f);
        front = L / 2 - 0.9f;
        rear = -L / 2 + 0.9f;
    } else if (d.style == "pickup") {
        L = 5.0f;
        AddBox(*mesh, {0, 0.85f, 0}, {w, 0.8f, L}, d.body);
        AddBox(*mesh, {0, 1.65f, 0.5f}, {w - 0.1f, 0.85f, 1.6f}, d.glass);
        AddBox(*mesh, {0, 2.1f, 0.5f}, {w - 0.15f, 0.08f, 1.5f}, d.body);
        // The bed walls start at the hull's top, 0.85 + 0.4 = 1.25, which is also where the
        // crate's underside rests.
        for (float s : {1.0f, -1.0f})
            AddBox(*mesh, {s * (w / 2 - 0.05f), 1.45f, -1.3f}, {0.1f, 0.45f, 2.2f}, d.body);
        AddBox(*mesh, {0, 1.45f, -L / 2 + 0.05f}, {w, 0.45f, 0.1f}, d.body);
        AddBox(*mesh, {0, 1.5f, -1.0f}, {1.2f, 0.5f, 1.0f}, {0.6f, 0.45f, 0.3f, 1});  // a crate in the bed
        AddBox(*mesh, {0, 0.55f, 0}, {w + 0.05f, 0.15f, L + 0.05f}, d.trim);
        lights(L / 2, -L / 2, 0.9f, 0.75f);
        front = L / 2 - 0.85f;
        rear = -L / 2 + 0.9f;
    } else {  // truck
        // Any style not matched above ends here. The cab spans z from 2.25 to 4.25 and the cargo
        // box from -4 to 2, which leaves a gap of 0.25 between them.
        w = 2.6f;
        L = 8.5f;
        AddBox(*mesh, {0, 1.6f, L / 2 - 1.0f}, {w, 2.2f, 2.0f}, d.body);
        AddBox(*mesh, {0, 2.1f, L / 2 + 0.01f}, {w - 0.3f, 0.9f, 0.05f}, d.glass);
        AddBox(*mesh, {0, 2.3f, -1.0f}, {w + 0.1f, 3.0f, 6.0f}, d.cargo);
        AddBox(*mesh, {0, 2.3f, -1.0f}, {w + 0.14f, 0.5f, 5.0f}, d.body);
        AddBox(*mesh, {0, 0.7f, -0.5f}, {w - 0.4f, 0.4f, L - 0.5f}, {0.25f, 0.25f, 0.27f, 1});
        // The tail lamps go by the cargo box, whose rear face is at -4, and not by L; moving or
        // resizing the box means changing this number as well.
        lights(L / 2 + 0.02f, -4.02f, 0.9f, 0.95f);
        front = L / 2 - 1.0f;
        rear = -2.8f;
    }
    const std::string model = "Traffic/" + name;
    GameObject* body =
        AddMeshObject(root->transform(), name + "che", Shared(model, "Body", std::move(built)), VertexLit());
    // The track follows the drawn width, not the entry's: 2.1 for the cars and 2.4 for the truck.
    AddWheels(body, model, k, front, rear, w - 0.2f, d.style == "truck");
    return root;
}

// The robot is a flat set of parts directly under the root, so turning the torso does not carry
// the head or arms along; whatever animates them has to move each one. An unknown name gives a
// striker in the default colours.
GameObject* BuildMecha(const std::string& name, Transform* parent) {
    const Json& j = Entry("mechas", name);
    const std::string where = "Looks/Cars mechas." + name;
    const std::string style = ReadString(j, "style", "striker");
    const Color primary = ReadColor(j, "primary", {0.85f, 0.15f, 0.1f, 1}, where);
    const Color secondary = ReadColor(j, "secondary", {0.95f, 0.95f, 0.95f, 1}, where);
    const Color accent = ReadColor(j, "accent", {1, 0.82f, 0.12f, 1}, where);
    const Color joint = ReadColor(j, "joint", {0.16f, 0.16f, 0.2f, 1}, where);
    const Color eye = ReadColor(j, "eye", {0.35f, 0.95f, 1, 1}, where);
    const float H = std::clamp(ReadFloat(j, "height", 4.6f), 3.0f, 7.0f);
    // Scales every offset and size, while angles stay as they are. A height of 4.6 gives 1, and
    // the upper limit of 7 gives about 1.52.
    const float u = H / 4.6f;  // proportions are drawn for a 4.6 m robot
    const bool bulky = style == "digger" || style == "guardian";

    GameObject* root = GameObject::Create(name, parent);
    // Scales the part's position by u itself, so callers pass unscaled positions, but `draw` must
    // apply u to all it draws. The part name is also the mesh key, which is why left and right
    // limbs need separate names: their shapes can differ.
    auto part = [&](const char* partName, Vector3 at, const std::function<void(Mesh&)>& draw) {
        GameObject* go = AddMeshObject(root->transform(), partName, CarMesh("Mechas/" + name, partName, draw),
                                       VertexLit());
        go->transform()->SetLocalPosition(at * u);
        return go;
    };
    // The flyer's hips are higher and its legs shorter (1.5 against 1.9), so its feet hang about
    // 0.6 above the ground, while the other styles' feet reach it.
    const float hipY = style == "flyer" ? 2.3f : 2.0f;
    const float bw = bulky ? 1.25f : 1.0f;  // breadth factor
    part("Hips", {0, hipY, 0}, [&](Mesh& m) {
        AddBox(m, Vector3::zero(), Vector3{1.2f * bw, 0.5f, 0.7f} * u, joint);
        AddBox(m, {0, 0, 0.3f * u}, Vector3{0.6f, 0.35f, 0.2f} * u, accent);
    });
    // Drawn upward from the waist, so a turn of this object bends the robot there. The chest box
    // ends 1.5 above the origin, at hipY + 1.75, exactly where the head is placed.
    part("Torso", {0, hipY + 0.25f, 0}, [&](Mesh& m) {
        AddBox(m, Vector3{0, 0.85f, 0} * u, Vector3{1.6f * bw, 1.3f, 0.95f} * u, primary);
        AddBox(m, Vector3{0, 0.95f, 0.45f} * u, Vector3{1.0f * bw, 0.7f, 0.15f} * u, secondary);
        AddBox(m, Vector3{0, 0.95f, 0.53f} * u, Vector3{0.35f, 0.35f, 0.05f} * u, eye);  // core light
        for (float s : {1.0f, -1.0f}) {
            AddBox(m, Vector3{s * 1.0f * bw, 1.45f, 0} * u, Vector3{0.6f, 0.45f, 0.9f} * u, secondary,
                   Q::Euler(0, 0, s * (style == "striker" ? -18.0f : -6.0f)));
            if (style == "striker")
                AddBox(m, Vector3{s * 0.35f, 1.75f, 0.2f} * u, Vector3{0.12f, 0.6f, 0.12f} * u, accent,
                       Q::Euler(0, 0, s * 25));
        }
    });
    part("Head", {0, hipY + 1.75f, 0}, [&](Mesh& m) {
        AddBox(m, Vector3{0, 0.3f, 0} * u, Vector3{0.62f, 0.55f, 0.6f} * u, secondary);
        AddBox(m, Vector3{0, 0.33f, 0.3f} * u, Vector3{0.48f, 0.14f, 0.05f} * u, eye);
        // The style chooses the head's ornament; those not named, the digger among them, get a jaw
        // piece instead.
        if (style == "striker")
            AddBox(m, Vector3{0, 0.7f, 0.1f} * u, Vector3{0.1f, 0.45f, 0.35f} * u, accent,
                   Q::Euler(-20, 0, 0));
        else if (style == "engineer")
            AddCylinder(m, Vector3{0.25f, 0.85f, 0} * u, 0.03f * u, 0.7f * u, joint, 5);
        else if (style == "guardian")
            AddBox(m, Vector3{0, 0.62f, 0} * u, Vector3{0.75f, 0.15f, 0.7f} * u, primary);
        else if (style == "flyer")
            for (float s : {1.0f, -1.0f})
                AddBox(m, Vector3{s * 0.35f, 0.55f, -0.1f} * u, Vector3{0.06f, 0.4f, 0.3f} * u, accent,
                       Q::Euler(-30, 0, s * -20));
        else
            AddBox(m, Vector3{0, 0.05f, 0.3f} * u, Vector3{0.5f, 0.2f, 0.15f} * u, accent);
    });
    for (float s : {1.0f, -1.0f}) {
        const char* armName = s > 0 ? "ArmR" : "ArmL";
        // The origin is the shoulder and the arm is drawn downward from it, so turning the object
        // swings the arm from its joint. The breadth factor moves the shoulder outward with the
        // torso: x is 1.3 for slim styles and about 1.54 for bulky ones.
        part(armName, {s * (0.95f * bw + 0.35f), hipY + 2.2f, 0}, [&](Mesh& m) {
            AddSphere(m, Vector3::zero(), 0.3f * u, joint, Vector3::one(), 5, 8);
            AddBox(m, Vector3{0, -0.55f, 0} * u, Vector3{0.4f, 0.9f, 0.45f} * bw * u, primary);
            AddBox(m, Vector3{0, -1.25f, 0.05f} * u, Vector3{0.36f, 0.7f, 0.4f} * bw * u, secondary);
            const bool tool = s > 0;  // the striking (right, +x) arm carries the character's tool
            // Digger and engineer carry their piece on the right, the guardian its plate on the
            // left, pushed outward by s * 0.3. An arm without a special piece ends in a plain
            // fist.
            if (style == "digger" && tool)
                AddBox(m, Vector3{0, -1.85f, 0.25f} * u, Vector3{1.0f, 0.6f, 0.25f} * u, accent,
                       Q::Euler(-25, 0, 0));
            else if (style == "engineer" && tool)
                AddCone(m, Vector3{0, -2.0f, 0} * u, 0.3f * u, 0.9f * u, {0.75f, 0.75f, 0.78f, 1}, 8,
                        Q::Euler(180, 0, 0));
            else if (style == "guardian" && !tool)
                AddBox(m, Vector3{s * 0.3f, -1.1f, 0.2f} * u, Vector3{0.15f, 1.5f, 1.2f} * u, accent);
            else
                AddBox(m, Vector3{0, -1.75f, 0.05f} * u, Vector3{0.45f, 0.4f, 0.45f} * bw * u, joint);
        });
        const char* legName = s > 0 ? "LegR" : "LegL";
        part(legName, {s * 0.4f * bw, hipY - 0.1f, 0}, [&](Mesh& m) {
            // Thigh and shin are cut from this length so that they overlap at the knee: at 1.9 and
            // normal breadth the thigh reaches down to about 1.09 and the shin starts at about
            // 1.0.
            const float legLen = style == "flyer" ? 1.5f : 1.9f;
            AddBox(m, Vector3{0, -legLen * 0.3f, 0} * u, Vector3{0.45f, legLen * 0.55f, 0.5f} * bw * u,
                   primary);
            AddBox(m, Vector3{0, -legLen * 0.75f, 0.02f} * u, Vector3{0.5f, legLen * 0.45f, 0.55f} * bw * u,
                   secondary);
            AddBox(m, Vector3{0, -legLen + 0.05f, 0.15f} * u, Vector3{0.55f, 0.25f, 0.85f} * bw * u, joint);
        });
    }
    // Set behind the torso at chest height: wings and thrusters for the flyer, a pack with two
    // pipes for the engineer, and a plain pack for the rest.
    part("Back", {0, hipY + 1.2f, -0.55f}, [&](Mesh& m) {
        if (style == "flyer") {
            for (float s : {1.0f, -1.0f}) {
                AddBox(m, Vector3{s * 1.2f, 0.5f, -0.2f} * u, Vector3{2.0f, 0.1f, 0.8f} * u, secondary,
                       Q::Euler(0, s * -20, s * 25));
                AddCylinder(m, Vector3{s * 0.35f, -0.2f, -0.2f} * u, 0.22f * u, 0.9f * u, joint, 8);
            }
        } else if (style == "engineer") {
            AddBox(m, Vector3::zero(), Vector3{1.1f, 1.1f, 0.5f} * u, joint);
            for (float s : {1.0f, -1.0f})
                AddCylinder(m, Vector3{s * 0.35f, 0.75f, 0} * u, 0.1f * u, 0.6f * u, {0.75f, 0.75f, 0.78f, 1},
                            6);
        } else {
            AddBox(m, Vector3::zero(), Vector3{1.0f * bw, 1.0f, 0.4f} * u, joint);
            AddCylinder(m, Vector3{0, -0.55f, 0} * u, 0.25f * u, 0.3f * u, accent, 8);
        }
    });
    // Has to stay after the last part, because the controller is made from the parts under the
    // root and is then shared by every robot of this name.
    auto* animator = root->AddComponent<Animator>();
    animator->runtimeAnimatorController = CarAnimations::MechaController(*root->transform(), name);
    return root;
}
}  // namespace CarModelBuilder
