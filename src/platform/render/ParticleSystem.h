#pragma once
// Billboard particles: emitted over time and in bursts from a cone, sphere or box,
// living a while under gravity, tinted and sized over their life, drawn as
// camera-facing quads in one call per system. Play/Stop/Clear reach descendant
// systems too unless told otherwise. Each system draws from its own random
// sequence, seeded from the engine's Random when it starts (or from randomSeed),
// so a seeded run repeats exactly and particles never disturb game randomness
// beyond that one draw.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/Renderer.h"

// A constant, or a value picked uniformly between two constants per particle.
struct MinMaxCurve {
    float min = 0, max = 0;
    MinMaxCurve() = default;
    MinMaxCurve(float constant) : min(constant), max(constant) {}
    MinMaxCurve(float lo, float hi) : min(lo), max(hi) {}
};

struct MinMaxGradient {
    Color min = Color::white(), max = Color::white();
    MinMaxGradient() = default;
    MinMaxGradient(Color constant) : min(constant), max(constant) {}
    MinMaxGradient(Color a, Color b) : min(a), max(b) {}
};

// Colour keys over normalised life (0..1), linearly blended; empty = white.
struct Gradient {
    std::vector<std::pair<float, Color>> keys;
    Color Evaluate(float t) const;
};

// Value keys over normalised life, linearly blended; empty = 1.
struct Curve {
    std::vector<std::pair<float, float>> keys;
    float Evaluate(float t) const;
};

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 10;
    int cycles = 1;
    float interval = 0.01f;
};

enum class ParticleShape { Cone, Sphere, Box, Point };
enum class ParticleSimulationSpace { Local, World };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

class ParticleSystem : public Renderer {
public:
    ParticleSystem();
    // The shared soft-dot, alpha-blended material new systems start with; copy it to vary.
    static std::shared_ptr<Material> DefaultMaterial();

    // Main module.
    float duration = 5;  // seconds per cycle
    bool loop = true;
    bool playOnAwake = true;
    float startDelay = 0;
    MinMaxCurve startLifetime{5};
    MinMaxCurve startSpeed{5};
    MinMaxCurve startSize{1};
    MinMaxCurve startRotation{0};  // degrees
    MinMaxGradient startColor;
    float gravityModifier = 0;  // x 9.81 m/s^2 downwards
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    int maxParticles = 1000;
    // Emission.
    float rateOverTime = 10;  // particles per second
    std::vector<ParticleBurst> bursts;
    // Shape: cone along local +z, sphere, box, or a point; speed goes along the shape's direction.
    ParticleShape shape = ParticleShape::Cone;
    float shapeAngle = 25;  // cone half angle, degrees
    float shapeRadius = 1;
    Vector3 shapeBoxSize{1, 1, 1};
    // Over lifetime.
    bool colorOverLifetimeEnabled = false;
    Gradient colorOverLifetime;
    bool sizeOverLifetimeEnabled = false;
    Curve sizeOverLifetime;
    // Randomness.
    bool useAutoRandomSeed = true;
    uint32_t randomSeed = 0;

    // Starts (or keeps) playing; a stopped system starts a fresh cycle.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    // Removes every live particle (emission state unchanged).
    void Clear(bool withChildren = true);
    // Advances `seconds` at once, in fixed sub-steps; with restart, from a fresh start.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);
    void Emit(int count);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    bool isEmitting() const;
    // Still playing or has particles alive (itself, or any descendant system).
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }

    struct Particle {
        Vector3 position;  // in the simulation space
        Vector3 velocity;
        Color color;
        float size = 1;
        float rotation = 0;
        float lifetime = 1;
        float age = 0;
    };
    const std::vector<Particle>& particles() const { return particles_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    bool GetWorldBounds(Bounds& out) const override;
    void CollectDraws(DrawCollector& collector) override;
    std::string TypeName() const override { return "ParticleSystem"; }

private:
    enum class State { Stopped, Playing, Paused };
    template <class F>
    void ForSelfAndChildren(bool withChildren, F&& fn);
    void Restart();
    void Step(float dt);
    void SpawnOne();
    float NextFloat();  // [0, 1)
    float Pick(const MinMaxCurve& c) { return c.min + (c.max - c.min) * NextFloat(); }

    State state_ = State::Stopped;
    std::vector<Particle> particles_;
    float time_ = 0;  // in the current cycle, after the delay
    float delayLeft_ = 0;
    float emitCarry_ = 0;
    bool emitting_ = false;
    std::vector<int> burstFired_;  // cycles fired per burst this cycle
    uint64_t rng_ = 1;
    DynamicGeometry geometry_;
};
