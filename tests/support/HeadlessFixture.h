#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

// Boots the engine headless with drawing: a software-rendered 1920×1080 screen (SetScreenSize to change),
// a fixed 1/60 s step, a fixed seed and an empty world; everything process-wide is reset before and after.
class HeadlessFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Empties the world and resets every process-wide engine state, keeping the platform (a table of cases in
    // one test starts each case afresh).
    void ResetWorld();

    void RunFrames(int count = 1);
    // Runs frames until at least `seconds` of game time have passed.
    void RunSeconds(double seconds);
    // Pixels of the frame last drawn (rows top to bottom); fails the test and answers an empty image if they
    // cannot be read.
    Engine::Image Screenshot();
    // Colour at a screen point (pixels, origin at the bottom left, as input positions are).
    static Engine::Color ScreenPixel(const Engine::Image& shot, int x, int yFromBottom);

    bool SetScreenSize(int width, int height) { return m_Platform->SetScreenSize(width, height); }
    Engine::Vector2 ScreenSize() const { return m_Platform->ScreenSize(); }

    // A camera object at (0, 0, -10) with the given background.
    Engine::GameObject* CreateCamera(Engine::Color background = Engine::Color::Black());
    // A one-colour sprite of width × height pixels (100 pixels per unit, centred pivot).
    static std::shared_ptr<Engine::Sprite> SolidSprite(int width, int height, Engine::Color color);

    Engine::HeadlessPlatform& Headless() { return *m_Platform; }
    Engine::Application& App() { return *m_App; }

    std::unique_ptr<Engine::HeadlessPlatform> m_Platform;
    std::unique_ptr<Engine::Application> m_App;
};

// Near-equality of colours, channel by channel (8-bit drawing rounds).
::testing::AssertionResult ColorNear(const Engine::Color& actual, const Engine::Color& expected, float tolerance = 2.5f / 255);
