/*
 * Runs one opening of the gate as a random digit sequence and judges the presses against it. Init
 * keeps the callback, starts the entry animation and draws the digits, which are held both as
 * characters still to press and as words in the label. A right press removes the front digit and
 * colours its word. The last right press, a wrong one and the close button all end in Answer,
 * which reports the result and then normally hides and resets the panel. An empty digit string
 * means nothing is being asked.
 */
#include "studio/ParentalLock.h"

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "studio/PanelAnimator.h"
#include "studio/ParentalGateManager.h"

namespace Corvane::ParentalGate {

void ParentalLock::Init(Callback callback) {
    ++m_Opening;
    ParentalLockCallBack = std::move(callback);
    SetAnimation(ParentalLockanimation::ScreenIn);
    GenerateRandomNumbers();
}

void ParentalLock::GenerateRandomNumbers() {
    m_TotalNumbers = Engine::Random::Range(MIN_VALUE_OF_RANDOM_NUMBER, MAX_VALUE_OF_RANDOM_NUMBER);
    std::string text;
    m_RandomNumberString.clear();
    for (int i = 0; i < m_TotalNumbers; ++i) {
        const int digit = Engine::Random::Range(0, static_cast<int>(m_NumbersText.size()));
        text += m_NumbersText[static_cast<size_t>(digit)];
        m_RandomNumberString += static_cast<char>('0' + digit);
        if (i != m_TotalNumbers - 1) text += m_ComaSpaceTag;
    }
    // The same words the grown-up reads on the screen, for scripts that play the game through the gate.
    Engine::Log::Info("Parental gate asks for the digits " + m_RandomNumberString);
    SetLabel(std::move(text));
}

void ParentalLock::OnNumberButtonClicked(int number) {
    // Raised before the checks, so listeners also hear presses that turn out wrong or come while
    // nothing is asked.
    ParentalGateManager::OnNumberButtonClicked.Raise(number);
    if (m_RandomNumberString.empty()) {
        // The gate is not open (a press that arrived after it closed): there is nothing to answer.
        Engine::Log::Info("ParentalLock: a number was pressed while no digits are asked");
        return;
    }
    if (m_RandomNumberString.front() - '0' != number) {
        Answer(false);
        return;
    }
    m_RandomNumberString.erase(0, 1);
    // The match above also proves that number is 0 to 9, so it is a valid index.
    const std::string word = m_NumbersText[static_cast<size_t>(number)];
    const bool firstOfSequence = static_cast<size_t>(m_TotalNumbers) == m_RandomNumberString.size() + 1;
    const size_t start = firstOfSequence ? 0 : m_RandomNumberTotalStringCount;
    std::string text = m_Label;
    if (start > text.size()) {
        Engine::Log::Error("ParentalLock: the label is shorter than the words asked; the highlight is skipped");
    } else {
        text.insert(start, m_ColorStartTag);
        // The start tag is already in, so its length counts: for "seven" at 0 the end tag goes in
        // at 0 + 15 + 5 = 20.
        text.insert(start + m_ColorStartTag.size() + word.size(), m_ColorEndTag);
        SetLabel(std::move(text));
    }
    // Moves on to where the next word begins in the tagged text: from 0, "seven" adds 15 + 5 + 8 +
    // 2 = 30, the place of the second word.
    m_RandomNumberTotalStringCount +=
        m_ColorStartTag.size() + word.size() + m_ColorEndTag.size() + m_ComaSpaceTag.size();
    if (m_RandomNumberString.empty()) Answer(true);
}

void ParentalLock::OnCloseButtonClicked() { Answer(false); }

void ParentalLock::Answer(bool unlocked) {
    // Read before the callback runs, because an Init inside it raises m_Opening; the numbers then
    // differ and Hide is skipped, which would otherwise wipe the new digits and callback.
    const unsigned opening = m_Opening;
    // A copy: the callback may open the gate again, which replaces the stored one while this one runs.
    const Callback callback = ParentalLockCallBack;
    if (callback) callback(unlocked);
    if (m_Opening == opening) Hide();
}

void ParentalLock::Hide() {
    ResetParameters();
    gameObject().SetActive(false);
}

void ParentalLock::ResetParameters() {
    SetLabel("");
    m_RandomNumberTotalStringCount = 0;
    m_TotalNumbers = 0;
    ParentalLockCallBack = nullptr;
    m_RandomNumberString.clear();
}

void ParentalLock::SetAnimation(ParentalLockanimation animation) {
    MOONCAP_ASSERT(m_ParentalLockAnimatior && "the gate panel gives the lock its animator");
    switch (animation) {
    case ParentalLockanimation::ScreenIn: m_ParentalLockAnimatior->SetTrigger(SCREEN_IN); break;
    case ParentalLockanimation::ScreenOut: m_ParentalLockAnimatior->SetTrigger(SCREEN_OUT); break;
    case ParentalLockanimation::none: break;
    }
}

std::string ParentalLock::LabelText() const { return m_Label; }

void ParentalLock::SetLabel(std::string text) {
    m_Label = std::move(text);
    if (m_RandomNumberText) m_RandomNumberText->SetText(m_Label);
}

} // namespace Corvane::ParentalGate
