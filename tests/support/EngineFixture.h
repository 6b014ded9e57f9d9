#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"

// Boots the engine with no drawing: a null platform, a fixed 1/60 s step, a fixed seed, an empty world.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void RunFrames(int count);
    // Runs frames until at least `seconds` of game time have passed.
    void RunSeconds(double seconds);

    Engine::NullPlatform m_Platform;
    std::unique_ptr<Engine::Application> m_App;
};

// Clears every process-wide engine state (world, scenes, routines, time, input).
void ResetEngineState();
