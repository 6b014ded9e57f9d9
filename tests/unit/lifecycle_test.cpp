/*
 * Pins the order in which the engine calls a component's lifecycle methods, across creation,
 * frames, activation, prefabs and destruction. Recorder components append their tagged calls to
 * one global list, and the tests compare that list with the expected sequence after running a
 * given number of frames. Since the list is shared, the fixture empties it before a test begins,
 * and tests clear it again when they want to look at a later phase alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

// Shared by all recorders, so the entries of several components appear in true call order. The tag
// in front tells them apart.
std::vector<std::string> g_Calls;

// Records every lifecycle call with its name, and one routine step per frame phase it waits for.
class Recorder : public Component {
public:
    explicit Recorder(std::string tag = "R") : m_Tag(std::move(tag)) {}
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    // The routine is launched from here, so a second Start would also show up as a second "Routine
    // begins".
    void Start() override {
        Record("Start");
        StartRoutine(Steps());
    }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

    // Runs up to the first co_await as soon as it is started, then logs one entry after each wait,
    // which shows in which phase of the frame it was resumed.
    Routine Steps() {
        Record("Routine begins");
        co_await NextFrame{};
        Record("Routine after NextFrame");
        co_await EndOfFrame{};
        Record("Routine after EndOfFrame");
    }

private:
    void Record(const std::string& what) { g_Calls.push_back(m_Tag + "." + what); }
    std::string m_Tag;
};

// Does not derive from Component, so finding it through GetComponent proves that lookup works by
// interface and not just by component class.
class ITapableLike {
public:
    virtual ~ITapableLike() = default;
    virtual int Taps() const = 0;
};

class Tappable : public Component, public ITapableLike {
public:
    int Taps() const override { return 3; }
};

} // namespace

class LifecycleTest : public EngineFixture {
protected:
    // The base SetUp runs first, and the list is emptied last so that nothing recorded during
    // set-up can leak into the test.
    void SetUp() override {
        EngineFixture::SetUp();
        g_Calls.clear();
    }
};

TEST_F(LifecycleTest, FrameOrderOfOneComponent) {
    GameObject* object = GameObject::Create("recorder");
    object->AddComponent<Recorder>();
    // Awake and OnEnable run inside AddComponent, before any frame. Start has to wait for the
    // first frame.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"R.Awake", "R.OnEnable"}));
    g_Calls.clear();

    RunFrames(2);
    // Start comes before the first Update, and the routine's opening part runs within it. In frame
    // 2 the NextFrame wait ends between Update and LateUpdate, and the EndOfFrame wait ends after
    // LateUpdate.
    EXPECT_EQ(g_Calls,
              (std::vector<std::string>{"R.Start", "R.Routine begins", "R.Update", "R.LateUpdate", // frame 1
                                        "R.Update", "R.Routine after NextFrame", "R.LateUpdate",   // frame 2, step 5
                                        "R.Routine after EndOfFrame"}));                           // frame 2, step 9
    g_Calls.clear();

    Object::Destroy(object);
    EXPECT_TRUE(g_Calls.empty()) << "destroy waits for the end of the frame";
    RunFrames(1);
    // The doomed object still gets a full Update and LateUpdate. OnDisable and OnDestroy follow
    // once the frame's work is done, and then the world is empty.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"R.Update", "R.LateUpdate", "R.OnDisable", "R.OnDestroy"}));
    EXPECT_EQ(World::Current().ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DisabledComponentIsAwokenButNotEnabledAndNeverUpdated) {
    GameObject* object = GameObject::Create("o");
    object->SetActive(false);
    auto* r = object->AddComponent<Recorder>();
    EXPECT_TRUE(g_Calls.empty()) << "nothing runs on an inactive object";
    r->SetEnabled(false);
    object->SetActive(true);
    // Activating the object wakes even a disabled component, but OnEnable is held back until the
    // component itself is enabled.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"R.Awake"}));
    RunFrames(1);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"R.Awake"}));
    r->SetEnabled(true);
    RunFrames(1);
    // Awake is not repeated. Start was still owed from before, so it runs now in the first frame
    // after enabling.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"R.Awake", "R.OnEnable", "R.Start", "R.Routine begins", "R.Update",
                                                 "R.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingTheParentDisablesChildrenAndEndsTheirRoutines) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    child->AddComponent<Recorder>("C");
    RunFrames(1); // the routine is waiting for the next frame
    g_Calls.clear();
    parent->SetActive(false);
    // Deactivation reaches the child at once, without waiting for a frame.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"C.OnDisable"}));
    EXPECT_FALSE(child->ActiveInHierarchy());
    parent->SetActive(true);
    RunFrames(2);
    // Two frames would have been enough for both remaining waits, so silence means the routine
    // ended for good. It also shows that Start did not run again, as that would log "Routine
    // begins".
    for (const std::string& call : g_Calls) EXPECT_EQ(call.find("Routine"), std::string::npos) << call;
}

TEST_F(LifecycleTest, InterfaceLookupAndChildren) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root);
    child->AddComponent<Tappable>();
    // GetComponent looks at the object itself, so the child's component is not found from the
    // root.
    EXPECT_EQ(root->GetComponent<ITapableLike>(), nullptr);
    ASSERT_NE(root->GetComponentInChildren<ITapableLike>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<ITapableLike>()->Taps(), 3);
    EXPECT_EQ(&root->transform(), root->GetComponent<Transform>());
    child->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<ITapableLike>(), nullptr);
    // Passing true includes inactive objects, which the plain search above skips.
    EXPECT_NE(root->GetComponentInChildren<ITapableLike>(true), nullptr);
}

TEST_F(LifecycleTest, PrefabAwakensOnlyOnceTheWholeTreeIsBuilt) {
    Prefab prefab{"Hat", [](GameObject& root) {
                      root.AddComponent<Recorder>("Root");
                      // Nothing may wake while the build function is still adding parts, or an
                      // Awake could look for a child that does not exist yet.
                      EXPECT_TRUE(g_Calls.empty());
                      GameObject* brim = GameObject::Create("Brim", &root);
                      brim->AddComponent<Recorder>("Brim");
                  }};
    GameObject* a = Instantiate(prefab, Vector3{2, 3, 0});
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Name(), "Hat");
    EXPECT_EQ(a->transform().Position(), (Vector3{2, 3, 0}));
    // The parent comes before its child, and a component gets both Awake and OnEnable before the
    // next one is touched.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"Root.Awake", "Root.OnEnable", "Brim.Awake", "Brim.OnEnable"}));
    EXPECT_NE(a->transform().Find("Brim"), nullptr);
    // A prefab without a build function gives no object.
    EXPECT_EQ(Instantiate(Prefab{"empty", {}}), nullptr);
}

TEST_F(LifecycleTest, DestroyImmediateFromOwnAwakeIsSafe) {
    struct SelfDestroying : Component {
        // Destroys the object while AddComponent is still at work on it, so the engine must not go
        // on to enable or register what is gone.
        void Awake() override { Object::DestroyImmediate(&gameObject()); }
        void Update() override { ADD_FAILURE() << "a destroyed object was updated"; }
    };
    GameObject* o = GameObject::Create("newcomer");
    o->AddComponent<SelfDestroying>();
    // The pointer is read after the destruction, so the object's memory has to stay valid at least
    // until here.
    EXPECT_TRUE(o->IsDestroyed());
    EXPECT_EQ(GameObject::Find("newcomer"), nullptr);
    RunFrames(2);
    EXPECT_EQ(World::Current().ObjectCount(), 0u);
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        void Update() override {
            // The flag limits this to one recorder. Without it a new one would be added in each
            // frame and disturb the indices checked below.
            if (!spawned) gameObject().AddComponent<Recorder>("New");
            spawned = true;
        }
        bool spawned = false;
    };
    GameObject::Create("s")->AddComponent<Spawner>();
    RunFrames(1);
    // The newcomer is awake and enabled in the same frame but has had neither Start nor Update.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"New.Awake", "New.OnEnable"}));
    RunFrames(1);
    // Entries 0 and 1 are from the first frame, so entry 2 is the first call of the second.
    EXPECT_EQ(g_Calls[2], "New.Start");
}

TEST_F(LifecycleTest, AFailingUpdateIsLoggedAndTheFrameGoesOn) {
    struct Failing : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    GameObject* o = GameObject::Create("bad");
    o->AddComponent<Failing>();
    // Added after the failing component on the same object, so its Update is reached just when the
    // exception does not cut the frame short.
    o->AddComponent<Recorder>();
    LogCapture log;
    RunFrames(1);
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_NE(std::find(g_Calls.begin(), g_Calls.end(), "R.Update"), g_Calls.end());
}
