/*
 * Keeps an on/off state and two optional graphics in step: changes of state or graphic, and
 * enabling, all end in ShowState.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace Engine::UI {

void Toggle::SetIsOn(bool on) {
    if (on == m_IsOn) return;
    SetIsOnWithoutNotify(on);
    // Runs last, so listeners already find the new state and graphics in place.
    m_OnValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    m_IsOn = on;
    ShowState();
}

void Toggle::SetOnGraphic(Graphic* graphic) {
    m_OnGraphic.Set(graphic);
    ShowState();
}

void Toggle::SetOffGraphic(Graphic* graphic) {
    m_OffGraphic.Set(graphic);
    ShowState();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowState();
}

void Toggle::ShowState() {
    if (Graphic* on = m_OnGraphic.Get()) on->SetEnabled(m_IsOn);
    if (Graphic* off = m_OffGraphic.Get()) off->SetEnabled(!m_IsOn);
}

} // namespace Engine::UI
