/*
 * Runs scene changes through whole frames and compares what happened with an expected order. A
 * scene is a name with a builder function, and asking for one gives an operation whose isDone
 * turns true in a later frame, so the tests call RunFrames between the request and the checks.
 * Witness components write their lifecycle calls into g_Events, which is shared by the tests and
 * emptied in SetUp and wherever earlier lines would blur a comparison.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FrameSystems.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {
std::vector<std::string> g_Events;

class Witness : public Component {
public:
    explicit Witness(std::string tag) : m_Tag(std::move(tag)) {}
    void OnEnable() override { g_Events.push_back(m_Tag + " enabled"); }
    void OnDisable() override { g_Events.push_back(m_Tag + " disabled"); }
    void OnDestroy() override { g_Events.push_back(m_Tag + " destroyed"); }

private:
    std::string m_Tag;
};

// Holds a picture, as a scene's sprites and atlases do, and tells when its memory goes.
class PictureHolder : public Component {
public:
    PictureHolder() : m_Picture(Texture::FromImage(Image(256, 256), "held")) {}
    // The line is written in the destructor and not in OnDestroy, because the test is about
    // memory. Members are released after this body, so the texture goes right after the line.
    ~PictureHolder() override { g_Events.push_back("picture holder freed"); }

private:
    std::shared_ptr<Texture> m_Picture;
};
} // namespace

class SceneManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Cleared after the base SetUp, so that lines left by an earlier test do not reach this
        // one.
        g_Events.clear();
        // Registering runs nothing. The builder is called when the scene is loaded, which is why
        // "second enabled" appears in the frame of the change.
        SceneManager::Register("First", [] {
            GameObject::Create("first object")->AddComponent<Witness>("first");
            GameObject* keeper = GameObject::Create("keeper");
            keeper->AddComponent<Witness>("keeper");
            Object::DontDestroyOnLoad(keeper);
        });
        SceneManager::Register("Second", [] { GameObject::Create("second object")->AddComponent<Witness>("second"); });
    }
};

TEST_F(SceneManagerTest, LoadCompletesOnALaterFrameAndReplacesTheOldScene) {
    auto first = SceneManager::LoadSceneAsync("First");
    EXPECT_FALSE(first->isDone);
    RunFrames(1);
    EXPECT_TRUE(first->isDone);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "First");
    // Drops the lines of the first load, so that the list below holds the change alone.
    g_Events.clear();

    auto second = SceneManager::LoadSceneAsync("Second");
    EXPECT_FALSE(second->isDone);
    EXPECT_TRUE(g_Events.empty());
    RunFrames(1);
    EXPECT_TRUE(second->isDone);
    // The old scene is disabled and destroyed before the new builder runs. The keeper has a
    // Witness too, so its absence here shows that it was not touched.
    EXPECT_EQ(g_Events, (std::vector<std::string>{"first disabled", "first destroyed", "second enabled"}));
    EXPECT_NE(GameObject::Find("keeper"), nullptr) << "persistent objects survive";
    EXPECT_EQ(GameObject::Find("first object"), nullptr);
}

TEST_F(SceneManagerTest, ActivationSwitchHoldsTheLoad) {
    auto op = SceneManager::LoadSceneAsync("First");
    // Has to be set before a frame runs, since an unheld load is done after one frame.
    op->allowSceneActivation = false;
    RunFrames(3);
    EXPECT_FALSE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    op->allowSceneActivation = true;
    RunFrames(1);
    EXPECT_TRUE(op->isDone);
}

TEST_F(SceneManagerTest, UnknownSceneIsLoggedAndChangesNothing) {
    SceneManager::LoadSceneAsync("Second");
    RunFrames(1);
    LogCapture log;
    auto op = SceneManager::LoadSceneAsync("Nowhere");
    RunFrames(1);
    // A failed load still counts as done, so code that waits for isDone does not hang on a wrong
    // name.
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(log.Contains("Nowhere"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Second");
    EXPECT_NE(GameObject::Find("second object"), nullptr);
}

TEST_F(SceneManagerTest, OldSceneIsFreedBeforeTheNewOneIsBuilt) {
    // Counts are compared with this start value, so textures that already exist do not matter.
    const size_t texturesBefore = Texture::LiveCount();
    SceneManager::Register("Heavy", [] { GameObject::Create("heavy")->AddComponent<PictureHolder>(); });
    size_t texturesWhileBuilding = 0;
    SceneManager::Register("Light", [&] {
        // Measured inside the builder: after the frame the count would be the same whether the old
        // scene was freed before or after the new one was built.
        texturesWhileBuilding = Texture::LiveCount();
        g_Events.push_back("light built");
    });
    SceneManager::LoadSceneAsync("Heavy");
    RunFrames(1);
    EXPECT_EQ(Texture::LiveCount(), texturesBefore + 1);
    g_Events.clear();

    SceneManager::LoadSceneAsync("Light");
    RunFrames(1);
    EXPECT_EQ(g_Events, (std::vector<std::string>{"picture holder freed", "light built"}));
    EXPECT_EQ(texturesWhileBuilding, texturesBefore);
}

// Destroys asked for in the frame of a change, before it (here by a system after the input, as a tap's handler
// would): those on the old scene are done by the change, the others still wait for the end of the frame.
TEST_F(SceneManagerTest, DestroysAskedForBeforeTheChangeStillHappen) {
    SceneManager::LoadSceneAsync("First");
    RunFrames(1);
    bool keeperSeenWhileBuilding = false;
    // Looked up during the build, because by the end of the frame the keeper is gone.
    SceneManager::Register("Third", [&] { keeperSeenWhileBuilding = GameObject::Find("keeper") != nullptr; });
    FrameSystems::Add(FramePhase::AfterInput, "destroyer", [] {
        GameObject* old = GameObject::Find("first object");
        if (!old) return;
        // Both the component and its object are asked for, and the scene change destroys them as
        // well.
        Object::Destroy(old->GetComponent<Witness>());
        Object::Destroy(old);
        Object::Destroy(GameObject::Find("keeper"));
    });
    SceneManager::LoadSceneAsync("Third");
    RunFrames(1);
    FrameSystems::Remove("destroyer");
    EXPECT_TRUE(keeperSeenWhileBuilding) << "a persistent object goes at the end of the frame, as asked";
    EXPECT_EQ(GameObject::Find("keeper"), nullptr);
    EXPECT_EQ(GameObject::Find("first object"), nullptr);
    // Three reasons to destroy the Witness still give one OnDestroy.
    EXPECT_EQ(std::count(g_Events.begin(), g_Events.end(), "first destroyed"), 1);
    // Further frames would bring out a destroy request left over for an object that is already
    // gone.
    RunFrames(2);
}
