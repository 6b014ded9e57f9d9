#include "paint/StrokeTracker.h"

#include "core/events/PaintEvents.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/texpaint/PaintSettings.h"
#include "engine/texpaint/PaintSurface.h"
#include "engine/ui/EventSystem.h"
#include "input/InputManager.h"
#include "paint/Cursor.h"
#include "paint/PaintEffects.h"

namespace Mooncap::Paint {

namespace {

using Engine::TexPaint::PaintSettings;
using Engine::TexPaint::PaintTool;

// The first finger, or the mouse when no finger is down.
bool PrimaryTouch(Engine::Touch& touch) {
    if (Engine::Input::TouchCount() == 0) return false;
    touch = Engine::Input::GetTouch(0);
    return true;
}
bool Held(const Engine::Touch& t) {
    return t.phase != Engine::TouchPhase::Ended && t.phase != Engine::TouchPhase::Canceled;
}
Engine::Vector3 FingerWorldPosition() { return Corvane::Inputs::InputManager::MousePositionAtWorldPoint(); }

} // namespace

void StrokeTracker::NoteTouch(const std::vector<Engine::TexPaint::PaintSurface*>& surfaces) {
    // A touch that begins on a button or a palette (a palette dragged over to the face, say) never paints.
    Engine::Touch touch;
    if (PrimaryTouch(touch)) {
        if (touch.phase == Engine::TouchPhase::Began)
            m_TouchBeganOnUI = Engine::UI::EventSystem::IsPointerOverUI(touch.position);
        if (m_TouchBeganOnUI)
            for (Engine::TexPaint::PaintSurface* surface : surfaces)
                if (surface) surface->IgnoreCurrentTouch();
    } else {
        m_TouchBeganOnUI = false;
    }
}

void StrokeTracker::UpdateCursor(Cursor& cursor) {
    Engine::Touch touch;
    const bool touching = PrimaryTouch(touch);
    const Engine::Vector2 screen = touching ? touch.position : Engine::Input::MousePosition();
    if (Engine::UI::EventSystem::IsPointerOverUI(screen)) {
        cursor.SetShow(false);
        return;
    }
    if (touching && touch.phase == Engine::TouchPhase::Began)
        cursor.SetShow(true);
    else if (touching && !Held(touch))
        cursor.SetShow(false);
    if (cursor.Show()) {
        const Engine::Vector3 world = FingerWorldPosition();
        const Engine::Vector3 at = cursor.transform().Position();
        cursor.transform().SetPosition({world.x, world.y, at.z});
    }
}

bool StrokeTracker::Step(const Frame& frame) {
    // Painting switched off under a stroke (the question on screen): the stroke ends here, since its release
    // will not be followed; the next stroke starts afresh with its sound.
    if (!PaintSettings::PaintingInputEnabled() && m_State == PaintState::Start) {
        EndStroke();
        m_Effects.Play(frame.tool, false);
        m_Effects.Play(PaintObjectType::Eraser, false);
    }
    if (!PaintSettings::PaintingInputEnabled() || !frame.hasCharacter) return false;
    const Engine::Vector3 finger = FingerWorldPosition();
    if (m_State == PaintState::Start) m_Effects.FollowFinger(finger);
    Engine::Touch touch;
    const bool touching = PrimaryTouch(touch) && !m_TouchBeganOnUI;
    bool started = false;
    if (touching && Held(touch)) {
        // Only paint that shows on the face makes a stroke: not a touch on the hood or the background inside the
        // face area, nor a finger that was already down when painting switched on.
        if (m_State != PaintState::Start && frame.face && frame.face->TouchPaintedShape()) {
            started = true;
            m_State = PaintState::Start;
            FacePaintState::Trigger(PaintState::Start);
            PaintEffects::StrokeStarted(frame.tool);
        }
        const Engine::Rect& r = frame.faceRect;
        const bool inFace =
            finger.x >= r.x && finger.x <= r.x + r.width && finger.y >= r.y && finger.y <= r.y + r.height;
        if (inFace && m_State == PaintState::Start) {
            if (m_Effects.StreamIdle())
                m_Effects.Play(PaintSettings::Tool() == PaintTool::Erase ? PaintObjectType::Eraser : frame.tool, true);
        } else if (!inFace) {
            m_Effects.Play(frame.tool, false);
            m_Effects.Play(PaintObjectType::Eraser, false);
        }
    }
    if (touching && !Held(touch) && m_State == PaintState::Start) EndStroke();
    return started;
}

void StrokeTracker::EndStroke() {
    m_State = PaintState::End;
    FacePaintState::Trigger(PaintState::End);
    PaintEffects::StrokeEnded();
}

void StrokeTracker::EndOfFrame() {
    Engine::Touch touch;
    if (PrimaryTouch(touch) && !Held(touch)) m_TouchBeganOnUI = false;
}

void StrokeTracker::StopSounds() const {
    if (m_State == PaintState::Start) PaintEffects::StopStrokeSounds();
}

} // namespace Mooncap::Paint
