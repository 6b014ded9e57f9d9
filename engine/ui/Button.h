#pragma once
#include "engine/ui/Listeners.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

// A pressable widget: a tap that goes down and comes up on it (while interactable) calls its click listeners.
class Button : public Selectable {
public:
    Listeners<>& OnClick() { return m_OnClick; }
    // As if tapped: the listeners run when the button is interactable and enabled on an active object.
    void Click();

protected:
    void OnClicked() override { m_OnClick.Invoke(); }

private:
    Listeners<> m_OnClick;
};

} // namespace Engine::UI
