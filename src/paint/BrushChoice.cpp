/*
 * Applies a palette choice to the shared paint settings, the cursor and the surfaces. Each Use
 * method copies what the item offers, if there is one, and switches stamp mode and tool
 * regardless, so a missing item still changes the tool.
 */
#include "paint/BrushChoice.h"

#include "engine/texpaint/PaintSettings.h"
#include "engine/texpaint/PaintSurface.h"
#include "engine/ui/Toggle.h"
#include "paint/Cursor.h"
#include "paint/PaintEffects.h"
#include "paint/catalogue/PaintData.h"

namespace Mooncap::Paint {

namespace {
using Engine::TexPaint::PaintSettings;
using Engine::TexPaint::PaintTool;
} // namespace

void BrushChoice::UseColor(const ColorData* color) {
    if (color) {
        PaintSettings::SetBrushTip(color->GetColorTexture());
        PaintSettings::SetBrushColor(color->GetColor());
        if (m_Cursor) m_Cursor->SetCursor(color->GetColorSprite(), color->GetColor());
    }
    // Undoes the stamp mode that an earlier UseStamp may have left on the surfaces.
    EnableStampPaint(false);
    SetColorTool();
}

void BrushChoice::UseGlitter(const GlitterData* glitter) {
    if (glitter) {
        PaintSettings::SetBrushTip(glitter->GetGlitterTexture());
        PaintSettings::SetBrushColor(glitter->GetGlitterColor());
        if (m_Cursor) m_Cursor->SetCursor(glitter->GetGlitterSprite(), Engine::Color::White());
    }
    EnableStampPaint(false);
    SetColorTool();
}

void BrushChoice::UseStamp(const StampData* stamp) {
    EnableStampPaint(true);
    if (stamp) {
        PaintSettings::SetBrushTip(stamp->GetStampTexture());
        if (m_Cursor) m_Cursor->SetCursor(stamp->GetStampSprite(), Engine::Color::White());
    }
    // Set even without an item, so a colour left by paint or glitter does not carry over to the
    // stamp.
    PaintSettings::SetBrushColor(Engine::Color::White());
    SetStampTool();
}

// The white item's colour goes to the cursor only; the brush colour stays as it was.
void BrushChoice::UseEraser(const ColorData* white) {
    m_Effects.Play(PaintObjectType::Eraser, true);
    if (white) {
        PaintSettings::SetBrushTip(white->GetColorTexture());
        if (m_Cursor) m_Cursor->SetCursor(white->GetColorSprite(), white->GetColor());
    }
    PaintSettings::SetTool(PaintTool::Erase);
    EnableStampPaint(false);
}

void BrushChoice::LeaveEraser() {
    m_Effects.Play(PaintObjectType::Eraser, false);
    PaintSettings::SetTool(PaintTool::Brush);
}

// The list is a reference to the owner's, so its current surfaces are reached; null entries are
// skipped.
void BrushChoice::EnableStampPaint(bool enable) {
    for (Engine::TexPaint::PaintSurface* surface : m_Surfaces)
        if (surface) surface->SetStampMode(enable);
}

void BrushChoice::SetColorTool() {
    m_Effects.Play(PaintObjectType::Color, true);
    if (m_EraseTool) m_EraseTool->SetIsOn(false);
    PaintSettings::SetTool(PaintTool::Brush);
}

void BrushChoice::SetStampTool() {
    // Comes before the tool is set: should the toggle's change lead to LeaveEraser, which picks
    // the brush, the stamp tool still wins.
    if (m_EraseTool) m_EraseTool->SetIsOn(false);
    PaintSettings::SetTool(PaintTool::Stamp);
}

} // namespace Mooncap::Paint
