/*
 * Holds a value and a handle size and shows both through the handle's anchors in its parent. The
 * setters clamp, store and call UpdateHandle. Pointer input runs the other way, from a screen
 * point through TrackFraction and ValueAt into SetValue. A press has to come before its drags,
 * since it fixes the grab offset that ValueAt subtracts.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateHandle();
}

void Scrollbar::SetValue(float value) {
    if (std::isnan(value)) return;
    value = std::clamp(value, 0.0f, 1.0f);
    // Compared after clamping, so dragging on past an end notifies nobody.
    if (value == m_Value) return;
    SetValueWithoutNotify(value);
    m_OnValueChanged.Invoke(m_Value);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    if (std::isnan(value)) return;
    m_Value = std::clamp(value, 0.0f, 1.0f);
    UpdateHandle();
}

void Scrollbar::SetSize(float size) {
    if (std::isnan(size)) return;
    m_Size = std::clamp(size, 0.0f, 1.0f);
    UpdateHandle();
}

void Scrollbar::SetDirection(Direction direction) {
    m_Direction = direction;
    UpdateHandle();
}

void Scrollbar::SetHandleRect(RectTransform* handle) {
    m_Handle.Set(handle);
    UpdateHandle();
}

void Scrollbar::UpdateHandle() {
    RectTransform* handle = m_Handle.Get();
    if (!handle) return;
    // Value 0.5 with size 0.2 starts at 0.5 × 0.8 = 0.4, so the handle spans 0.4 to 0.6.
    const float start = (IsReversed() ? 1 - m_Value : m_Value) * (1 - m_Size);
    const int axis = IsVertical() ? 1 : 0;
    Vector2 min{0, 0}, max{1, 1};
    (axis ? min.y : min.x) = start;
    (axis ? max.y : max.x) = start + m_Size;
    handle->SetAnchors(min, max);
    // With no offset and no extra size, the handle fills exactly the span between its anchors.
    handle->SetAnchoredPosition({0, 0});
    handle->SetSizeDelta({0, 0});
}

float Scrollbar::TrackFraction(Vector2 point) const {
    const RectTransform* handle = m_Handle.Get();
    const RectTransform* track = handle ? handle->ParentRect() : nullptr;
    if (!track) return 0;
    const UIFrame frame = track->Frame();
    const Vector3 local = frame.toScreen.Inverse().Point({point.x, point.y, 0});
    const Rect& r = frame.rect;
    const float fraction =
        IsVertical() ? (r.height > 0 ? (local.y - r.y) / r.height : 0) : (r.width > 0 ? (local.x - r.x) / r.width : 0);
    // Beyond the track's ends this leaves 0..1; SetValue clamps the value made from it.
    return IsReversed() ? 1 - fraction : fraction;
}

float Scrollbar::ValueAt(Vector2 point) const {
    const float movable = 1 - m_Size;
    // A handle as long as its track has nowhere to go, and the division below would be by zero.
    if (movable <= 0) return m_Value;
    // The handle's centre sits at value × movable + size / 2 along the track.
    return (TrackFraction(point) - m_GrabOffset - m_Size / 2) / movable;
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!Interactable()) return;
    const float centre = m_Value * (1 - m_Size) + m_Size / 2;
    const float fraction = TrackFraction(event.position);
    // With the centre at 0.5 and size 0.2, a press at 0.55 stores 0.05. ValueAt then gives (0.55 -
    // 0.05 - 0.1) / 0.8 = 0.5, so the handle does not jump.
    if (std::abs(fraction - centre) <= m_Size / 2) {
        // Grabbed the handle: it keeps its place under the finger.
        m_GrabOffset = fraction - centre;
        return;
    }
    m_GrabOffset = 0;
    SetValue(ValueAt(event.position));
}

void Scrollbar::OnBeginDrag(const PointerEvent&) {}

void Scrollbar::OnDrag(const PointerEvent& event) {
    if (Interactable()) SetValue(ValueAt(event.position));
}

} // namespace Engine::UI
