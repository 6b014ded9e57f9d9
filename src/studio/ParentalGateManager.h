#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "studio/Notification.h"

namespace Corvane::ParentalGate {

class ParentalLock;

// The one parental gate: Show opens its panel, which calls `onUnlock` once with the parent's answer. The
// first manager made becomes Instance and survives every scene change; a later one is destroyed. Both hide
// their panel when created.
class ParentalGateManager : public Engine::Component {
public:
    // None while a scene runs without the persistent objects (tests, the sandboxes): callers skip an absent one.
    static inline ParentalGateManager* Instance = nullptr;
    // Every number button pressed, with its digit, before the digit is tested.
    static inline Studio::Notification<int> OnNumberButtonClicked;

    explicit ParentalGateManager(ParentalLock* parentalLock) : m_ParentalLock(parentalLock) {}

    void Show(std::function<void(bool unlocked)> onUnlock);
    bool IsShown() const;
    ParentalLock* Lock() const { return m_ParentalLock; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ParentalLock* m_ParentalLock;
};

} // namespace Corvane::ParentalGate
