#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {
class Camera;
} // namespace Engine
namespace Corvane::Utilities {
class MultiResolution;
}

namespace Mooncap::Scenes {

// Keeps a scene's stage (world units around the origin that must be seen: the whole 19.2 × 10.8 of the
// reference screen in dress-up and paint, whose hangers and palettes reach its edges) in sight on every screen
// shape, as the canvases keep their layouts whole: on a screen narrower than the stage the camera shows the
// stage's full width and more height, and the screen-fitting weight follows (width instead of height), so a
// dragged item still moves with the finger; a wider screen shows more at the sides. Nothing is stretched:
// `onFitted` gets the view's half size, for the backgrounds that must fill it. Looks again whenever the
// screen size changes.
class FitStageToScreen : public Engine::Component {
public:
    struct Stage {
        float halfWidth = 9.6f; // world units
        float halfHeight = 5.4f;
    };
    using Fitted = std::function<void(Engine::Vector2 viewHalfSize)>;

    FitStageToScreen(Engine::Camera* camera, Corvane::Utilities::MultiResolution* multiResolution, Stage stage,
                     Fitted onFitted = {})
        : m_Camera(camera), m_MultiResolution(multiResolution), m_Stage(stage), m_OnFitted(std::move(onFitted)) {}

    // The camera's half height that shows the stage on a screen of that size.
    static float HalfHeightFor(Engine::Vector2 screenSize, Stage stage);

protected:
    void Awake() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();

    Engine::Camera* m_Camera;
    Corvane::Utilities::MultiResolution* m_MultiResolution;
    Stage m_Stage;
    Fitted m_OnFitted;
    Engine::Vector2 m_FittedTo{-1, -1};
};

// The uniform scale that makes a picture of `pictureSize` (world units, centred on the view) cover a view of
// that half size: at least 1, so a picture made for the reference screen is never shown smaller.
float CoverScale(Engine::Vector2 pictureSize, Engine::Vector2 viewHalfSize);

} // namespace Mooncap::Scenes
