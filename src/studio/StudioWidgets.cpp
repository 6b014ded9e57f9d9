/*
 * Puts together small interface pieces from pictures and labels made elsewhere. A button is a
 * picture whose own object also gets a Button component; a text is a kit label with its rectangle
 * and flags set. The functions return the component, and its object is reached through
 * gameObject().
 */
#include "studio/StudioWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "studio/LateArt.h"
#include "uikit/UiKit.h"

namespace Corvane::Studio {

// The Button goes on the picture's own object, so both share one position and size and are
// switched on and off together.
Engine::UI::Button* MakeArtButton(Engine::GameObject* parent, const std::string& name, const std::string& artPath,
                                  Engine::Vector2 position, Engine::Vector2 size, Engine::Color fallback,
                                  std::function<void()> onClick) {
    Engine::UI::Image* image = Mooncap::Scenes::MakeArtPanel(parent, name, artPath, position, size, fallback);
    auto* button = image->gameObject().AddComponent<Engine::UI::Button>();
    button->OnClick().AddListener(std::move(onClick));
    return button;
}

// Differs from MakeArtButton only in the call that makes the picture.
Engine::UI::Button* MakeLateArtButton(Engine::GameObject* parent, const std::string& name, const std::string& artPath,
                                      Engine::Vector2 position, Engine::Vector2 size, Engine::Color fallback,
                                      std::function<void()> onClick) {
    Engine::UI::Image* image = MakeLateArtPanel(parent, name, artPath, position, size, fallback);
    auto* button = image->gameObject().AddComponent<Engine::UI::Button>();
    button->OnClick().AddListener(std::move(onClick));
    return button;
}

Engine::UI::Text* AddButtonLabel(Engine::UI::Button* button, const std::string& text, float fontSize,
                                 Engine::Color color) {
    // The name is derived from the button's: "Key7" gets "Key7Label".
    Engine::UI::Text* label = Mooncap::Scenes::MakeLabel(&button->gameObject(), button->gameObject().Name() + "Label",
                                                         text, {0, 0}, fontSize, color);
    label->gameObject().GetComponent<Engine::UI::RectTransform>()->SetStretchFull();
    label->SetBold(true);
    // Without this the label, which covers the whole button, could take the touch meant for it.
    label->SetRaycastTarget(false);
    return label;
}

Engine::UI::Text* MakeTextBox(Engine::GameObject* parent, const std::string& name, const std::string& text,
                              Engine::Vector2 position, Engine::Vector2 size, float fontSize, Engine::Color color) {
    Engine::UI::Text* label = Mooncap::Scenes::MakeLabel(parent, name, text, position, fontSize, color);
    // Wrapping depends on this size: lines break at its width.
    label->gameObject().GetComponent<Engine::UI::RectTransform>()->SetSizeDelta(size);
    label->SetWrap(true);
    label->SetRaycastTarget(false);
    return label;
}

} // namespace Corvane::Studio
