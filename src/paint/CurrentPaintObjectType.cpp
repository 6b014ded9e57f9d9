/*
 * Holds one process-wide paint type in a function-local static, created on first use, and sets the
 * matching dab spacing whenever it is set.
 */
#include "paint/CurrentPaintObjectType.h"

namespace Mooncap::Paint {

namespace {
PaintObjectType& Current() {
    static PaintObjectType type = PaintObjectType::Color;
    return type;
}
} // namespace

void SetCurrentPaintObjectType(PaintObjectType type) {
    Current() = type;
    Engine::TexPaint::PaintSettings::SetSpacingMode(DabSpacingFor(type));
}

PaintObjectType GetCurrentPaintObjectType() { return Current(); }

} // namespace Mooncap::Paint
