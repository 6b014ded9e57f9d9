/*
 * Turns pointer events into a pressed state, a tint on the target graphic and at most one click
 * per press. Each change of state ends in ApplyTint, which works out the tint afresh from the
 * flags. Release must arrive before click: OnPointerUp arms the click and OnPointerClick uses it
 * up.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

void Selectable::Awake() { TargetGraphic(); }

void Selectable::OnEnable() {
    EventSystem::Install();
    ApplyTint();
}

void Selectable::OnDisable() {
    m_Pressed = false;
    ApplyTint();
}

void Selectable::SetInteractable(bool interactable) {
    m_Interactable = interactable;
    // Dropping the press here means that making the widget interactable again under the same
    // finger does not revive it.
    if (!interactable) m_Pressed = false;
    ApplyTint();
}

Graphic* Selectable::TargetGraphic() const {
    // Until one is chosen, the first graphic on the widget's object, looked up again while there is none (the
    // graphic may be added after the widget).
    if (!m_TargetChosen && !m_Target.Get()) m_Target.Set(GetComponent<Graphic>());
    return m_Target.Get();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // Leave the old target in its own colours.
    if (Graphic* old = m_Target.Get(); old && old != graphic) old->SetStateTint(Color::White());
    m_Target.Set(graphic);
    m_TargetChosen = true;
    ApplyTint();
}

void Selectable::SetColors(const ColorBlock& colors) {
    m_Colors = colors;
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* target = TargetGraphic();
    if (!target) return;
    // Disabled wins over pressed. A finger that slides off gets the normal colour, and the pressed
    // one again when it slides back.
    if (!m_Interactable)
        target->SetStateTint(m_Colors.disabled);
    else if (IsPressed() && IsActiveAndEnabled())
        target->SetStateTint(m_Colors.pressed);
    else
        target->SetStateTint(m_Colors.normal);
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (!m_Interactable) {
        if (IsActiveAndEnabled()) OnPressedWhileLocked();
        return;
    }
    m_Pressed = m_Inside = true;
    ApplyTint();
}

void Selectable::OnPointerMove(const PointerEvent&, bool inside) {
    m_Inside = inside;
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    // Read before the flag is cleared, since the click that follows needs to know whether this
    // release ended a valid press.
    const bool wasPressed = m_Pressed;
    m_Pressed = false;
    ApplyTint();
    m_ClickArmed = wasPressed;
}

void Selectable::OnPointerClick(const PointerEvent&) {
    const bool armed = m_ClickArmed;
    // Cleared even when the click is refused, so a later click needs a press of its own.
    m_ClickArmed = false;
    if (armed && m_Interactable && IsActiveAndEnabled()) OnClicked();
}

} // namespace Engine::UI
