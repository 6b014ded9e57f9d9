/*
 * Keeps a list of the live cameras and converts between world units and screen pixels. Constructor
 * and destructor maintain the list, and Main() searches it on each call. Both point conversions
 * use WorldToScreenMatrix(), one forwards and one inverted, so they stay each other's opposite.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace Engine {

namespace {
// Every live camera in creation order; Main() picks the first active one.
std::vector<Camera*>& Cameras() {
    // Never destroyed: components and textures may outlive static destruction (the world's objects go last).
    static auto* cameras = new std::vector<Camera*>();
    return *cameras;
}
} // namespace

Camera::Camera() { Cameras().push_back(this); }

Camera::~Camera() { std::erase(Cameras(), this); }

Camera* Camera::Main() {
    // IsDestroyed() has to be asked too: a camera stays listed until its destructor runs.
    for (Camera* camera : Cameras())
        if (camera->IsActiveAndEnabled() && !camera->IsDestroyed()) return camera;
    return nullptr;
}

void Camera::SetOrthographicSize(float halfHeight) {
    // Written as !(x > 0) so that NaN is refused as well; the size is a divisor in
    // PixelsPerUnit().
    if (!(halfHeight > 0) || !std::isfinite(halfHeight)) {
        Log::Warning("A camera's orthographic size must be positive; kept " + std::to_string(m_OrthographicSize));
        return;
    }
    m_OrthographicSize = halfHeight;
}

float Camera::ScreenHeight() { return Screen::Size().y; }

float Camera::PixelsPerUnit(float screenHeight) const {
    // A height below 1 counts as 1, which keeps the scale above zero.
    return std::max(screenHeight, 1.0f) / (2 * m_OrthographicSize);
}

Affine Camera::WorldToScreenMatrix(Vector2 screenSize) const {
    const Transform& t = transform();
    const Vector3 position = t.Position();
    const float ppu = PixelsPerUnit(screenSize.y);
    // World -> camera frame (undo position and rotation), then units -> pixels around the screen centre.
    const Affine cameraFrame = Affine::FromTRS({position.x, position.y, position.z}, t.Rotation(), Vector3::One());
    Affine toPixels = Affine::FromTRS({screenSize.x / 2, screenSize.y / 2, 0}, 0, {ppu, ppu, 1});
    // The right-hand factor works first. With an unrotated camera at (2, 1), size 5.4 and a 1920 x
    // 1080 screen, world (3, 1) becomes (1, 0) and then pixel (1060, 540).
    return toPixels * cameraFrame.Inverse();
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return WorldToScreenMatrix(Screen::Size()).Point(world); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPixels) const {
    return WorldToScreenMatrix(Screen::Size()).Inverse().Point(screenPixels);
}

Rect Camera::VisibleWorldRect(Vector2 screenSize) const {
    const Vector3 c = transform().Position();
    const float ppu = PixelsPerUnit(screenSize.y);
    // At 1920 x 1080 with size 5.4 this gives 19.2 by 10.8 units.
    const float w = std::max(screenSize.x, 1.0f) / ppu, h = 2 * m_OrthographicSize;
    return {c.x - w / 2, c.y - h / 2, w, h};
}

Ray ScreenPointToRay(const Camera& camera, Vector2 screenPixels) {
    return {camera.ScreenToWorldPoint({screenPixels.x, screenPixels.y, 0}), {0, 0, 1}};
}

} // namespace Engine
