#pragma once
#include "engine/core/WeakRef.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class Graphic;

// An on/off switch: a click flips it. Its "on" graphic (a check mark, the switch's on picture) is shown while
// it is on, its optional "off" graphic while it is off. Value-changed listeners hear every change with the
// new state, whether made by a tap or by the game.
class Toggle : public Selectable {
public:
    bool IsOn() const { return m_IsOn; }
    // Listeners run only when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Listeners<bool>& OnValueChanged() { return m_OnValueChanged; }

    void SetOnGraphic(Graphic* graphic);
    void SetOffGraphic(Graphic* graphic);

protected:
    void OnClicked() override { SetIsOn(!m_IsOn); }
    void OnEnable() override;

private:
    void ShowState();

    bool m_IsOn = false;
    WeakRef<Graphic> m_OnGraphic;
    WeakRef<Graphic> m_OffGraphic;
    Listeners<bool> m_OnValueChanged;
};

} // namespace Engine::UI
