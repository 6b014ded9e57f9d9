#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics2d/Geometry2D.h"

namespace Engine {

// Base of the 2D colliders. A collider belongs to the physics layer named by its object's layer
// (GameObject::Layer) and takes part in queries while it is enabled on an active object; switching it off
// is SetEnabled(false). Its outline follows the object's world transform (position, rotation, scale, the
// parents' included) at the moment of each query; the object's world z is its depth.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    // Shifts the outline in the object's own axes, in local units.
    Vector2 Offset() const { return m_Offset; }
    void SetOffset(Vector2 offset) { m_Offset = offset; }

    virtual WorldShape2D WorldShape() const = 0;
    // Axis-aligned world box around the outline.
    Bounds2D Bounds() const { return WorldShape().Bounds(); }
    bool OverlapPoint(Vector2 worldPoint) const { return WorldShape().Contains(worldPoint); }
    float Depth() const;

    // Enabled on an active object, not destroyed: the queries see it.
    bool IsLive() const { return IsActiveAndEnabled() && !IsDestroyed(); }
    // Increases with every collider made.
    uint64_t CreationIndex() const { return m_CreationIndex; }

    // Every collider alive, in creation order, live or not.
    static const std::vector<Collider2D*>& All();

protected:
    Collider2D();
    // Local outline points (before the offset) through the object's world transform.
    WorldShape2D PolygonThroughTransform(const std::vector<Vector2>& local) const;

private:
    Vector2 m_Offset;
    uint64_t m_CreationIndex;
};

} // namespace Engine
