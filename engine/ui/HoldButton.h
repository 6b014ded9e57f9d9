#pragma once
#include "engine/ui/Listeners.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

// A widget that acts only when a finger stays on it for a while: after HoldSeconds of game time pressed (and
// over it) its held listeners run, once per press. A press let go (or slid off) sooner is a short press: its
// listeners run instead, so a short tap can still be answered. Progress goes 0..1 over the hold and back to 0
// when the press ends, for a filling ring or bar.
class HoldButton : public Selectable {
public:
    explicit HoldButton(float holdSeconds = 1.5f) : m_HoldSeconds(holdSeconds) {}

    Listeners<>& OnPressStarted() { return m_OnPressStarted; }
    Listeners<>& OnHeld() { return m_OnHeld; }
    Listeners<>& OnShortPress() { return m_OnShortPress; }

    float HoldSeconds() const { return m_HoldSeconds; }
    void SetHoldSeconds(float seconds) { m_HoldSeconds = seconds; }
    // 0 while not pressed, rising to 1 when the hold completes; stays 1 until the finger lifts.
    float Progress() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerMove(const PointerEvent& event, bool inside) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void EndPress();

    float m_HoldSeconds;
    float m_Held = 0.0f; // seconds the current press has stayed on the widget
    bool m_Holding = false;
    bool m_Fired = false;
    Listeners<> m_OnPressStarted;
    Listeners<> m_OnHeld;
    Listeners<> m_OnShortPress;
};

} // namespace Engine::UI
