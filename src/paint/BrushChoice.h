#pragma once
#include <vector>

namespace Engine {
namespace TexPaint {
class PaintSurface;
}
namespace UI {
class Toggle;
}
} // namespace Engine

namespace Mooncap::Paint {

class ColorData;
class Cursor;
class GlitterData;
class PaintEffects;
class StampData;

// What a chosen palette item or the eraser does to the shared brush: its tip, colour and tool, the cursor's
// picture, the surfaces' stamp mode, the eraser toggle and the tool's particles. A missing item (not in the
// catalogue) leaves the tip and the cursor as they were; cursor and toggle may be missing.
class BrushChoice {
public:
    BrushChoice(PaintEffects& effects, const std::vector<Engine::TexPaint::PaintSurface*>& surfaces, Cursor* cursor,
                Engine::UI::Toggle* eraseTool)
        : m_Effects(effects), m_Surfaces(surfaces), m_Cursor(cursor), m_EraseTool(eraseTool) {}

    void UseColor(const ColorData* color);
    void UseGlitter(const GlitterData* glitter);
    void UseStamp(const StampData* stamp);
    // The eraser with the white colour's soft tip.
    void UseEraser(const ColorData* white);
    // The eraser toggled off: the brush tool again; the tip stays the eraser's until an item is chosen.
    void LeaveEraser();
    void EnableStampPaint(bool enable);

private:
    // The brush tool (its particles, the eraser toggle off) or the stamp tool.
    void SetColorTool();
    void SetStampTool();

    PaintEffects& m_Effects;
    const std::vector<Engine::TexPaint::PaintSurface*>& m_Surfaces;
    Cursor* m_Cursor;
    Engine::UI::Toggle* m_EraseTool;
};

} // namespace Mooncap::Paint
