/*
 * Shows modal message boxes one at a time from a queue whose front entry is the box on screen. A
 * request is queued and, if no box is current, shown at once; hiding the current box drops the
 * front entry and shows the next. Button presses go through OnButtonClicked to the handler of
 * their box type, which turns the button into one of four answers and reports it to the listeners.
 * No handler hides a box, so the queue moves on only when HideMessageBox is called.
 */
#include "studio/CommonMessageBoxManager.h"

#include <algorithm>

#include "core/sound/Sound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "studio/PanelAnimator.h"
#include "studio/SpokenQuestions.h"

namespace Corvane::CommonMessageBox {

void CommonMessageBoxManager::Awake() {
    // The early return keeps a duplicate from replacing the first manager, which holds the queue
    // and the registered listeners.
    if (Instance && Instance != this) {
        Engine::Object::DestroyImmediate(&gameObject());
        return;
    }
    Instance = this;
    Engine::Object::DontDestroyOnLoad(&gameObject());
}

void CommonMessageBoxManager::OnDestroy() {
    // A duplicate that is being destroyed must not clear the pointer to the surviving manager.
    if (Instance == this) Instance = nullptr;
}

void CommonMessageBoxManager::ShowMessageBox(MessageBoxTye type, const std::string& message) {
    // Refusing before queuing matters: HideMessageBox cannot hide a type it does not find, so such
    // an entry would block every request behind it.
    if (!FindMessageBox(type)) return;
    m_MessageBoxList.push_back({type, message});
    // Only an idle manager shows the request now. With an OK box on screen, a RateUs request makes
    // the queue OK, RateUs and waits until OK is hidden.
    if (m_CurrentMessageBox == MessageBoxTye::None && !m_MessageBoxList.empty()) {
        m_CurrentMessageBox = m_MessageBoxList.front().MessageBoxTye;
        ShowMessage(m_MessageBoxList.front().MessageBoxTye, m_MessageBoxList.front().Message);
    }
}

void CommonMessageBoxManager::ShowMessage(MessageBoxTye type, const std::string& message) {
    // Walks all boxes rather than stopping at the match, so that the boxes of other types are
    // switched off and one type is visible at a time.
    for (const MessageBoxData& box : m_MessageBoxes) {
        if (!box.MessageBoxGO) continue;
        if (box.MessageBoxType == type) {
            if (m_TransparentBG) m_TransparentBG->SetActive(true);
            box.MessageBoxGO->SetActive(true);
            if (box.MessageText) box.MessageText->SetText(message);
            // A message for which VoiceOverFor returns null is shown without speech.
            if (const char* voice = VoiceOverFor(message)) Corvane::Sound::Say(voice);
        } else {
            box.MessageBoxGO->SetActive(false);
        }
    }
}

void CommonMessageBoxManager::HideMessageBox(MessageBoxTye type) {
    const MessageBoxData* box = FindMessageBox(type);
    if (!box || !box->MessageBoxGO) return;
    // Only the box on screen can be hidden. A box that has answered goes away whatever its animation is doing:
    // a quick press during the opening animation must not leave the box on screen over the next scene. The
    // closing animation is asked for only once the box has fully appeared.
    if (!box->MessageBoxGO->ActiveInHierarchy() || m_CurrentMessageBox != type) return;
    auto* animator = box->MessageBoxGO->GetComponent<Studio::PanelAnimator>();
    if (animator && animator->IsInState(APPEAR_ACTIVE_STATE_NAME)) animator->SetTrigger(CLOSE_ANIMATION_TRRIGER_NAME);
    CloseMessageBox(type);
}

void CommonMessageBoxManager::CloseMessageBox(MessageBoxTye type) {
    if (const MessageBoxData* box = FindMessageBox(type); box && box->MessageBoxGO) box->MessageBoxGO->SetActive(false);
    // If another box is waiting, ShowMessage switches the background on again below, so it stays
    // off only when the queue has run empty.
    if (m_TransparentBG) m_TransparentBG->SetActive(false);
    // HideMessageBox lets only the current type through, so the front entry is the request being
    // closed.
    if (!m_MessageBoxList.empty()) m_MessageBoxList.pop_front();
    if (!m_MessageBoxList.empty()) {
        // Two queued requests of the same type use the same object one after the other, each with
        // its own text.
        m_CurrentMessageBox = m_MessageBoxList.front().MessageBoxTye;
        ShowMessage(m_MessageBoxList.front().MessageBoxTye, m_MessageBoxList.front().Message);
    } else {
        // Back to None, or the next ShowMessageBox would only queue its request and never show it.
        m_CurrentMessageBox = MessageBoxTye::None;
    }
}

const MessageBoxData* CommonMessageBoxManager::FindMessageBox(MessageBoxTye type) const {
    const MessageBoxData* found = nullptr;
    for (const MessageBoxData& box : m_MessageBoxes) {
        if (box.MessageBoxType != type) continue;
        // The search goes on after the first match to find duplicates. Two boxes of one type give
        // null just as no box does, since neither could be chosen for certain.
        if (found) {
            Engine::Log::Error("FindMessageBox several message boxes of type " + std::string(ToString(type)));
            return nullptr;
        }
        found = &box;
    }
    if (!found) Engine::Log::Error("FindMessageBox no message box of type " + std::string(ToString(type)));
    return found;
}

void CommonMessageBoxManager::AddIMessageEvent(ICommonMessageEvents* listener) {
    if (!listener) return;
    // The list holds bare pointers, so a listener must be removed before it is destroyed. Refusing
    // duplicates keeps one press from being reported twice to the same listener.
    if (std::find(m_CommonMessageEvents.begin(), m_CommonMessageEvents.end(), listener) !=
        m_CommonMessageEvents.end()) {
        Engine::Log::Info("The ICommonMessageEvents you want to add, it's already added.");
        return;
    }
    m_CommonMessageEvents.push_back(listener);
}

void CommonMessageBoxManager::RemoveIMessageEvent(ICommonMessageEvents* listener) {
    auto found = std::find(m_CommonMessageEvents.begin(), m_CommonMessageEvents.end(), listener);
    if (found == m_CommonMessageEvents.end()) {
        Engine::Log::Info("The ICommonMessageEvents you want to remove, it's already removed.");
        return;
    }
    m_CommonMessageEvents.erase(found);
}

// Calls the method given in `answer` on the listeners in the order they were added. A listener
// added during the report is not in the copy and hears only later presses.
void CommonMessageBoxManager::Report(Answer answer, MessageBoxTye box, ButtonType button) {
    // A copy, and each listener asked again: a listener that leaves while an answer is reported is not called.
    const std::vector<ICommonMessageEvents*> listeners = m_CommonMessageEvents;
    for (ICommonMessageEvents* listener : listeners)
        if (std::find(m_CommonMessageEvents.begin(), m_CommonMessageEvents.end(), listener) !=
            m_CommonMessageEvents.end())
            (listener->*answer)(box, button);
}

// Box and button go along with the answer, because several buttons share one answer method. Close
// here becomes OnCloseTriggered(YesNoClose, Close), while OK matches no test and reports nothing.
void CommonMessageBoxManager::OnYesNoCloseMessageBoxButtonClicked(ButtonType button) {
    constexpr MessageBoxTye box = MessageBoxTye::YesNoClose;
    if (button == ButtonType::Yes) Report(&ICommonMessageEvents::OnYesRateAllowOKTriggered, box, button);
    if (button == ButtonType::No) Report(&ICommonMessageEvents::OnNoCancelDontAllowTriggered, box, button);
    if (button == ButtonType::Close) Report(&ICommonMessageEvents::OnCloseTriggered, box, button);
}

void CommonMessageBoxManager::OnOKCancelMessageBoxButtonClicked(ButtonType button) {
    constexpr MessageBoxTye box = MessageBoxTye::OKCancel;
    if (button == ButtonType::OK) Report(&ICommonMessageEvents::OnYesRateAllowOKTriggered, box, button);
    if (button == ButtonType::Cancel) Report(&ICommonMessageEvents::OnNoCancelDontAllowTriggered, box, button);
}

void CommonMessageBoxManager::OnOKMessageBoxButtonClicked(ButtonType button) {
    if (button == ButtonType::OK) Report(&ICommonMessageEvents::OnYesRateAllowOKTriggered, MessageBoxTye::OK, button);
}

// Later has an answer of its own, so a listener can tell a postponed decision from a refusal.
void CommonMessageBoxManager::OnYesNoLatterMessageBoxButtonClicked(ButtonType button) {
    constexpr MessageBoxTye box = MessageBoxTye::YesNoLater;
    if (button == ButtonType::Yes) Report(&ICommonMessageEvents::OnYesRateAllowOKTriggered, box, button);
    if (button == ButtonType::No) Report(&ICommonMessageEvents::OnNoCancelDontAllowTriggered, box, button);
    if (button == ButtonType::Later) Report(&ICommonMessageEvents::OnLaterTriggered, box, button);
}

// RateUs arrives as the same answer as Yes, OK and Allow; a listener has to look at the box type
// to know that rating was agreed to.
void CommonMessageBoxManager::OnRateUsCancleButtonClicked(ButtonType button) {
    constexpr MessageBoxTye box = MessageBoxTye::RateUs;
    if (button == ButtonType::RateUs) Report(&ICommonMessageEvents::OnYesRateAllowOKTriggered, box, button);
    if (button == ButtonType::Cancel) Report(&ICommonMessageEvents::OnNoCancelDontAllowTriggered, box, button);
}

void CommonMessageBoxManager::OnAllowDontAllowButtonClicked(ButtonType button) {
    constexpr MessageBoxTye box = MessageBoxTye::AllowDontAllow;
    if (button == ButtonType::Allow) Report(&ICommonMessageEvents::OnYesRateAllowOKTriggered, box, button);
    if (button == ButtonType::DontAllow) Report(&ICommonMessageEvents::OnNoCancelDontAllowTriggered, box, button);
}

void CommonMessageBoxManager::OnButtonClicked(MessageBoxTye box, ButtonType button) {
    switch (box) {
    case MessageBoxTye::YesNoClose: OnYesNoCloseMessageBoxButtonClicked(button); break;
    case MessageBoxTye::OKCancel: OnOKCancelMessageBoxButtonClicked(button); break;
    case MessageBoxTye::OK: OnOKMessageBoxButtonClicked(button); break;
    case MessageBoxTye::YesNoLater: OnYesNoLatterMessageBoxButtonClicked(button); break;
    case MessageBoxTye::RateUs: OnRateUsCancleButtonClicked(button); break;
    case MessageBoxTye::AllowDontAllow: OnAllowDontAllowButtonClicked(button); break;
    // None means that no box is current, so it has no handler and the press is dropped.
    case MessageBoxTye::None: break;
    }
}

} // namespace Corvane::CommonMessageBox
