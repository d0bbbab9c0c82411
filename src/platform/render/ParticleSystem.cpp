/*
 * Ages, moves and emits particles, then turns the living ones into camera-facing quads. Update
 * hands the frame time to Step, which spawns through SpawnOne, and CollectDraws later rebuilds the
 * quads from the same list for the camera it is given. Restart resets the clock, the emission
 * counters and the random state that spawning consumes, so a fresh run has to begin there. state_
 * and emitting_ are separate on purpose: Playing with emitting_ false is a one-shot system whose
 * last particles are still dying out.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/RenderMath.h"

namespace {
constexpr float kGravity = 9.81f;
constexpr float kSimulateStep = 1.0f / 60.0f;

// A soft round dot, the look of a particle with no texture of its own.
std::shared_ptr<Material> MakeDefaultMaterial() {
    return [] {
        const int n = 32;
        auto tex = Texture::Solid(Color::white(), n, n);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Pixel centres map to -1..1: with n = 32, x = 0 gives -0.969 and x = 31 gives
                // +0.969. Corners lie further than 1 from the middle, so the clamp makes them
                // fully transparent.
                float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
                float a = Mathf::Clamp01(1 - std::sqrt(dx * dx + dy * dy));
                // Squaring the falloff softens the rim: halfway out the alpha is 0.25 rather than
                // 0.5.
                tex->SetPixel(x, y, {1, 1, 1, a * a});
            }
        tex->wrapMode = TextureWrapMode::Clamp;
        tex->name = "Default-Particle";
        auto m = Material::Create(ShaderNames::ParticlesAlpha);
        m->SetMainTexture(tex);
        m->name = "Default-Particle";
        return m;
    }();
}

// Moves the state on by a fixed odd step and returns a scrambled copy of it, so even a zero or
// small seed gives well-mixed values.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
}  // namespace

// Keys must be in ascending time order, and times outside them take the nearest end's colour. Two
// keys at the same time make a hard step: that exact time gives the first colour, later times
// blend on from the second.
Color Gradient::Evaluate(float t) const {
    if (keys.empty()) return Color::white();
    if (t <= keys.front().first) return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].first) {
            float span = keys[i].first - keys[i - 1].first;
            return Color::Lerp(keys[i - 1].second, keys[i].second,
                               span > 0 ? (t - keys[i - 1].first) / span : 1);
        }
    return keys.back().second;
}

// Works like Gradient::Evaluate. The empty result is 1 because CollectDraws multiplies the size by
// it. Keys (0, 0) and (1, 2) give 0.5 at t = 0.25.
float Curve::Evaluate(float t) const {
    if (keys.empty()) return 1;
    if (t <= keys.front().first) return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].first) {
            float span = keys[i].first - keys[i - 1].first;
            return Mathf::Lerp(keys[i - 1].second, keys[i].second,
                               span > 0 ? (t - keys[i - 1].first) / span : 1);
        }
    return keys.back().second;
}

std::shared_ptr<Material> ParticleSystem::DefaultMaterial() {
    static std::shared_ptr<Material> material = MakeDefaultMaterial();
    return material;
}

ParticleSystem::ParticleSystem() {
    executionOrder = 10000;  // after game Updates, so emitters sit where the game left them
    SetSharedMaterial(DefaultMaterial());
}

// This system goes first, and is skipped if the search returns it too, so fn runs once on it.
// Without a game object there are no descendants to visit.
template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& fn) {
    fn(*this);
    if (!withChildren || !gameObject()) return;
    for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(false))
        if (ps != this) fn(*ps);
}

// Keeps the top 24 bits, which a float holds exactly, and divides by 2^24. The largest result is
// 16777215 / 16777216, so 1 is not reached.
float ParticleSystem::NextFloat() {
    return static_cast<float>(SplitMix(rng_) >> 40) / 16777216.0f;
}

// Leaves state_ to the caller. burstFired_ gets its size here, so a burst added while running
// waits for the next restart or loop.
void ParticleSystem::Restart() {
    particles_.clear();
    time_ = 0;
    delayLeft_ = startDelay;
    emitCarry_ = 0;
    emitting_ = true;
    burstFired_.assign(bursts.size(), 0);
    rng_ = useAutoRandomSeed ? Random::Next() : 0x5eed0000ULL + randomSeed;
}

void ParticleSystem::Awake() {}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Pooled effects come back fresh: no leftover particles, playing as authored.
    particles_.clear();
    state_ = State::Stopped;
    if (playOnAwake) {
        Restart();
        state_ = State::Playing;
    }
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    particles_.clear();
    emitting_ = false;
    state_ = State::Stopped;
}

// A stopped system loses its leftover particles through Restart, while a paused one resumes with
// its clock and particles intact.
void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
        if (ps.state_ == State::Stopped) ps.Restart();
        ps.state_ = State::Playing;
    });
}

// With StopEmitting the living particles play out, since Update keeps stepping a stopped system
// until its list is empty.
void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& ps) {
        ps.emitting_ = false;
        ps.state_ = State::Stopped;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) ps.particles_.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
        if (ps.state_ == State::Playing) ps.state_ = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

// Step emits only while Playing, so the state is forced to that first. The system is left paused,
// which keeps Update from moving it until Play, unless the run ended by itself and is already
// Stopped.
void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    ForSelfAndChildren(withChildren, [seconds, restart](ParticleSystem& ps) {
        if (restart || ps.state_ == State::Stopped) {
            ps.Restart();
            ps.state_ = State::Playing;
        } else if (ps.state_ == State::Paused) {
            ps.state_ = State::Playing;
        }
        // 0.04 s runs as two steps of 1/60 and one of about 0.0067. The small threshold drops
        // rounding leftovers instead of running a tiny extra step.
        for (float left = seconds; left > 1e-6f; left -= kSimulateStep)
            ps.Step(std::min(left, kSimulateStep));
        if (ps.state_ == State::Playing) ps.state_ = State::Paused;
    });
}

// Ignores the play state and the start delay, but SpawnOne still applies maxParticles.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) SpawnOne();
}

bool ParticleSystem::isEmitting() const {
    return state_ == State::Playing && emitting_;
}

// A paused system counts as alive only through its particles.
bool ParticleSystem::IsAlive(bool withChildren) const {
    if (state_ == State::Playing || !particles_.empty()) return true;
    if (!withChildren || !gameObject()) return false;
    for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(false))
        if (ps != this && (ps->state_ == State::Playing || !ps->particles_.empty())) return true;
    return false;
}

void ParticleSystem::Update() {
    if (state_ == State::Paused) return;
    if (state_ == State::Playing || !particles_.empty()) Step(Time::deltaTime());
}

// At the cap the spawn is dropped, not postponed, and uses no random numbers. The order of the
// NextFloat and Pick calls decides what a seeded run looks like, so reordering them changes its
// result.
void ParticleSystem::SpawnOne() {
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Vector3 pos, dir{0, 0, 1};
    switch (shape) {
        case ParticleShape::Cone: {
            // The square root spreads points evenly over the disc: a quarter of them land within
            // half the radius, which is a quarter of the area.
            float rf = std::sqrt(NextFloat()), phi = NextFloat() * 2 * Mathf::PI;
            // The lean grows with the distance from the axis: at 45 degrees the rim leans fully
            // and half radius about 26.6. The clamp stops short of 90, where the tangent has no
            // limit.
            float spread = std::tan(Mathf::Clamp(shapeAngle, 0.0f, 89.0f) * Mathf::Deg2Rad) * rf;
            pos = Vector3{std::cos(phi), std::sin(phi), 0} * (rf * shapeRadius);
            dir = Vector3{std::cos(phi) * spread, std::sin(phi) * spread, 1}.normalized();
            break;
        }
        case ParticleShape::Sphere:
        case ParticleShape::Point: {
            // A uniform z with a uniform angle covers the sphere's surface evenly. The max guards
            // the root against a slightly negative value from rounding.
            float z = NextFloat() * 2 - 1, phi = NextFloat() * 2 * Mathf::PI;
            float r = std::sqrt(std::max(0.0f, 1 - z * z));
            dir = {r * std::cos(phi), r * std::sin(phi), z};
            if (shape == ParticleShape::Sphere) pos = dir * (shapeRadius * NextFloat());
            break;
        }
        case ParticleShape::Box:
            pos = {(NextFloat() - 0.5f) * shapeBoxSize.x, (NextFloat() - 0.5f) * shapeBoxSize.y,
                   (NextFloat() - 0.5f) * shapeBoxSize.z};
            break;
    }
    Particle p;
    const float speed = Pick(startSpeed);
    // World particles are placed once and stay behind when the emitter moves. Local ones are
    // placed again by the transform at each draw.
    if (simulationSpace == ParticleSimulationSpace::World) {
        const Transform* t = transform();
        p.position = t->TransformPoint(pos);
        p.velocity = t->TransformDirection(dir) * (speed * t->lossyScale().x);
    } else {
        p.position = pos;
        p.velocity = dir * speed;
    }
    // One random number blends all the channels, so the colour lies on the line between the two
    // ends.
    p.color = Color::Lerp(startColor.min, startColor.max, NextFloat());
    p.size = Pick(startSize);
    p.rotation = Pick(startRotation);
    // The floor keeps age / lifetime in CollectDraws from dividing by zero.
    p.lifetime = std::max(Pick(startLifetime), 0.001f);
    particles_.push_back(p);
}

// Ages and moves first, then emits, so a new particle is first drawn where it was spawned, at age
// 0.
void ParticleSystem::Step(float dt) {
    if (dt <= 0) return;
    // Age and move what is alive.
    Vector3 g{0, -kGravity * gravityModifier, 0};
    // Local positions are scaled again when drawn, so gravity is turned into local space and
    // divided by the scale: at scale 2 it is 4.905 locally, 9.81 in the world.
    if (simulationSpace == ParticleSimulationSpace::Local && gameObject()) {
        const float s = transform()->lossyScale().x;
        g = transform()->InverseTransformDirection(g) * (s != 0 ? 1 / s : 0);
    }
    std::erase_if(particles_, [dt](Particle& p) {
        p.age += dt;
        return p.age >= p.lifetime;
    });
    for (Particle& p : particles_) {
        p.velocity += g * dt;
        p.position += p.velocity * dt;
    }
    if (state_ != State::Playing) return;
    if (emitting_) {
        // The step that uses up the delay emits nothing: a delay of 0.05 with steps of 0.03 goes
        // to 0.02, then -0.01, and the third step emits.
        if (delayLeft_ > 0) {
            delayLeft_ -= dt;
            return;
        }
        time_ += dt;
        // The fraction carries over between steps: 10 per second at 1/60 s adds about 0.167 a
        // step, one particle in roughly six steps.
        emitCarry_ += rateOverTime * dt;
        while (emitCarry_ >= 1) {
            emitCarry_ -= 1;
            SpawnOne();
        }
        for (size_t i = 0; i < bursts.size() && i < burstFired_.size(); ++i) {
            const ParticleBurst& b = bursts[i];
            // Catches up on repeats that fell within one step: at time 0.0167, a burst at 0 with
            // three cycles 0.01 apart fires twice, and the third waits.
            while (burstFired_[i] < std::max(b.cycles, 1) && time_ >= b.time + burstFired_[i] * b.interval) {
                ++burstFired_[i];
                Emit(b.count);
            }
        }
        if (time_ >= duration) {
            if (loop) {
                // Keeps the overshoot so loops don't drift: 5.01 in a 5 s cycle continues at 0.01.
                // The lower limit avoids a zero divisor.
                time_ = std::fmod(time_, std::max(duration, 1e-3f));
                burstFired_.assign(bursts.size(), 0);
            } else {
                emitting_ = false;
            }
        }
    }
    if (!emitting_ && particles_.empty()) state_ = State::Stopped;
}

bool ParticleSystem::GetWorldBounds(Bounds& out) const {
    if (particles_.empty()) return false;
    const bool local = simulationSpace == ParticleSimulationSpace::Local;
    const glm::mat4 world = RenderMath::LocalToWorld(*transform());
    float maxSize = 0;
    bool first = true;
    for (const Particle& p : particles_) {
        Vector3 w = local ? RenderMath::MultiplyPoint(world, p.position) : p.position;
        if (first)
            out = {w, {}};
        else
            out.Encapsulate(w);
        first = false;
        maxSize = std::max(maxSize, p.size);
    }
    // At its start size a turned quad of size 1 reaches about 0.707 from its centre, so padding by
    // the whole size covers any rotation.
    const float pad = maxSize * std::fabs(transform()->lossyScale().x);
    out.extents += Vector3{pad, pad, pad};
    return true;
}

void ParticleSystem::CollectDraws(DrawCollector& collector) {
    const Material* m = sharedMaterial();
    if (particles_.empty() || !m || m->destroyed()) return;
    Bounds bounds;
    if (!GetWorldBounds(bounds) || !collector.Visible(bounds)) return;
    const CameraView& view = collector.view();
    const bool local = simulationSpace == ParticleSimulationSpace::Local;
    const glm::mat4 world = RenderMath::LocalToWorld(*transform());
    const float scale = std::fabs(transform()->lossyScale().x);
    geometry_.Clear();
    geometry_.vertices.reserve(particles_.size() * 4);
    geometry_.indices.reserve(particles_.size() * 6);
    for (const Particle& p : particles_) {
        const float life = Mathf::Clamp01(p.age / p.lifetime);
        Color c = p.color;
        if (colorOverLifetimeEnabled) {
            Color k = colorOverLifetime.Evaluate(life);
            c = {c.r * k.r, c.g * k.g, c.b * k.b, c.a * k.a};
        }
        float half =
            0.5f * p.size * scale * (sizeOverLifetimeEnabled ? sizeOverLifetime.Evaluate(life) : 1.0f);
        const Vector3 centre = local ? RenderMath::MultiplyPoint(world, p.position) : p.position;
        const float cr = std::cos(p.rotation * Mathf::Deg2Rad), sr = std::sin(p.rotation * Mathf::Deg2Rad);
        // Turns the camera's axes about the view direction: at 90 degrees r points along up and u
        // along minus right.
        const Vector3 r = (view.right * cr + view.up * sr) * half;
        const Vector3 u = (view.up * cr - view.right * sr) * half;
        const auto base = static_cast<uint32_t>(geometry_.vertices.size());
        geometry_.vertices.push_back({centre - r - u, {0, 0}, c});
        geometry_.vertices.push_back({centre + r - u, {1, 0}, c});
        geometry_.vertices.push_back({centre + r + u, {1, 1}, c});
        geometry_.vertices.push_back({centre - r + u, {0, 1}, c});
        // Two triangles share the diagonal from corner 0 to corner 2. The second particle starts
        // at base 4 and gives 4, 7, 6, 4, 6, 5.
        geometry_.indices.insert(geometry_.indices.end(),
                                 {base, base + 3, base + 2, base, base + 2, base + 1});
    }
    // The whole system is one draw placed at its box centre. Its particles keep list order and are
    // not depth-sorted among themselves.
    collector.AddDynamic(geometry_, *m, bounds.center, sortingOrder);
}
