/*
 * Turns the screen size, a reference size and a weight into one shared scale factor. Both setters
 * check their input, store it and recompute, but the factor is published only once Awake has run.
 */
#include "core/MultiResolution.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"

namespace Corvane::Utilities {

namespace {
bool IsUsableSize(Engine::Vector2 size) {
    return std::isfinite(size.x) && std::isfinite(size.y) && size.x > 0 && size.y > 0;
}
} // namespace

// The defaults go in first, so a refused argument leaves a valid setting behind and the warning
// has a real value to print.
MultiResolution::MultiResolution(Engine::Vector2 referenceResolution, float weight)
    : m_ReferenceResolution(DEFAULT_REFERENCE_RESOLUTION), m_Weight(DEFAULT_WEIGHT) {
    SetReferenceResolution(referenceResolution);
    SetWeight(weight);
}

void MultiResolution::SetReferenceResolution(Engine::Vector2 size) {
    if (!IsUsableSize(size)) {
        Engine::Log::Warning("MultiResolution: a reference resolution must be positive; kept " +
                             std::to_string(static_cast<int>(m_ReferenceResolution.x)) + "x" +
                             std::to_string(static_cast<int>(m_ReferenceResolution.y)));
        return;
    }
    m_ReferenceResolution = size;
    Recompute();
}

void MultiResolution::SetWeight(float weight) {
    // NaN needs its own test because clamp would pass it through; other values are clamped, so 1.5
    // becomes 1.
    if (std::isnan(weight)) {
        Engine::Log::Warning("MultiResolution: the weight must be a number from 0 to 1; kept " +
                             std::to_string(m_Weight));
        return;
    }
    m_Weight = std::clamp(weight, 0.0f, 1.0f);
    Recompute();
}

float MultiResolution::ComputeScaleFactor(Engine::Vector2 screen, Engine::Vector2 reference, float weight) {
    // The same rule as the UI canvases, so world and UI grow alike.
    return Engine::UI::Canvas::ScaleFactorFor(screen, reference, std::clamp(weight, 0.0f, 1.0f));
}

void MultiResolution::Awake() {
    m_Awoken = true;
    Recompute();
}

void MultiResolution::Recompute() {
    // The constructor's setter calls stop here, so building a component leaves the shared factor
    // alone until its Awake.
    if (!m_Awoken) return;
    ScaleFactor = ComputeScaleFactor(Engine::Platform::Current().ScreenSize(), m_ReferenceResolution, m_Weight);
}

} // namespace Corvane::Utilities
