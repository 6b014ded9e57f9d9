/*
 * Checks how a Camera turns world points into screen pixels and back, and which camera counts as
 * the main one. A NullPlatform supplies the screen size, so the scale can be worked out by hand:
 * the height in pixels divided by twice the orthographic size, while the width only moves the
 * centre. Screen points start at the bottom left, and their z is the distance in front of the
 * camera.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        Platform::SetCurrent(&m_Screen);
    }
    void TearDown() override {
        ResetEngineState();
        // m_Screen dies with the fixture, so the platform must not go on pointing to it.
        Platform::SetCurrent(nullptr);
    }

    // By default the camera stands 10 units before the plane z = 0, hence the screen z of 10 in
    // the tests.
    Camera* MakeCamera(Vector3 position = {0, 0, -10}, const std::string& name = "Camera") {
        GameObject* object = GameObject::Create(name);
        object->transform().SetLocalPosition(position);
        return object->AddComponent<Camera>();
    }

    NullPlatform m_Screen; // 1920 × 1080 unless changed
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraTest, OneUnitIsOneHundredPixelsAtTheReferenceResolution) {
    Camera* camera = MakeCamera();
    // Half the visible height in units: 1080 / (2 × 5.4) = 100 pixels per unit.
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5.4f);
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 100);
    ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {960, 540, 10});
    ExpectNear(camera->WorldToScreenPoint({1, -2, 0}), {1060, 340, 10});
    // The bottom left corner of the screen and its top right.
    ExpectNear(camera->ScreenToWorldPoint({0, 0, 10}), {-9.6f, -5.4f, 0});
    ExpectNear(camera->ScreenToWorldPoint({1920, 1080, 10}), {9.6f, 5.4f, 0});
}

TEST_F(CameraTest, HeightDecidesTheScaleOnOtherScreens) {
    m_Screen.SetScreenSize({1280, 720});
    Camera* camera = MakeCamera();
    EXPECT_NEAR(camera->PixelsPerUnit(), 720 / 10.8f, 1e-3f);
    // At about 66.67 pixels per unit the left edge is 640 / 66.67 = 9.6 units from the centre, as
    // on the reference screen, since both are 16:9.
    ExpectNear(camera->ScreenToWorldPoint({0, 720, 10}), {-1280 / 2 / (720 / 10.8f), 5.4f, 0});
    camera->SetOrthographicSize(3.6f); // zoomed in: 100 pixels per unit on 720 pixels
    EXPECT_NEAR(camera->PixelsPerUnit(), 100, 1e-3f);
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTripForAMovedAndTurnedCamera) {
    Camera* camera = MakeCamera({3, -2, -10});
    camera->transform().SetLocalRotation(30);
    for (Vector3 world : {Vector3{0, 0, 0}, Vector3{3, -2, 0}, Vector3{-7.5f, 4.25f, 1}, Vector3{12, 9, -3}}) {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        ExpectNear(camera->ScreenToWorldPoint(screen), world);
    }
    // The camera's own position is the screen centre whatever its rotation.
    ExpectNear(camera->WorldToScreenPoint({3, -2, 0}), {960, 540, 10});
    // Turned 30 degrees counter-clockwise, the world seems turned the other way.
    const Vector3 right = camera->WorldToScreenPoint({4, -2, 0});
    // One unit to the camera's right lands 86.6 pixels right of the centre and 50 below it, at
    // about (1046.6, 490).
    EXPECT_NEAR(right.x, 960 + 100 * std::cos(30 * DEG_TO_RAD), 1e-2f);
    EXPECT_NEAR(right.y, 540 - 100 * std::sin(30 * DEG_TO_RAD), 1e-2f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraOnAnActiveObject) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* first = MakeCamera({}, "First");
    Camera* second = MakeCamera({}, "Second");
    EXPECT_EQ(Camera::Main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    first->SetEnabled(true);
    // The camera itself is enabled again here, so only its inactive object can rule it out.
    first->gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), second);
    Object::DestroyImmediate(&second->gameObject());
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, NonPositiveOrthographicSizeIsRefused) {
    LogCapture log;
    Camera* camera = MakeCamera();
    // NaN fails every ordered comparison, so a test for size <= 0 alone would let it through.
    for (float bad : {0.0f, -1.0f, std::nanf("")}) camera->SetOrthographicSize(bad);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5.4f);
    EXPECT_EQ(log.Count("orthographic size"), 3u);
}

} // namespace
