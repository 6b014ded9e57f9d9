/*
 * Fills one character button and switches its look together with its clickability. Init sets
 * picture, type, name and click handler; the other methods then change tint and interactable state
 * as a pair. Each widget is checked for null, so a button lacking one still works with the rest.
 */
#include "home/CharacterUIComponent.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Mooncap::Home {

void CharacterUIComponent::Init(Character::CharacterType type, std::shared_ptr<Engine::Sprite> picture,
                                const std::string& name, std::function<void()> onClick) {
    // Without a picture the image keeps the sprite it already has.
    if (m_CharacterImage && picture) m_CharacterImage->SetSprite(std::move(picture));
    CharacherComponentType = type;
    if (m_CharacterNameText) m_CharacterNameText->SetText(name);
    // Adds a listener rather than replacing one, so calling Init twice would run both handlers on
    // a click.
    if (m_CharacterUIButton && onClick) m_CharacterUIButton->OnClick().AddListener(std::move(onClick));
}

void CharacterUIComponent::SetInteractable(bool interactable) {
    if (m_CharacterUIButton) m_CharacterUIButton->SetInteractable(interactable);
    if (m_ButtonImage) m_ButtonImage->SetColor(interactable ? Engine::Color::White() : BLACK_OVERLAY);
}

void CharacterUIComponent::SetBlackOverlayAndDisable() {
    if (m_CharacterUIButton) m_CharacterUIButton->SetInteractable(false);
    if (m_CharacterImage) m_CharacterImage->SetColor(BLACK_OVERLAY);
    if (m_ButtonImage) m_ButtonImage->SetColor(BLACK_OVERLAY);
}

// White is the neutral tint, so both images return to their own colours.
void CharacterUIComponent::RemoveBlackOverlayAndEnable() {
    if (m_CharacterUIButton) m_CharacterUIButton->SetInteractable(true);
    if (m_CharacterImage) m_CharacterImage->SetColor(Engine::Color::White());
    if (m_ButtonImage) m_ButtonImage->SetColor(Engine::Color::White());
}

} // namespace Mooncap::Home
