/*
 * Puts the engine's shared state back to a known start around each test and steps the application
 * frame by frame. SetUp resets before building the application, and TearDown resets again while it
 * still exists.
 */
#include "support/EngineFixture.h"

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/texpaint/PaintSettings.h"

void ResetEngineState() {
    Engine::World::Current().Reset();
    Engine::SceneManager::Reset();
    Engine::SceneManager::SetSceneOpenedListener({});
    Engine::Time::Reset();
    Engine::Input::Reset();
    Engine::Random::Seed(1234);
    Engine::TexPaint::PaintSettings::Reset();
}

void EngineFixture::SetUp() {
    ResetEngineState();
    Engine::ApplicationSettings settings;
    settings.fixedStep = true;
    m_App = std::make_unique<Engine::Application>(m_Platform, settings);
}

void EngineFixture::TearDown() {
    ResetEngineState();
    m_App.reset();
}

void EngineFixture::RunFrames(int count) {
    for (int i = 0; i < count; ++i) m_App->RunFrame();
}

void EngineFixture::RunSeconds(double seconds) {
    // The tiny allowance absorbs rounding in the summed steps, which could otherwise cost one
    // extra frame. Zero seconds runs no frame.
    const double end = Engine::Time::TimeSinceStart() + seconds - 1e-9;
    while (Engine::Time::TimeSinceStart() < end) m_App->RunFrame();
}
