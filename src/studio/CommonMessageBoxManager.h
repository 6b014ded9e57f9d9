#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "studio/ICommonMessageEvents.h"
#include "studio/MessageBoxTypes.h"

namespace Corvane::CommonMessageBox {

// The studio's modal dialog. Requests wait in a queue whose head is the box on screen, over a dimming
// background; a button press is reported to every listener, and the box stays until a listener hides it.
// A box counts as shown (and can be hidden) only while the animator on its object is in the state "Appear".
// The first manager made becomes Instance and survives every scene change; a later one is destroyed.
class CommonMessageBoxManager : public Engine::Component {
public:
    static constexpr const char* CLOSE_ANIMATION_TRRIGER_NAME = "Close";
    static constexpr const char* APPEAR_ACTIVE_STATE_NAME = "Appear";

    // None while a scene runs without the persistent objects (tests, the sandboxes): callers skip an absent one.
    static inline CommonMessageBoxManager* Instance = nullptr;

    CommonMessageBoxManager(std::vector<MessageBoxData> messageBoxes, Engine::GameObject* transparentBG)
        : m_MessageBoxes(std::move(messageBoxes)), m_TransparentBG(transparentBG) {}

    // A type without exactly one box in the scene cannot be shown: it is logged and not queued.
    void ShowMessageBox(MessageBoxTye type, const std::string& message);
    void HideMessageBox(MessageBoxTye type);

    void AddIMessageEvent(ICommonMessageEvents* listener);
    void RemoveIMessageEvent(ICommonMessageEvents* listener);

    // Button handlers, one per box type; a button that the box does not have is ignored.
    void OnYesNoCloseMessageBoxButtonClicked(ButtonType button);
    void OnOKCancelMessageBoxButtonClicked(ButtonType button);
    void OnOKMessageBoxButtonClicked(ButtonType button);
    void OnYesNoLatterMessageBoxButtonClicked(ButtonType button);
    void OnRateUsCancleButtonClicked(ButtonType button);
    void OnAllowDontAllowButtonClicked(ButtonType button);
    // The handler of a box type (what a box's buttons are bound to).
    void OnButtonClicked(MessageBoxTye box, ButtonType button);

    MessageBoxTye CurrentMessageBox() const { return m_CurrentMessageBox; }
    const std::deque<MessageData>& Queue() const { return m_MessageBoxList; }
    const std::vector<MessageBoxData>& MessageBoxes() const { return m_MessageBoxes; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    using Answer = void (ICommonMessageEvents::*)(MessageBoxTye, ButtonType);

    void ShowMessage(MessageBoxTye type, const std::string& message);
    const MessageBoxData* FindMessageBox(MessageBoxTye type) const;
    void CloseMessageBox(MessageBoxTye type);
    void Report(Answer answer, MessageBoxTye box, ButtonType button);

    std::vector<MessageBoxData> m_MessageBoxes;
    Engine::GameObject* m_TransparentBG;
    std::vector<ICommonMessageEvents*> m_CommonMessageEvents;
    std::deque<MessageData> m_MessageBoxList;
    MessageBoxTye m_CurrentMessageBox = MessageBoxTye::None;
};

} // namespace Corvane::CommonMessageBox
