#pragma once
#include "engine/physics2d/Collider2D.h"

namespace Engine {

// Under a scale that differs between x and y the circle stays round, with the larger of the two scales.
class CircleCollider2D final : public Collider2D {
public:
    float Radius() const { return m_Radius; }
    void SetRadius(float radius) { m_Radius = radius; }
    WorldShape2D WorldShape() const override;

private:
    float m_Radius = 0.5f;
};

} // namespace Engine
