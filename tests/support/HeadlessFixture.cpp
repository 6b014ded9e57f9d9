#include "support/HeadlessFixture.h"

#include <cmath>
#include <sstream>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Texture.h"
#include "support/EngineFixture.h"

void HeadlessFixture::ResetWorld() {
    ResetEngineState();
    Engine::SortingLayers::ResetToDefaults();
}

void HeadlessFixture::SetUp() {
    ResetWorld();
    m_Platform = std::make_unique<Engine::HeadlessPlatform>();
    Engine::ApplicationSettings settings;
    settings.fixedStep = true;
    settings.stepSeconds = Engine::Time::DEFAULT_FIXED_STEP;
    m_App = std::make_unique<Engine::Application>(*m_Platform, settings);
}

void HeadlessFixture::TearDown() {
    // Objects go while the platform they may talk to still exists.
    ResetWorld();
    m_App.reset();
    m_Platform.reset();
}

void HeadlessFixture::RunFrames(int count) {
    for (int i = 0; i < count; ++i) m_App->RunFrame();
}

void HeadlessFixture::RunSeconds(double seconds) {
    const double end = Engine::Time::TimeSinceStart() + seconds - 1e-9;
    while (Engine::Time::TimeSinceStart() < end) m_App->RunFrame();
}

Engine::Image HeadlessFixture::Screenshot() {
    Engine::Renderer* renderer = m_Platform->GetRenderer();
    std::optional<Engine::Image> shot = renderer ? renderer->ReadPixels() : std::nullopt;
    EXPECT_TRUE(shot.has_value()) << "the frame's pixels could not be read";
    return shot ? std::move(*shot) : Engine::Image();
}

Engine::Color HeadlessFixture::ScreenPixel(const Engine::Image& shot, int x, int yFromBottom) {
    return shot.GetPixel(x, shot.Height() - 1 - yFromBottom);
}

Engine::GameObject* HeadlessFixture::CreateCamera(Engine::Color background) {
    Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
    object->transform().SetLocalPosition({0, 0, -10});
    object->AddComponent<Engine::Camera>()->SetBackgroundColor(background);
    return object;
}

std::shared_ptr<Engine::Sprite> HeadlessFixture::SolidSprite(int width, int height, Engine::Color color) {
    Engine::Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.SetPixel(x, y, color);
    return Engine::Sprite::Create(Engine::Texture::FromImage(std::move(image), "solid"));
}

::testing::AssertionResult ColorNear(const Engine::Color& actual, const Engine::Color& expected, float tolerance) {
    const bool near = std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
                      std::abs(actual.b - expected.b) <= tolerance && std::abs(actual.a - expected.a) <= tolerance;
    if (near) return ::testing::AssertionSuccess();
    std::ostringstream text;
    text << "colour (" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a << ") is not near ("
         << expected.r << ", " << expected.g << ", " << expected.b << ", " << expected.a << ")";
    return ::testing::AssertionFailure() << text.str();
}
