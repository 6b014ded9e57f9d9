#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Corvane::Utilities {

// The studio's screen-fitting component: works out how much larger or smaller than the reference screen the
// device's screen is, blending the width and height ratios by a weight, and publishes it for scaling world
// distances (a drag of 100 pixels moves an item 1 / ScaleFactor units).
//   ScaleFactor = (1 − w) × (screen width / reference width) + w × (screen height / reference height)
// It is computed when the component is created (its Awake) on the platform's screen size, and again when a
// setting changes. Until a MultiResolution is created it is 1.
class MultiResolution : public Engine::Component {
public:
    static constexpr Engine::Vector2 DEFAULT_REFERENCE_RESOLUTION{1920, 1080};
    static constexpr float DEFAULT_WEIGHT = 1; // matches the height, as the UI canvases do

    // Shared by all scenes; the last created (or re-set) component wins.
    static inline float ScaleFactor = 1;

    explicit MultiResolution(Engine::Vector2 referenceResolution = DEFAULT_REFERENCE_RESOLUTION,
                             float weight = DEFAULT_WEIGHT);

    Engine::Vector2 ReferenceResolution() const { return m_ReferenceResolution; }
    // Sizes <= 0 (or not finite) are refused with a log line.
    void SetReferenceResolution(Engine::Vector2 size);
    float Weight() const { return m_Weight; }
    // Clamped to 0..1; NaN is refused with a log line.
    void SetWeight(float weight);

    // The formula on any screen (a zero-sized screen, such as a minimised window, gives a tiny positive
    // factor rather than 0, so divisions by it stay finite).
    static float ComputeScaleFactor(Engine::Vector2 screenSize, Engine::Vector2 referenceResolution, float weight);

protected:
    void Awake() override;

private:
    void Recompute();

    Engine::Vector2 m_ReferenceResolution;
    float m_Weight;
    bool m_Awoken = false;
};

} // namespace Corvane::Utilities
