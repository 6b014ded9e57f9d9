#include "studio/ParentalGatePanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ReleaseWhenHidden.h"
#include "engine/ui/Text.h"
#include "studio/LateArt.h"
#include "studio/PanelAnimatorSetup.h"
#include "studio/ParentalGateManager.h"
#include "studio/ParentalLock.h"
#include "studio/StudioCanvasOrder.h"
#include "studio/StudioWidgets.h"
#include "uikit/UiKit.h"

namespace Corvane::ParentalGate {

namespace {
namespace Kit = Mooncap::Scenes;

constexpr Engine::Vector2 PANEL_SIZE{1100, 760};
constexpr Engine::Vector2 KEY_SIZE{150, 150};
constexpr Engine::Vector2 CLOSE_SIZE{120, 120};
// The question band of the panel art: 960x130, its centre 251 units above the panel's.
constexpr Engine::Vector2 QUESTION_POSITION{0, 251};
constexpr Engine::Vector2 QUESTION_SIZE{940, 120};
constexpr float QUESTION_FONT_SIZE = 64;
constexpr float HINT_FONT_SIZE = 34;
constexpr float KEY_FONT_SIZE = 72;
// With keys 150 wide this leaves gaps of 30 units.
constexpr float KEY_SPACING = 180; // centre to centre
constexpr float UPPER_ROW_Y = -10, LOWER_ROW_Y = -195;
constexpr const char* HINT = "Grown-ups: press these numbers in order";
// Two rows of five keys: 1 to 5, then 6 to 9 and 0.
constexpr int KEY_ORDER[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0};

Engine::Color Dim() {
    Engine::Color dim = Kit::FADE_NIGHT;
    dim.a = 0.7f;
    return dim;
}
} // namespace

ParentalGateManager* CreateParentalGate() {
    if (ParentalGateManager::Instance) return ParentalGateManager::Instance;
    Engine::GameObject* canvas = Kit::MakeCanvas("ParentalGate", Studio::PARENTAL_GATE_CANVAS_ORDER);
    // The dimmed screen and the panel keep the home screen's buttons from being pressed, but a touch on them
    // that misses the gate's own keys still reaches the scene behind: its decorations answer taps while the
    // gate is shown (the other home-screen objects ask whether a popup is open and ignore them).
    Engine::UI::Image* dim = Kit::MakeFullScreenPanel(canvas, "ParentalLockPanel", Dim());
    dim->SetPassesTouchesToWorld(true);
    Engine::GameObject* cover = &dim->gameObject();
    // Opened a few times an hour at most: closed, it keeps only its pictures' CPU copies (about 6 MiB less).
    cover->AddComponent<Engine::UI::ReleaseWhenHidden>();
    Engine::UI::Image* panelArt =
        Studio::MakeLateArtPanel(cover, "Panel", Kit::Art::PARENTAL_GATE_PANEL, {0, 0}, PANEL_SIZE, Kit::NIGHT_BLUE);
    panelArt->SetPassesTouchesToWorld(true);
    Engine::GameObject* panel = &panelArt->gameObject();

    Engine::UI::Text* question = Studio::MakeTextBox(panel, "RandomNumberText", "", QUESTION_POSITION, QUESTION_SIZE,
                                                     QUESTION_FONT_SIZE, Kit::MOON_CREAM);
    question->SetBold(true);
    Studio::MakeTextBox(panel, "Hint", HINT, {0, 150}, {940, 50}, HINT_FONT_SIZE, Kit::MOON_CREAM);

    Studio::PanelAnimator* animator =
        Studio::AttachPanelAnimator(cover, panel->Name(), Studio::PanelKind::ParentalGate);
    auto* lock = cover->AddComponent<ParentalLock>(question, animator);

    for (int i = 0; i < 10; ++i) {
        const int digit = KEY_ORDER[i];
        const Engine::Vector2 position{static_cast<float>(i % 5 - 2) * KEY_SPACING, i < 5 ? UPPER_ROW_Y : LOWER_ROW_Y};
        Engine::UI::Button* key = Studio::MakeLateArtButton(
            panel, "Key" + std::to_string(digit), Kit::Art::PARENTAL_GATE_KEY, position, KEY_SIZE, Kit::DEEP_PURPLE,
            [lock, digit] { lock->OnNumberButtonClicked(digit); });
        Studio::AddButtonLabel(key, std::to_string(digit), KEY_FONT_SIZE, Kit::MOON_CREAM);
    }
    Studio::MakeLateArtButton(panel, "CloseButton", Kit::Art::BUTTON_CLOSE,
                              {PANEL_SIZE.x / 2 - 40, PANEL_SIZE.y / 2 - 40}, CLOSE_SIZE, Kit::PUMPKIN_ORANGE,
                              [lock] { lock->OnCloseButtonClicked(); });

    return canvas->AddComponent<ParentalGateManager>(lock);
}

} // namespace Corvane::ParentalGate
