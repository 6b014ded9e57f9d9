#pragma once
#include "studio/TickCrossQuestion.h"

namespace Mooncap::Home {

class MainMenuHUDManager;

// The question the back key asks on the home screen before the game ends, spoken aloud. The tick quits (as the
// door held down does); the cross, or the back key once more, closes the box and play goes on.
class LeaveGameQuestion : public Corvane::CommonMessageBox::TickCrossQuestion {
public:
    static constexpr const char* LEAVE_MESSAGE = "Do you want to stop playing?";

    explicit LeaveGameQuestion(MainMenuHUDManager* hud) : TickCrossQuestion(LEAVE_MESSAGE), m_Hud(hud) {}

    // Shows the question, or, when it is already on screen, answers it with the cross.
    void Ask();

protected:
    void OnTick() override;
    void OnCross() override;

private:
    MainMenuHUDManager* m_Hud;
};

} // namespace Mooncap::Home
