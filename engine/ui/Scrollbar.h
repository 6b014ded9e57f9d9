#pragma once
#include "engine/core/WeakRef.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class RectTransform;

// A bar with a handle that slides along its track; the value (0..1) is where the handle stands. The handle is
// a child RectTransform whose parent is the sliding area (usually the bar itself): the bar sets the handle's
// anchors, so its rectangle covers `Size` of the track. A press on the track moves the handle under the
// finger; dragging moves it along. Value-changed listeners hear every change of the value with the new value.
class Scrollbar : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float Value() const { return m_Value; }
    // Clamped to 0..1 (NaN is refused); listeners run only when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // Fraction of the track the handle covers, 0..1.
    float Size() const { return m_Size; }
    void SetSize(float size);
    Direction GetDirection() const { return m_Direction; }
    void SetDirection(Direction direction);
    RectTransform* HandleRect() const { return m_Handle.Get(); }
    void SetHandleRect(RectTransform* handle);
    Listeners<float>& OnValueChanged() { return m_OnValueChanged; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override {}

protected:
    void OnEnable() override;

private:
    bool IsVertical() const { return m_Direction == Direction::BottomToTop || m_Direction == Direction::TopToBottom; }
    bool IsReversed() const { return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom; }
    void UpdateHandle();
    // The value that puts the handle's centre at the screen point, less the grab offset.
    float ValueAt(Vector2 screenPoint) const;
    // The point's position along the track as a fraction 0..1 of its length (0 at the start of the direction).
    float TrackFraction(Vector2 screenPoint) const;

    float m_Value = 0;
    float m_Size = 0.2f;
    Direction m_Direction = Direction::LeftToRight;
    WeakRef<RectTransform> m_Handle;
    float m_GrabOffset = 0; // track fraction between the finger and the handle's centre when it was grabbed
    Listeners<float> m_OnValueChanged;
};

} // namespace Engine::UI
