#pragma once
#include <string>

#include "engine/core/Component.h"
#include "studio/ICommonMessageEvents.h"

namespace Corvane::CommonMessageBox {

// A question asked in the common message box with a tick and a cross and nothing else (spoken when its words
// are among the spoken questions). A derived question says what the tick and the cross do; this keeps the
// box's part: showing it with its opening sound, listening while enabled, and hearing only its own answers.
class TickCrossQuestion : public Engine::Component, public ICommonMessageEvents {
public:
    explicit TickCrossQuestion(std::string message) : m_Message(std::move(message)) {}

    bool IsAsking() const { return m_Asking; }
    const std::string& Message() const { return m_Message; }

    void OnYesRateAllowOKTriggered(MessageBoxTye box, ButtonType button) final;
    void OnNoCancelDontAllowTriggered(MessageBoxTye box, ButtonType button) final;
    void OnLaterTriggered(MessageBoxTye, ButtonType) final {}
    void OnCloseTriggered(MessageBoxTye, ButtonType) final {}

protected:
    // Shows the box with its opening sound; false, and nothing shown, when there is no message box.
    bool Show();
    // Takes the box away (no sound); the question is no longer asked.
    void Close();
    // The box has been closed already when these run.
    virtual void OnTick() = 0;
    // The box is still up: the question decides (usually Close and a closing sound).
    virtual void OnCross() = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string m_Message;
    bool m_Asking = false;
};

} // namespace Corvane::CommonMessageBox
