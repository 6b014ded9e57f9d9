/*
 * Plays the parental gate on a headless screen with taps and judges it by the colours in
 * screenshots. SeedFor finds a random seed under which the gate asks chosen digits, so the test
 * knows which keys to press. After a press, ScanQuestion takes a screenshot and ScanLabel walks
 * the question's rectangle column by column, looking for yellow and cream. The asset folder is
 * static state, so the fixture sets it before creating the gate and puts the former one back at
 * the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/Png.h"
#include "engine/ui/RectTransform.h"
#include "studio/ParentalGateManager.h"
#include "studio/ParentalGatePanel.h"
#include "studio/ParentalLock.h"
#include "support/HeadlessFixture.h"

namespace {

using Corvane::ParentalGate::ParentalGateManager;
using Corvane::ParentalGate::ParentalLock;

// The seed under which the gate's next drawing asks exactly these digits.
uint32_t SeedFor(const std::string& digits) {
    // The search leaves the generator wherever the last try ended, so the caller must seed again
    // with the result.
    for (uint32_t seed = 0; seed < 2000000; ++seed) {
        Engine::Random::Seed(seed);
        // The draws must come in the gate's own order: first how many digits, then the digits. For
        // "729" the first draw has to give 3, then 7, 2 and 9.
        if (Engine::Random::Range(ParentalLock::MIN_VALUE_OF_RANDOM_NUMBER, ParentalLock::MAX_VALUE_OF_RANDOM_NUMBER) !=
            static_cast<int>(digits.size()))
            continue;
        bool same = true;
        for (char digit : digits) same = same && Engine::Random::Range(0, 10) == digit - '0';
        if (same) return seed;
    }
    // A fatal assertion cannot stand in a function that returns a value, so the failure is
    // recorded and the test goes on with seed 0.
    ADD_FAILURE() << "no seed draws " << digits;
    return 0;
}

// Blue below 0.4 here and above 0.65 for cream keep the two apart: no pixel can count as both.
bool IsHighlightYellow(Engine::Color c) { return c.r > 0.9f && c.g > 0.78f && c.g < 0.95f && c.b < 0.4f; }
bool IsLabelCream(Engine::Color c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.65f; }

// Runs of screen columns holding yellow pixels inside the rectangle, joining runs less than `gap` apart (the
// letters of one word), so each highlighted word is one run.
struct Columns {
    int yellowRuns = 0;
    int lastYellow = -1;
    int lastCream = -1;
};
class ParentalGateRenderTest : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        m_PreviousAssets = Engine::AssetFolder::Path();
        const std::string built = std::string(MOONCAP_TEST_BINARY_DIR) + "/src/assets";
        Engine::AssetFolder::Set(std::filesystem::exists(built) ? built : std::string(MOONCAP_SOURCE_ASSETS_DIR));
        CreateCamera();
        m_Gate = Corvane::ParentalGate::CreateParentalGate();
    }
    void TearDown() override {
        HeadlessFixture::TearDown();
        Engine::AssetFolder::Set(m_PreviousAssets);
    }
    // A tap at the middle of a key, as the mouse would give it.
    void Press(int digit) {
        Engine::GameObject* key = Engine::GameObject::Find("Key" + std::to_string(digit));
        ASSERT_NE(key, nullptr);
        const Engine::Rect rect = key->GetComponent<Engine::UI::RectTransform>()->ScreenRect();
        const Engine::Vector2 middle{rect.x + rect.width / 2, rect.y + rect.height / 2};
        Tap(middle.x, middle.y);
    }
    Columns ScanQuestion() {
        Engine::GameObject* label = Engine::GameObject::Find("RandomNumberText");
        EXPECT_NE(label, nullptr);
        if (!label) return {};
        const Engine::Image shot = Screenshot();
        return ScanLabel(shot, label->GetComponent<Engine::UI::RectTransform>()->ScreenRect(), 12);
    }

    static Columns ScanLabel(const Engine::Image& shot, Engine::Rect area, int gap) {
        Columns result;
        // Far enough to the left that the first yellow column opens a run, even at x 0.
        int lastYellowColumn = -1000;
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
            bool yellow = false, cream = false;
            for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
                const Engine::Color c = HeadlessFixture::ScreenPixel(shot, x, y);
                yellow = yellow || IsHighlightYellow(c);
                cream = cream || IsLabelCream(c);
            }
            if (yellow) {
                // With a gap of 12, a yellow column at 112 still belongs to a run last seen at
                // 100, while one at 113 starts a new run.
                if (x - lastYellowColumn > gap) ++result.yellowRuns;
                lastYellowColumn = x;
                result.lastYellow = x;
            }
            if (cream) result.lastCream = x;
        }
        return result;
    }

    ParentalGateManager* m_Gate = nullptr;
    std::string m_PreviousAssets;
};

TEST_F(ParentalGateRenderTest, TwoRightPressesShowTwoYellowWords) {
    // Seeded right before Show, so that the gate's draws are the first ones after the seed.
    Engine::Random::Seed(SeedFor("729"));
    bool answered = false;
    m_Gate->Show([&](bool) { answered = true; });
    RunSeconds(0.5); // the panel has popped in

    const Columns before = ScanQuestion();
    EXPECT_EQ(before.yellowRuns, 0);
    EXPECT_GT(before.lastCream, 0);

    Press(7);
    EXPECT_EQ(ScanQuestion().yellowRuns, 1);
    Press(2);
    const Engine::Image shot = Screenshot();
    Engine::SavePngFile(std::string(MOONCAP_TEST_BINARY_DIR) + "/parental_gate_two_presses.png", shot);
    const Columns after = ScanQuestion();
    EXPECT_EQ(after.yellowRuns, 2);
    // "nine", not yet pressed, stays in the label's own colour, right of the yellow words.
    EXPECT_GT(after.lastCream, after.lastYellow);
    EXPECT_FALSE(answered);
    EXPECT_TRUE(m_Gate->IsShown());

    // The last digit must both call back and close the gate by the time the tap returns.
    Press(9);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(m_Gate->IsShown());
}

} // namespace
