/*
 * Builds one object with one collider per call. The three public functions have Place create the
 * object, then add their own kind of component, give it its shape and return that component rather
 * than the object. Nothing is kept here between calls.
 */
#include "support/ColliderBuilder.h"

#include "engine/core/Transform.h"

namespace ColliderBuilder {

namespace {
// Layer and position are set first, so the collider is added to an object already in place. The
// position is local: under an unrotated, unscaled parent at (5, 0, 0), {1, 0, 0} ends up at (6, 0,
// 0) in the world.
Engine::GameObject* Place(const std::string& name, const std::string& layer, Engine::Vector3 position,
                          Engine::GameObject* parent) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    object->SetLayer(layer);
    object->transform().SetLocalPosition(position);
    return object;
}
} // namespace

Engine::BoxCollider2D* Box(const std::string& name, const std::string& layer, Engine::Vector3 position,
                           Engine::Vector2 size, Engine::GameObject* parent) {
    auto* box = Place(name, layer, position, parent)->AddComponent<Engine::BoxCollider2D>();
    box->SetSize(size);
    return box;
}

Engine::CircleCollider2D* Circle(const std::string& name, const std::string& layer, Engine::Vector3 position,
                                 float radius, Engine::GameObject* parent) {
    auto* circle = Place(name, layer, position, parent)->AddComponent<Engine::CircleCollider2D>();
    circle->SetRadius(radius);
    return circle;
}

Engine::PolygonCollider2D* Polygon(const std::string& name, const std::string& layer, Engine::Vector3 position,
                                   std::vector<Engine::Vector2> points, Engine::GameObject* parent) {
    auto* polygon = Place(name, layer, position, parent)->AddComponent<Engine::PolygonCollider2D>();
    polygon->SetPoints(std::move(points));
    return polygon;
}

} // namespace ColliderBuilder
