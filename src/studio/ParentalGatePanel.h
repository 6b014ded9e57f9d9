#pragma once

namespace Corvane::ParentalGate {

class ParentalGateManager;

// The gate's objects: a canvas above the scenes holding a dimmed full-screen cover (which takes every touch
// while the gate is open) with the panel art, the label of digit words, ten number keys and a close button,
// and the ParentalGateManager. Returns the manager in charge (the existing one when there is one).
ParentalGateManager* CreateParentalGate();

} // namespace Corvane::ParentalGate
