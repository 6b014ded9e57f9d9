/*
 * Gives a studio panel its animations and a small interface to drive them. The built-in
 * controllers are JSON texts with a placeholder for the scaled child; WithPanel fills it in, the
 * engine parses the text, and the resulting controller goes to an Animator on the owner.
 * EnginePanelAnimator, added to the same object afterwards, forwards triggers and state queries to
 * that Animator.
 */
#include "studio/PanelAnimatorSetup.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/core/GameObject.h"
#include "studio/PanelAnimator.h"

namespace Corvane::Studio {

namespace {

// The pop: from 60 % a little past full size and back, 0.25 s; the shrink: to 60 % (or nothing) in 0.2 s.
// "%PANEL%" is the scaled child's name.
constexpr const char* GATE_CONTROLLER = R"({
  "name": "ParentalGate", "defaultState": "Idle",
  "states": [ {"name": "Idle"}, {"name": "ScreenIn", "clip": "pop"}, {"name": "ScreenOut", "clip": "shrink"} ],
  "transitions": [ {"from": "*", "to": "ScreenIn", "trigger": "ScreenIn"},
                   {"from": "*", "to": "ScreenOut", "trigger": "ScreenOut"},
                   {"from": "ScreenIn", "to": "Idle", "exitTime": true} ],
  "clips": [
    {"name": "pop", "length": 0.25, "tracks": [ {"path": "%PANEL%", "property": "scale", "keys": [
      {"time": 0, "value": [0.6, 0.6]}, {"time": 0.15, "value": [1.06, 1.06]}, {"time": 0.25, "value": [1, 1]} ]} ]},
    {"name": "shrink", "length": 0.2, "tracks": [ {"path": "%PANEL%", "property": "scale", "keys": [
      {"time": 0, "value": [1, 1]}, {"time": 0.2, "value": [0, 0]} ]} ]} ]
})";

// "Close" is taken only from "Appear", so a box finishes its 0.25 s pop before it can shrink,
// while the gate's triggers work from any state. "Opening" is the default state and needs no
// trigger.
constexpr const char* MESSAGE_BOX_CONTROLLER = R"({
  "name": "MessageBox", "defaultState": "Opening",
  "states": [ {"name": "Opening", "clip": "pop"}, {"name": "Appear"}, {"name": "Close", "clip": "shrink"},
              {"name": "Hidden"} ],
  "transitions": [ {"from": "Opening", "to": "Appear", "exitTime": true},
                   {"from": "Appear", "to": "Close", "trigger": "Close"},
                   {"from": "Close", "to": "Hidden", "exitTime": true} ],
  "clips": [
    {"name": "pop", "length": 0.25, "tracks": [ {"path": "%PANEL%", "property": "scale", "keys": [
      {"time": 0, "value": [0.6, 0.6]}, {"time": 0.15, "value": [1.06, 1.06]}, {"time": 0.25, "value": [1, 1]} ]} ]},
    {"name": "shrink", "length": 0.2, "tracks": [ {"path": "%PANEL%", "property": "scale", "keys": [
      {"time": 0, "value": [1, 1]}, {"time": 0.2, "value": [0.6, 0.6]} ]} ]} ]
})";

std::string WithPanel(std::string text, const std::string& childName) {
    const std::string mark = "%PANEL%";
    // The search resumes after the inserted name, so a name that itself held the mark could not
    // loop forever: with "Panel" put in at 10, it goes on from 15. The name enters the JSON
    // unescaped and must hold no quotes or backslashes.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + childName.size()))
        text.replace(at, mark.size(), childName);
    return text;
}

// Drives the engine animator on the same object.
class EnginePanelAnimator : public Engine::Component, public PanelAnimator {
public:
    // The animator is borrowed and used without a null check, so it must outlive the calls made
    // through this object.
    explicit EnginePanelAnimator(Engine::Anim::Animator* animator) : m_Animator(animator) {}
    void SetTrigger(const std::string& trigger) override { m_Animator->SetTrigger(trigger); }
    bool IsInState(const std::string& state) const override { return m_Animator->IsInState(state); }

private:
    Engine::Anim::Animator* m_Animator;
};

} // namespace

// `childName` must match the child's object name, since the clips' tracks find it by that path.
// The Animator is added first because the wrapper needs its pointer.
PanelAnimator* AttachPanelAnimator(Engine::GameObject* owner, const std::string& childName, PanelKind kind) {
    const bool gate = kind == PanelKind::ParentalGate;
    const std::string source = gate ? "studio parental gate animator" : "studio message box animator";
    auto* animator = owner->AddComponent<Engine::Anim::Animator>();
    // A controller that does not parse has been logged by the loader; the panel then simply does not animate.
    animator->SetController(Engine::Anim::ParseAnimatorController(
        WithPanel(gate ? GATE_CONTROLLER : MESSAGE_BOX_CONTROLLER, childName), source));
    return owner->AddComponent<EnginePanelAnimator>(animator);
}

// No placeholder is filled in here: the file itself must name the child it scales, and the states
// and triggers its panel's code uses.
PanelAnimator* AttachPanelAnimatorFromFile(Engine::GameObject* owner, const std::string& controllerPath) {
    auto* animator = owner->AddComponent<Engine::Anim::Animator>();
    animator->LoadController(controllerPath);
    return owner->AddComponent<EnginePanelAnimator>(animator);
}

} // namespace Corvane::Studio
