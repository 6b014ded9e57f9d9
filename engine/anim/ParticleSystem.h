#pragma once
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldRenderable.h"

namespace Engine::Anim {

// A random number between min and max (both ends possible), drawn per particle.
struct FloatRange {
    float min = 0, max = 0;
    constexpr FloatRange() = default;
    constexpr FloatRange(float value) : min(value), max(value) {} // NOLINT: a constant converts
    constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

// A value over a particle's life: keys at life fractions 0..1 (in increasing order), linear in between and
// flat beyond the first and last key. No keys means 1 (white for colours).
struct FloatKey {
    float time;
    float value;
};
struct ColorKey {
    float time;
    Color color;
};

struct ParticleBurst {
    float time = 0; // seconds after the start of a cycle
    int count = 1;
};

// Everything that shapes an effect. Distances are world units, times seconds, angles degrees (0 is +x,
// counter-clockwise).
struct ParticleSettings {
    enum class Shape { Point, Circle, Box };
    enum class Space { Local, World };

    float duration = 1;   // one cycle of emission
    bool looping = false; // start a new cycle at the end of each
    bool playOnAwake = false;
    int maxParticles = 300; // emission stops while this many are alive

    FloatRange startLifetime{1};
    FloatRange startSpeed{2};
    FloatRange startSize{0.3f}; // the particle's height; sprites keep their proportions
    FloatRange startRotation{0};
    FloatRange angularVelocity{0}; // degrees per second
    Color startColor = Color::White();
    Color startColorAlt = Color::White(); // each particle takes a random blend of the two

    float direction = 90; // the middle of the emission cone, turned with the object
    float spread = 360;   // the cone's full opening
    Shape shape = Shape::Point;
    float radius = 0.5f;        // Circle: particles start anywhere inside it
    Vector2 boxSize{1, 1};      // Box: likewise
    Vector2 gravity{0, 0};      // world units per second², in world space
    float drag = 0;             // share of the speed lost per second, 0..1
    Space space = Space::Local; // Local particles move with the object; World ones stay where they were born

    float rateOverTime = 10; // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    std::vector<FloatKey> sizeOverLife;
    std::vector<ColorKey> colorOverLife; // multiplied with the start colour

    uint32_t seed = 0; // 0: a fixed seed of its own per system, so runs repeat
};

// Emits sprites (or plain squares without one) over its object. Play starts a cycle (nothing when it is
// already playing); Stop ends emission, and the particles alive live out their lives unless cleared. It is
// playing from Play until Stop, or, when not looping, until its duration is over and its last particle has
// died. Advanced in the frame's animation step while enabled on an active object.
class ParticleSystem : public WorldRenderable {
public:
    // One living particle (read only, for tools and tests).
    struct Particle {
        Vector2 position; // local or world, as the settings' space says
        Vector2 velocity;
        float z = 0;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float rotation = 0;
        float angularVelocity = 0;
        Color color;
        int sprite = -1;
    };

    ParticleSystem();
    ~ParticleSystem() override;

    ParticleSettings& Settings() { return m_Settings; }
    const ParticleSettings& Settings() const { return m_Settings; }
    void SetSettings(ParticleSettings settings) { m_Settings = std::move(settings); }
    // One sprite for every particle, or several picked at random per particle.
    void SetSprite(std::shared_ptr<Sprite> sprite);
    void SetSprites(std::vector<std::shared_ptr<Sprite>> sprites) { m_Sprites = std::move(sprites); }

    void Play();
    void Stop(bool clear = false);
    void Clear() { m_Particles.clear(); }
    // Emits this many at once, whether playing or not.
    void Emit(int count);

    bool IsPlaying() const;
    bool IsEmitting() const { return m_Emitting; }
    // The main duration (one cycle), seconds.
    float Duration() const { return m_Settings.duration; }
    // Seconds into the current cycle.
    float CycleTime() const { return m_CycleTime; }
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }
    const std::vector<Particle>& Particles() const { return m_Particles; }

    void Simulate(float deltaSeconds);
    void Draw(RenderContext& context) override;
    static void AdvanceAll(float deltaSeconds);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    float Random(FloatRange range);
    void Spawn();
    void EmitOverTime(float from, float to);

    ParticleSettings m_Settings;
    std::vector<std::shared_ptr<Sprite>> m_Sprites;
    std::vector<Particle> m_Particles;
    std::minstd_rand m_Random;
    bool m_Seeded = false;
    bool m_Playing = false;
    bool m_Emitting = false;
    float m_CycleTime = 0;
    float m_RateCarry = 0; // fraction of a particle owed by the rate
    // The batch Draw hands to the context, kept between frames so drawing allocates nothing once grown.
    std::vector<RenderVertex> m_DrawVertices;
    std::vector<int> m_DrawIndices;
};

} // namespace Engine::Anim
