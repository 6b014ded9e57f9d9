/*
 * Sizes the view from the screen's aspect ratio, and redoes it only when the size differs from the
 * last one fitted.
 */
#include "dressup/FitStageToScreen.h"

#include "core/MultiResolution.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"

namespace Mooncap::Dressup {

void FitStageToScreen::Fit() {
    const Engine::Vector2 screen = Engine::Platform::Current().ScreenSize();
    // An empty size returns before it is remembered, so it never reaches the division below.
    if (screen.x <= 0 || screen.y <= 0 || (screen.x == m_FittedTo.x && screen.y == m_FittedTo.y)) return;
    m_FittedTo = screen;
    const float aspect = screen.x / screen.y;
    const bool narrow = aspect < STAGE_HALF_WIDTH / STAGE_HALF_HEIGHT;
    // A 4:3 screen gives 9.6 / 1.333 = 7.2, stretching the background by 7.2 / 5.4 = 1.333.
    const float halfHeight = narrow ? STAGE_HALF_WIDTH / aspect : STAGE_HALF_HEIGHT;
    if (m_Camera) m_Camera->SetOrthographicSize(halfHeight);
    if (m_Background) m_Background->SetLocalScale({1, halfHeight / STAGE_HALF_HEIGHT, 1});
    if (m_MultiResolution) m_MultiResolution->SetWeight(narrow ? 0.0f : 1.0f);
}

} // namespace Mooncap::Dressup
