/*
 * Builds the message boxes once, all hidden, and wires their buttons to a single manager. The type
 * picks a title and a row of button looks; each box then gets a frame, an empty text, its buttons
 * and an animator, and is recorded in a list. The manager is constructed last because it takes
 * that finished list, so the buttons made earlier reach it through a shared slot. A press goes to
 * OnButtonClicked with the box type and the button type fixed when the button was made.
 */
#include "studio/MessageBoxPanels.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ReleaseWhenHidden.h"
#include "engine/ui/Text.h"
#include "studio/CommonMessageBoxManager.h"
#include "studio/LateArt.h"
#include "studio/PanelAnimatorSetup.h"
#include "studio/StudioCanvasOrder.h"
#include "studio/StudioWidgets.h"
#include "uikit/UiKit.h"

namespace Corvane::CommonMessageBox {

namespace {
namespace Kit = Mooncap::Scenes;

constexpr Engine::Vector2 FRAME_SIZE{1000, 640};
constexpr Engine::Vector2 BUTTON_SIZE{270, 108};
constexpr Engine::Vector2 CLOSE_SIZE{120, 120};
constexpr Engine::Vector2 TITLE_POSITION{0, 231}; // the frame art's title band
constexpr Engine::Vector2 TEXT_POSITION{0, 30};
constexpr Engine::Vector2 TEXT_SIZE{860, 270};
constexpr float TEXT_FONT_SIZE = 44;
constexpr float BUTTON_FONT_SIZE = 44;
constexpr float BUTTON_ROW_Y = -200;
constexpr float BUTTON_SPACING = 300; // centre to centre

// How a button looks: the tick art for yes-like answers, the cross for no-like ones, a worded orange one else.
struct ButtonLook {
    ButtonType type;
    const char* art;
    const char* label; // empty: the art says it
};

// The order here is the order on screen, left to right: YesNoLater gives Yes, Later, No, which
// puts Later in the middle.
std::vector<ButtonLook> RowButtons(MessageBoxTye type) {
    const ButtonLook yes{ButtonType::Yes, Kit::Art::MESSAGEBOX_BUTTON_YES, ""};
    const ButtonLook no{ButtonType::No, Kit::Art::MESSAGEBOX_BUTTON_NO, ""};
    const ButtonLook ok{ButtonType::OK, Kit::Art::MESSAGEBOX_BUTTON_YES, ""};
    const ButtonLook cancel{ButtonType::Cancel, Kit::Art::MESSAGEBOX_BUTTON_NO, ""};
    switch (type) {
    case MessageBoxTye::YesNoClose: return {yes, no};
    case MessageBoxTye::OKCancel: return {ok, cancel};
    case MessageBoxTye::OK: return {ok};
    case MessageBoxTye::YesNoLater: return {yes, {ButtonType::Later, Kit::Art::MESSAGEBOX_BUTTON, "Later"}, no};
    case MessageBoxTye::RateUs: return {{ButtonType::RateUs, Kit::Art::MESSAGEBOX_BUTTON, "Rate us"}, cancel};
    case MessageBoxTye::AllowDontAllow:
        return {{ButtonType::Allow, Kit::Art::MESSAGEBOX_BUTTON_YES, ""},
                {ButtonType::DontAllow, Kit::Art::MESSAGEBOX_BUTTON_NO, ""}};
    case MessageBoxTye::None: break;
    }
    // Among the named types only None gets here. An empty row must not reach the layout below,
    // where size() - 1 would wrap around.
    return {};
}

// The words in the frame's title band.
const char* Title(MessageBoxTye type) {
    switch (type) {
    case MessageBoxTye::RateUs: return "Rate us";
    case MessageBoxTye::AllowDontAllow: return "Permission";
    case MessageBoxTye::OK: return "Note";
    // Covers YesNoClose, OKCancel and YesNoLater; a new type is titled as a question until it gets
    // its own case.
    default: return "Question";
    }
}

// None is left out, since it has no buttons. A new type must be added here as well as in
// RowButtons, or no box is built for it.
constexpr MessageBoxTye ALL_TYPES[] = {MessageBoxTye::YesNoClose, MessageBoxTye::OKCancel,
                                       MessageBoxTye::OK,         MessageBoxTye::YesNoLater,
                                       MessageBoxTye::RateUs,     MessageBoxTye::AllowDontAllow};
} // namespace

CommonMessageBoxManager* CreateCommonMessageBox() {
    if (CommonMessageBoxManager::Instance) return CommonMessageBoxManager::Instance;
    Engine::GameObject* canvas = Kit::MakeCanvas("CommonMessageBox", Studio::MESSAGE_BOX_CANVAS_ORDER);
    Engine::Color dim = Kit::FADE_NIGHT;
    dim.a = 0.65f;
    Engine::GameObject* background = &Kit::MakeFullScreenPanel(canvas, "TransparentBG", dim)->gameObject();

    // The buttons reach the manager made at the end.
    auto manager = std::make_shared<CommonMessageBoxManager*>(nullptr);
    // The handler keeps the slot, not its current value, which is still null; a press before the
    // slot is filled does nothing.
    auto press = [manager](MessageBoxTye box, ButtonType button) {
        return [manager, box, button] {
            if (*manager) (*manager)->OnButtonClicked(box, button);
        };
    };

    std::vector<MessageBoxData> boxes;
    for (MessageBoxTye type : ALL_TYPES) {
        Engine::GameObject* box = Engine::GameObject::Create(std::string(ToString(type)) + "MessageBox", canvas);
        box->AddComponent<Engine::UI::RectTransform>()->SetStretchFull();
        box->AddComponent<Engine::UI::ReleaseWhenHidden>();
        Engine::GameObject* frame =
            &Studio::MakeLateArtPanel(box, "Frame", Kit::Art::MESSAGEBOX_FRAME, {0, 0}, FRAME_SIZE, Kit::MOON_CREAM)
                 ->gameObject();
        Studio::MakeTextBox(frame, "Title", Title(type), TITLE_POSITION, {900, 70}, 48, Kit::MOON_CREAM)->SetBold(true);
        Engine::UI::Text* text =
            Studio::MakeTextBox(frame, "MessageText", "", TEXT_POSITION, TEXT_SIZE, TEXT_FONT_SIZE, Kit::OUTLINE_PLUM);

        const std::vector<ButtonLook> row = RowButtons(type);
        // Centres the row on the frame: three buttons stand at -300, 0 and 300, two at -150 and
        // 150, one at 0.
        const float firstX = -BUTTON_SPACING * static_cast<float>(row.size() - 1) / 2;
        for (size_t i = 0; i < row.size(); ++i) {
            Engine::UI::Button* button =
                Studio::MakeLateArtButton(frame, std::string(ToString(row[i].type)) + "Button", row[i].art,
                                          {firstX + BUTTON_SPACING * static_cast<float>(i), BUTTON_ROW_Y}, BUTTON_SIZE,
                                          Kit::PUMPKIN_ORANGE, press(type, row[i].type));
            // Tests the first character, so a label may be empty but never null.
            if (*row[i].label) Studio::AddButtonLabel(button, row[i].label, BUTTON_FONT_SIZE, Kit::MOON_CREAM);
        }
        // This type alone has a corner button besides its row. Its centre is at (460, 280), so the
        // 120-wide art reaches 20 past the frame's edges.
        if (type == MessageBoxTye::YesNoClose)
            Studio::MakeLateArtButton(frame, "CloseButton", Kit::Art::BUTTON_CLOSE,
                                      {FRAME_SIZE.x / 2 - 40, FRAME_SIZE.y / 2 - 40}, CLOSE_SIZE, Kit::PUMPKIN_ORANGE,
                                      press(type, ButtonType::Close));

        // The animator sits on the box but scales the child frame; passing the frame's own name
        // keeps the clip paths matching if it is renamed.
        Studio::AttachPanelAnimator(box, frame->Name(), Studio::PanelKind::MessageBox);
        box->SetActive(false);
        boxes.push_back({type, text, box});
    }
    background->SetActive(false);
    *manager = canvas->AddComponent<CommonMessageBoxManager>(std::move(boxes), background);
    return *manager;
}

} // namespace Corvane::CommonMessageBox
