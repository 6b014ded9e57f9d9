#include "engine/ui/HoldButton.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Engine::UI {

float HoldButton::Progress() const {
    if (!m_Holding) return 0.0f;
    if (m_Fired || m_HoldSeconds <= 0.0f) return 1.0f;
    return std::clamp(m_Held / m_HoldSeconds, 0.0f, 1.0f);
}

void HoldButton::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!Interactable()) return;
    m_Holding = true;
    m_Fired = false;
    m_Held = 0.0f;
    m_OnPressStarted.Invoke();
}

void HoldButton::OnPointerMove(const PointerEvent& event, bool inside) {
    Selectable::OnPointerMove(event, inside);
    // Sliding off gives up the hold: it is answered as a short press when the finger lifts.
    if (!inside && m_Holding && !m_Fired) m_Held = 0.0f;
}

void HoldButton::OnPointerUp(const PointerEvent& event) {
    Selectable::OnPointerUp(event);
    EndPress();
}

void HoldButton::OnDisable() {
    Selectable::OnDisable();
    m_Holding = false;
    m_Held = 0.0f;
}

void HoldButton::EndPress() {
    if (!m_Holding) return;
    const bool fired = m_Fired;
    m_Holding = false;
    m_Fired = false;
    m_Held = 0.0f;
    if (!fired) m_OnShortPress.Invoke();
}

void HoldButton::Update() {
    if (!m_Holding || m_Fired) return;
    if (!IsPressed()) return; // slid off: the hold waits for the finger to come back
    m_Held += Time::DeltaTime();
    if (m_Held < m_HoldSeconds) return;
    m_Fired = true;
    m_OnHeld.Invoke();
}

} // namespace Engine::UI
