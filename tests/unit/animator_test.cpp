/*
 * Runs Animator and its controller loader against JSON written into the tests. The fixture builds
 * an object with one child, a sprite renderer and an animator whose listener writes events into a
 * list of strings. Each animator test then loads the BOX controller, lets game time pass in small
 * portions, and compares state name, transform, sprite and event list with what the clip's keys
 * give at that time. The loader tests need no scene: they feed in broken JSON and read the
 * captured log, then load one real controller from the source assets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "support/EngineFixture.h"

using Engine::GameObject;
using Engine::LogCapture;
using Engine::Vector3;
using Engine::Anim::Animator;
using Engine::Anim::AnimatorEvent;
using Engine::Anim::ParseAnimatorController;

namespace {

// A message box's animator: appears, stays shown, closes on "Close", and an any-state "Blink".
constexpr const char* BOX = R"({
  "name": "Box", "defaultState": "Appear",
  "states": [ { "name": "Appear", "clip": "appear" }, { "name": "Shown", "clip": "pulse" },
              { "name": "Close", "clip": "close" }, { "name": "Hidden" }, { "name": "Blink", "clip": "blink" } ],
  "transitions": [ { "from": "Appear", "to": "Shown", "exitTime": true },
                   { "from": "Shown", "to": "Close", "trigger": "Close" },
                   { "from": "Close", "to": "Hidden", "exitTime": true },
                   { "from": "*", "to": "Blink", "trigger": "Blink" } ],
  "clips": [
    { "name": "appear", "length": 0.5,
      "tracks": [ { "property": "scale", "keys": [ { "time": 0, "value": 0 }, { "time": 0.5, "value": [2, 2] } ] },
                  { "path": "Child", "property": "position", "keys": [ { "time": 0, "value": [0, 0, 1] }, { "time": 0.5, "value": [4, 2, 3] } ] } ],
      "events": [ { "time": 0, "function": "Started" }, { "time": 0.5, "function": "OnClipEnded", "argument": "appear" } ] },
    { "name": "pulse", "length": 0.25, "loop": true,
      "tracks": [ { "property": "rotation", "keys": [ { "time": 0, "value": 0 }, { "time": 0.25, "value": 90 } ] } ],
      "events": [ { "time": 0.25, "function": "Beat" } ] },
    { "name": "close", "length": 0.2,
      "tracks": [ { "property": "active", "keys": [ { "time": 0, "value": true } ] } ],
      "events": [ { "time": 0.2, "function": "OnClipEnded", "argument": "close" } ] },
    { "name": "blink", "length": 0.1,
      "tracks": [ { "property": "sprite", "keys": [ { "time": 0, "value": "eyes-shut" }, { "time": 0.05, "value": "eyes-open" } ] } ] }
  ] })";

// Gives each test the object tree the BOX paths refer to: the animator sits on the parent, and the
// track with the path "Child" finds its target by that name. Renaming either the object here or
// the path in BOX breaks the position checks.
class AnimatorTest : public EngineFixture {
protected:
    // The base SetUp comes first, so the objects are created in a running engine. The listener is
    // added before a controller is set, so that even an event at time 0 is recorded. An entry
    // reads function:argument@state, for instance "OnClipEnded:appear@Appear", or
    // "Started:@Appear" when there is no argument.
    void SetUp() override {
        EngineFixture::SetUp();
        m_Object = GameObject::Create("Box");
        m_Child = GameObject::Create("Child", m_Object);
        m_Renderer = m_Object->AddComponent<Engine::SpriteRenderer>();
        m_Animator = m_Object->AddComponent<Animator>();
        m_Animator->AddEventListener(
            "", [this](const AnimatorEvent& e) { m_Events.push_back(e.function + ":" + e.argument + "@" + e.state); });
    }
    // The name "box.json" goes into the animator's log messages, and the trigger test looks for it
    // there. If parsing fails, the assertion returns before SetController is reached.
    void Use(const char* json) {
        auto controller = ParseAnimatorController(json, "box.json");
        ASSERT_TRUE(controller);
        m_Animator->SetController(controller);
    }
    GameObject* m_Object = nullptr;
    GameObject* m_Child = nullptr;
    Engine::SpriteRenderer* m_Renderer = nullptr;
    Animator* m_Animator = nullptr;
    std::vector<std::string> m_Events;
};

TEST_F(AnimatorTest, ClipsAreSampledAndExitTimeMovesOnWithTheEndEventOnce) {
    Use(BOX);
    EXPECT_EQ(m_Animator->CurrentStateName(), "Appear");
    EXPECT_EQ(m_Object->transform().LocalScale(), (Vector3{0, 0, 1})) << "the first frame is shown on entry";
    // Half of the 0.5 s clip: scale runs from 0 to 2, so x is about 1, and the child's z runs from
    // 1 to 3, so it is about 2. The tolerances leave room for the time of a single frame.
    RunSeconds(0.25);
    EXPECT_NEAR(m_Object->transform().LocalScale().x, 1, 0.05f);
    EXPECT_NEAR(m_Child->transform().LocalPosition().z, 2, 0.1f) << "three numbers set z too";
    EXPECT_EQ(m_Events, (std::vector<std::string>{"Started:@Appear"}));

    // About 0.55 s in all, just past the end of "appear". The end values must be exact, not merely
    // near, because the last key is applied before leaving and "pulse" animates rotation only, so
    // nothing overwrites scale or position.
    RunSeconds(0.3);
    EXPECT_EQ(m_Object->transform().LocalScale(), (Vector3{2, 2, 1}));
    EXPECT_EQ(m_Child->transform().LocalPosition(), (Vector3{4, 2, 3}));
    EXPECT_EQ(m_Animator->CurrentStateName(), "Shown");
    // Exactly two events: "Beat" is still to come, as Shown has run for only about 0.05 s of its
    // 0.25 s loop. The end event names Appear, the state whose clip fired it, although the
    // animator is in Shown by now.
    ASSERT_EQ(m_Events.size(), 2u);
    EXPECT_EQ(m_Events[1], "OnClipEnded:appear@Appear");

    // The looping clip fires its end-of-loop event on every loop.
    m_Events.clear();
    // One second holds four loops of 0.25 s. A count from 3 to 5 allows for where the frames fall,
    // while still failing if the event fired once only or on every frame.
    RunSeconds(1.0);
    EXPECT_GE(m_Events.size(), 3u);
    EXPECT_LE(m_Events.size(), 5u);
    for (const std::string& e : m_Events) EXPECT_EQ(e, "Beat:@Shown");
}

TEST_F(AnimatorTest, TriggersWaitUntilATransitionTakesThem) {
    Use(BOX);
    // "Close" leads away from Shown only: set during Appear, it waits and is taken once Shown is reached.
    m_Animator->SetTrigger("Close");
    // Appear lasts 0.5 s, so at 0.3 s no transition that uses "Close" can apply yet, and the
    // trigger must still be set.
    RunSeconds(0.3);
    EXPECT_EQ(m_Animator->CurrentStateName(), "Appear");
    EXPECT_TRUE(m_Animator->IsTriggerSet("Close"));
    // Now 0.6 s have passed, beyond the end of Appear, and one more frame gives the waiting
    // trigger its turn in Shown. The close clip lasts 0.2 s, so the animator is still in Close
    // here, and the 0.3 s that follow carry it to Hidden.
    RunSeconds(0.3);
    RunFrames(1);
    EXPECT_EQ(m_Animator->CurrentStateName(), "Close");
    EXPECT_FALSE(m_Animator->IsTriggerSet("Close"));
    RunSeconds(0.3);
    EXPECT_EQ(m_Animator->CurrentStateName(), "Hidden");

    // From any state; reset before it is taken it does nothing.
    m_Animator->SetTrigger("Blink");
    m_Animator->ResetTrigger("Blink");
    RunFrames(2);
    EXPECT_EQ(m_Animator->CurrentStateName(), "Hidden");
    auto shut = Engine::Sprite::Create(Engine::Texture::FromImage(Engine::Image(2, 2), "shut"));
    auto open = Engine::Sprite::Create(Engine::Texture::FromImage(Engine::Image(2, 2), "open"));
    // The sprite keys in BOX hold only names, so both names are registered before "Blink" starts
    // and its first key asks for one.
    m_Animator->RegisterSprite("eyes-shut", shut);
    m_Animator->RegisterSprite("eyes-open", open);
    m_Animator->SetTrigger("Blink");
    // A single frame is shorter than the 0.05 s between the two keys, so the first sprite shows.
    // After another 0.1 s the second key has passed, and its sprite stays because Blink has no
    // transition out.
    RunFrames(1);
    EXPECT_EQ(m_Animator->CurrentStateName(), "Blink");
    EXPECT_EQ(m_Renderer->GetSprite(), shut);
    RunSeconds(0.1);
    EXPECT_EQ(m_Renderer->GetSprite(), open);

    // An unknown trigger is logged once; enabling again starts over in the default state.
    LogCapture log;
    m_Animator->SetTrigger("Nope");
    m_Animator->SetTrigger("Nope");
    EXPECT_EQ(log.Count("no transition of box.json uses the trigger 'Nope'"), 1u);
    // Going off and on must drop the set triggers too, or one left from before would act on the
    // fresh run.
    m_Animator->SetEnabled(false);
    m_Animator->SetEnabled(true);
    EXPECT_EQ(m_Animator->CurrentStateName(), "Appear");
    EXPECT_FALSE(m_Animator->IsTriggerSet("Nope"));
}

// Calls Play from inside an event callback, while the animator is still handing out events of the
// current clip. "Started" fires at time 0 and the jump to Hidden follows at once, so the
// "OnClipEnded" event at 0.5 s must not arrive even though a whole second is run.
TEST_F(AnimatorTest, AListenerThatMovesTheAnimatorOnStopsTheRestOfThatClipsEvents) {
    Use(BOX);
    m_Animator->AddEventListener("Started", [this](const AnimatorEvent&) { m_Animator->Play("Hidden"); });
    RunFrames(2);
    EXPECT_EQ(m_Animator->CurrentStateName(), "Hidden");
    RunSeconds(1);
    EXPECT_EQ(m_Events, (std::vector<std::string>{"Started:@Appear"}));
}

struct BadController {
    std::string json;
    const char* place; // expected in the log line
};

// Positions are line and column counted from 1. The cut-off first case has 13 characters, so its
// error is at column 14, just past the end; with 32 levels allowed, the 33rd bracket is the one
// refused. The inputs with 300000 brackets show that the depth limit stops the parser long before
// the input ends.
TEST(AnimatorControllerLoaderTest, BadDataIsRefusedWithTheFileThePlaceAndWhatWasExpected) {
    const BadController cases[] = {
        {"{ \"states\": [", "panel.json:1:14: expected valid JSON"},
        {"[]", "panel.json:1:1: expected an object"},
        {"{}", "panel.json:1:1: states: expected a value (it is missing)"},
        {std::string(300000, '['), "panel.json:1:33: expected at most 32 levels of nested lists and objects"},
        {R"({ "states": [ { "name": "A", "clip": )" + std::string(300000, '{') + "} ] }",
         "levels of nested lists and objects"},
        {"{ \"states\": [] }", "states: expected at least one state"},
        {R"({ "states": [ { "name": "A", "clip": "nope" } ] })",
         "panel.json:1:38: states[0].clip: expected the name of a clip"},
        {R"({ "states": [ { "name": "A" }, { "name": "A" } ] })",
         "states[1].name: expected a state name not used before"},
        {R"({ "states": [ { "name": "A" } ], "defaultState": "B" })", "defaultState: expected the name of a state"},
        {R"({ "states": [ { "name": "A" } ], "transitions": [ { "from": "A", "to": "C", "trigger": "T" } ] })",
         "transitions[0].to: expected the name of a state"},
        {R"({ "states": [ { "name": "A" } ], "transitions": [ { "from": "A", "to": "A" } ] })",
         "transitions[0]: expected either a \"trigger\" or \"exitTime\": true"},
        {R"({ "states": [ { "name": "A" } ], "clips": [ { "name": "c", "tracks": [ { "property": "wiggle", "keys": [] } ] } ] })",
         "clips[0].tracks[0].property: expected one of position"},
        {R"({ "states": [ { "name": "A" } ], "clips": [ { "name": "c", "tracks": [ { "property": "alpha",
            "keys": [ { "time": 1, "value": 0 }, { "time": 0.5, "value": 1 } ] } ] } ] })",
         "clips[0].tracks[0].keys[1].time: expected times in increasing order"},
        {R"({ "states": [ { "name": "A" } ], "clips": [ { "name": "c", "tracks": [ { "property": "color",
            "keys": [ { "time": 0, "value": "#12345" } ] } ] } ] })",
         "clips[0].tracks[0].keys[0].value: expected a colour"},
        {R"({ "states": [ { "name": "A" } ], "clips": [ { "name": "c", "length": 0.1, "events": [ { "time": 0.5, "function": "f" } ] } ] })",
         "clips[0].length: expected a length that holds every key and event"},
    };
    for (const BadController& c : cases) {
        // A new capture for each case keeps the count to that case's lines: one fault must give
        // exactly one line.
        LogCapture log;
        EXPECT_FALSE(ParseAnimatorController(c.json, "panel.json")) << c.json;
        ASSERT_EQ(log.Lines().size(), 1u) << c.json;
        EXPECT_NE(log.Lines()[0].text.find("Animator controller panel.json:"), std::string::npos)
            << log.Lines()[0].text;
        EXPECT_NE(log.Lines()[0].text.find(c.place), std::string::npos) << log.Lines()[0].text;
    }
    // A file that cannot be opened takes the same route as bad data: no controller, and a log line
    // with the full path.
    LogCapture log;
    EXPECT_FALSE(Engine::Anim::LoadAnimatorController("/nonexistent/animator.json"));
    EXPECT_TRUE(log.Contains("Animator controller /nonexistent/animator.json"));
}

TEST(AnimatorControllerLoaderTest, TheSandboxControllerLoads) {
    auto controller = Engine::Anim::LoadAnimatorController(std::string(MOONCAP_SOURCE_ASSETS_DIR) +
                                                           "/data/animators/sandbox_panel.json");
    ASSERT_TRUE(controller);
    // The default state is stored as an index into the state list, not as a name, hence the
    // lookup.
    EXPECT_EQ(controller->states[static_cast<size_t>(controller->defaultState)].name, "Hidden");
    EXPECT_TRUE(controller->UsesTrigger("Appear"));
    EXPECT_TRUE(controller->UsesTrigger("Close"));
}

} // namespace
