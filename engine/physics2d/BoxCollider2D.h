#pragma once
#include "engine/physics2d/Collider2D.h"

namespace Engine {

// A rectangle centred on the object (plus the offset), turned and scaled with it.
class BoxCollider2D final : public Collider2D {
public:
    // Local units before scaling; negative sizes count as their size.
    Vector2 Size() const { return m_Size; }
    void SetSize(Vector2 size) { m_Size = size; }
    WorldShape2D WorldShape() const override;

private:
    Vector2 m_Size{1, 1};
};

} // namespace Engine
