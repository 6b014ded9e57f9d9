#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "paint/catalogue/PaintObjectType.h"
#include "paint/catalogue/PaintState.h"

namespace Engine::TexPaint {
class PaintSurface;
}

namespace Mooncap::Paint {

class Cursor;
class PaintEffects;

// Follows the primary touch on the paint screen: whether it began on a button or palette (and so never
// paints), where the cursor is and whether it shows, and the state of a stroke (Start with the first paint
// that shows on the face, End when the finger lifts or painting switches off), with its particles and sound.
class StrokeTracker {
public:
    // What a frame's stroke step reads of the screen.
    struct Frame {
        const Engine::TexPaint::PaintSurface* face = nullptr; // the face's surface; none, and nothing starts
        Engine::Rect faceRect{};                              // world units; outside it the particles stop
        PaintObjectType tool = PaintObjectType::Color;        // the palette of the chosen tool
        bool hasCharacter = false;
    };

    explicit StrokeTracker(PaintEffects& effects) : m_Effects(effects) {}

    // In Update, before the surfaces follow the touch: a touch that began on the UI is ignored by them.
    void NoteTouch(const std::vector<Engine::TexPaint::PaintSurface*>& surfaces);
    // The cursor under the finger, hidden over the UI and when the finger lifts.
    static void UpdateCursor(Cursor& cursor);
    // In LateUpdate, after the surfaces have painted. True when a stroke started in this frame.
    bool Step(const Frame& frame);
    // At the very end of the frame: a lifted finger no longer counts as begun on the UI.
    void EndOfFrame();
    // The scene is being left: a stroke's looping sound must not follow the child out.
    void StopSounds() const;

    PaintState State() const { return m_State; }

private:
    void EndStroke();

    PaintEffects& m_Effects;
    PaintState m_State = PaintState::None;
    bool m_TouchBeganOnUI = false; // the primary touch went down on a button or palette: it does not paint
};

} // namespace Mooncap::Paint
