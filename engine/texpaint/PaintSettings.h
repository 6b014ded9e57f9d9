#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Math.h"

namespace Engine {
class Texture;
}

namespace Engine::TexPaint {

// What a dab does to the picture. Brush and Stamp lay the tip's colours tinted by the brush colour; Erase
// brings the source picture's own pixels back under the tip's shape. Whether a touch paints along its path
// or once per tap is the surface's stamp mode, not the tool.
enum class PaintTool { Brush, Erase, Stamp };

// How a stroke is laid along the finger's path: Continuous overlaps dabs closely into an unbroken line;
// SeparateDabs spaces them so that each dab stands apart (glitter).
enum class DabSpacingMode { Continuous, SeparateDabs };

// The painting state shared by every paint surface of the process: the brush (tool, tip, colour, size),
// the painting-input switch and the dab spacing mode. Main thread only.
class PaintSettings {
public:
    // Size of the built-in soft round tip, in tip pixels (100 tip pixels make one world unit at brush size 0.5).
    static constexpr int DEFAULT_TIP_DIAMETER = 64;
    static constexpr float DEFAULT_BRUSH_SIZE = 0.5f;

    static PaintTool Tool();
    static void SetTool(PaintTool tool);

    // The tip's alpha is the dab's shape, its colours are the dab's colours before tinting. nullptr (or a
    // tip without pixels) falls back to the built-in soft round tip. Takes effect at the next dab.
    static const std::shared_ptr<Texture>& BrushTip();
    static void SetBrushTip(std::shared_ptr<Texture> tip);
    // Multiplied with the tip's pixels, alpha included.
    static Color BrushColor();
    static void SetBrushColor(Color color);

    // A dab shows the tip at 2 x BrushSize times its own size, the tip's pixels counted at 100 per world
    // unit: exactly what a sprite of the tip shows at a local scale of 2 x BrushSize. Values <= 0 or not
    // finite are refused with a log line.
    static float BrushSize();
    static void SetBrushSize(float size);

    // Off: touches do not paint at all. A stroke in progress ends when it goes off, and a touch only paints
    // if it went down while the switch was on.
    static bool PaintingInputEnabled();
    static void SetPaintingInputEnabled(bool enabled);

    static DabSpacingMode SpacingMode();
    static void SetSpacingMode(DabSpacingMode mode);

    // Increases with every change of tool, tip, colour or size (surfaces rebuild their prepared dab).
    static uint64_t BrushRevision();

    // The built-in soft round tip (white, alpha falling off towards the rim), made once.
    static const std::shared_ptr<Texture>& DefaultTip();

    // Back to the start state: brush tool, default tip, opaque white, default size, input on, continuous.
    static void Reset();
};

} // namespace Engine::TexPaint
