// The generated looks against the shipped content, headless: every name the
// tables use resolves to a template; the racers' models carry the parts, wheels
// and animation triggers the race relies on and the triggers move them; the
// road covers its full width; scenery never stands on any shipped loop; every
// effect carries particle systems; a broken look document is reported by name.
#include <gtest/gtest.h>

#include <ostream>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "data/DataTables.h"
#include "data/GameLevelData.h"
#include "data/ItemTemplates.h"
#include "data/ModelData.h"
#include "data/RoadData.h"
#include "data/WuJingScenepathData.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/resources/Prefabs.h"
#include "race/cars/CarMove.h"
#include "race/cars/PlayerWheelsRotation.h"
#include "race/presentation/CarParticleType.h"
#include "race/presentation/looks/CarModelBuilder.h"
#include "race/presentation/looks/EnvironmentBuilder.h"
#include "race/presentation/looks/LooksKit.h"
#include "race/presentation/looks/LooksRaceScene.h"
#include "race/presentation/looks/LooksTheme.h"
#include "race/presentation/looks/PropItemModels.h"
#include "race/road/RoadPathManager.h"
#include "support/EngineFixture.h"

namespace {
// Builds the generated race looks from the shipped tables without a window and checks names,
// parts, motion, road surface, scenery and mesh sharing. The fixture points the resources at the
// shipped content and registers the looks, after which tests instantiate models by path or build a
// road through MakeRoad. ShippedRoads reads the tables both inside tests and, through the ForCases
// functions, for the parameter lists, which are made before any fixture exists and so set and
// restore the resource path themselves. LineDistance answers the scenery clearance test and is
// itself checked against a plain search over all segments.
class RaceLooksTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        oldResources_ = Application::ResourcesPath();
        // The path is switched before the looks are registered, so whatever registration reads
        // comes from the shipped content. The old path is kept because it is process-wide and
        // other tests rely on it.
        Application::SetResourcesPath(MK_SHIPPED_RESOURCES);
        RenderSystem::Install(nullptr);
        PhysicsSystem::Install();
        RaceLooks::RegisterAll();
    }
    void TearDown() override {
        // The engine goes down while the render system is still installed, and the resource path
        // is restored last.
        EngineFixture::TearDown();
        RenderSystem::Uninstall();
        Application::SetResourcesPath(oldResources_);
    }
    // Builds the road builder on a shipped road with its models.
    RoadPathManager* MakeRoad(int pathId, const std::string& model, const std::string& scene) {
        GameObject* o = GameObject::Create("RoadPath");
        // The object stays inactive until the fields are filled in. Activating it is what starts
        // the component, so the build sees the path, model and scene; adding it to an active
        // object would start it with defaults.
        o->SetActive(false);
        auto* road = o->AddComponent<RoadPathManager>();
        road->isTest = true;
        road->pathId = pathId;
        road->pathModelName = model;
        road->sceneName = scene;
        o->SetActive(true);
        return road;
    }
    std::string oldResources_;
};

struct RoadUse {
    int pathId;
    std::string model, scene;
};
void PrintTo(const RoadUse& r, std::ostream* os) { *os << r.model << " in " << r.scene << " (road " << r.pathId << ")"; }

// Every (road, scene) pair the tables ship.
std::vector<RoadUse> ShippedRoads() {
    std::vector<RoadUse> out;
    std::set<std::string> seen;
    auto add = [&](int id, const std::string& model, const std::string& scene) {
        // The key is the model and scene without the path id. When two rows share a pair, the
        // first one read wins and its id is kept, with level rows coming before segment rows.
        if (seen.insert(model + "/" + scene).second) out.push_back({id, model, scene});
    };
    auto& levels = GameLevelData::Instance();
    for (const std::string& key : levels.RowKeys()) {
        const int id = std::stoi(key);
        add(levels.GetRoadPointIDValue(id), levels.GetRoadModelName(id), levels.GetSceneType(id));
    }
    auto& segments = WuJingScenepathData::Instance();
    for (const std::string& key : segments.RowKeys()) {
        const int id = std::stoi(key);
        add(segments.GetPathID(id), segments.GetPathModelName(id), segments.GetSceneName(id));
    }
    return out;
}

// Horizontal distance to a closed polyline, through a bucket grid (independent
// of the looks' own layout code). Each segment sits in every cell its bounds
// touch, so a point only looks at the cells within its reach.
class LineDistance {
public:
    // Keeps a reference to the line, so the list must outlive this object. Segments run from each
    // point to the next and no closing one is added: a closed loop has to repeat its first point
    // at the end.
    explicit LineDistance(const std::vector<Vector3>& line) : line_(line) {
        Vector3 hi{-1e9f, 0, -1e9f};
        for (const Vector3& p : line) {
            lo_ = {std::min(lo_.x, p.x), 0, std::min(lo_.z, p.z)};
            hi = {std::max(hi.x, p.x), 0, std::max(hi.z, p.z)};
        }
        nx_ = Cell(hi.x, lo_.x) + 1;
        nz_ = Cell(hi.z, lo_.z) + 1;
        cells_.resize(static_cast<size_t>(nx_ * nz_));
        for (size_t i = 0; i + 1 < line.size(); ++i) {
            const Vector3 a = line[i], b = line[i + 1];
            // A segment is listed in every cell of its bounding box, even those it does not cross.
            // One reaching from 15 to 45 along x goes into columns 0, 1 and 2. The repeats cost
            // time but cannot change a minimum.
            for (int cz = Cell(std::min(a.z, b.z), lo_.z); cz <= Cell(std::max(a.z, b.z), lo_.z); ++cz)
                for (int cx = Cell(std::min(a.x, b.x), lo_.x); cx <= Cell(std::max(a.x, b.x), lo_.x); ++cx)
                    cells_[static_cast<size_t>(cz * nx_ + cx)].push_back(i);
        }
    }
    // Exact when the answer is below `reach`; otherwise some value >= reach.
    float Distance(float x, float z, float reach) const {
        float best2 = 1e18f;
        // Rounding up makes the searched block cover the whole reach: 26 gives 2 cells on either
        // side, at least 40 units. The nearest point of a segment within reach therefore lies in a
        // searched cell, and that cell lists the segment.
        const int r = static_cast<int>(std::ceil(reach / kCell));
        const int cx = Cell(x, lo_.x), cz = Cell(z, lo_.z);
        // The block is clipped to the grid, so a point outside it is allowed. If no cell is left,
        // the loops do nothing and the large default comes back.
        for (int iz = std::max(cz - r, 0); iz <= std::min(cz + r, nz_ - 1); ++iz)
            for (int ix = std::max(cx - r, 0); ix <= std::min(cx + r, nx_ - 1); ++ix)
                for (size_t i : cells_[static_cast<size_t>(iz * nx_ + ix)])
                    best2 = std::min(best2, Segment2(x, z, line_[i], line_[i + 1]));
        return best2 < 1e17f ? std::sqrt(best2) : 1e9f;
    }

private:
    static constexpr float kCell = 20;
    // Rounds down and not toward zero, so an offset of -5 lands in cell -1. Truncation would put
    // it in cell 0 together with points inside the grid.
    static int Cell(float v, float lo) { return static_cast<int>(std::floor((v - lo) / kCell)); }
    // Squared distance to segment ab.
    static float Segment2(float x, float z, Vector3 a, Vector3 b) {
        const float dx = b.x - a.x, dz = b.z - a.z, l2 = dx * dx + dz * dz;
        // The factor is held to 0..1 so that points past an end measure to that end. For a = (0,
        // 0), b = (10, 0) and the point (13, 4) it is 1.3, held to 1, and the squared distance is
        // 9 + 16 = 25. Two equal points give a factor of 0 and the distance to a.
        const float t = l2 > 0 ? std::clamp(((x - a.x) * dx + (z - a.z) * dz) / l2, 0.0f, 1.0f) : 0;
        const float ex = x - (a.x + dx * t), ez = z - (a.z + dz * t);
        return ex * ex + ez * ez;
    }
    // A reference and not a copy; the cells store indices into this list, so it must not change
    // either.
    const std::vector<Vector3>& line_;
    Vector3 lo_{1e9f, 0, 1e9f};
    int nx_ = 0, nz_ = 0;
    std::vector<std::vector<size_t>> cells_;
};

// The clearance check's grid agrees with the distance to every segment.
TEST(LineDistanceTest, AgreesWithEverySegmentWithinReach) {
    std::vector<Vector3> loop;
    for (int i = 0; i <= 240; ++i) {
        // The remainder makes point 240 exactly equal to point 0, which closes the loop without a
        // rounding gap.
        const float a = 6.2831853f * static_cast<float>(i % 240) / 240;
        loop.push_back({300 * std::cos(a) + 40 * std::cos(3 * a), 0, 180 * std::sin(a)});
    }
    const LineDistance grid(loop);
    const float reach = 26;
    int near = 0;
    for (int i = 0; i < 4000; ++i) {
        // The multipliers scatter the points over the area and give the same ones on every run.
        // For i = 1 the remainders are 3919 and 703, which place the point at about (383.8,
        // -168.6).
        const float x = -400 + 800 * static_cast<float>((i * 7919) % 4000) / 4000;
        const float z = -260 + 520 * static_cast<float>((i * 104729) % 4001) / 4001;
        float brute = 1e9f;
        for (size_t k = 0; k + 1 < loop.size(); ++k) {
            const Vector3 a = loop[k], b = loop[k + 1];
            const float dx = b.x - a.x, dz = b.z - a.z;
            // No guard against a zero length is needed, because neighbouring points of this loop
            // differ.
            const float t = std::clamp(((x - a.x) * dx + (z - a.z) * dz) / (dx * dx + dz * dz), 0.0f, 1.0f);
            brute = std::min(brute, std::hypot(x - a.x - dx * t, z - a.z - dz * t));
        }
        const float fast = grid.Distance(x, z, reach);
        if (brute < reach) {
            ++near;
            ASSERT_NEAR(fast, brute, 1e-3f) << x << ", " << z;
        } else {
            // Beyond the reach the grid promises no exact value, just one that is not below the
            // reach, so the two results are not compared directly.
            ASSERT_GE(fast, reach - 1e-3f) << x << ", " << z;
        }
    }
    // If the scattered points all missed the line, the exact comparison above would not have run
    // and the test would pass without proving anything.
    EXPECT_GT(near, 100) << "points near the line were tried";
}

TEST_F(RaceLooksTest, EveryNameTheTablesUseResolvesToATemplate) {
    std::vector<std::string> paths;
    for (const RoadUse& r : ShippedRoads()) {
        paths.push_back("Road/" + r.model);
        paths.push_back("Environment/" + r.scene);
    }
    auto& models = ModelData::Instance();
    for (const std::string& key : models.RowKeys()) {
        paths.push_back("Characters/" + models.GetPrefabName(std::stoi(key)));
        paths.push_back("Characters/" + models.GetMechaPrefabName(std::stoi(key)));
    }
    for (const ItemTemplate& t : ItemTemplates()) paths.push_back("Items/" + std::string(t.name));
    // Walks the enum by number from 0 up to and including AttackExplode. A value added after that
    // one would not be covered until this bound is moved.
    for (int i = 0; i <= static_cast<int>(CarParticleType::AttackExplode); ++i)
        paths.push_back("Effects/" + std::string(CarParticleObjectName(static_cast<CarParticleType>(i))));
    for (const char* fx :
         {"FX_taihen01", "FX_huohua02", "FX_daodan02_hg", "FX_baozha02_hg", "explosion", "FX_jinbi01_hg"})
        paths.push_back(std::string("Effects/") + fx);
    paths.push_back("Overlays/SpeedUpEffect");
    paths.push_back("Overlays/LightingEffect");
    for (const std::string& p : paths) EXPECT_TRUE(Prefabs::Exists(p)) << p;
    // Every theme the tables name is described, not left to the defaults.
    const auto themes = LooksTheme::Names();
    for (const RoadUse& r : ShippedRoads())
        EXPECT_NE(std::find(themes.begin(), themes.end(), r.scene), themes.end()) << r.scene;
}

TEST_F(RaceLooksTest, KartsCarryTheirNamedPartsFourWheelsAndTriggers) {
    std::set<std::string> karts;
    // Several rows may name the same kart, so the set leaves each prefab to be checked once.
    for (const std::string& key : ModelData::Instance().RowKeys())
        karts.insert(ModelData::Instance().GetPrefabName(std::stoi(key)));
    ASSERT_EQ(karts.size(), 5u);
    std::set<const Mesh*> bodies;
    for (const std::string& name : karts) {
        SCOPED_TRACE(name);
        GameObject* kart = Prefabs::Instantiate("Characters/" + name);
        ASSERT_NE(kart, nullptr);
        // The driver is a child that carries the kart's own name and the body is that name with
        // "che" added. Both are looked up by name, so renaming a part breaks the lookup.
        Transform* skinPart = kart->transform()->Find(name);
        ASSERT_NE(skinPart, nullptr);
        ASSERT_GT(skinPart->childCount(), 0);
        EXPECT_NE(skinPart->GetChild(0)->gameObject()->GetComponent<MeshRenderer>(), nullptr);
        Transform* body = kart->transform()->Find(name + "che");
        ASSERT_NE(body, nullptr);
        auto* bodyRenderer = body->gameObject()->GetComponent<MeshRenderer>();
        ASSERT_NE(bodyRenderer, nullptr);
        // Collects mesh addresses. Two characters built on one shared body mesh would leave fewer
        // than five entries at the end.
        bodies.insert(bodyRenderer->mesh().get());
        int wheels = 0;
        for (int i = 0; i < body->childCount(); ++i) {
            GameObject* c = body->GetChild(i)->gameObject();
            // Wheels are recognised by "lun" in their name; other children of the body are passed
            // over.
            if (c->name().find("lun") == std::string::npos) continue;
            ++wheels;
            EXPECT_NE(c->GetComponent<PlayerWheelsRotation>(), nullptr) << c->name();
            EXPECT_NE(c->GetComponent<MeshRenderer>(), nullptr) << c->name();
        }
        EXPECT_EQ(wheels, 4);
        // Together with the count above, this shows that all the rotating wheels of the kart hang
        // directly under its body and none sits elsewhere.
        EXPECT_EQ(kart->GetComponentsInChildren<PlayerWheelsRotation>().size(), 4u);
        auto* animator = kart->GetComponent<Animator>();
        ASSERT_NE(animator, nullptr);
        for (const std::string& t : CarModelBuilder::KartTriggers())
            EXPECT_TRUE(animator->runtimeAnimatorController->HasTrigger(Animator::StringToHash(t))) << t;
    }
    EXPECT_EQ(bodies.size(), 5u);  // every character its own body
}

TEST_F(RaceLooksTest, RobotsAnswerOpenAndAttack) {
    for (const std::string& key : ModelData::Instance().RowKeys()) {
        const std::string name = ModelData::Instance().GetMechaPrefabName(std::stoi(key));
        GameObject* robot = Prefabs::Instantiate("Characters/" + name);
        ASSERT_NE(robot, nullptr) << name;
        auto* animator = robot->GetComponent<Animator>();
        ASSERT_NE(animator, nullptr) << name;
        // The controller knows its triggers by hash, so the name is hashed the same way before
        // asking.
        for (const char* t : {"OpenTrigger", "AttackTrigger"})
            EXPECT_TRUE(animator->runtimeAnimatorController->HasTrigger(Animator::StringToHash(t)))
                << name << " " << t;
        for (const char* part : {"Torso", "Head", "ArmL", "ArmR", "LegL", "LegR"})
            EXPECT_NE(robot->transform()->Find(part), nullptr) << name << " " << part;
    }
}

// One animation check: the trigger fired on a model, the part it should move, as a path below the
// model's root, and the seconds after which the pose is read.
struct TriggerCase {
    const char* model;
    const char* trigger;
    const char* part;
    float seconds;
};
// A readable case name in test listings (and stable ctest names).
void PrintTo(const TriggerCase& c, std::ostream* os) { *os << c.model << " " << c.trigger; }

class RaceLooksTriggerTest : public RaceLooksTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(RaceLooksTriggerTest, TriggerMovesItsPart) {
    const TriggerCase c = GetParam();
    GameObject* model = Prefabs::Instantiate(std::string("Characters/") + c.model);
    ASSERT_NE(model, nullptr);
    auto* animator = model->GetComponent<Animator>();
    // Robots are told from karts by the prefix of their name. They start folded, so they are
    // opened first; a trigger fired on the folded form would be measured against the unfolding.
    const bool robot = std::string(c.model).rfind("Mecha_", 0) == 0;
    if (robot) {
        animator->SetTrigger("OpenTrigger");
        RunFrames(60);  // unfolded and striding
    } else {
        RunFrames(3);
    }
    Transform* part = model->transform()->Find(c.part);
    ASSERT_NE(part, nullptr);
    // The pose the part would have without the trigger, at the same moment.
    GameObject* twin = Prefabs::Instantiate(std::string("Characters/") + c.model);
    if (robot) twin->GetComponent<Animator>()->SetTrigger("OpenTrigger");
    RunFrames(robot ? 60 : 3);
    animator->SetTrigger(c.trigger);
    // Turns seconds into frames at 60 a second: 0.3 s is 18 frames.
    const int frames = static_cast<int>(c.seconds * 60);
    RunFrames(frames);
    Transform* still = twin->transform()->Find(c.part);
    // Adds up the difference in position, rotation and scale, with 90 degrees counting as 1. A
    // turn of more than 4.5 degrees is enough to pass the 0.05 limit alone, and so is a shift of
    // more than 0.05.
    const float moved = Vector3::Distance(part->localPosition(), still->localPosition()) +
                        Quaternion::Angle(part->localRotation(), still->localRotation()) / 90.0f +
                        Vector3::Distance(part->localScale(), still->localScale());
    EXPECT_GT(moved, 0.05f) << c.trigger << " left " << c.part << " in place";
}

// The time in a row matters as much as the part: a motion that swings out and returns has to be
// read while it is away from its rest pose.
const TriggerCase kTriggers[] = {
    {"Kart_Ardent", "LeftMoveTrigger", "Kart_Ardent", 0.3f},    // the driver leans
    {"Kart_Borel", "RightMoveTrigger", "Kart_Borelche", 0.3f},  // the body rolls
    {"Kart_Corvin", "SpeedUpTrigger", "Kart_Corvinche", 0.1f},  // the nose lifts
    {"Kart_Dravo", "WinTrigger", "Kart_Dravo/ArmR", 0.4f},      // the driver cheers
    {"Kart_Seren", "FailTrigger", "Kart_Seren/Head", 0.8f},     // and slumps
    {"Kart_Ardent", "ShowTrigger1", "Kart_Ardentche", 0.25f},
    {"Kart_Seren", "ShowTrigger2", "Kart_Serenche", 0.3f},
    {"Kart_Borel", "SittingTrigger", "Kart_Borel", 0.1f},
    {"Mecha_Lumo", "AttackTrigger", "ArmR", 0.3f},
    {"Mecha_Yarro", "AttackTrigger", "Torso", 0.45f},
};
INSTANTIATE_TEST_SUITE_P(Triggers, RaceLooksTriggerTest, ::testing::ValuesIn(kTriggers));

TEST_F(RaceLooksTest, RobotUnfoldsFromItsFoldedForm) {
    GameObject* robot = Prefabs::Instantiate("Characters/Mecha_Wenna");
    RunFrames(5);
    // The number is copied out before the trigger fires, because the transform itself changes
    // while the robot unfolds.
    const float folded = robot->transform()->Find("Torso")->localScale().x;
    robot->GetComponent<Animator>()->SetTrigger("OpenTrigger");
    RunFrames(60);
    EXPECT_LT(folded, 0.5f);
    EXPECT_NEAR(robot->transform()->Find("Torso")->localScale().x, 1.0f, 0.1f);
}

// Every (road, scene) pair the tables ship, read for the lists of cases (the
// tables are unloaded again so that every case starts from a clean set).
std::vector<RoadUse> ShippedRoadsForCases() {
    // Runs while the test lists are being made, when no fixture has set a path, so it sets the
    // shipped one and puts the old one back.
    const std::string old = Application::ResourcesPath();
    Application::SetResourcesPath(MK_SHIPPED_RESOURCES);
    std::vector<RoadUse> roads = ShippedRoads();
    // The rows have been copied into the list by now, so unloading leaves nothing pointing into
    // the tables.
    DataTables::UnloadAll();
    Application::SetResourcesPath(old);
    return roads;
}
// Each road model once (a model may serve several scenes).
std::vector<RoadUse> ShippedRoadModelsForCases() {
    std::vector<RoadUse> out;
    std::set<std::string> done;
    for (const RoadUse& r : ShippedRoadsForCases())
        if (done.insert(r.model).second) out.push_back(r);
    return out;
}
// GoogleTest refuses parameter names with characters other than letters, digits and underscores,
// and refuses duplicates. The scene is therefore part of the name where one model occurs in
// several scenes.
std::string CaseName(const RoadUse& r, bool withScene) {
    std::string name = withScene ? r.model + "_in_" + r.scene : r.model;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

TEST_F(RaceLooksTest, EveryShippedRoadAndSceneIsACase) {
    const auto roads = ShippedRoads();
    // The cases were listed outside the fixture; matching the count inside it shows that both ways
    // of reading the tables find the same roads. The list in hand is a copy, so the unloading done
    // by this call does not affect it.
    EXPECT_EQ(ShippedRoadsForCases().size(), roads.size());
    EXPECT_GE(roads.size(), 8u);
}

// One case per shipped road or road and scene, so that a parallel run spreads them.
class RaceLooksRoadTest : public RaceLooksTest, public ::testing::WithParamInterface<RoadUse> {};
// A class of its own, so that the surface test can be given one case per model while the scenery
// test gets every pair.
class RaceLooksRoadModelTest : public RaceLooksRoadTest {};

TEST_P(RaceLooksRoadModelTest, RoadSurfaceCoversTheLateralLimits) {
    const RoadUse& r = GetParam();
    RoadPathManager* road = MakeRoad(r.pathId, r.model, r.scene);
    ASSERT_TRUE(road->roadModel.get());
    // The drivable surface: asphalt plus the kerbs along its edges.
    Mesh m;
    // Both parts are merged into one mesh, so a point over a kerb counts as covered just as one
    // over asphalt does.
    for (const char* part : {"Surface", "Detail"}) {
        Transform* t = road->roadModel.get()->transform()->Find(part);
        ASSERT_NE(t, nullptr) << part;
        m.Append(*t->gameObject()->GetComponent<MeshRenderer>()->mesh());
    }
    // Triangles by cell for the point-in-triangle search.
    std::map<std::pair<int, int>, std::vector<size_t>> cells;
    // Cells are 10 units wide and rounded down, which keeps negative coordinates apart from
    // positive ones.
    auto key = [](float x, float z) {
        return std::pair{static_cast<int>(std::floor(x / 10)), static_cast<int>(std::floor(z / 10))};
    };
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        float x0 = 1e9f, x1 = -1e9f, z0 = 1e9f, z1 = -1e9f;
        for (int k = 0; k < 3; ++k) {
            const Vector3 v = m.vertices[m.indices[t + static_cast<size_t>(k)]];
            x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), z0 = std::min(z0, v.z),
            z1 = std::max(z1, v.z);
        }
        // A triangle goes into all cells its bounds touch, so a point later needs to look into its
        // own cell and no neighbours.
        for (int cx = key(x0, z0).first; cx <= key(x1, z1).first; ++cx)
            for (int cz = key(x0, z0).second; cz <= key(x1, z1).second; ++cz)
                cells[{cx, cz}].push_back(t);
    }
    auto covered = [&](Vector3 p) {
        auto it = cells.find(key(p.x, p.z));
        if (it == cells.end()) return false;
        for (size_t t : it->second) {
            const Vector3 a = m.vertices[m.indices[t]], b = m.vertices[m.indices[t + 1]],
                          c = m.vertices[m.indices[t + 2]];
            auto side = [&](Vector3 u, Vector3 v) {
                // The sign tells on which side of the edge from u to v the point lies, seen from
                // above.
                return (v.x - u.x) * (p.z - u.z) - (v.z - u.z) * (p.x - u.x);
            };
            const float s0 = side(a, b), s1 = side(b, c), s2 = side(c, a);
            // A point is inside when it lies on the same side of all three edges. Both signs are
            // accepted, so the winding does not matter, and the small allowance keeps points on a
            // shared edge from falling between two triangles.
            const bool inside = (s0 >= -1e-3f && s1 >= -1e-3f && s2 >= -1e-3f) ||
                                (s0 <= 1e-3f && s1 <= 1e-3f && s2 <= 1e-3f);
            // Where the road crosses over itself, the other level lies at the same x and z. The
            // triangle's mean height must be within 1.5 of the point, so a bridge does not count
            // as cover for the road below it.
            if (inside && std::abs((a.y + b.y + c.y) / 3 - p.y) < 1.5f) return true;
        }
        return false;
    };
    int misses = 0;
    for (float len = 0; len < road->pathLen; len += road->pathLen / 300)
        for (float off : {-24.0f, -18.0f, 0.0f, 18.0f, 24.0f}) {
            // Just inside the edge: the edge itself lies on the boundary.
            const float o = off == 0 ? 0 : off - (off > 0 ? 0.05f : -0.05f);
            // The count goes up just for uncovered points, and the first three are reported
            // singly. The total is checked after the loop, so one bad stretch does not flood the
            // log.
            if (!covered(road->GetPointByLen(len, o)) && ++misses < 4)
                ADD_FAILURE() << "uncovered at " << len << " offset " << o;
        }
    EXPECT_EQ(misses, 0);
    GameObject::DestroyImmediate(road->gameObject());
}
INSTANTIATE_TEST_SUITE_P(ShippedRoads, RaceLooksRoadModelTest, ::testing::ValuesIn(ShippedRoadModelsForCases()),
                         [](const ::testing::TestParamInfo<RoadUse>& info) { return CaseName(info.param, false); });

TEST_P(RaceLooksRoadTest, SceneryNeverStandsOnTheLoop) {
    const RoadUse& r = GetParam();
    RoadPathManager* road = MakeRoad(r.pathId, r.model, r.scene);
    GameObject* env = road->sceneModel.get();
    ASSERT_NE(env, nullptr);
    auto* layout = env->GetComponent<SceneryLayout>();
    ASSERT_NE(layout, nullptr);
    EXPECT_GT(layout->items.size(), 100u);
    const float keepOut = 24 + 2;  // the road's half-width plus a margin, at the least
    EXPECT_GE(layout->keepOutDistance, keepOut);
    // Refers to the road's own point list, so the road is destroyed after the last query.
    const LineDistance dist(road->smoothPointList);
    Transform* scenery = env->transform()->Find("Scenery");
    ASSERT_NE(scenery, nullptr);
    float nearest = 1e9f;
    size_t checked = 0;
    for (int i = 0; i < scenery->childCount(); ++i) {
        // The vertices are compared with the road's points as they are, without the child's
        // transform, so this relies on the scenery meshes being built in the same coordinates as
        // the road.
        const Mesh& m = *scenery->GetChild(i)->gameObject()->GetComponent<MeshRenderer>()->mesh();
        for (const Vector3& v : m.vertices)
            nearest = std::min(nearest, dist.Distance(v.x, v.z, layout->keepOutDistance));
        checked += m.vertices.size();
    }
    // The nearest distance starts at a huge value that would pass by itself, so the test also
    // demands that a good number of vertices was measured.
    EXPECT_GT(checked, 1000u);
    EXPECT_GE(nearest, layout->keepOutDistance - 0.01f);
    GameObject::DestroyImmediate(road->gameObject());
}
INSTANTIATE_TEST_SUITE_P(ShippedRoads, RaceLooksRoadTest, ::testing::ValuesIn(ShippedRoadsForCases()),
                         [](const ::testing::TestParamInfo<RoadUse>& info) { return CaseName(info.param, true); });

TEST_F(RaceLooksTest, EveryEffectCarriesParticleSystemsThatEmit) {
    for (const std::string& name : RaceLooks::EffectNames()) {
        SCOPED_TRACE(name);
        GameObject* fx = Prefabs::Instantiate("Effects/" + name);
        ASSERT_NE(fx, nullptr);
        auto* root = fx->GetComponent<ParticleSystem>();
        ASSERT_NE(root, nullptr);
        // The root is played alone and the particles of the whole hierarchy are counted, so it is
        // enough if a child does the emitting.
        root->Play();
        RunFrames(12);
        int alive = 0;
        for (ParticleSystem* ps : fx->GetComponentsInChildren<ParticleSystem>()) alive += ps->particleCount();
        EXPECT_GT(alive, 0);
        // Stops the children too and clears what has been emitted. No frame runs before the next
        // check, so the effect must be dead at once and not fade out.
        root->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
        EXPECT_FALSE(root->IsAlive());
    }
}

TEST_F(RaceLooksTest, RacingCarCarriesBothFormsAndTurnsItsWheels) {
    LooksRaceScene scene;
    // The race is built running, because the wheels are expected to turn as the frames pass.
    scene.Build(1, "Road_Oval", "Scene_City", true);
    const RaceLooks::RacingCar& car = scene.racers.front();
    ASSERT_NE(car.carModel, nullptr);
    ASSERT_NE(car.mechaModel, nullptr);
    EXPECT_EQ(car.carMove->carTransform, car.carModel->transform());
    EXPECT_EQ(car.carModel->name(), "Kart_Ardent");
    EXPECT_EQ(car.mechaModel->name(), "Mecha_Lumo");
    EXPECT_FALSE(car.mechaModel->activeSelf());
    EXPECT_EQ(car.carModel->transform()->localPosition(), (Vector3{0, 0, RaceLooks::kCarBackOffsetZ}));
    auto wheels = car.carModel->GetComponentsInChildren<PlayerWheelsRotation>();
    ASSERT_EQ(wheels.size(), 4u);
    // A copy of the rotation, so that it stays as it was while the wheel turns on.
    const Quaternion before = wheels[0]->transform()->localRotation();
    for (int i = 0; i < 30; ++i) Engine::Get().Frame(Time::fixedDeltaTime());
    EXPECT_GT(Quaternion::Angle(before, wheels[0]->transform()->localRotation()), 1.0f);
    // A race view stays well inside the draw budget.
    EXPECT_LT(RenderSystem::Get()->drawCalls(), 300);
}

std::vector<std::shared_ptr<Mesh>> MeshesOf(GameObject* model) {
    std::vector<std::shared_ptr<Mesh>> out;
    // Inactive children are included, so hidden parts are compared as well. The order of the list
    // matters, since callers compare two models entry by entry.
    for (MeshRenderer* r : model->GetComponentsInChildren<MeshRenderer>(true)) out.push_back(r->mesh());
    return out;
}

// Pools hold many copies of a pick-up, a prop or a car: they must share one
// geometry (and so one GPU copy), the share must end with the last copy, and
// two different looks must never share.
TEST_F(RaceLooksTest, CopiesOfALookShareItsMeshesWhileAnyLives) {
    struct Case {
        const char* what;
        // Each kind of look has its own way of being built; wrapping it in a function lets the
        // same checks run on all three.
        std::function<GameObject*(const std::string& name)> build;
        std::string name, other;
    };
    const auto karts = CarModelBuilder::KartNames();
    ASSERT_GE(karts.size(), 2u);
    const Case cases[] = {
        {"pick-up", [](const std::string& n) { return Prefabs::Instantiate("Items/" + n); }, "SmallCoin",
         "BigCoin"},
        {"prop", [](const std::string& n) { return PropItemModels::Build(n, nullptr); }, "GlovesBehaviour",
         "FireBallBehaviour"},
        {"kart", [](const std::string& n) { return CarModelBuilder::BuildKart(n, nullptr); }, karts[0],
         karts[1]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* a = c.build(c.name);
        GameObject* b = c.build(c.name);
        GameObject* other = c.build(c.other);
        ASSERT_TRUE(a && b && other);
        const auto meshesA = MeshesOf(a), meshesB = MeshesOf(b), meshesOther = MeshesOf(other);
        // Two empty lists would be equal, so the comparison below needs at least one mesh to mean
        // anything.
        ASSERT_FALSE(meshesA.empty());
        // Compares pointers and not contents: two copies with equal but separate geometry would
        // fail.
        EXPECT_EQ(meshesA, meshesB);
        for (const auto& m : meshesA) {
            EXPECT_TRUE(m->releaseAfterUpload) << m->name;
            // The vertex list holds no spare room, so a mesh kept for a pool takes no more memory
            // than its data.
            EXPECT_EQ(m->vertices.capacity(), m->vertices.size()) << m->name;
            for (const auto& o : meshesOther) EXPECT_NE(m, o) << m->name;
        }
        // A reloaded document gives new meshes, even while the old ones live.
        LooksKit::ReloadDocuments();
        GameObject* reloaded = c.build(c.name);
        EXPECT_NE(MeshesOf(reloaded).front(), meshesA.front());
        // Removes all four models before the next case builds its own.
        for (GameObject* g : {a, b, other, reloaded}) GameObject::DestroyImmediate(g);
    }
}

TEST_F(RaceLooksTest, ASharedMeshGoesWithTheLastLookThatShowsIt) {
    GameObject* a = Prefabs::Instantiate("Items/SmallCoin");
    GameObject* b = Prefabs::Instantiate("Items/SmallCoin");
    // The list from MeshesOf is gone at the end of this statement. The weak pointer adds no owner,
    // so the two models are what keeps the mesh alive.
    const std::weak_ptr<Mesh> mesh = MeshesOf(a).front();
    GameObject::DestroyImmediate(a);
    EXPECT_FALSE(mesh.expired());
    GameObject::DestroyImmediate(b);
    EXPECT_TRUE(mesh.expired());
}

TEST_F(RaceLooksTest, BrokenLookDocumentIsNamedAndTheDefaultsServe) {
    const auto dir = std::filesystem::temp_directory_path() / "mk_looks_broken";
    std::filesystem::create_directories(dir / "Looks");
    // The stream is a temporary, so the file is closed and written out before the theme is read.
    // The text lacks its closing braces and cannot be parsed.
    std::ofstream(dir / "Looks" / "Themes.json") << "{ \"Scene_Meadow\": { \"skyTop\": \"#12345\" ";
    Application::SetResourcesPath(dir.string());
    const LooksTheme& theme = LooksTheme::For("Scene_Meadow");
    EXPECT_TRUE(LogContains("Looks/Themes: not valid JSON"));
    EXPECT_EQ(theme.style, "countryside");
    // This time the JSON is valid but the colour has five digits. The message has to name the
    // field, and that colour has to fall back to its default.
    std::ofstream(dir / "Looks" / "Themes.json") << "{ \"Scene_Meadow\": { \"skyTop\": \"#12345\" } }";
    // The first attempt has already been loaded, so the changed file is not seen until the
    // documents are reloaded. A new reference is fetched afterwards instead of using the old one.
    LooksKit::ReloadDocuments();
    const LooksTheme& again = LooksTheme::For("Scene_Meadow");
    EXPECT_TRUE(LogContains("Looks/Themes Scene_Meadow.skyTop"));
    EXPECT_EQ(again.skyTop, LooksTheme().skyTop);
    std::filesystem::remove_all(dir);
    Application::SetResourcesPath(MK_SHIPPED_RESOURCES);
    // The path is restored first and the documents are reloaded after it, so that later tests in
    // this process do not get the broken theme.
    LooksKit::ReloadDocuments();
}
}  // namespace
