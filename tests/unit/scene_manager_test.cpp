#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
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
} // namespace

class SceneManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_Events.clear();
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
    g_Events.clear();

    auto second = SceneManager::LoadSceneAsync("Second");
    EXPECT_FALSE(second->isDone);
    EXPECT_TRUE(g_Events.empty());
    RunFrames(1);
    EXPECT_TRUE(second->isDone);
    EXPECT_EQ(g_Events, (std::vector<std::string>{"first disabled", "first destroyed", "second enabled"}));
    EXPECT_NE(GameObject::Find("keeper"), nullptr) << "persistent objects survive";
    EXPECT_EQ(GameObject::Find("first object"), nullptr);
}

TEST_F(SceneManagerTest, ActivationSwitchHoldsTheLoad) {
    auto op = SceneManager::LoadSceneAsync("First");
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
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(log.Contains("Nowhere"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Second");
    EXPECT_NE(GameObject::Find("second object"), nullptr);
}
