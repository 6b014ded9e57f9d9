/*
 * Builds the popup that lists other games, once, and connects it to its manager. The frame, title,
 * status line, empty list and buttons are made first; the manager is made last and receives the
 * popup object plus two callbacks, one that rebuilds the rows from a list of apps and one that
 * sets the status text. Presses travel the other way, from the buttons through a shared slot to
 * the manager.
 */
#include "studio/OtherAppsPopup.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ReleaseWhenHidden.h"
#include "engine/ui/Text.h"
#include "studio/CrossAdvertiseManager.h"
#include "studio/LateArt.h"
#include "studio/StudioCanvasOrder.h"
#include "studio/StudioWidgets.h"
#include "uikit/UiKit.h"

namespace Corvane::CrossAdvertisement {

namespace {
namespace Kit = Mooncap::Scenes;

constexpr Engine::Vector2 FRAME_SIZE{1000, 640};
constexpr Engine::Vector2 TITLE_POSITION{0, 231}; // the frame art's title band
constexpr Engine::Vector2 ROW_SIZE{840, 100};
constexpr float FIRST_ROW_Y = 120, ROW_STEP = 112;
// Rows sit at y 120, 8 and -104. A fourth at -216 would span -166 to -266 and overlap the
// learn-more button, whose top is at -170.
constexpr size_t MAX_ROWS = 3; // what the frame holds
constexpr Engine::Vector2 BUTTON_SIZE{300, 120};
constexpr Engine::Vector2 CLOSE_SIZE{120, 120};
constexpr Engine::Color ROW_COLOR = Engine::Color::FromHex(0x6B3FA0);

// Rebuilds the game rows under `list` for the apps given.
void FillRows(Engine::GameObject* list, const std::shared_ptr<CrossAdvertiseManager*>& manager,
              const std::vector<OtherApp>& apps) {
    // Walks a copy of the child list, so destroying rows cannot disturb the loop.
    for (Engine::Transform* row : std::vector<Engine::Transform*>(list->transform().Children()))
        Engine::Object::Destroy(&row->gameObject());
    // Extra games are logged and not shown: with 5 apps the rows are the first 3, in list order.
    if (apps.size() > MAX_ROWS)
        Engine::Log::Info("Other apps: the popup shows the first " + std::to_string(MAX_ROWS) + " of " +
                          std::to_string(apps.size()) + " games");
    for (size_t i = 0; i < apps.size() && i < MAX_ROWS; ++i) {
        // Copied because the click handler runs later, when the apps reference may no longer be
        // valid.
        const std::string name = apps[i].name;
        Engine::UI::Image* row = Kit::MakePanel(
            list, "Game" + name, {0, FIRST_ROW_Y - ROW_STEP * static_cast<float>(i)}, ROW_SIZE, ROW_COLOR);
        row->gameObject().AddComponent<Engine::UI::Button>()->OnClick().AddListener([manager, name] {
            if (*manager) (*manager)->OnGameButtonClicked(name);
        });
        Engine::UI::Text* title =
            Studio::MakeTextBox(&row->gameObject(), "Title", apps[i].title, {0, 20}, {800, 50}, 40, Kit::MOON_CREAM);
        title->SetBold(true);
        Studio::MakeTextBox(&row->gameObject(), "Description", apps[i].description, {0, -25}, {800, 40}, 28,
                            Kit::MOON_CREAM);
    }
}
} // namespace

CrossAdvertiseManager* CreateCrossAdvertisement() {
    if (CrossAdvertiseManager::Instance) return CrossAdvertiseManager::Instance;
    Engine::GameObject* canvas = Kit::MakeCanvas("CrossAdvertisement", Studio::CROSS_PROMOTION_CANVAS_ORDER);
    Engine::Color dim = Kit::FADE_NIGHT;
    dim.a = 0.65f;
    Engine::GameObject* popup = &Kit::MakeFullScreenPanel(canvas, "OtherAppsPopup", dim)->gameObject();
    popup->AddComponent<Engine::UI::ReleaseWhenHidden>();
    Engine::GameObject* frame =
        &Studio::MakeLateArtPanel(popup, "Frame", Kit::Art::MESSAGEBOX_FRAME, {0, 0}, FRAME_SIZE, Kit::MOON_CREAM)
             ->gameObject();
    Engine::UI::Text* title =
        Studio::MakeTextBox(frame, "Title", "More games from Mooncap", TITLE_POSITION, {900, 70}, 48, Kit::MOON_CREAM);
    title->SetBold(true);
    // Starts empty; the manager writes it through the last callback it is given below.
    Engine::UI::Text* status = Studio::MakeTextBox(frame, "Status", "", {0, 20}, {860, 200}, 40, Kit::OUTLINE_PLUM);
    Engine::GameObject* list = Engine::GameObject::Create("GameList", frame);
    // Stretched over the frame, so row positions count from the frame's centre.
    list->AddComponent<Engine::UI::RectTransform>()->SetStretchFull();

    // Holds null until the manager exists. The buttons and the row handlers share this slot, so
    // filling it once connects all of them, rows made later included.
    auto manager = std::make_shared<CrossAdvertiseManager*>(nullptr);
    Engine::UI::Button* learnMore = Studio::MakeLateArtButton(frame, "LearnMoreButton", Kit::Art::MESSAGEBOX_BUTTON,
                                                              {0, -230}, BUTTON_SIZE, Kit::PUMPKIN_ORANGE, [manager] {
                                                                  if (*manager) (*manager)->OnLearnMoreButtonClicked();
                                                              });
    Studio::AddButtonLabel(learnMore, "Learn more", 40, Kit::MOON_CREAM);
    Studio::MakeLateArtButton(frame, "CloseButton", Kit::Art::BUTTON_CLOSE,
                              {FRAME_SIZE.x / 2 - 40, FRAME_SIZE.y / 2 - 40}, CLOSE_SIZE, Kit::PUMPKIN_ORANGE,
                              [manager] {
                                  if (*manager) (*manager)->OnCloseButtonClicked();
                              });

    *manager = canvas->AddComponent<CrossAdvertiseManager>(
        popup, [list, manager](const std::vector<OtherApp>& apps) { FillRows(list, manager, apps); },
        [status](const std::string& text) { status->SetText(text); });
    return *manager;
}

} // namespace Corvane::CrossAdvertisement
