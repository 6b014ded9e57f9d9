#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "studio/ParentalLockanimation.h"

namespace Engine::UI {
class Text;
}
namespace Corvane::Studio {
class PanelAnimator;
}

namespace Corvane::ParentalGate {

// The parental gate's panel: names three or four random digits as words ("seven, two, nine") and answers
// true through its callback once they are pressed in order, false at the first wrong press or the close
// button. Each right press turns its word yellow with rich-text colour tags. The answer is given before the
// panel resets, so the callback may open other screens (or the gate again).
class ParentalLock : public Engine::Component {
public:
    static constexpr int MIN_VALUE_OF_RANDOM_NUMBER = 3; // fewest digits
    static constexpr int MAX_VALUE_OF_RANDOM_NUMBER = 5; // exclusive: at most 4 digits
    static constexpr const char* SCREEN_IN = "ScreenIn";
    static constexpr const char* SCREEN_OUT = "ScreenOut";

    using Callback = std::function<void(bool unlocked)>;
    Callback ParentalLockCallBack;

    ParentalLock(Engine::UI::Text* randomNumberText, Studio::PanelAnimator* animator)
        : m_RandomNumberText(randomNumberText), m_ParentalLockAnimatior(animator) {}

    // What ParentalGateManager::Show does on the panel: keep the callback, play the in animation, draw digits.
    void Init(Callback callback);

    // Bound to the ten number buttons (digits 0 to 9) and the close button.
    void OnNumberButtonClicked(int number);
    void OnCloseButtonClicked();

    // Resets, then switches the panel's object off.
    void Hide();
    void ResetParameters();
    void GenerateRandomNumbers();
    void SetAnimation(ParentalLockanimation animation);

    // The digits still to press, first one first ("729"), and the label's text.
    const std::string& RandomNumberString() const { return m_RandomNumberString; }
    int TotalNumbers() const { return m_TotalNumbers; }
    std::string LabelText() const;

private:
    // Calls the caller's callback with the answer, then hides the panel unless the callback opened it again.
    void Answer(bool unlocked);
    void SetLabel(std::string text);

    Engine::UI::Text* m_RandomNumberText;
    Studio::PanelAnimator* m_ParentalLockAnimatior;
    std::string m_Label; // kept here too, so the panel works without a label
    const std::array<const char*, 10> m_NumbersText{"zero", "one", "two",   "three", "four",
                                                    "five", "six", "seven", "eight", "nine"};
    std::string m_RandomNumberString;
    int m_TotalNumbers = 0;
    const std::string m_ColorStartTag = "<color=#FFDF3B>";
    const std::string m_ColorEndTag = "</color>";
    const std::string m_ComaSpaceTag = ", ";
    size_t m_RandomNumberTotalStringCount = 0;
    unsigned m_Opening = 0; // counts Init calls, to tell whether a callback opened the panel again
};

} // namespace Corvane::ParentalGate
