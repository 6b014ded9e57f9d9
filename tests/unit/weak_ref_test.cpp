/*
 * Checks that a WeakRef answers its target while the target lives and null once it is destroyed,
 * whether it points at a GameObject, a component or an interface the component implements. One
 * test destroys at the end of the frame, which RunFrames brings about; the other destroys at once.
 */
#include "engine/core/WeakRef.h"

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

struct IPoke {
    virtual ~IPoke() = default;
    virtual void Poke() = 0;
};

// IPoke is a second base, unrelated to Component, so a pointer to it can hold a different address
// from the component's own. That is why the interface reference is tested separately.
class Pokeable : public Component, public IPoke {
public:
    void Poke() override { ++pokes; }
    int pokes = 0;
};

class WeakRefTest : public EngineFixture {};

TEST_F(WeakRefTest, AnswersNullFromTheDestroyUntilLongAfterTheMemoryIsReused) {
    GameObject* object = GameObject::Create("pumpkin");
    auto* component = object->AddComponent<Pokeable>();
    WeakRef<GameObject> objectRef(object);
    WeakRef<Pokeable> componentRef(component);
    WeakRef<IPoke> interfaceRef(static_cast<IPoke*>(component)); // through an interface of a component
    EXPECT_EQ(objectRef.Get(), object);
    EXPECT_EQ(componentRef.Get(), component);
    ASSERT_EQ(interfaceRef.Get(), static_cast<IPoke*>(component));
    interfaceRef.Get()->Poke();
    EXPECT_EQ(component->pokes, 1);

    Object::Destroy(object);
    EXPECT_NE(componentRef.Get(), nullptr) << "a deferred destroy takes effect at the end of the frame";
    RunFrames(1);
    EXPECT_EQ(objectRef.Get(), nullptr);
    EXPECT_EQ(componentRef.Get(), nullptr);
    EXPECT_EQ(interfaceRef.Get(), nullptr);
    // Is only compares the address, so the old pointer is not followed here.
    EXPECT_TRUE(componentRef.Is(component)) << "the address is still known, for comparisons";

    // New objects may take the old memory; the old references stay empty.
    for (int i = 0; i < 50; ++i) GameObject::Create("newcomer")->AddComponent<Pokeable>();
    RunFrames(1);
    EXPECT_EQ(componentRef.Get(), nullptr);
    EXPECT_EQ(interfaceRef.Get(), nullptr);
}

TEST_F(WeakRefTest, DestroyImmediateAndAnEmptyReference) {
    GameObject* object = GameObject::Create("hat");
    auto* component = object->AddComponent<Pokeable>();
    WeakRef<Pokeable> ref(component);
    // Taken while the component lives, so the destroy below has to empty both references, not just
    // the first.
    WeakRef<Pokeable> copy = ref; // NOLINT(performance-unnecessary-copy-initialization): a copy is tested
    Object::DestroyImmediate(object);
    EXPECT_EQ(ref.Get(), nullptr) << "gone at once, though the memory is released at the end of the frame";
    EXPECT_FALSE(copy);
    EXPECT_EQ(WeakRef<Pokeable>().Get(), nullptr);
    EXPECT_EQ(WeakRef<IPoke>(nullptr).Get(), nullptr);
    RunFrames(1);
    EXPECT_EQ(copy.Get(), nullptr);
}

} // namespace
