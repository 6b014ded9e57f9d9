/*
 * Checks the easing curves on their own and then the tweens that use them to move, scale and fade
 * objects. A tween is started by a static Tween call, set up by chained calls and advanced by the
 * fixture's frames; its handle can ask whether it still runs or kill it. Running tweens are shared
 * static state, so the fixture clears them around each test. Values in mid-flight are compared
 * loosely because time advances in whole frames, while end values must match exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

using Engine::GameObject;
using Engine::Vector3;
using Engine::Anim::Ease;
using Engine::Anim::Evaluate;
using Engine::Anim::Tween;
using Engine::Anim::TweenHandle;

namespace {

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndHasItsShape) {
    for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::OutCubic, Ease::InOutSine,
                      Ease::OutBack, Ease::InOutElastic}) {
        EXPECT_EQ(Evaluate(ease, 0), 0) << static_cast<int>(ease);
        EXPECT_EQ(Evaluate(ease, 1), 1) << static_cast<int>(ease);
        // Time outside 0 to 1 is clamped, and NaN counts as the start, so a bad time can't put NaN
        // into a position.
        EXPECT_EQ(Evaluate(ease, -2), 0);
        EXPECT_EQ(Evaluate(ease, 5), 1);
        EXPECT_EQ(Evaluate(ease, NAN), 0);
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 0.3f), 0.3f);
    // Out-quad is 1 - (1 - t)², which is 1 - 0.25 at the middle.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_EQ(Engine::Anim::DEFAULT_EASE, Ease::OutQuad);

    // Out-back with overshoot 1.70158 peaks about 10 % past the end, near 0.57 of the time.
    float peak = 0;
    for (int i = 0; i <= 1000; ++i) peak = std::max(peak, Evaluate(Ease::OutBack, static_cast<float>(i) / 1000));
    EXPECT_NEAR(peak, 1.0998f, 1e-3f);
    // The curve written out with u = t - 1 = -0.5: 1 + s·u² + (s + 1)·u³ with s = 1.70158, about
    // 1.0877.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutBack, 0.5f), 1 + 1.70158f * 0.25f - (1.70158f + 1) * 0.125f);

    // In-out elastic: half way at the middle, point-symmetric about it, swinging below 0 and above 1.
    EXPECT_NEAR(Evaluate(Ease::InOutElastic, 0.5f), 0.5f, 1e-5f);
    float low = 1, high = 0;
    // Leaves out both ends, which are exact 0 and 1 and would say nothing about the swing.
    for (int i = 1; i < 100; ++i) {
        const float t = static_cast<float>(i) / 100;
        EXPECT_NEAR(Evaluate(Ease::InOutElastic, t) + Evaluate(Ease::InOutElastic, 1 - t), 1, 1e-4f) << t;
        low = std::min(low, Evaluate(Ease::InOutElastic, t));
        high = std::max(high, Evaluate(Ease::InOutElastic, t));
    }
    EXPECT_LT(low, 0);
    EXPECT_GT(high, 1);
}

class TweenTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A tween left by an earlier test would be counted by ActiveCount and could still call
        // back.
        Tween::KillAll();
        m_Object = GameObject::Create("Mover");
    }
    void TearDown() override {
        // Done while the objects still exist, so no tween is left holding a target that the base
        // class is about to take down.
        Tween::KillAll();
        EngineFixture::TearDown();
    }
    GameObject* m_Object = nullptr;
};

TEST_F(TweenTest, AWorldMoveEndsExactlyOnItsTargetAndCallsBackOnce) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalScale({2, 2, 1});
    // With false the local position is kept instead of the world one, so the object jumps to the
    // parent's (10, 0). The move therefore runs from 10 to 13 and from 0 to 4, and its middle is
    // (11.5, 2).
    m_Object->transform().SetParent(&parent->transform(), false);
    int completed = 0;
    TweenHandle move = Tween::MoveWorld(m_Object->transform(), {13, 4, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        ++completed;
    });

    RunSeconds(0.25);
    const Vector3 half = m_Object->transform().Position();
    EXPECT_NEAR(half.x, 11.5f, 0.05f);
    EXPECT_NEAR(half.y, 2.0f, 0.05f);
    EXPECT_TRUE(move.IsActive());
    EXPECT_EQ(completed, 0);

    RunSeconds(0.3);
    // Exact equality: the last step has to land on the target itself, not on an eased value close
    // to it, even though the parent scales by 2.
    EXPECT_EQ(m_Object->transform().Position(), (Vector3{13, 4, 0}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(move.IsActive());
    // Further frames must not run the callback a second time.
    RunFrames(5);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, KillStopsWhereItIsWithoutCallbackUnlessAskedToComplete) {
    int completed = 0;
    TweenHandle move = Tween::MoveLocal(m_Object->transform(), {10, 0, 0}, 1).OnComplete([&] { ++completed; });
    RunSeconds(0.5);
    move.Kill();
    const float stoppedAt = m_Object->transform().LocalPosition().x;
    EXPECT_GT(stoppedAt, 0);
    EXPECT_LT(stoppedAt, 10);
    RunSeconds(1);
    EXPECT_EQ(m_Object->transform().LocalPosition().x, stoppedAt);
    EXPECT_EQ(completed, 0);
    move.Kill(true); // no longer active: nothing
    EXPECT_EQ(completed, 0);

    TweenHandle second = Tween::MoveLocalY(m_Object->transform(), 3, 1).OnComplete([&] { ++completed; });
    RunFrames(1);
    second.Kill(true);
    // Completing jumps straight to the end and calls back within Kill, with no further frame. A
    // move of y alone leaves x where the first move stopped.
    EXPECT_EQ(m_Object->transform().LocalPosition(), (Vector3{stoppedAt, 3, 0}));
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, ATweenOfADestroyedObjectEndsWithoutItsCallback) {
    int completed = 0;
    TweenHandle move = Tween::MoveLocalX(m_Object->transform(), 5, 0.2f).OnComplete([&] { ++completed; });
    RunFrames(2);
    // The tween is still running here. It has to notice that its target is gone and drop out by
    // itself; m_Object must not be used after this.
    Engine::Object::Destroy(m_Object);
    RunSeconds(0.5);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, ACallbackCanStartTheNextMoveAndDelaysWaitBeforeTheStartIsRead) {
    // The tutorial hand's loop: each arrival starts the same move again.
    int arrivals = 0;
    // The lambda refers to itself and to arrivals by reference, so no tween may call it after this
    // test's body ends. That is why the loop is killed below and not left to TearDown.
    std::function<void()> again = [&] {
        ++arrivals;
        m_Object->transform().SetLocalPosition({0, 0, 0});
        Tween::MoveLocal(m_Object->transform(), {1, 0, 0}, 0.1f).OnComplete(again);
    };
    Tween::MoveLocal(m_Object->transform(), {1, 0, 0}, 0.1f).OnComplete(again);
    RunSeconds(1.0);
    // At 0.1 seconds each, ten moves fit into a second at best. An arrival is only noticed at a
    // frame, which stretches each round a little, so fewer are accepted as well.
    EXPECT_GE(arrivals, 7);
    EXPECT_LE(arrivals, 10);
    Tween::KillTweensOf(*m_Object);
    RunFrames(1);
    EXPECT_EQ(Tween::ActiveCount(), 0);

    GameObject* late = GameObject::Create("Late");
    Tween::MoveLocalX(late->transform(), 2, 0.2f).SetDelay(0.5f).SetEase(Ease::Linear);
    RunSeconds(0.25);
    late->transform().SetLocalPosition({1, 0, 0}); // before the start: the move starts from here
    RunSeconds(0.35);
    // At 0.6 seconds the move is 0.1 into its 0.2, half way from 1 to 2, so about 1.5. Had the
    // start been read when the tween was made, it would run from 0 to 2 and be near 1.
    EXPECT_GT(late->transform().LocalPosition().x, 1);
    EXPECT_LT(late->transform().LocalPosition().x, 1.6f);
    RunSeconds(0.2);
    EXPECT_EQ(late->transform().LocalPosition().x, 2);
}

TEST_F(TweenTest, LocalMovesOfUiElementsMoveThePivotInTheParentsRectangle) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Engine::UI::Canvas>();
    GameObject* viewport = GameObject::Create("Viewport", canvas);
    viewport->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({1000, 200});
    GameObject* panel = GameObject::Create("Panel", viewport);
    auto* rect = panel->AddComponent<Engine::UI::RectTransform>();
    rect->SetAnchors({0, 0.5f}, {0, 0.5f}); // the viewport's left middle, 500 left of its pivot
    rect->SetAnchoredPosition({100, 20});
    // The anchor lies at -500 from the viewport's centre, and -500 + 100 = -400.
    EXPECT_EQ(rect->PositionInParent(), (Engine::Vector2{-400, 20}));

    // The paint palettes' slide-in: local x to 950, then back to 0 with in-out elastic.
    rect->SetPositionInParent({950, rect->PositionInParent().y});
    Tween::MoveLocalX(panel->transform(), 0, 0.8f).SetEase(Ease::InOutElastic);
    RunSeconds(0.85);
    EXPECT_EQ(rect->PositionInParent(), (Engine::Vector2{0, 20}));
    // Local x counts from the parent's pivot and the anchored position from the anchor, so 0 in
    // the one is 0 - (-500) = 500 in the other.
    EXPECT_EQ(rect->AnchoredPosition(), (Engine::Vector2{500, 20}));

    auto* image = panel->AddComponent<Engine::UI::Image>();
    Tween::FadeTo(*image, 0, 0.1f);
    Tween::ScaleTo(panel->transform(), {2, 2, 1}, 0.1f);
    RunSeconds(0.15);
    EXPECT_EQ(image->GetColor().a, 0);
    EXPECT_EQ(panel->transform().LocalScale(), (Vector3{2, 2, 1}));
}

} // namespace
