/*
 * Builds the racers' animator controllers in code. ReadParts records where each named part rests,
 * MakeClip turns poses, written as offsets from that rest, into absolute curves, and the two
 * controller functions add states, triggers and transitions on top. Each function caches its
 * result by model name, so the parts are read on the first call for a name alone: the model must
 * be complete and at rest by then, and later models of that name must have the same part names and
 * rest poses.
 */
#include "race/presentation/looks/CarAnimations.h"

#include <map>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/AnimationClip.h"
#include "platform/render/AnimatorController.h"

namespace {
struct Part {
    std::string alias, path;
    Vector3 pos, euler, scale{1, 1, 1};
};
// Offsets added to a part's rest values, scale included: a scale offset of -0.7 on a rest scale of
// 1 leaves 0.3, and zero means unchanged.
struct Delta {
    Vector3 pos, rot, scale;
};
using Pose = std::map<std::string, Delta>;
struct Key {
    float time;
    Pose pose;
};

// A part that isn't found is left out with a warning. MakeClip walks this list, so the clips then
// have no curve for that part, and pose entries under its alias are ignored.
std::vector<Part> ReadParts(Transform& root,
                            const std::vector<std::pair<std::string, std::string>>& aliases) {
    std::vector<Part> parts;
    for (const auto& [alias, path] : aliases) {
        Transform* t = root.Find(path);
        if (!t) {
            Log::Warning("Looks", root.gameObject()->name() + ": no part '" + path + "' to animate");
            continue;
        }
        parts.push_back({alias, path, t->localPosition(), t->localEulerAngles(), t->localScale()});
    }
    return parts;
}

// Every clip keys every part, so a state always starts from its own pose
// whatever the state before it left behind.
std::shared_ptr<AnimationClip> MakeClip(const std::string& name, WrapMode wrap,
                                        const std::vector<Part>& parts, const std::vector<Key>& keys) {
    auto clip = std::make_shared<AnimationClip>(name, wrap);
    for (const Part& p : parts) {
        std::vector<Keyframe3> pos, rot, scale;
        for (const Key& k : keys) {
            Delta d;
            // A part the pose doesn't mention keeps a zero offset and is keyed at rest. In the
            // kart's Idle the head therefore gets three identical keys, which undo any turn left
            // by the state before.
            if (auto it = k.pose.find(p.alias); it != k.pose.end()) d = it->second;
            pos.push_back({k.time, p.pos + d.pos});
            rot.push_back({k.time, p.euler + d.rot});
            scale.push_back({k.time, p.scale + d.scale});
        }
        clip->AddCurve(p.path, AnimatedProperty::LocalPosition, pos);
        clip->AddCurve(p.path, AnimatedProperty::LocalEulerAngles, rot);
        clip->AddCurve(p.path, AnimatedProperty::LocalScale, scale);
    }
    return clip;
}

Delta P(Vector3 pos) {
    return {pos, {}, {}};
}
Delta R(Vector3 rot) {
    return {{}, rot, {}};
}
Delta PR(Vector3 pos, Vector3 rot) {
    return {pos, rot, {}};
}

// The sign mirrors the sideways shift, yaw and roll and swaps which arm pitches up; the body's
// 0.04 lift is the same for both sides. Lean(-1) gives the body a roll of 5 and the driver one of
// -16.
Pose Lean(float side) {
    // side -1: steering left. The body rolls out of the turn, the driver into it.
    return {{"body", PR({0, 0.04f, 0}, {0, 7 * side, -5 * side})},
            {"driver", PR({0.12f * side, 0, 0}, {0, 6 * side, 16 * side})},
            {"head", R({0, 10 * side, 6 * side})},
            {"armL", R({6 * side, 0, 0})},
            {"armR", R({-6 * side, 0, 0})}};
}
const Pose kBoost = {{"body", PR({0, 0.22f, 0}, {-7, 0, 0})},
                     {"driver", PR({0, 0.05f, -0.1f}, {-14, 0, 0})},
                     {"head", R({-10, 0, 0})}};
const Pose kBoostHigh = {{"body", PR({0, 0.4f, 0}, {-4, 0, 0})},
                         {"driver", PR({0, 0.1f, -0.12f}, {-16, 0, 0})},
                         {"head", R({-12, 0, 0})}};
const Pose kSlump = {{"body", {{0, -0.12f, 0}, {2, 0, 4}, {0, -0.06f, 0}}},
                     {"driver", PR({0, -0.12f, 0.05f}, {30, 0, 6})},
                     {"head", R({35, 0, 10})},
                     {"armL", R({55, 0, 10})},
                     {"armR", R({55, 0, -10})}};
// Body and driver are siblings, so the lift has to be given to both. Cheer(0.4, 25) raises the
// body 0.4 and the driver 0.45 + 0.24 = 0.69; even Cheer(0, 0) keeps the driver 0.45 above the
// seat, so he stays up through the whole Win loop.
Pose Cheer(float lift, float wave) {
    return {{"body", P({0, lift, 0})},
            {"driver", P({0, 0.45f + lift * 0.6f, 0})},
            {"head", R({-15, wave * 0.6f, 0})},
            {"armL", R({-180, 0, -20 - wave})},
            {"armR", R({-180, 0, 20 + wave})}};
}
}  // namespace

std::shared_ptr<AnimatorController> CarAnimations::KartController(Transform& root, const std::string& name) {
    static std::map<std::string, std::shared_ptr<AnimatorController>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const auto parts = ReadParts(root, {{"body", name + "che"},
                                        {"driver", name},
                                        {"head", name + "/Head"},
                                        {"armL", name + "/ArmL"},
                                        {"armR", name + "/ArmR"}});
    auto c = std::make_shared<AnimatorController>(name + "Controller");
    auto state = [&](const char* n, WrapMode wrap, std::vector<Key> keys) {
        c->AddState(n, MakeClip(n, wrap, parts, keys));
    };
    // The last key repeats the first, so the loop closes without a jump.
    state("Idle", WrapMode::Loop,
          {{0, {}}, {0.25f, {{"body", P({0, 0.025f, 0})}, {"driver", P({0, 0.02f, 0})}}}, {0.5f, {}}});
    state("Sitting", WrapMode::Once,
          {{0, {{"driver", P({0, 0.8f, 0})}}},
           {0.25f, {{"driver", P({0, -0.1f, 0})}, {"body", {{0, -0.08f, 0}, {}, {0.04f, -0.08f, 0.04f}}}}},
           {0.42f, {{"driver", P({0, 0.05f, 0})}, {"body", P({0, 0.02f, 0})}}},
           {0.6f, {}}});
    state("Show1", WrapMode::Once,
          {{0, {}},
           {0.25f, {{"body", P({0, 0.55f, 0})}, {"armR", R({-170, 0, 20})}}},
           {0.5f, {{"armR", R({-170, 0, 45})}}},
           {0.75f, {{"armR", R({-170, 0, 10})}}},
           {1.0f, {{"armR", R({-170, 0, 45})}}},
           {1.4f, {}}});
    // The yaw runs 0, 180, 360 so that the spin goes on in one direction; a key of 0 at 0.6 would
    // turn it back. It ends at 360, which looks the same as the 0 Idle starts from.
    state("Show2", WrapMode::Once,
          {{0, {}},
           {0.3f,
            {{"body", PR({0, 0.6f, 0}, {0, 180, 0})},
             {"driver", PR({0, 0.6f, 0}, {0, 180, 0})},
             {"armL", R({-170, 0, -20})},
             {"armR", R({-170, 0, 20})}}},
           {0.6f,
            {{"body", R({0, 360, 0})},
             {"driver", R({0, 360, 0})},
             {"armL", R({-170, 0, -20})},
             {"armR", R({-170, 0, 20})}}},
           {1.1f, {{"body", R({0, 360, 0})}, {"driver", R({0, 360, 0})}}}});
    // ClampForever holds the lean for as long as the car steers, and the matching Back clip starts
    // from the same Lean(-1), so the return begins where this one stopped.
    state("LeftMove", WrapMode::ClampForever, {{0, {}}, {0.22f, Lean(-1)}});
    state("LeftMoveBack", WrapMode::Once, {{0, Lean(-1)}, {0.3f, {}}});
    state("RightMove", WrapMode::ClampForever, {{0, {}}, {0.22f, Lean(1)}});
    state("RightMoveBack", WrapMode::Once, {{0, Lean(1)}, {0.3f, {}}});
    // Swings between the two boost poses until another trigger arrives. SpeedUpBack starts from
    // kBoost, the lower of the two.
    state("SpeedUp", WrapMode::PingPong, {{0, kBoost}, {0.18f, kBoostHigh}});
    state("SpeedUpBack", WrapMode::Once, {{0, kBoost}, {0.35f, {}}});
    state("Win", WrapMode::Loop, {{0, Cheer(0, 0)}, {0.35f, Cheer(0.4f, 25)}, {0.7f, Cheer(0, 0)}});
    state("Fail", WrapMode::ClampForever, {{0, {}}, {0.9f, kSlump}});
    c->SetEntryState("Idle");
    const std::pair<const char*, const char*> triggered[] = {{"SittingTrigger", "Sitting"},
                                                             {"ShowTrigger1", "Show1"},
                                                             {"ShowTrigger2", "Show2"},
                                                             {"LeftMoveTrigger", "LeftMove"},
                                                             {"LeftMoveBackTrigger", "LeftMoveBack"},
                                                             {"RightMoveTrigger", "RightMove"},
                                                             {"RightMoveBackTrigger", "RightMoveBack"},
                                                             {"SpeedUpTrigger", "SpeedUp"},
                                                             {"SpeedUpBackTrigger", "SpeedUpBack"},
                                                             {"WinTrigger", "Win"},
                                                             {"FailTrigger", "Fail"}};
    // The transitions start from any state, so a trigger can cut into whatever clip is playing;
    // the trigger names have to match those listed by CarModelBuilder's KartTriggers.
    for (const auto& [trigger, to] : triggered) {
        c->AddTrigger(trigger);
        c->AddAnyStateTransition(to, trigger);
    }
    // These states need no trigger to leave: they go back to Idle once the clip has played
    // through. The moves, SpeedUp, Win and Fail are absent because they last until another
    // trigger.
    for (const char* done : {"Sitting", "Show1", "Show2", "LeftMoveBack", "RightMoveBack", "SpeedUpBack"})
        c->AddTransition(done, "Idle", {}, true, 1);
    cache[name] = c;
    return c;
}

std::shared_ptr<AnimatorController> CarAnimations::MechaController(Transform& root, const std::string& name) {
    static std::map<std::string, std::shared_ptr<AnimatorController>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const auto parts = ReadParts(root, {{"hips", "Hips"},
                                        {"torso", "Torso"},
                                        {"head", "Head"},
                                        {"armL", "ArmL"},
                                        {"armR", "ArmR"},
                                        {"legL", "LegL"},
                                        {"legR", "LegR"},
                                        {"back", "Back"}});
    // Folded: every part shrunk into a block at the kart's height.
    Pose folded;
    // Each offset is the folded position minus the rest position, because MakeClip adds the rest
    // back. An arm resting at (1.3, 4.2, 0) folds to (0.39, 1, 0), so its offset is (-0.91, -3.2,
    // 0); the scale drops from 1 to 0.3.
    for (const Part& p : parts)
        folded[p.alias] = {Vector3{p.pos.x * 0.3f, 1.0f, p.pos.z} - p.pos, {}, {-0.7f, -0.7f, -0.7f}};
    Pose stretch = {{"armL", R({-60, 0, -30})},
                    {"armR", R({-60, 0, 30})},
                    {"torso", {{0, 0.15f, 0}, {}, {0.08f, 0.08f, 0.08f}}},
                    {"head", P({0, 0.2f, 0})}};
    // s swings the legs from 1 to -1 with each arm opposite the leg on its side. The robot's parts
    // are siblings under the root, so the bob has to be repeated for torso, hips, head and back;
    // it peaks at 0.18 as the legs pass each other at s = 0.
    auto stride = [](float s, float bob) {
        return Pose{{"legL", R({32 * s, 0, 0})},
                    {"legR", R({-32 * s, 0, 0})},
                    {"armL", R({-28 * s, 0, 0})},
                    {"armR", R({28 * s, 0, 0})},
                    {"torso", PR({0, bob, 0}, {4, -6 * s, 0})},
                    {"hips", PR({0, bob, 0}, {0, 5 * s, 0})},
                    {"head", P({0, bob, 0})},
                    {"back", P({0, bob, 0})}};
    };
    auto c = std::make_shared<AnimatorController>(name + "Controller");
    // Two equal keys hold the folded block still. As the entry state it stays until OpenTrigger or
    // AttackTrigger.
    c->AddState("Fold", MakeClip("Fold", WrapMode::ClampForever, parts, {{0, folded}, {0.1f, folded}}));
    c->AddState("Open", MakeClip("Open", WrapMode::Once, parts,
                                 {{0, folded}, {0.35f, stretch}, {0.55f, {}}, {0.7f, {}}}));
    c->AddState("Run", MakeClip("Run", WrapMode::Loop, parts,
                                {{0, stride(1, 0)},
                                 {0.15f, stride(0, 0.18f)},
                                 {0.3f, stride(-1, 0)},
                                 {0.45f, stride(0, 0.18f)},
                                 {0.6f, stride(1, 0)}}));
    // The right arm goes back to -175 by 0.3 s and then to 75 by 0.45 s, a 250 degree blow in 0.15
    // s. The head gets its own forward shift because it doesn't hang on the torso.
    c->AddState(
        "Attack",
        MakeClip("Attack", WrapMode::Once, parts,
                 {{0, {}},
                  {0.3f, {{"armR", R({-175, 0, 15})}, {"torso", R({-8, -28, 0})}, {"legR", R({-15, 0, 0})}}},
                  {0.45f,
                   {{"armR", R({75, 0, 0})},
                    {"torso", PR({0, -0.1f, 0.35f}, {18, 22, 0})},
                    {"head", P({0, -0.1f, 0.3f})},
                    {"legL", R({-30, 0, 0})},
                    {"legR", R({20, 0, 0})}}},
                  {0.65f, {{"armR", R({60, 0, 0})}, {"torso", PR({0, -0.05f, 0.2f}, {12, 15, 0})}}},
                  {0.9f, {}}}));
    c->SetEntryState("Fold");
    for (const auto& [trigger, to] :
         {std::pair{"OpenTrigger", "Open"}, std::pair{"AttackTrigger", "Attack"}}) {
        c->AddTrigger(trigger);
        c->AddAnyStateTransition(to, trigger);
    }
    // Both one-shot states lead on to Run rather than back to Fold, so the robot keeps striding
    // after it opens or strikes.
    c->AddTransition("Open", "Run", {}, true, 1);
    c->AddTransition("Attack", "Run", {}, true, 1);
    cache[name] = c;
    return c;
}
