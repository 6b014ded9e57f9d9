#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "studio/PanelAnimator.h"

// An animator of a studio panel that stays in the state a test puts it in and remembers the triggers set.
class FakePanelAnimator : public Engine::Component, public Corvane::Studio::PanelAnimator {
public:
    explicit FakePanelAnimator(std::string initial = "Appear") : state(std::move(initial)) {}
    void SetTrigger(const std::string& trigger) override { triggers.push_back(trigger); }
    bool IsInState(const std::string& name) const override { return state == name; }

    std::string state;
    std::vector<std::string> triggers;
};
