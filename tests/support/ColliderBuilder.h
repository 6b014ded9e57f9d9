/*
 * Lets a test set up an object and its collider in one call. The parent comes last and defaults to
 * null, and that null is passed on to GameObject::Create as it is.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"

// Scene objects with a collider on a physics layer, for tests of queries and touch input.
namespace ColliderBuilder {

Engine::BoxCollider2D* Box(const std::string& name, const std::string& layer, Engine::Vector3 position,
                           Engine::Vector2 size = {1, 1}, Engine::GameObject* parent = nullptr);
Engine::CircleCollider2D* Circle(const std::string& name, const std::string& layer, Engine::Vector3 position,
                                 float radius, Engine::GameObject* parent = nullptr);
// The points are taken by value and moved on to the collider, so a list written in the call is not
// copied on the way.
Engine::PolygonCollider2D* Polygon(const std::string& name, const std::string& layer, Engine::Vector3 position,
                                   std::vector<Engine::Vector2> points, Engine::GameObject* parent = nullptr);

} // namespace ColliderBuilder
