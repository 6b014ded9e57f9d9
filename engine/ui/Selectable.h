#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine::UI {

class Graphic;

// Base of the widgets a finger presses (buttons, toggles, scroll bars): whether it is interactable, and the
// state colour of its target graphic (normal, pressed while the finger is down on it, disabled when not
// interactable), set as the graphic's state tint so the graphic's own colour stays as the game set it.
class Selectable : public Component, public IPointerPressHandler {
public:
    struct ColorBlock {
        Color normal = Color::White();
        Color pressed{0.78f, 0.78f, 0.78f, 1};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    bool Interactable() const { return m_Interactable; }
    // A widget made not interactable in the middle of a press forgets the press (no click at release).
    void SetInteractable(bool interactable);
    // The graphic tinted by state; by default the first graphic on the widget's own object. Setting one
    // (nullptr included) ends the default.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& Colors() const { return m_Colors; }
    void SetColors(const ColorBlock& colors);
    // Held down by a finger that is over it now.
    bool IsPressed() const { return m_Pressed && m_Inside && m_Interactable; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerMove(const PointerEvent& event, bool inside) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    // A click that counts: pressed and released over the widget while interactable and enabled.
    virtual void OnClicked() {}
    // A finger went down on it while it is not interactable (on an active object): it may answer "not yet".
    virtual void OnPressedWhileLocked() {}
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ApplyTint();

private:
    bool m_Interactable = true;
    bool m_Pressed = false;
    bool m_Inside = false;
    bool m_ClickArmed = false; // the press that just ended began while interactable
    bool m_TargetChosen = false;
    mutable WeakRef<Graphic> m_Target;
    ColorBlock m_Colors;
};

} // namespace Engine::UI
