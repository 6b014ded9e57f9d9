/*
 * Runs the engine headless for a test and turns finger and key actions into input followed by
 * frames. Touch points pass through ToScreen, are queued on Input, and take effect in the frame
 * run straight after. Tap, PressAndHold and Drag are built from the single finger events, so they
 * share that timing. Captures opened in SetUp gather sounds, analytics and log lines until
 * TearDown closes them.
 */
#include "support/HeadlessFixture.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Texture.h"
#include "support/EngineFixture.h"

// ResetEngineState makes no call for the sorting layers, so they are put back here. The
// application, platform and captures stay as they are, which allows a call in the middle of a
// test.
void HeadlessFixture::ResetWorld() {
    ResetEngineState();
    Engine::SortingLayers::ResetToDefaults();
}

void HeadlessFixture::SetUp() {
    // The captures open before the reset and the application's construction, so they are already
    // in place for whatever those two steps produce.
    m_Log.emplace();
    m_Sounds.emplace();
    m_Analytics.emplace();
    // Read before analytics is switched on, so that TearDown can restore the earlier setting for
    // later tests.
    m_AnalyticsWasEnabled = Mooncap::Services::AnalyticsManager::IsEnabled();
    Mooncap::Services::AnalyticsManager::SetEnabled(true);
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
    // The application was built on a reference to the platform, so it has to go first.
    m_App.reset();
    m_Platform.reset();
    m_Watches.clear();
    Mooncap::Services::AnalyticsManager::SetEnabled(m_AnalyticsWasEnabled);
    m_Analytics.reset();
    m_Sounds.reset();
    m_Log.reset();
}

void HeadlessFixture::RunFrames(int count) {
    for (int i = 0; i < count; ++i) m_App->RunFrame();
}

void HeadlessFixture::RunSeconds(double seconds) {
    const double end = Engine::Time::TimeSinceStart() + seconds - 1e-9;
    while (Engine::Time::TimeSinceStart() < end) m_App->RunFrame();
}

Engine::Vector2 HeadlessFixture::ToScreen(float x, float y) {
    const Engine::Vector2 screen = Engine::Platform::Current().ScreenSize();
    // Each axis scales on its own. On a 960×540 screen the reference point (960, 540) becomes
    // (480, 270).
    return {x * screen.x / Engine::InputScript::REFERENCE_SIZE.x, y * screen.y / Engine::InputScript::REFERENCE_SIZE.y};
}

void HeadlessFixture::FingerDown(float x, float y, int finger) {
    Engine::Input::PointerDown(finger, ToScreen(x, y));
    RunFrames(1);
}

void HeadlessFixture::FingerMove(float x, float y, int finger) {
    Engine::Input::PointerMove(finger, ToScreen(x, y));
    RunFrames(1);
}

void HeadlessFixture::FingerUp(float x, float y, int finger) {
    Engine::Input::PointerUp(finger, ToScreen(x, y));
    RunFrames(1);
}

void HeadlessFixture::FingerCancel(int finger) {
    Engine::Input::PointerCancel(finger);
    RunFrames(1);
}

void HeadlessFixture::Tap(float x, float y) {
    FingerDown(x, y);
    FingerUp(x, y);
}

// The press already takes one frame before the waiting starts, so holding for 0 seconds is the
// same as Tap.
void HeadlessFixture::PressAndHold(float x, float y, double seconds) {
    FingerDown(x, y);
    RunSeconds(seconds);
    FingerUp(x, y);
}

void HeadlessFixture::PressBack() {
    Engine::Input::BackKey();
    RunFrames(1);
}

namespace {
// The point a fraction 0..1 of the way along a path, by length.
Engine::Vector2 AlongPath(const std::vector<Engine::Vector2>& path, double fraction) {
    double total = 0;
    for (size_t i = 1; i < path.size(); ++i) total += (path[i] - path[i - 1]).Length();
    double left = std::clamp(fraction, 0.0, 1.0) * total;
    // Walks the segments, using up the remaining length. For (0, 0), (30, 0), (30, 10) and
    // fraction 0.875, 35 of 40 is left; the first segment takes 30, and 5 of the second's 10 gives
    // (30, 5).
    for (size_t i = 1; i < path.size(); ++i) {
        const double length = (path[i] - path[i - 1]).Length();
        // A repeated point makes a segment of length zero, which is skipped to avoid dividing by
        // zero.
        if (left <= length && length > 0) {
            const float t = static_cast<float>(left / length);
            return path[i - 1] + (path[i] - path[i - 1]) * t;
        }
        left -= length;
    }
    // Reached when the path has a single point or no length at all, or when rounding leaves a
    // trace beyond the last segment. The caller must pass at least one point.
    return path.back();
}
} // namespace

void HeadlessFixture::Drag(const std::vector<Engine::Vector2>& path, double seconds) {
    if (path.empty()) {
        ADD_FAILURE() << "Drag needs at least one point";
        return;
    }
    FingerDown(path.front().x, path.front().y);
    const double start = Engine::Time::TimeSinceStart();
    double fraction = 0;
    while (fraction < 1) {
        // The move queued now shows in the next frame, which ends one step later.
        const double elapsed = Engine::Time::TimeSinceStart() + Engine::Time::DEFAULT_FIXED_STEP - start;
        // With 0.5 seconds and 1/60 s steps, the first move is at 1/30 of the path and the 30th at
        // the end. The margin keeps rounding from adding a 31st move. Zero or negative seconds
        // jump to the last point in one move.
        fraction = seconds > 0 && elapsed < seconds - 1e-6 ? elapsed / seconds : 1.0;
        const Engine::Vector2 at = AlongPath(path, fraction);
        FingerMove(at.x, at.y);
    }
    FingerUp(path.back().x, path.back().y);
}

bool HeadlessFixture::WasPlayed(std::string_view name) const {
    return std::any_of(Sounds().begin(), Sounds().end(), [&](const Played& p) { return p.name == name; });
}

bool HeadlessFixture::WasPlayed(std::string_view name, Corvane::Sound::SoundChannel channel) const {
    return std::any_of(Sounds().begin(), Sounds().end(),
                       [&](const Played& p) { return p.name == name && p.channel == channel; });
}

Engine::Image HeadlessFixture::Screenshot() {
    Engine::Renderer* renderer = m_Platform->GetRenderer();
    // A missing renderer and a failed read both end as an empty optional. The expectation below
    // records the failure without stopping the test, so there must still be an image to return.
    std::optional<Engine::Image> shot = renderer ? renderer->ReadPixels() : std::nullopt;
    EXPECT_TRUE(shot.has_value()) << "the frame's pixels could not be read";
    return shot ? std::move(*shot) : Engine::Image();
}

Engine::Color HeadlessFixture::ScreenPixel(const Engine::Image& shot, int x, int yFromBottom) {
    // Image rows run from the top, so y is flipped: in a shot 1080 high, 0 from the bottom is row
    // 1079.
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
    // The limit is inclusive and applies to alpha too. At the default tolerance, a channel off by
    // 2/255 passes and one off by 3/255 fails.
    const bool near = std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
                      std::abs(actual.b - expected.b) <= tolerance && std::abs(actual.a - expected.a) <= tolerance;
    if (near) return ::testing::AssertionSuccess();
    std::ostringstream text;
    text << "colour (" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a << ") is not near ("
         << expected.r << ", " << expected.g << ", " << expected.b << ", " << expected.a << ")";
    return ::testing::AssertionFailure() << text.str();
}
