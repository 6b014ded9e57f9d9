#pragma once
#include <functional>
#include <memory>
#include <string>

#include "character/CharacterType.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {
class Sprite;
}
namespace Engine::UI {
class Button;
class Image;
class Text;
} // namespace Engine::UI

namespace Mooncap::Home {

// One character's button in the character selection popup: its picture on a round background, its name under it.
class CharacterUIComponent : public Engine::Component {
public:
    // Tint of a disabled button.
    static constexpr Engine::Color BLACK_OVERLAY{0.3301887f, 0.3301887f, 0.3301887f, 0.8f};

    CharacterUIComponent(Engine::UI::Image* characterImage, Engine::UI::Image* buttonImage,
                         Engine::UI::Button* characterUIButton, Engine::UI::Text* characterNameText)
        : m_CharacterImage(characterImage), m_ButtonImage(buttonImage), m_CharacterUIButton(characterUIButton),
          m_CharacterNameText(characterNameText) {}

    void Init(Character::CharacterType type, std::shared_ptr<Engine::Sprite> picture, const std::string& name,
              std::function<void()> onClick);
    Character::CharacterType GetCharacherType() const { return CharacherComponentType; }
    // The button image turns white when interactable and BLACK_OVERLAY when not; the picture is untouched.
    void SetInteractable(bool interactable);
    void SetBlackOverlayAndDisable();
    void RemoveBlackOverlayAndEnable();

    Engine::UI::Button* Button() const { return m_CharacterUIButton; }
    Engine::UI::Image* CharacterImage() const { return m_CharacterImage; }
    Engine::UI::Image* ButtonImage() const { return m_ButtonImage; }

    Character::CharacterType CharacherComponentType = Character::CharacterType::None;

private:
    Engine::UI::Image* m_CharacterImage;
    Engine::UI::Image* m_ButtonImage;
    Engine::UI::Button* m_CharacterUIButton;
    Engine::UI::Text* m_CharacterNameText; // may be absent
};

} // namespace Mooncap::Home
