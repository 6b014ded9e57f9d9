/*
 * Checks 2D picking and overlap queries against box, circle and polygon colliders placed in a
 * world. Rays run along z and hit whatever outline contains their x and y; overlap queries test a
 * box that may be turned. Both consider active, enabled colliders on the given layers. Where
 * several are hit, the order follows what is drawn in front: sorting layer and order first, then
 * depth, then age.
 */
#include "engine/physics2d/Physics2D.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "support/ColliderBuilder.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace ColliderBuilder;

namespace {

const Physics2D::Layers ITEMS{"InteractableElements"};
const Physics2D::Layers BOTH{"InteractableElements", "Character"};

// A ray straight into the scene through a world point, starting at z -10.
Ray Down(Vector2 at) { return {{at.x, at.y, -10}, {0, 0, 1}}; }

class Physics2DTest : public EngineFixture {
protected:
    void TearDown() override {
        // The sorting layer names are global, so a test that replaces them would otherwise change
        // the drawing order for later ones.
        SortingLayers::ResetToDefaults();
        EngineFixture::TearDown();
    }
    // Gives the front-most collider under the point, or null when nothing is hit.
    static Collider2D* Hit(Vector2 at, const Physics2D::Layers& layers = BOTH) {
        return Physics2D::GetRayIntersection(Down(at), layers).collider;
    }
};

TEST_F(Physics2DTest, OutlinesFollowTheWorldTransform) {
    BoxCollider2D* box = Box("box", "InteractableElements", {0, 0, 0}, {2, 1});
    box->transform().SetLocalRotation(90); // now 1 wide and 2 high
    // The box reaches 1 up and 0.5 sideways after the turn, so 0.9 is inside along y and outside
    // along x.
    EXPECT_EQ(Hit({0, 0.9f}), box);
    EXPECT_EQ(Hit({0.9f, 0}), nullptr);

    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalScale({2, 2, 1});
    BoxCollider2D* child = Box("child", "InteractableElements", {1, 0, 0}, {1, 1}, parent);
    child->SetOffset({0, 1});
    // Centre at 10 + 2·1 = 12, raised by 2·1; 2 units wide and high.
    EXPECT_EQ(Hit({12.9f, 2.9f}), child);
    EXPECT_EQ(Hit({12, 0.9f}), nullptr);
    const Bounds2D bounds = child->Bounds();
    EXPECT_NEAR(bounds.center.x, 12, 1e-5);
    EXPECT_NEAR(bounds.center.y, 2, 1e-5);
    EXPECT_NEAR(bounds.size.x, 2, 1e-5);

    CircleCollider2D* circle = Circle("circle", "Character", {-10, 0, 0}, 0.5f);
    circle->transform().SetLocalScale({3, 1, 1}); // stays round, with the larger scale
    // The radius becomes 0.5 x 3 = 1.5, although y itself is scaled by 1. Hence 1.4 is in and 1.6
    // is out.
    EXPECT_EQ(Hit({-10, 1.4f}), circle);
    EXPECT_EQ(Hit({-10, 1.6f}), nullptr);

    // An L: the notch at the top right is outside.
    PolygonCollider2D* l = Polygon("L", "Character", {0, 10, 0}, {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    EXPECT_EQ(Hit({0.5f, 11.5f}), l);
    EXPECT_EQ(Hit({1.5f, 10.5f}), l);
    // Relative to the polygon's origin this is (1.5, 1.5): within its bounds but in the notch, so
    // a test by bounds alone would fail here.
    EXPECT_EQ(Hit({1.5f, 11.5f}), nullptr);
    l->SetPoints({{0, 0}, {1, 1}}); // fewer than three points: empty
    EXPECT_EQ(Hit({0.5f, 10.5f}), nullptr);
}

TEST_F(Physics2DTest, OnlyLiveCollidersOnTheSearchedLayersAreFound) {
    BoxCollider2D* body = Box("body", "Character", {0, 0, 0});
    BoxCollider2D* other = Box("other", "UI", {0, 0, 0});
    // Neither collider is on the item layer, so overlapping the point is not enough.
    EXPECT_EQ(Hit({0, 0}, ITEMS), nullptr);
    EXPECT_EQ(Hit({0, 0}, BOTH), body);
    EXPECT_EQ(Hit({0, 0}, {}), other); // no list: every layer (the later one is in front)

    body->SetEnabled(false);
    EXPECT_EQ(Hit({0, 0}, BOTH), nullptr);
    body->SetEnabled(true);
    body->gameObject().SetActive(false);
    EXPECT_EQ(Hit({0, 0}, BOTH), nullptr);
    // The overlap query has to skip inactive objects just as the ray does.
    EXPECT_EQ(Physics2D::OverlapBox({0, 0}, {5, 5}, 0, BOTH), nullptr);
    body->gameObject().SetActive(true);
    EXPECT_EQ(Hit({0, 0}, BOTH), body);
    Object::DestroyImmediate(&body->gameObject());
    // Destroyed at once, so the query must have dropped its pointer to the collider without a
    // frame in between.
    EXPECT_EQ(Hit({0, 0}, BOTH), nullptr);
}

TEST_F(Physics2DTest, TheFirstHitIsTheFrontMostAsDrawn) {
    // Names run from back to front, so TopLayer is drawn over the others.
    SortingLayers::SetNames({"Default", "DraggableElements", "TopLayer"});
    BoxCollider2D* top = Box("top", "InteractableElements", {0, 0, 5});
    top->gameObject().AddComponent<SpriteRenderer>()->SetSortingLayerName("TopLayer");
    BoxCollider2D* hanger = Box("hanger", "InteractableElements", {0, 0, -5});
    auto* hangerPicture = hanger->gameObject().AddComponent<SpriteRenderer>();
    hangerPicture->SetSortingLayerName("DraggableElements");
    BoxCollider2D* undrawn = Box("undrawn", "InteractableElements", {0, 0, -9});

    std::vector<Collider2D*> order;
    for (const RaycastHit2D& hit : Physics2D::GetRayIntersectionAll(Down({0, 0}), BOTH)) order.push_back(hit.collider);
    // Depth alone would give the reverse order: undrawn is nearest at z -9 and top farthest at z
    // 5. The sorting layer outranks depth, and a collider without a picture comes last.
    EXPECT_EQ(order, (std::vector<Collider2D*>{top, hanger, undrawn}));

    hangerPicture->SetSortingLayerName("TopLayer");
    hangerPicture->SetOrderInLayer(1);
    // Both are in TopLayer now, and the higher order in the layer decides.
    EXPECT_EQ(Hit({0, 0}), hanger);
    hangerPicture->SetEnabled(false); // a picture not drawn does not count
    // Without its picture the hanger ranks as undrawn and falls behind top, though its z is
    // smaller.
    EXPECT_EQ(Hit({0, 0}), top);
}

TEST_F(Physics2DTest, PartsOfOneDrawingAreOrderedByDepthThenByAge) {
    GameObject* rig = GameObject::Create("rig");
    // The parts have no renderer of their own and take their rank from this one on the parent,
    // which makes them equal until depth is compared.
    rig->AddComponent<SpriteRenderer>();
    BoxCollider2D* far = Box("far", "Character", {0, 0, 1}, {1, 1}, rig);
    BoxCollider2D* near = Box("near", "Character", {0, 0, -1}, {1, 1}, rig);
    BoxCollider2D* nearer = Box("nearer", "Character", {0, 0, -1}, {1, 1}, rig);
    std::vector<RaycastHit2D> hits = Physics2D::GetRayIntersectionAll(Down({0, 0}), BOTH);
    ASSERT_EQ(hits.size(), 3u);
    // Same depth as near, but created later, so it counts as in front.
    EXPECT_EQ(hits[0].collider, nearer);
    EXPECT_EQ(hits[1].collider, near);
    EXPECT_EQ(hits[2].collider, far);
    // The hit point lies at the collider's own depth, not at the start of the ray.
    EXPECT_EQ(hits[2].point, (Vector3{0, 0, 1}));
    EXPECT_TRUE(Physics2D::IsInFront(*near, *far));
    EXPECT_FALSE(Physics2D::IsInFront(*far, *near));
    // The drawn rig's parts are in front of an undrawn collider nearer the camera.
    BoxCollider2D* loose = Box("loose", "Character", {0, 0, -8});
    EXPECT_TRUE(Physics2D::IsInFront(*far, *loose));
}

TEST_F(Physics2DTest, TheCameraRayGoesThroughTheScreenPointAtAnyDepth) {
    GameObject* camera = GameObject::Create("camera");
    camera->transform().SetLocalPosition({3, 1, 0});
    camera->AddComponent<Camera>();
    BoxCollider2D* behind = Box("behind", "InteractableElements", {4, 1, -20}); // z below the camera's
    // One pixel in 100 is a world unit at 1080 pixels high: the centre plus (100, 0) pixels is x 4.
    const Ray ray = ScreenPointToRay(*Camera::Main(), {1060, 540});
    EXPECT_NEAR(ray.origin.x, 4, 1e-4);
    EXPECT_NEAR(ray.origin.y, 1, 1e-4);
    // The collider is at z -20 and the camera at 0, so the ray must match on both sides of its
    // origin.
    EXPECT_EQ(Physics2D::GetRayIntersection(ray, ITEMS).collider, behind);
    EXPECT_FALSE(Physics2D::GetRayIntersection({ray.origin, {1, 0, 0}}, ITEMS)); // parallel: meets nothing
}

TEST_F(Physics2DTest, BoxOverlapFindsWhatTheBoxTouches) {
    CircleCollider2D* head = Circle("head", "Character", {0, 0, 0}, 1);
    BoxCollider2D* body = Box("body", "Character", {0, -3, 0}, {2, 2});
    Box("item", "InteractableElements", {0, 0, 0});

    // The box's left edge is at 1.4 - 0.5 = 0.9, inside the radius of 1.
    EXPECT_EQ(Physics2D::OverlapBox({1.4f, 0}, {1, 1}, 0, {"Character"}), head);     // edge reaches into it
    EXPECT_EQ(Physics2D::OverlapBox({1.6f, 0}, {1, 1}, 0, {"Character"}), nullptr);  // 0.1 short
    // The box spans y -2 to -1 and so meets the body's top edge exactly. It also just reaches the
    // circle's lowest point, yet body is the expected answer.
    EXPECT_EQ(Physics2D::OverlapBox({0, -1.5f}, {1, 1}, 0, {"Character"}), body);    // touching the body's top
    EXPECT_EQ(Physics2D::OverlapBox({0, -3}, {0.1f, 0.1f}, 0, {"Character"}), body); // wholly inside
    EXPECT_EQ(Physics2D::OverlapBox({0, -3}, {10, 10}, 0, {"Character"}), body);     // wholly around
    EXPECT_EQ(Physics2D::OverlapBoxAll({0, -1.5f}, {4, 4}, 0, {"Character"}).size(), 2u);
    // An empty list searches all layers, so item joins head. The body starts at y -2, below the
    // box's lower edge of -0.5.
    EXPECT_EQ(Physics2D::OverlapBoxAll({0, 0}, {1, 1}, 0, {}).size(), 2u);

    // A corner of a box turned by 45° reaches √2·0.5 ≈ 0.707 from its centre.
    EXPECT_EQ(Physics2D::OverlapBox({1.6f, -2.6f}, {1, 1}, 0, {"Character"}), nullptr);
    // Upright, the box ends at x 1.1 and misses the body's side at 1. Turned, its corner reaches
    // 1.6 - 0.707 = 0.893 and goes in.
    EXPECT_EQ(Physics2D::OverlapBox({1.6f, -2.6f}, {1, 1}, 45, {"Character"}), body);
}

} // namespace
