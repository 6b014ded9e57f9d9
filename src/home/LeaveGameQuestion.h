#pragma once
#include "engine/core/Component.h"
#include "studio/ICommonMessageEvents.h"

namespace Mooncap::Home {

class MainMenuHUDManager;

// The question the back key asks on the home screen before the game ends: the common message box with a tick
// and a cross, spoken aloud. The tick quits (as the door held down does); the cross, or the back key once more,
// closes the box and play goes on.
class LeaveGameQuestion : public Engine::Component, public Corvane::CommonMessageBox::ICommonMessageEvents {
public:
    static constexpr const char* LEAVE_MESSAGE = "Do you want to stop playing?";

    explicit LeaveGameQuestion(MainMenuHUDManager* hud) : m_Hud(hud) {}

    // Shows the question, or, when it is already on screen, answers it with the cross.
    void Ask();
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
    void StayInTheGame();

    MainMenuHUDManager* m_Hud;
    bool m_Asking = false;
};

} // namespace Mooncap::Home
