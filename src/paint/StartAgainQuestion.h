#pragma once
#include <functional>

#include "studio/TickCrossQuestion.h"

namespace Mooncap::Paint {

// The question the start-again button asks before the face is wiped, spoken aloud. Painting stops while it is
// on screen. The tick wipes (the callback), the cross, or the back key, keeps the face and painting goes on.
class StartAgainQuestion : public Corvane::CommonMessageBox::TickCrossQuestion {
public:
    static constexpr const char* START_AGAIN_MESSAGE = "Start again with a clean face?";

    explicit StartAgainQuestion(std::function<void()> onStartAgain)
        : TickCrossQuestion(START_AGAIN_MESSAGE), m_OnStartAgain(std::move(onStartAgain)) {}

    // Shows the question (nothing when it is already on screen). Without a message box nothing is wiped.
    void Ask();
    // Answers with the cross, as the back key does.
    void Keep();

protected:
    void OnTick() override;
    void OnCross() override { Keep(); }
    void OnDisable() override;

private:
    std::function<void()> m_OnStartAgain;
};

} // namespace Mooncap::Paint
