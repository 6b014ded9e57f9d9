#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "support/HeadlessFixture.h"

using Engine::Color;
using Engine::UI::ParseRichText;
using Engine::UI::RichTextRun;

namespace {

constexpr Color RED{1, 0, 0, 1};
constexpr Color YELLOW = Color::FromHex(0xFFDF3B);

struct ParseCase {
    const char* source;
    std::vector<RichTextRun> runs;
};

TEST(RichTextParseTest, ColourTagsBecomeRunsAndAnythingElseStaysText) {
    const ParseCase cases[] = {
        {"plain", {{"plain", std::nullopt}}},
        {"", {}},
        {"a <color=#FF0000>red</color> b", {{"a ", std::nullopt}, {"red", RED}, {" b", std::nullopt}}},
        // The parental gate's highlight: upper-case hex, the tag at the very start.
        {"<color=#FFDF3B>four</color>, two", {{"four", YELLOW}, {", two", std::nullopt}}},
        {"<COLOR=\"#ff0000\">x</Color>", {{"x", RED}}},
        {"<color=#FF000080>half</color>", {{"half", Color{1, 0, 0, 128.0f / 255.0f}}}},
        // Nested: the inner colour, then the outer again.
        {"<color=#FF0000>a<color=#FFDF3B>b</color>c</color>", {{"a", RED}, {"b", YELLOW}, {"c", RED}}},
        // Unclosed: colours to the end.
        {"x<color=#FF0000>rest", {{"x", std::nullopt}, {"rest", RED}}},
        // Not well formed: kept as written.
        {"<color=#FF00>a</color>", {{"<color=#FF00>a</color>", std::nullopt}}},
        {"<color=#GG0000>a", {{"<color=#GG0000>a", std::nullopt}}},
        {"<color=#FF0000 a", {{"<color=#FF0000 a", std::nullopt}}},
        {"a</color>b", {{"a</color>b", std::nullopt}}},
        {"<b>bold</b>", {{"<b>bold</b>", std::nullopt}}},
        // Same colour side by side is one run; empty tags leave nothing.
        {"<color=#FF0000>a</color><color=#FF0000>b</color><color=#FFDF3B></color>", {{"ab", RED}}},
    };
    for (const ParseCase& c : cases) {
        const auto parsed = ParseRichText(c.source);
        EXPECT_EQ(parsed.runs, c.runs) << c.source;
    }
    EXPECT_EQ(ParseRichText("a <color=#FF0000>red</color> b").PlainText(), "a red b");
    EXPECT_FALSE(ParseRichText("<color=#FF00>a").HasColor());
}

// Drawn through the software renderer: tagged words come out in their colour, the tags themselves are not
// drawn, and the rest keeps the label's colour.
class RichTextRenderTest : public HeadlessFixture {
protected:
    Engine::UI::Text* MakeText(const std::string& text, Color color) {
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        Engine::GameObject* object = Engine::GameObject::Create("Label", canvas);
        object->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({1600, 200});
        auto* label = object->AddComponent<Engine::UI::Text>();
        label->SetText(text);
        label->SetFontSize(80);
        label->SetColor(color);
        return label;
    }
    // Counts the picture's visible pixels close to the colour.
    static int CountNear(const Engine::Image& picture, Color color) {
        int count = 0;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x) {
                const Color c = picture.GetPixel(x, y);
                if (c.a > 0.8f && std::abs(c.r - color.r) < 0.1f && std::abs(c.g - color.g) < 0.1f &&
                    std::abs(c.b - color.b) < 0.1f)
                    ++count;
            }
        return count;
    }
};

TEST_F(RichTextRenderTest, TaggedWordsAreDrawnInTheirColourWithoutTheTags) {
    CreateCamera();
    Engine::UI::Text* rich = MakeText("one <color=#FF0000>two</color> three", Color::White());
    RunFrames(1);
    ASSERT_TRUE(rich->RenderedTexture());
    const Engine::Image& picture = rich->RenderedTexture()->Pixels();
    EXPECT_GT(CountNear(picture, RED), 50);
    EXPECT_GT(CountNear(picture, Color::White()), 50);

    // As wide as the same words without tags, give or take the spacing of words drawn one by one; the tags
    // would add hundreds of pixels.
    Engine::UI::Text* plain = MakeText("one two three", Color::White());
    RunFrames(1);
    ASSERT_TRUE(plain->RenderedTexture());
    EXPECT_NEAR(picture.Width(), plain->RenderedTexture()->Width(), 20);

    // Rich text off: the tags are ordinary text again.
    rich->SetSupportRichText(false);
    RunFrames(1);
    EXPECT_GT(rich->RenderedTexture()->Width(), plain->RenderedTexture()->Width() + 100);
    EXPECT_EQ(rich->DisplayedText(), "one <color=#FF0000>two</color> three");
}

TEST_F(RichTextRenderTest, UntaggedPartsTakeTheLabelsColourAndTheScreenShowsBoth) {
    CreateCamera(Color::Black());
    Engine::UI::Text* label = MakeText("<color=#FFDF3B>four</color> two", Color{0, 0, 1, 1});
    RunFrames(1);
    const Engine::Image shot = Screenshot();
    EXPECT_GT(CountNear(shot, YELLOW), 50);
    EXPECT_GT(CountNear(shot, Color{0, 0, 1, 1}), 50);

    // A new label colour makes the picture again (the colour is in it); an alpha change does not.
    const int made = label->RasterizeCount();
    label->SetColor({0, 1, 0, 1});
    RunFrames(1);
    EXPECT_EQ(label->RasterizeCount(), made + 1);
    label->SetColor({0, 1, 0, 0.5f});
    RunFrames(1);
    EXPECT_EQ(label->RasterizeCount(), made + 1);
}

TEST_F(RichTextRenderTest, WrapsBetweenWordsAcrossColours) {
    CreateCamera();
    Engine::UI::Text* label = MakeText("aaa <color=#FF0000>bbb ccc</color> ddd eee fff", Color::White());
    label->rectTransform().SetSizeDelta({260, 600});
    RunFrames(1);
    ASSERT_TRUE(label->RenderedTexture());
    EXPECT_LE(label->RenderedTexture()->Width(), 260);
    EXPECT_GE(label->RenderedTexture()->Height(), 80 * 2) << "more than one line";
}

} // namespace
