/*
 * Tests the gate that asks for digits written as words and answers a callback with true or false.
 * Opening draws the digits from the engine's random source, so the fixture first looks for a seed
 * that yields the digits a test wants. Each press is compared with the front of the remaining
 * digits: a match uses it up and highlights its word, while a wrong digit or the close button
 * answers false. The callback runs while the panel is still open, and the state is cleared
 * afterwards.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "studio/ParentalGateManager.h"
#include "studio/ParentalLock.h"
#include "studio_fakes.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::ParentalGate::ParentalGateManager;
using Corvane::ParentalGate::ParentalLock;

// The seed under which the gate's next drawing asks exactly these digits (the gate draws the count, then each
// digit, from the engine's random source).
uint32_t SeedFor(const std::string& digits) {
    // A given three-digit text comes up about once in 2000 seeds if both lengths are equally
    // likely, and a four-digit one about once in 20000, so the limit leaves ample room. The draws
    // must follow the same order and ranges as the gate's own, or the seed found gives other
    // digits.
    for (uint32_t seed = 0; seed < 2000000; ++seed) {
        Engine::Random::Seed(seed);
        const int count =
            Engine::Random::Range(ParentalLock::MIN_VALUE_OF_RANDOM_NUMBER, ParentalLock::MAX_VALUE_OF_RANDOM_NUMBER);
        if (count != static_cast<int>(digits.size())) continue;
        bool same = true;
        // After the first mismatch no more digits are drawn, which does no harm because the next
        // round seeds again.
        for (char digit : digits) same = same && Engine::Random::Range(0, 10) == digit - '0';
        if (same) return seed;
    }
    ADD_FAILURE() << "no seed draws " << digits;
    return 0;
}

class ParentalGateTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::GameObject* root = Engine::GameObject::Create("ParentalGate");
        Engine::GameObject* panel = Engine::GameObject::Create("ParentalLockPanel", root);
        m_Animator = panel->AddComponent<FakePanelAnimator>("ScreenIn");
        m_Lock = panel->AddComponent<ParentalLock>(nullptr, m_Animator);
        m_Manager = root->AddComponent<ParentalGateManager>(m_Lock);
        // Records the digits still to be pressed at the moment of the event. "press 7 (729)" shows
        // that listeners hear a press before its digit is used up.
        ParentalGateManager::OnNumberButtonClicked.Subscribe(this, [this](int number) {
            m_Heard += "press " + std::to_string(number) + " (" + m_Lock->RandomNumberString() + ") ";
        });
    }
    void TearDown() override {
        ParentalGateManager::OnNumberButtonClicked.Clear();
        EngineFixture::TearDown();
    }
    void ShowWithDigits(const std::string& digits) {
        // The search has itself drawn numbers, so the seed is set once more. Nothing else may draw
        // between this line and Show.
        Engine::Random::Seed(SeedFor(digits));
        m_Manager->Show([this](bool unlocked) {
            m_Heard += unlocked ? "true " : "false ";
            // Label and panel are read inside the callback, because closing empties the one and
            // hides the other.
            m_LabelAtAnswer = m_Lock->LabelText();
            m_OpenAtAnswer = m_Lock->gameObject().ActiveSelf();
        });
        ASSERT_EQ(m_Lock->RandomNumberString(), digits);
    }
    bool PanelOpen() const { return m_Lock->gameObject().ActiveSelf(); }

    FakePanelAnimator* m_Animator = nullptr;
    ParentalLock* m_Lock = nullptr;
    ParentalGateManager* m_Manager = nullptr;
    std::string m_Heard;
    std::string m_LabelAtAnswer;
    bool m_OpenAtAnswer = false;
};

TEST_F(ParentalGateTest, StartsClosedAndOpensWithTheInTrigger) {
    EXPECT_EQ(ParentalGateManager::Instance, m_Manager);
    EXPECT_FALSE(PanelOpen());
    ShowWithDigits("729");
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(m_Animator->triggers, std::vector<std::string>{"ScreenIn"});
}

TEST_F(ParentalGateTest, RightPressesHighlightOneWordAtATimeThenAnswerTrueBeforeClosing) {
    ShowWithDigits("729");
    EXPECT_EQ(m_Lock->LabelText(), "seven, two, nine");
    m_Lock->OnNumberButtonClicked(7);
    EXPECT_EQ(m_Lock->LabelText(), "<color=#FFDF3B>seven</color>, two, nine");
    m_Lock->OnNumberButtonClicked(2);
    EXPECT_EQ(m_Lock->LabelText(), "<color=#FFDF3B>seven</color>, <color=#FFDF3B>two</color>, nine");
    m_Lock->OnNumberButtonClicked(9);

    // The digits shrink from the front, 729 to 29 to 9, and the answer comes after the last press
    // has been notified.
    EXPECT_EQ(m_Heard, "press 7 (729) press 2 (29) press 9 (9) true ");
    EXPECT_EQ(m_LabelAtAnswer, "<color=#FFDF3B>seven</color>, <color=#FFDF3B>two</color>, <color=#FFDF3B>nine</color>");
    EXPECT_TRUE(m_OpenAtAnswer);
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(m_Lock->LabelText(), "");
    EXPECT_EQ(m_Lock->TotalNumbers(), 0);
    EXPECT_FALSE(m_Lock->ParentalLockCallBack);
}

TEST_F(ParentalGateTest, ARepeatedDigitIsPressedTwice) {
    ShowWithDigits("441");
    EXPECT_EQ(m_Lock->LabelText(), "four, four, one");
    // Only the front digit is used up, so the first press of 4 leaves "41" and highlights one
    // word, and the second press highlights the other.
    m_Lock->OnNumberButtonClicked(4);
    m_Lock->OnNumberButtonClicked(4);
    EXPECT_EQ(m_Lock->LabelText(), "<color=#FFDF3B>four</color>, <color=#FFDF3B>four</color>, one");
    m_Lock->OnNumberButtonClicked(1);
    EXPECT_EQ(m_Heard, "press 4 (441) press 4 (41) press 1 (1) true ");
}

TEST_F(ParentalGateTest, AWrongDigitAnswersFalseAndTheNextOpeningDrawsAgain) {
    ShowWithDigits("729");
    m_Lock->OnNumberButtonClicked(7);
    m_Lock->OnNumberButtonClicked(3);
    EXPECT_EQ(m_Heard, "press 7 (729) press 3 (29) false ");
    EXPECT_TRUE(m_OpenAtAnswer);
    EXPECT_FALSE(PanelOpen());

    // A press after the gate closed is still heard, and answers nothing.
    m_Lock->OnNumberButtonClicked(2);
    EXPECT_EQ(m_Heard, "press 7 (729) press 3 (29) false press 2 () ");

    ShowWithDigits("058");
    EXPECT_EQ(m_Lock->LabelText(), "zero, five, eight");
    m_Lock->OnNumberButtonClicked(0);
    EXPECT_EQ(m_Lock->LabelText(), "<color=#FFDF3B>zero</color>, five, eight");
}

TEST_F(ParentalGateTest, TheCloseButtonAnswersFalse) {
    ShowWithDigits("123");
    m_Lock->OnCloseButtonClicked();
    EXPECT_EQ(m_Heard, "false ");
    EXPECT_FALSE(PanelOpen());
}

TEST_F(ParentalGateTest, ACallbackMayOpenTheGateAgain) {
    ShowWithDigits("729");
    int answers = 0;
    // Replaces the callback set by ShowWithDigits with one that opens the gate again from inside
    // the answer. Finishing the first answer must not close the new opening or lose its callback.
    m_Lock->ParentalLockCallBack = [&](bool) {
        ++answers;
        m_Manager->Show([&](bool) { ++answers; });
    };
    m_Lock->OnNumberButtonClicked(1);
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(PanelOpen());
    // This opening was not seeded for chosen digits, so only the smallest length can be checked.
    EXPECT_GE(m_Lock->RandomNumberString().size(), 3u);
    m_Lock->OnCloseButtonClicked();
    EXPECT_EQ(answers, 2);
    EXPECT_FALSE(PanelOpen());
}

TEST_F(ParentalGateTest, EveryOpeningAsksThreeOrFourDigitsAsWords) {
    std::set<size_t> counts;
    for (int opening = 0; opening < 200; ++opening) {
        // Opened without a callback, so closing must also work when there is nobody to answer.
        m_Manager->Show(nullptr);
        const std::string digits = m_Lock->RandomNumberString();
        counts.insert(digits.size());
        std::string expected;
        static const char* words[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
        // Puts a comma before each word except the first, so "729" becomes "seven, two, nine".
        for (size_t i = 0; i < digits.size(); ++i) expected += (i ? ", " : "") + std::string(words[digits[i] - '0']);
        ASSERT_EQ(m_Lock->LabelText(), expected);
        m_Lock->OnCloseButtonClicked();
    }
    // Both lengths have to turn up and no other, which 200 openings make practically certain.
    EXPECT_EQ(counts, (std::set<size_t>{3, 4}));
}

TEST_F(ParentalGateTest, ASecondManagerIsDestroyedAndTheFirstStays) {
    Engine::GameObject* other = Engine::GameObject::Create("OtherGate");
    Engine::GameObject* panel = Engine::GameObject::Create("OtherPanel", other);
    auto* otherLock = panel->AddComponent<ParentalLock>(nullptr, nullptr);
    other->AddComponent<ParentalGateManager>(otherLock);
    // The surplus manager is gone after a frame, together with the object that carried it.
    RunFrames(1);
    EXPECT_EQ(ParentalGateManager::Instance, m_Manager);
    EXPECT_EQ(Engine::GameObject::Find("OtherGate"), nullptr);
}

} // namespace
