/*
 * Checks when a particle system emits, how long it counts as playing, and how its particles move.
 * The tests make a system with given settings, start it with Play and advance simulated frames or
 * seconds before looking at the particle count and positions. Emission ends with the duration,
 * while playing goes on until the last particle has died, so many checks fall between those two
 * times.
 */
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/EngineFixture.h"

using Engine::GameObject;
using Engine::Anim::ParticleSettings;
using Engine::Anim::ParticleSystem;

namespace {

class ParticlesTest : public EngineFixture {
protected:
    // Overwrites m_Object, so a test that makes two systems must save the first object's pointer
    // before calling again.
    ParticleSystem* Make(const ParticleSettings& settings) {
        m_Object = GameObject::Create("Effect");
        auto* system = m_Object->AddComponent<ParticleSystem>();
        system->SetSettings(settings);
        return system;
    }
    // The rate is 0, so all particles come from the single burst at time 0 and the count is exact.
    static ParticleSettings Burst(int count, float duration = 1, float lifetime = 0.5f) {
        ParticleSettings s;
        s.duration = duration;
        s.rateOverTime = 0;
        s.bursts = {{0, count}};
        s.startLifetime = lifetime;
        return s;
    }
    GameObject* m_Object = nullptr;
};

TEST_F(ParticlesTest, ABurstPlaysForItsDurationAndUntilItsLastParticleDies) {
    ParticleSystem* system = Make(Burst(25, 1.0f, 1.5f));
    EXPECT_FALSE(system->IsPlaying());
    RunFrames(3);
    EXPECT_EQ(system->ParticleCount(), 0) << "nothing before Play (no play on awake)";

    system->Play();
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_FLOAT_EQ(system->Duration(), 1.0f);
    RunFrames(1);
    EXPECT_EQ(system->ParticleCount(), 25);
    // Now just past 1.1 s: beyond the duration of 1 but short of the lifetime of 1.5. The next 0.5
    // s passes 1.5 and the particles die.
    RunSeconds(1.1);
    EXPECT_FALSE(system->IsEmitting()) << "the duration is over";
    EXPECT_TRUE(system->IsPlaying()) << "its particles still live";
    EXPECT_EQ(system->ParticleCount(), 25) << "the burst fires once per cycle";
    RunSeconds(0.5);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FALSE(system->IsPlaying());

    // Played again after it ended: a new cycle, a new burst.
    system->Play();
    RunFrames(1);
    EXPECT_EQ(system->ParticleCount(), 25);
}

TEST_F(ParticlesTest, StopEndsPlayingAtOnceAndClearsOnlyWhenAsked) {
    ParticleSystem* system = Make(Burst(10, 5, 3));
    system->Play();
    RunFrames(2);
    system->Play(); // already playing: no second burst
    RunFrames(1);
    EXPECT_EQ(system->ParticleCount(), 10);
    system->Stop();
    EXPECT_FALSE(system->IsPlaying());
    RunFrames(1);
    // A plain Stop leaves living particles alone. Their lifetime of 3 s is far from over, so a
    // drop in the count could not be blamed on age.
    EXPECT_EQ(system->ParticleCount(), 10);
    system->Stop(true);
    EXPECT_EQ(system->ParticleCount(), 0);
}

TEST_F(ParticlesTest, RateEmissionLoopsAndKeepsToTheParticleLimit) {
    ParticleSettings s;
    s.duration = 0.5f;
    s.looping = true;
    s.rateOverTime = 20;
    s.startLifetime = 10;
    ParticleSystem* system = Make(s);
    system->Play();
    RunSeconds(2.0);
    // The lifetime of 10 s outlasts the test, so nothing dies and 20 x 2 s = 40. The tolerance of
    // 1 allows for rounding at frame borders.
    EXPECT_NEAR(system->ParticleCount(), 40, 1) << "20 per second over four cycles";
    EXPECT_TRUE(system->IsEmitting());

    // Changed through the reference while playing. Unlimited emission would reach about 80 after
    // four seconds, so the limit is what holds it at 45.
    system->Settings().maxParticles = 45;
    RunSeconds(2.0);
    EXPECT_EQ(system->ParticleCount(), 45);

    // A disabled system does not advance.
    system->SetEnabled(false);
    const float cycle = system->CycleTime();
    RunSeconds(0.2);
    EXPECT_EQ(system->CycleTime(), cycle);
}

TEST_F(ParticlesTest, GravityPullsAndLocalParticlesFollowTheirObjectWhileWorldOnesStay) {
    ParticleSettings s = Burst(1, 1, 5);
    s.startSpeed = 0;
    s.gravity = {0, -10};
    ParticleSystem* local = Make(s);
    // The first system must hold its own copy of the settings, or this change would turn it into a
    // world one as well.
    s.space = ParticleSettings::Space::World;
    GameObject* localObject = m_Object;
    ParticleSystem* world = Make(s);
    GameObject* worldObject = m_Object;
    // Moved before Play, since a world particle takes its position from the object at birth.
    worldObject->transform().SetLocalPosition({3, 0, 0});
    local->Play();
    world->Play();
    RunSeconds(0.5);
    ASSERT_EQ(local->ParticleCount(), 1);
    ASSERT_EQ(world->ParticleCount(), 1);
    // Falling from rest for 0.5 s at 10 gives about 1.25 down, so the bound of 0.5 leaves ample
    // room for the step size.
    EXPECT_LT(local->Particles()[0].position.y, -0.5f);
    EXPECT_NEAR(world->Particles()[0].position.x, 3, 1e-5f) << "born at the object's world position";

    localObject->transform().SetLocalPosition({0, 5, 0});
    worldObject->transform().SetLocalPosition({-3, 0, 0});
    RunFrames(1);
    EXPECT_NEAR(world->Particles()[0].position.x, 3, 1e-5f);
    // Local positions are relative to the object and have to be transformed before comparing. The
    // object is at height 5 and the particle fell roughly 1.3, which leaves it above 3.
    const auto corner = localObject->transform().TransformPoint(
        {local->Particles()[0].position.x, local->Particles()[0].position.y, 0});
    EXPECT_GT(corner.y, 3) << "a local particle moved with its object";
}

} // namespace
