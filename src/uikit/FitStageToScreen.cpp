/*
 * Sizes the camera's view so that the whole stage fits, then passes the result to the
 * screen-fitting weight and the callback. Fit runs on waking and every frame, but acts only on a
 * new, valid screen size.
 */
#include "uikit/FitStageToScreen.h"

#include <algorithm>

#include "core/MultiResolution.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"

namespace Mooncap::Scenes {

float FitStageToScreen::HalfHeightFor(Engine::Vector2 screen, Stage stage) {
    if (screen.x <= 0 || screen.y <= 0) return stage.halfHeight;
    // For the default stage on 1024 x 768, the width needs 9.6 * 768 / 1024 = 7.2, more than 5.4,
    // so 7.2 wins.
    return std::max(stage.halfHeight, stage.halfWidth * screen.y / screen.x);
}

void FitStageToScreen::Fit() {
    const Engine::Vector2 screen = Engine::Platform::Current().ScreenSize();
    if (screen.x <= 0 || screen.y <= 0 || (screen.x == m_FittedTo.x && screen.y == m_FittedTo.y)) return;
    m_FittedTo = screen;
    const float halfHeight = HalfHeightFor(screen, m_Stage);
    const bool narrow = halfHeight > m_Stage.halfHeight;
    if (m_Camera) m_Camera->SetOrthographicSize(halfHeight);
    if (m_MultiResolution) m_MultiResolution->SetWeight(narrow ? 0.0f : 1.0f);
    if (m_OnFitted) m_OnFitted({halfHeight * screen.x / screen.y, halfHeight});
}

float CoverScale(Engine::Vector2 picture, Engine::Vector2 viewHalf) {
    if (picture.x <= 0 || picture.y <= 0) return 1;
    // The larger ratio wins so both directions are covered: a 19.2 x 10.8 picture in a view of
    // half size 9.6 x 7.2 gets 14.4 / 10.8, about 1.33.
    return std::max({1.0f, 2 * viewHalf.x / picture.x, 2 * viewHalf.y / picture.y});
}

} // namespace Mooncap::Scenes
