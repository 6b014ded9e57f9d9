#pragma once
#include <string>

namespace Engine {
class GameObject;
} // namespace Engine

namespace Corvane::Studio {

class PanelAnimator;

// The animations of the studio panels, as animator controllers that scale one child of the animated object.
//   ParentalGate: rests in "Idle"; the trigger "ScreenIn" pops the panel in (state "ScreenIn", then "Idle");
//                 "ScreenOut" shrinks it away (state "ScreenOut").
//   MessageBox:   each time the box is switched on it pops in (state "Opening") and then rests in "Appear";
//                 the trigger "Close" shrinks it (state "Close", then "Hidden").
enum class PanelKind { ParentalGate, MessageBox };

// Adds an engine animator playing that kind's controller to `owner`, scaling its child `childName`, and the
// PanelAnimator that drives it; returns the latter (also found on the owner with GetComponent<PanelAnimator>()).
PanelAnimator* AttachPanelAnimator(Engine::GameObject* owner, const std::string& childName, PanelKind kind);
// The same with a controller file of the assets (a panel whose animations are data); a file that cannot be
// used has been logged by the loader, and the panel then does not animate.
PanelAnimator* AttachPanelAnimatorFromFile(Engine::GameObject* owner, const std::string& controllerPath);

} // namespace Corvane::Studio
