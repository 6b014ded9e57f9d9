#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "studio/ICommonMessageEvents.h"

namespace Mooncap::Paint {

// The question the start-again button asks before the face is wiped: the common message box with a tick and a
// cross, spoken aloud. Painting stops while it is on screen. The tick wipes (the callback), the cross, or the
// back key, keeps the face and painting goes on.
class StartAgainQuestion : public Engine::Component, public Corvane::CommonMessageBox::ICommonMessageEvents {
public:
    static constexpr const char* START_AGAIN_MESSAGE = "Start again with a clean face?";

    explicit StartAgainQuestion(std::function<void()> onStartAgain) : m_OnStartAgain(std::move(onStartAgain)) {}

    // Shows the question (nothing when it is already on screen). Without a message box nothing is wiped.
    void Ask();
    // Answers with the cross, as the back key does.
    void Keep();
    bool IsAsking() const { return m_Asking; }

    void OnYesRateAllowOKTriggered(Corvane::CommonMessageBox::MessageBoxTye box,
                                   Corvane::CommonMessageBox::ButtonType button) override;
    void OnNoCancelDontAllowTriggered(Corvane::CommonMessageBox::MessageBoxTye box,
                                      Corvane::CommonMessageBox::ButtonType button) override;
    void OnLaterTriggered(Corvane::CommonMessageBox::MessageBoxTye, Corvane::CommonMessageBox::ButtonType) override {}
    void OnCloseTriggered(Corvane::CommonMessageBox::MessageBoxTye, Corvane::CommonMessageBox::ButtonType) override {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Close();

    std::function<void()> m_OnStartAgain;
    bool m_Asking = false;
};

} // namespace Mooncap::Paint
