/*
 * Simulates particle effects and draws them as textured quads. Constructors enter each system in a
 * shared list, which the frame's animation step walks through AdvanceAll to call Simulate on the
 * enabled ones. Simulate ages and moves the living particles, removes the expired, then emits for
 * the elapsed slice of the cycle through EmitOverTime, Emit and Spawn. Draw leaves the particles
 * unchanged and works out size and colour from each one's age. Settings are read live, so a change
 * reaches a running effect, apart from the values its particles took at birth.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameSystems.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Texture.h"

namespace Engine::Anim {

namespace {

std::vector<ParticleSystem*>& LiveSystems() {
    // Never freed: components may still leave it while static objects are destroyed at exit.
    static auto* systems = new std::vector<ParticleSystem*>();
    return *systems;
}

// Finds the first key at or after t and interpolates from the one before it: keys (0, 1) and (0.5,
// 3) give 2 at t = 0.25. Two keys at the same time make a step, and the earlier one holds at
// exactly that time.
float Sample(const std::vector<FloatKey>& keys, float t) {
    if (keys.empty()) return 1;
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time) {
            const FloatKey& a = keys[i - 1];
            const FloatKey& b = keys[i];
            const float span = b.time - a.time;
            return span > 0 ? a.value + (b.value - a.value) * (t - a.time) / span : b.value;
        }
    return keys.back().value;
}

Color Sample(const std::vector<ColorKey>& keys, float t) {
    if (keys.empty()) return Color::White();
    if (t <= keys.front().time) return keys.front().color;
    for (size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time) {
            const ColorKey& a = keys[i - 1];
            const ColorKey& b = keys[i];
            const float span = b.time - a.time;
            return span > 0 ? Color::Lerp(a.color, b.color, (t - a.time) / span) : b.color;
        }
    return keys.back().color;
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

constexpr int QUAD[6] = {0, 1, 2, 0, 2, 3};

} // namespace

ParticleSystem::ParticleSystem() { LiveSystems().push_back(this); }

ParticleSystem::~ParticleSystem() { std::erase(LiveSystems(), this); }

void ParticleSystem::AdvanceAll(float deltaSeconds) {
    // Over a copy: a system may be made or destroyed by code run from here (none today). The copy is kept
    // between frames so that it allocates only when the number of systems grows.
    static auto* systems = new std::vector<ParticleSystem*>();
    systems->assign(LiveSystems().begin(), LiveSystems().end());
    for (ParticleSystem* system : *systems)
        if (system->IsActiveAndEnabled()) system->Simulate(deltaSeconds);
}

void ParticleSystem::Awake() {
    if (m_Settings.playOnAwake) Play();
}

void ParticleSystem::OnEnable() {
    // Added again on every enable: tests and resets may clear the frame systems.
    FrameSystems::Add(FramePhase::Animation, "ParticleSystems", [] { ParticleSystem::AdvanceAll(Time::DeltaTime()); });
}

void ParticleSystem::SetSprite(std::shared_ptr<Sprite> sprite) {
    m_Sprites.clear();
    if (sprite) m_Sprites.push_back(std::move(sprite));
}

void ParticleSystem::Play() {
    // Only emission blocks a restart: a one-shot whose last particles are still dying begins a new
    // cycle and keeps them.
    if (m_Emitting) return;
    m_Playing = m_Emitting = true;
    m_CycleTime = 0;
    m_RateCarry = 0;
    // Room for every particle the effect may have alive, so emitting never allocates while it plays.
    if (m_Settings.maxParticles > 0) m_Particles.reserve(static_cast<size_t>(m_Settings.maxParticles));
}

void ParticleSystem::Stop(bool clear) {
    m_Playing = m_Emitting = false;
    if (clear) m_Particles.clear();
}

bool ParticleSystem::IsPlaying() const { return m_Playing; }

float ParticleSystem::Random(FloatRange range) {
    // Seeded at the first draw, so a seed set after that has no effect. Without one, the seed is
    // derived from the creation index.
    if (!m_Seeded) {
        m_Random.seed(m_Settings.seed ? m_Settings.seed : static_cast<uint32_t>(0x5EED + CreationIndex() * 7919));
        m_Seeded = true;
    }
    if (!(range.max > range.min)) return range.min;
    // The distribution excludes its upper bound, so the bound is moved one float up to make max
    // reachable.
    std::uniform_real_distribution<float> pick(range.min, std::nextafter(range.max, range.max + 1));
    return std::min(pick(m_Random), range.max);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    const ParticleSettings& s = m_Settings;
    if (static_cast<int>(m_Particles.size()) >= std::max(0, s.maxParticles)) return;
    Particle p;
    Vector2 offset;
    if (s.shape == ParticleSettings::Shape::Circle) {
        // Uniform over the disc: the square root spreads the points evenly outwards.
        const float angle = Random({0, 360}) * DEG_TO_RAD;
        const float reach = std::sqrt(Random({0, 1})) * s.radius;
        offset = {std::cos(angle) * reach, std::sin(angle) * reach};
    } else if (s.shape == ParticleSettings::Shape::Box) {
        offset = {Random({-0.5f, 0.5f}) * s.boxSize.x, Random({-0.5f, 0.5f}) * s.boxSize.y};
    }
    // Half the spread to either side: direction 90 and spread 60 give headings from 60 to 120
    // degrees.
    const float heading = (s.direction + Random({-0.5f, 0.5f}) * s.spread) * DEG_TO_RAD;
    const float speed = Random(s.startSpeed);
    Vector2 velocity{std::cos(heading) * speed, std::sin(heading) * speed};
    if (s.space == ParticleSettings::Space::World) {
        const Vector3 at = transform().TransformPoint({offset.x, offset.y, 0});
        const Vector3 v = transform().TransformVector({velocity.x, velocity.y, 0});
        offset = {at.x, at.y};
        velocity = {v.x, v.y};
        p.z = at.z;
    }
    p.position = offset;
    p.velocity = velocity;
    // The floor keeps the division by lifetime in Draw away from zero, also for a lifetime range
    // of 0.
    p.lifetime = std::max(Random(s.startLifetime), 1e-3f);
    p.size = Random(s.startSize);
    p.rotation = Random(s.startRotation);
    p.angularVelocity = Random(s.angularVelocity);
    p.color = Color::Lerp(s.startColor, s.startColorAlt, Random({0, 1}));
    // Truncation gives the index, and the upper end stays just under the count: three sprites draw
    // from 0..2.999 and so get 0, 1 or 2.
    if (!m_Sprites.empty()) p.sprite = static_cast<int>(Random({0, static_cast<float>(m_Sprites.size()) - 0.001f}));
    m_Particles.push_back(p);
}

// Emits what falls between two times of one cycle. The interval is half open, so that a burst on
// the border of two steps fires once, in the later one.
void ParticleSystem::EmitOverTime(float from, float to) {
    for (const ParticleBurst& burst : m_Settings.bursts) {
        // A burst at the very end of a cycle belongs to it; one at 0 to the cycle's first step.
        const bool due = burst.time >= from && (burst.time < to || (to >= m_Settings.duration && burst.time <= to));
        if (due) Emit(burst.count);
    }
    if (m_Settings.rateOverTime > 0) {
        // The fraction is carried over: at 10 per second and steps of 0.016 s the sum reaches 1.12
        // in the seventh step, which emits one particle and keeps 0.12.
        m_RateCarry += m_Settings.rateOverTime * (to - from);
        const int whole = static_cast<int>(m_RateCarry);
        m_RateCarry -= static_cast<float>(whole);
        Emit(whole);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (!(dt > 0)) dt = 0;
    const ParticleSettings& s = m_Settings;
    // Age and move the living first, so that particles born in this step start at their birth place.
    Vector2 gravity = s.gravity;
    if (s.space == ParticleSettings::Space::Local) {
        // Gravity is given in world space, while local particles keep their velocity in the
        // object's axes; without this a turned object would turn its gravity too.
        const Vector3 local = transform().InverseTransformVector({gravity.x, gravity.y, 0});
        gravity = {local.x, local.y};
    }
    // Clamped so that strong drag or a long step stops a particle instead of reversing it.
    const float keep = std::clamp(1 - s.drag * dt, 0.0f, 1.0f);
    for (Particle& p : m_Particles) {
        p.age += dt;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position = p.position + p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
    // Removed before emission, so that the dead free their places under maxParticles for this
    // step's births.
    std::erase_if(m_Particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (m_Emitting) {
        float from = m_CycleTime, left = dt;
        // A few cycles at most per step: a tiny looping duration must not spin here.
        for (int cycles = 0; cycles < 8; ++cycles) {
            // One slice, at most to the end of the cycle. Looping with duration 0.5, at cycle time
            // 0.4 and with a step of 0.7, the slices are 0.4..0.5, 0..0.5 and 0..0.1, and the
            // cycle time ends at 0.1.
            const float to = std::min(from + left, std::max(s.duration, 0.0f));
            EmitOverTime(from, to);
            left -= to - from;
            if (to < s.duration) {
                m_CycleTime = to;
                break;
            }
            if (!s.looping || s.duration <= 0) {
                m_Emitting = false;
                m_CycleTime = std::max(s.duration, 0.0f);
                break;
            }
            from = 0;
            m_CycleTime = 0;
            if (left <= 0) break;
        }
    }
    if (m_Playing && !m_Emitting && m_Particles.empty()) m_Playing = false;
}

void ParticleSystem::Draw(RenderContext& context) {
    if (m_Particles.empty()) return;
    const bool local = m_Settings.space == ParticleSettings::Space::Local;
    const Affine toWorld = transform().LocalToWorld();
    std::vector<RenderVertex>& vertices = m_DrawVertices;
    std::vector<int>& indices = m_DrawIndices;
    vertices.clear();
    indices.clear();
    Texture* batchTexture = nullptr;
    // Consecutive particles with the same texture share one draw call. This must run before
    // batchTexture changes, since it draws with the old one.
    auto flush = [&] {
        if (!vertices.empty()) context.DrawTriangles(batchTexture, vertices, indices);
        vertices.clear();
        indices.clear();
    };
    for (const Particle& p : m_Particles) {
        const float life = p.age / p.lifetime;
        const Color color = Multiply(p.color, Sample(m_Settings.colorOverLife, life));
        if (!(color.a > 0)) continue;
        // The sprite list may have shrunk since the particle's birth; an index beyond it draws as
        // a plain square.
        const Sprite* sprite = p.sprite >= 0 && p.sprite < static_cast<int>(m_Sprites.size())
                                   ? m_Sprites[static_cast<size_t>(p.sprite)].get()
                                   : nullptr;
        Texture* texture = sprite ? sprite->GetTexture().get() : nullptr;
        if (texture != batchTexture) {
            flush();
            batchTexture = texture;
        }
        const float height = p.size * Sample(m_Settings.sizeOverLife, life);
        const Vector2 sizeInPixels = sprite ? sprite->WorldSize() : Vector2{1, 1};
        const float width = sizeInPixels.y > 0 ? height * sizeInPixels.x / sizeInPixels.y : height;
        const float c = std::cos(p.rotation * DEG_TO_RAD), s = std::sin(p.rotation * DEG_TO_RAD);
        const Rect uv = sprite
                            ? Rect{sprite->U0(), sprite->V0(), sprite->U1() - sprite->U0(), sprite->V1() - sprite->V0()}
                            : Rect{0, 0, 1, 1};
        const Vector2 corners[4] = {
            {-width / 2, -height / 2}, {width / 2, -height / 2}, {width / 2, height / 2}, {-width / 2, height / 2}};
        const Vector2 uvs[4] = {
            {uv.x, uv.y + uv.height}, {uv.x + uv.width, uv.y + uv.height}, {uv.x + uv.width, uv.y}, {uv.x, uv.y}};
        // Indices count from the start of the current batch: its second quad gets 4, 5, 6, 4, 6,
        // 7.
        const int first = static_cast<int>(vertices.size());
        for (int i = 0; i < 4; ++i) {
            Vector2 at{p.position.x + corners[i].x * c - corners[i].y * s,
                       p.position.y + corners[i].x * s + corners[i].y * c};
            // The corners are transformed, not just the centre, so the object's scale and rotation
            // also shape local particles.
            if (local) {
                const Vector3 w = toWorld.Point({at.x, at.y, 0});
                at = {w.x, w.y};
            }
            vertices.push_back({at, uvs[i], color});
        }
        for (int i : QUAD) indices.push_back(first + i);
    }
    flush();
}

} // namespace Engine::Anim
