#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {
class Camera;
class Transform;
} // namespace Engine
namespace Corvane::Utilities {
class MultiResolution;
}

namespace Mooncap::Dressup {

// Keeps the whole dress-up stage (the 19.2 × 10.8 units of the reference screen, hangers at both edges) in
// sight: on screens narrower than 16:9 (tablets) the camera shows the full width and more height, and the
// screen-fitting weight follows (width instead of height), so a dragged item still moves with the finger.
// The room's picture is stretched to the taller view, so no empty band shows. Looks again whenever the screen
// size changes.
class FitStageToScreen : public Engine::Component {
public:
    static constexpr float STAGE_HALF_WIDTH = 9.6f; // world units
    static constexpr float STAGE_HALF_HEIGHT = 5.4f;

    FitStageToScreen(Engine::Camera* camera, Corvane::Utilities::MultiResolution* multiResolution,
                     Engine::Transform* background)
        : m_Camera(camera), m_MultiResolution(multiResolution), m_Background(background) {}

protected:
    void Awake() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();

    Engine::Camera* m_Camera;
    Corvane::Utilities::MultiResolution* m_MultiResolution;
    Engine::Transform* m_Background;
    Engine::Vector2 m_FittedTo{-1, -1};
};

} // namespace Mooncap::Dressup
