#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/core/Transform.h"

namespace Engine {

// Orthographic camera over the x-y plane, centred on its object's position and turned by its
// z rotation (scale is ignored). OrthographicSize is half the visible height in world units, so the screen
// shows screen height / (2 × OrthographicSize) pixels per unit: 100 at 1080 pixels with the default 5.4.
class Camera final : public Component {
public:
    static constexpr float DEFAULT_ORTHOGRAPHIC_SIZE = 5.4f;

    Camera();
    ~Camera() override;

    // The first camera, in creation order, that is enabled on an active object; nullptr if none.
    static Camera* Main();

    float OrthographicSize() const { return m_OrthographicSize; }
    // Values <= 0 (or not finite) are refused with a log line.
    void SetOrthographicSize(float halfHeight);
    // The colour the frame is cleared with (always drawn opaque).
    Color BackgroundColor() const { return m_Background; }
    void SetBackgroundColor(Color color) { m_Background = color; }

    // Screen points are pixels with the origin at the bottom left, on Platform::Current().ScreenSize().
    // A screen point's z is the distance in front of the camera; a world point's screen z is its
    // distance from the camera along z.
    Vector3 ScreenToWorldPoint(Vector3 screenPixels) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    float PixelsPerUnit() const { return PixelsPerUnit(ScreenHeight()); }

    // The same on an explicit screen size (renderers pass their own output size).
    float PixelsPerUnit(float screenHeight) const;
    Affine WorldToScreenMatrix(Vector2 screenSize) const;
    // Visible world rectangle, when the camera is not rotated.
    Rect VisibleWorldRect(Vector2 screenSize) const;

private:
    static float ScreenHeight();
    float m_OrthographicSize = DEFAULT_ORTHOGRAPHIC_SIZE;
    Color m_Background{0.19f, 0.3f, 0.47f, 1};
};

// The ray of an orthographic camera through a screen point (pixels, origin at the bottom left): it starts
// at that point on the camera's plane and runs along +z, the camera's viewing direction.
Ray ScreenPointToRay(const Camera& camera, Vector2 screenPixels);

} // namespace Engine
