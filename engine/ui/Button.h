#pragma once
#include "engine/ui/Listeners.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

// A pressable widget: a tap that goes down and comes up on it (while interactable) calls its click listeners.
class Button : public Selectable {
public:
    Listeners<>& OnClick() { return m_OnClick; }
    // A press on the button while it is not interactable (no click follows it).
    Listeners<>& OnLockedPress() { return m_OnLockedPress; }
    // As if tapped: the listeners run when the button is interactable and enabled on an active object.
    void Click();

protected:
    void OnClicked() override { m_OnClick.Invoke(); }
    void OnPressedWhileLocked() override { m_OnLockedPress.Invoke(); }

private:
    Listeners<> m_OnClick;
    Listeners<> m_OnLockedPress;
};

} // namespace Engine::UI
