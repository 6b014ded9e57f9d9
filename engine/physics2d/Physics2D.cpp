/*
 * Answers point, ray and box queries by testing the live colliders and sorting the hits so that
 * the one drawn on top comes first. Each query passes its own geometric test to Collect, which
 * filters, builds a Candidate holding the sort values for each hit, and sorts with Before. The
 * single-result queries take the first entry of such a list, so they agree with the longer ones.
 * Nothing is cached here: draw keys are worked out anew in each call.
 */
#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/DrawOrdered.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"

namespace Engine {

namespace {
// Where a collider's picture stands in the drawing order; larger is drawn later, so it is in front.
struct DrawKey {
    // False sorts below true, so a default key, which stands for no picture, loses to every drawn
    // one.
    bool drawn = false;
    int layer = 0;
    int order = 0;
    uint64_t creation = 0;
    // Compared from left to right: among drawn keys, layer 2 with order 0 beats layer 1 with order
    // 9.
    auto Tuple() const { return std::make_tuple(drawn, layer, order, creation); }
};

DrawKey KeyOf(const DrawOrdered& r) {
    const DrawOrder order = r.GetDrawOrder();
    return {true, order.layer, order.order, order.creation};
}

// The search starts from the undrawn default key, so an empty list, or one whose renderables are
// all disabled or destroyed, returns drawn == false. DrawKeyOf reads that as "look further up".
DrawKey FrontMost(const std::vector<DrawOrdered*>& renderables) {
    DrawKey best;
    for (const DrawOrdered* r : renderables)
        if (r->IsActiveAndEnabled() && !r->IsDestroyed() && KeyOf(*r).Tuple() > best.Tuple()) best = KeyOf(*r);
    return best;
}

DrawKey DrawKeyOf(const Collider2D& collider) {
    const GameObject& object = collider.gameObject();
    DrawKey own = FrontMost(object.GetComponentsInChildren<DrawOrdered>());
    if (own.drawn) return own;
    // Only each ancestor's own components are looked at, not its other children, so a sibling's
    // picture never lends its place to this collider.
    for (Transform* parent = object.transform().Parent(); parent; parent = parent->Parent()) {
        std::vector<DrawOrdered*> renderables;
        for (const auto& component : parent->gameObject().Components())
            if (auto* r = dynamic_cast<DrawOrdered*>(component.get())) renderables.push_back(r);
        DrawKey key = FrontMost(renderables);
        if (key.drawn) return key;
    }
    return {};
}

bool OnLayers(const Collider2D& collider, const Physics2D::Layers& layers) {
    return layers.empty() || std::find(layers.begin(), layers.end(), collider.gameObject().Layer()) != layers.end();
}

struct Candidate {
    Collider2D* collider;
    DrawKey key;
    float depth;
    uint64_t creation;
};

// The result pointer is separate from the collider because IsInFront has only const references and
// passes null; Before never reads it.
Candidate CandidateOf(const Collider2D& collider, Collider2D* result) {
    return {result, DrawKeyOf(collider), collider.Depth(), collider.CreationIndex()};
}

// Equal candidates give false both ways, as std::sort requires. With equal keys, depth 1 comes
// before depth 3; with equal depths too, the higher creation index wins.
bool Before(const Candidate& a, const Candidate& b) {
    if (a.key.Tuple() != b.key.Tuple()) return a.key.Tuple() > b.key.Tuple();
    if (a.depth != b.depth) return a.depth < b.depth;
    return a.creation > b.creation;
}

// The live colliders on the layers that pass the test, front-most first.
template <typename Test> std::vector<Candidate> Collect(const Physics2D::Layers& layers, Test test) {
    std::vector<Candidate> found;
    for (Collider2D* collider : Collider2D::All())
        if (collider->IsLive() && OnLayers(*collider, layers) && test(*collider))
            found.push_back(CandidateOf(*collider, collider));
    std::sort(found.begin(), found.end(), Before);
    return found;
}

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
} // namespace

bool Physics2D::IsInFront(const Collider2D& a, const Collider2D& b) {
    return Before(CandidateOf(a, nullptr), CandidateOf(b, nullptr));
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, const Layers& layers) {
    std::vector<RaycastHit2D> hits;
    if (ray.direction.z == 0 || !std::isfinite(ray.direction.z)) return hits;
    // The distance counts in lengths of the direction, which need not be a unit vector: origin z
    // -10, direction z 2 and depth 0 give 5, and -10 + 5 * 2 = 0. A negative distance is kept, so
    // colliders behind the origin are met as well.
    const auto pointAt = [&ray](float depth) { return ray.GetPoint((depth - ray.origin.z) / ray.direction.z); };
    const auto found = Collect(layers, [&](const Collider2D& collider) {
        const Vector3 p = pointAt(collider.Depth());
        // A very small direction z can push the division beyond the float range; such a point
        // counts as a miss.
        return Finite({p.x, p.y}) && collider.OverlapPoint({p.x, p.y});
    });
    for (const Candidate& c : found) hits.push_back({c.collider, pointAt(c.depth)});
    return hits;
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, const Layers& layers) {
    std::vector<RaycastHit2D> hits = GetRayIntersectionAll(ray, layers);
    // The default hit has a null collider, so it tests as false.
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, const Layers& layers) {
    if (!Finite(point)) return nullptr;
    const auto found = Collect(layers, [&](const Collider2D& collider) { return collider.OverlapPoint(point); });
    return found.empty() ? nullptr : found.front().collider;
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees,
                                                  const Layers& layers) {
    std::vector<Collider2D*> result;
    if (!Finite(center) || !Finite(size) || !std::isfinite(angleDegrees)) return result;
    const std::vector<Vector2> box = Geometry2D::BoxCorners(center, size, angleDegrees);
    // A box without area is still a segment or a point: an edge crossing or a corner inside finds it.
    const auto found = Collect(layers, [&](const Collider2D& collider) {
        const WorldShape2D shape = collider.WorldShape();
        return shape.Overlaps(box) || shape.Contains(center);
    });
    for (const Candidate& c : found) result.push_back(c.collider);
    return result;
}

Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angleDegrees, const Layers& layers) {
    std::vector<Collider2D*> all = OverlapBoxAll(center, size, angleDegrees, layers);
    return all.empty() ? nullptr : all.front();
}

} // namespace Engine
