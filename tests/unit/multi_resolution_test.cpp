/*
 * Checks the global scale factor that a MultiResolution component derives from the screen size, a
 * reference resolution and a weight. The factor is a static value, so the fixture resets it around
 * each test. The screen has to be set before the component is created, because the factor is
 * worked out then and again when a setting changes, not in every frame.
 */
#include <gtest/gtest.h>

#include "core/MultiResolution.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "support/EngineFixture.h"

using Corvane::Utilities::MultiResolution;
using Engine::Vector2;

namespace {

class MultiResolutionTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        MultiResolution::ScaleFactor = 1;
    }
    void TearDown() override {
        // Reset here too, so that tests of other code in the same process do not inherit the last
        // factor.
        MultiResolution::ScaleFactor = 1;
        EngineFixture::TearDown();
    }
    MultiResolution* Create(Vector2 reference, float weight) {
        return Engine::GameObject::Create("MultiResolution")->AddComponent<MultiResolution>(reference, weight);
    }
};

struct ScaleCase {
    Vector2 screen;
    Vector2 reference;
    float weight;
    float expected;
};

// Weight 0 takes the width ratio, 1 the height ratio, and values between mix them linearly. For
// 2400x1080 at 0.25 the ratios are 1.25 and 1, giving 0.9375 + 0.25 = 1.1875.
TEST_F(MultiResolutionTest, ScaleFactorBlendsTheWidthAndHeightRatiosByTheWeight) {
    const ScaleCase cases[] = {
        {{1920, 1080}, {1920, 1080}, 1, 1},
        {{3840, 2160}, {1920, 1080}, 0.5f, 2},
        {{1280, 1080}, {1920, 1080}, 1, 1},              // height matched: a narrower screen changes nothing
        {{1280, 1080}, {1920, 1080}, 0, 1280.0f / 1920}, // width matched
        {{2400, 1080}, {1920, 1080}, 0.25f, 0.75f * 1.25f + 0.25f * 1},
        {{1024, 768}, {2048, 1536}, 0.7f, 0.5f},
    };
    for (const ScaleCase& c : cases) {
        m_Platform.SetScreenSize(c.screen);
        // Components from earlier cases stay alive, so the newest one must set the factor
        // regardless of them.
        Create(c.reference, c.weight);
        EXPECT_NEAR(MultiResolution::ScaleFactor, c.expected, 1e-5f)
            << c.screen.x << "x" << c.screen.y << " w " << c.weight;
    }
}

TEST_F(MultiResolutionTest, ComputedWhenCreatedNotWhenTheScreenChangesLater) {
    EXPECT_EQ(MultiResolution::ScaleFactor, 1) << "1 before any component exists";
    m_Platform.SetScreenSize({960, 540});
    MultiResolution* fit = Create({1920, 1080}, 1);
    EXPECT_FLOAT_EQ(MultiResolution::ScaleFactor, 0.5f);
    m_Platform.SetScreenSize({3840, 2160});
    RunFrames(2);
    EXPECT_FLOAT_EQ(MultiResolution::ScaleFactor, 0.5f);

    // A changed setting works it out again on the screen of now.
    fit->SetWeight(0);
    // Weight 0 now uses the width of the current screen: 3840 / 1920 = 2.
    EXPECT_FLOAT_EQ(MultiResolution::ScaleFactor, 2);

    Engine::LogCapture log;
    // A zero width and a NaN weight are refused with one line each, and the former values stay in
    // force.
    fit->SetReferenceResolution({0, 1080});
    fit->SetWeight(NAN);
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(fit->ReferenceResolution(), (Vector2{1920, 1080}));
    EXPECT_EQ(fit->Weight(), 0);
    fit->SetWeight(3);
    // A finite weight out of range is clamped instead of refused.
    EXPECT_EQ(fit->Weight(), 1);

    // A minimised window: tiny but positive, so distances divided by it stay finite.
    m_Platform.SetScreenSize({0, 0});
    Create({1920, 1080}, 1);
    EXPECT_GT(MultiResolution::ScaleFactor, 0);
}

} // namespace
