#pragma once

namespace Corvane::Studio {

// Sort orders of the studio panels' canvases: above every scene canvas (below 100), below the version label
// (900) and the screen fader (1000). A panel opened from another one draws above it. The loading overlay alone
// draws above the fader: it is shown while the fader covers the screen for the next scene, and must be seen
// spinning over it.
inline constexpr int CROSS_PROMOTION_CANVAS_ORDER = 500;
inline constexpr int ABOUT_US_CANVAS_ORDER = 510;
inline constexpr int PARENTAL_GATE_CANVAS_ORDER = 600;
inline constexpr int MESSAGE_BOX_CANVAS_ORDER = 700;
inline constexpr int LOADING_CANVAS_ORDER = 1100;

} // namespace Corvane::Studio
