#pragma once
#include <string>

namespace Corvane::Studio {

// What the studio panels need of the animator on a panel: set a trigger, and ask which state layer 0 is in.
// The scene builders give the panels one that drives the panel's engine animator; tests give them a fake.
class PanelAnimator {
public:
    virtual ~PanelAnimator() = default;
    virtual void SetTrigger(const std::string& trigger) = 0;
    virtual bool IsInState(const std::string& state) const = 0;
};

} // namespace Corvane::Studio
