/*
 * Exercises particle systems through their life cycle: starting, emitting, stopping, clearing,
 * simulating by hand and being switched off and on. Tests create systems with MakeSystem, change
 * fields, then advance time with RunFrames or Simulate and read the particle count and state
 * flags. A default frame lasts 1/60 s, so the frame counts translate directly into emission and
 * lifetime. The system is already playing when MakeSystem returns, so tests that need their
 * settings to hold from the first moment stop it and play it again.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/core/Random.h"
#include "platform/render/ParticleSystem.h"

namespace {
using Kind = NullRenderBackend::Kind;

class ParticleSystemTest : public RenderFixture {
protected:
    // The component starts playing as it is added, before the fields below are set. No time has
    // passed by then, so these values still govern the first particles.
    ParticleSystem* MakeSystem(const std::string& name, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->startLifetime = 1;
        ps->startSpeed = {2, 4};
        ps->rateOverTime = 30;
        return ps;
    }
};

TEST_F(ParticleSystemTest, PlaysOnAwakeEmitsAtItsRateAndDrawsInOneCall) {
    MakeCamera("Cam");
    ParticleSystem* ps = MakeSystem("FX");
    EXPECT_TRUE(ps->isPlaying());
    RunFrames(30);  // half a second at 30 per second
    // 0.5 s * 30 per second = 15; the margin of one allows for rounding in the summed frame times.
    EXPECT_NEAR(ps->particleCount(), 15, 1);
    EXPECT_EQ(rs->stats().dynamicDraws, 1);
    auto recs = backend().records();
    auto it = std::find_if(recs.begin(), recs.end(), [](auto& r) { return r.kind == Kind::Dynamic; });
    ASSERT_NE(it, recs.end());
    // For a dynamic draw this field counts four per particle, not one.
    EXPECT_EQ(it->instances, ps->particleCount() * 4);
    EXPECT_EQ(it->shader, ShaderNames::ParticlesAlpha);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndLetsParticlesDie) {
    ParticleSystem* ps = MakeSystem("FX");
    RunFrames(30);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    const int left = ps->particleCount();
    EXPECT_GT(left, 0);
    // IsAlive outlasts isPlaying: it stays true while particles remain after the stop.
    EXPECT_TRUE(ps->IsAlive());
    RunFrames(10);
    EXPECT_LE(ps->particleCount(), left);
    // With the 10 frames before, 70 frames or about 1.17 s have passed since the stop, so even the
    // youngest particle has expired.
    RunFrames(60);  // beyond the one-second lifetime
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
    // Play after a stop starts a fresh cycle.
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    RunFrames(10);
    EXPECT_GT(ps->particleCount(), 0);
    ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, PlayStopAndClearReachActiveDescendantsUnlessAskedNot) {
    ParticleSystem* root = MakeSystem("Effect");
    ParticleSystem* child = MakeSystem("Sparks", root->transform());
    ParticleSystem* grandchild = MakeSystem("Smoke", child->transform());
    for (ParticleSystem* ps : {root, child, grandchild}) ps->playOnAwake = false;
    // Clearing playOnAwake does not halt systems that already play, so each is stopped as well.
    for (ParticleSystem* ps : {root, child, grandchild}) ps->Stop();
    // The false argument keeps the call to this one system; without it the call goes down the
    // tree, grandchildren included.
    root->Play(false);
    EXPECT_TRUE(root->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    root->Play();
    EXPECT_TRUE(child->isPlaying());
    EXPECT_TRUE(grandchild->isPlaying());
    RunFrames(20);
    EXPECT_GT(grandchild->particleCount(), 0);
    root->Clear();
    EXPECT_EQ(grandchild->particleCount(), 0);
    root->Stop();
    EXPECT_FALSE(grandchild->isPlaying());
    // True at once only because Clear ran before Stop; leftover particles would keep the tree
    // alive until they expired.
    EXPECT_FALSE(root->IsAlive());
    // An inactive child is left alone.
    child->gameObject()->SetActive(false);
    root->Play();
    EXPECT_FALSE(child->isPlaying());
    EXPECT_TRUE(root->IsAlive());
}

TEST_F(ParticleSystemTest, SameSeedSameParticles) {
    // Each run seeds the engine's random source, builds a new system, copies its particles out and
    // destroys it, so the seed is all that can set two runs apart.
    auto run = [this](uint64_t seed) {
        Random::InitState(seed);
        ParticleSystem* ps = MakeSystem("FX");
        ps->shape = ParticleShape::Sphere;
        ps->startColor = {Color::red(), Color::yellow()};
        ps->startSize = {0.5f, 1.5f};
        ps->gravityModifier = 1;
        // Advances the system by 0.8 s without running frames. That is below the one-second
        // lifetime, so no particle has died yet.
        ps->Simulate(0.8f);
        std::vector<ParticleSystem::Particle> out = ps->particles();
        GameObject::DestroyImmediate(ps->gameObject());
        return out;
    };
    auto a = run(7), b = run(7), c = run(8);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    bool differs = a.size() != c.size();
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].position, b[i].position);
        EXPECT_EQ(a[i].color, b[i].color);
        EXPECT_EQ(a[i].size, b[i].size);
        // The run with the other seed may hold fewer particles, hence the bounds check before
        // comparing.
        if (i < c.size() && !(a[i].position == c[i].position)) differs = true;
    }
    EXPECT_TRUE(differs);
    // A fixed seed ignores the engine's random source.
    Random::InitState(1);
    ParticleSystem* fixed = MakeSystem("Fixed");
    fixed->useAutoRandomSeed = false;
    fixed->randomSeed = 42;
    fixed->Simulate(0.5f);
    auto first = fixed->particles();
    Random::InitState(2);
    // Starts over from zero instead of continuing: 0.5 s gives about 15 particles both times,
    // where a continued run would have about 30.
    fixed->Simulate(0.5f);
    ASSERT_EQ(first.size(), fixed->particles().size());
    EXPECT_EQ(first[0].position, fixed->particles()[0].position);
    EXPECT_TRUE(fixed->isPaused());
}

TEST_F(ParticleSystemTest, BurstsMaxParticlesAndNonLoopingEnd) {
    ParticleSystem* ps = MakeSystem("Burst");
    ps->playOnAwake = false;
    ps->rateOverTime = 0;
    ps->loop = false;
    ps->duration = 0.5f;
    ps->startLifetime = 0.3f;
    ps->bursts = {{0, 40, 1, 0.01f}, {0.2f, 10, 2, 0.1f}};
    ps->maxParticles = 45;
    // Ends the cycle begun on creation, so that Play starts at time 0 with the bursts and limits
    // set above.
    ps->Stop();
    ps->Play();
    RunFrames(2);
    EXPECT_EQ(ps->particleCount(), 40);
    // At 14 frames, about 0.23 s, the first 40 are still within their 0.3 s life, and 10 more
    // would make 50, over the cap of 45.
    RunFrames(12);  // the second burst's first cycle, capped
    EXPECT_LE(ps->particleCount(), 45);
    // About 1.2 s in all, past the 0.5 s duration plus the 0.3 s lifetime, so the system has come
    // to a stop without a call to Stop.
    RunFrames(60);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, DisableClearsAndEnableRestartsForPooledEffects) {
    ParticleSystem* ps = MakeSystem("Pooled");
    RunFrames(20);
    EXPECT_GT(ps->particleCount(), 0);
    ps->gameObject()->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    ps->gameObject()->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FLOAT_EQ(ps->time(), 0);
    // With the flag off, switching the object on again leaves the system stopped.
    ps->playOnAwake = false;
    ps->gameObject()->SetActive(false);
    ps->gameObject()->SetActive(true);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, WorldSimulationLeavesParticlesBehindLocalCarriesThem) {
    for (auto space : {ParticleSimulationSpace::World, ParticleSimulationSpace::Local}) {
        ParticleSystem* ps = MakeSystem("Trail");
        ps->simulationSpace = space;
        ps->startSpeed = 0;
        ps->shape = ParticleShape::Point;
        ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
        ps->Play();
        // One motionless particle is born at the origin before the object moves. No frame runs in
        // between, so the bounds show only whether the particle follows the transform.
        ps->Emit(1);
        ps->transform()->SetPosition({10, 0, 0});
        Bounds b;
        ASSERT_TRUE(ps->GetWorldBounds(b));
        if (space == ParticleSimulationSpace::World)
            EXPECT_NEAR(b.center.x, 0, 1e-4);
        else
            EXPECT_NEAR(b.center.x, 10, 1e-4);
        GameObject::DestroyImmediate(ps->gameObject());
    }
}

TEST_F(ParticleSystemTest, ColourAndSizeOverLifetimeBlendTheirKeys) {
    Gradient g{{{0, Color::white()}, {1, Color{1, 1, 1, 0}}}};
    EXPECT_NEAR(g.Evaluate(0.5f).a, 0.5f, 1e-6);
    EXPECT_EQ(g.Evaluate(2).a, 0);
    Curve c{{{0, 0}, {0.5f, 2}, {1, 1}}};
    // Halfway between the keys 0 and 2 gives 1; the next line lies halfway from 2 down to 1,
    // giving 1.5.
    EXPECT_NEAR(c.Evaluate(0.25f), 1, 1e-6);
    EXPECT_NEAR(c.Evaluate(0.75f), 1.5f, 1e-6);
    // A curve without keys evaluates to 1, not 0.
    EXPECT_EQ(Curve{}.Evaluate(0.3f), 1);
}
}  // namespace
