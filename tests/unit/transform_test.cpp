/*
 * Checks world and local coordinates through a chain of parents, and what changing the parent does
 * to them. A local point is scaled, then rotated, then moved by its parent; the inverse functions
 * undo this in the opposite order.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
} // namespace

class TransformTest : public EngineFixture {};

TEST_F(TransformTest, WorldFromParentChain) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetLocalPosition({10, 0, 1});
    parent->transform().SetLocalRotation(90);
    parent->transform().SetLocalScale({2, 2, 1});
    GameObject* child = GameObject::Create("child", parent);
    child->transform().SetLocalPosition({1, 0, 0});
    // The child's (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved by (10, 0,
    // 1).
    ExpectNear(child->transform().Position(), {10, 2, 1});
    EXPECT_FLOAT_EQ(child->transform().Rotation(), 90);
    ExpectNear(child->transform().LossyScale(), {2, 2, 1});

    // Backwards: (10, 4) less the parent's (10, 0) is (0, 4), turned back (4, 0), and halved (2,
    // 0).
    child->transform().SetPosition({10, 4, 1});
    ExpectNear(child->transform().LocalPosition(), {2, 0, 0});
    ExpectNear(child->transform().InverseTransformPoint({10, 4, 1}), {0, 0, 0});
    // A direction ignores translation; the parents' rotation and scale apply.
    ExpectNear(parent->transform().InverseTransformVector({0, 2, 0}), {1, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsWorldPositionAndRefusesCycles) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    a->transform().SetLocalPosition({5, 5, 0});
    b->transform().SetLocalPosition({1, 2, 0});
    b->transform().SetParent(&a->transform());
    ExpectNear(b->transform().Position(), {1, 2, 0});
    // The world position stays, so the local one becomes (1 - 5, 2 - 5).
    ExpectNear(b->transform().LocalPosition(), {-4, -3, 0});
    // b is already below a, so this would close a loop; the call leaves both parents as they were.
    a->transform().SetParent(&b->transform());
    EXPECT_EQ(a->transform().Parent(), nullptr);
    EXPECT_EQ(a->transform().ChildCount(), 1u);
}
