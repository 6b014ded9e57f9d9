/*
 * Holds one brush state for the whole process behind static accessors, created on first use.
 * Changes of tool, tip, colour or size raise a revision number, which a surface can compare with
 * the last one it saw; the input switch and the spacing mode leave it alone. Nothing here locks.
 */
#include "engine/texpaint/PaintSettings.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/texpaint/SoftRoundTip.h"

namespace Engine::TexPaint {

namespace {
// Apart from revision, these initialisers are also what Reset returns to. A null tip stands for
// the built-in one.
struct State {
    PaintTool tool = PaintTool::Brush;
    std::shared_ptr<Texture> tip;
    Color color = Color::White();
    float size = PaintSettings::DEFAULT_BRUSH_SIZE;
    bool inputEnabled = true;
    DabSpacingMode spacing = DabSpacingMode::Continuous;
    uint64_t revision = 1;
};

State& Get() {
    static State state;
    return state;
}
} // namespace

const std::shared_ptr<Texture>& PaintSettings::DefaultTip() {
    // Never destroyed: surfaces may still hold it while statics go away.
    static auto* tip = new std::shared_ptr<Texture>(
        Texture::FromImage(MakeSoftRoundTip(DEFAULT_TIP_DIAMETER), "soft round brush tip"));
    return *tip;
}

PaintTool PaintSettings::Tool() { return Get().tool; }
void PaintSettings::SetTool(PaintTool tool) {
    State& s = Get();
    if (s.tool == tool) return;
    s.tool = tool;
    ++s.revision;
}

// The reference may point into the shared state, where a later SetBrushTip replaces the pointer:
// copy it to keep this tip.
const std::shared_ptr<Texture>& PaintSettings::BrushTip() {
    State& s = Get();
    return s.tip ? s.tip : DefaultTip();
}

// Raises the revision even when the same tip is set again, unlike the other brush setters.
void PaintSettings::SetBrushTip(std::shared_ptr<Texture> tip) {
    State& s = Get();
    if (tip && (tip->Width() == 0 || tip->Height() == 0)) tip = nullptr;
    s.tip = std::move(tip);
    ++s.revision;
}

Color PaintSettings::BrushColor() { return Get().color; }
void PaintSettings::SetBrushColor(Color color) {
    State& s = Get();
    if (s.color == color) return;
    s.color = color;
    ++s.revision;
}

float PaintSettings::BrushSize() { return Get().size; }
void PaintSettings::SetBrushSize(float size) {
    // The negated test also catches NaN, and isfinite turns away infinity; the previous size stays
    // in force.
    if (!(size > 0) || !std::isfinite(size)) {
        Log::Warning("Brush size " + std::to_string(size) + " refused: it must be a positive number");
        return;
    }
    State& s = Get();
    if (s.size == size) return;
    s.size = size;
    ++s.revision;
}

bool PaintSettings::PaintingInputEnabled() { return Get().inputEnabled; }
void PaintSettings::SetPaintingInputEnabled(bool enabled) { Get().inputEnabled = enabled; }

DabSpacingMode PaintSettings::SpacingMode() { return Get().spacing; }
void PaintSettings::SetSpacingMode(DabSpacingMode mode) { Get().spacing = mode; }

uint64_t PaintSettings::BrushRevision() { return Get().revision; }

void PaintSettings::Reset() {
    // Saved first because State{} would put the count back to 1, a number surfaces may have seen
    // already: a reset at revision 7 gives 8.
    const uint64_t revision = Get().revision;
    Get() = State{};
    // Still a change for surfaces that prepared a dab before the reset.
    Get().revision = revision + 1;
}

} // namespace Engine::TexPaint
