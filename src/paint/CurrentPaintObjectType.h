#pragma once
#include "engine/texpaint/PaintSettings.h"
#include "paint/catalogue/PaintObjectType.h"

namespace Mooncap::Paint {

// The texture-painting component's process-wide current paint object type. Setting it also sets the
// component's dab spacing: while it is Glitter, strokes are laid as separate dabs spaced along the finger's
// path; with any other type as a continuous line. Starts as Color.
void SetCurrentPaintObjectType(PaintObjectType type);
PaintObjectType GetCurrentPaintObjectType();

// The spacing a paint object type paints with.
constexpr Engine::TexPaint::DabSpacingMode DabSpacingFor(PaintObjectType type) {
    return type == PaintObjectType::Glitter ? Engine::TexPaint::DabSpacingMode::SeparateDabs
                                            : Engine::TexPaint::DabSpacingMode::Continuous;
}

} // namespace Mooncap::Paint
