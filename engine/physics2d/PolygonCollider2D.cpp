/*
 * Hands the stored local points to PolygonThroughTransform on each call, keeping no world copy.
 */
#include "engine/physics2d/PolygonCollider2D.h"

namespace Engine {

WorldShape2D PolygonCollider2D::WorldShape() const { return PolygonThroughTransform(m_Points); }

} // namespace Engine
