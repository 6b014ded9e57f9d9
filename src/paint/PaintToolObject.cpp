/*
 * Builds one palette button as a small tree of UI objects and passes changes on to its picture,
 * click and glow. Create makes the cell with its children and attaches the component holding
 * pointers to them; Init then fills in the key, picture, tint, click action and selection. The
 * glow object's active flag is the only record of selection, so what is drawn and what IsSelected
 * answers cannot disagree.
 */
#include "paint/PaintToolObject.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Mooncap::Paint {

namespace {
// The glow reaches this far beyond the cell on every side, in canvas units.
constexpr float GLOW_MARGIN = 14;
constexpr Engine::Color GLOW_FALLBACK = Engine::Color::FromHex(0xFFE066);
} // namespace

PaintToolObject* PaintToolObject::Create(Engine::GameObject* parent, const std::string& name, Engine::Vector2 cellSize,
                                         const std::shared_ptr<Engine::Sprite>& glowSprite,
                                         const std::shared_ptr<Engine::Sprite>& backing) {
    Engine::GameObject* cell = Engine::GameObject::Create(name, parent);
    auto* rect = cell->AddComponent<Engine::UI::RectTransform>();
    // Both anchors sit at the middle of the parent's left edge, so the cell keeps its own size
    // when the content panel is widened.
    rect->SetAnchors({0, 0.5f}, {0, 0.5f});
    rect->SetSizeDelta(cellSize);

    Engine::GameObject* glowObject = Engine::GameObject::Create("Glow", cell);
    // A 150 by 150 cell gets a glow of 178 by 178: 150 plus 14 on either side.
    glowObject->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta(
        {cellSize.x + 2 * GLOW_MARGIN, cellSize.y + 2 * GLOW_MARGIN});
    auto* glow = glowObject->AddComponent<Engine::UI::Image>();
    glow->SetSprite(glowSprite);
    glow->SetColor(glowSprite ? Engine::Color::White() : GLOW_FALLBACK);
    // The glow is larger than the cell, so it must not catch touches; only the picture, which
    // carries the button, should.
    glow->SetRaycastTarget(false);
    glowObject->SetActive(false);

    if (backing) {
        Engine::GameObject* backObject = Engine::GameObject::Create("Backing", cell);
        backObject->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta(cellSize);
        auto* back = backObject->AddComponent<Engine::UI::Image>();
        back->SetSprite(backing);
        back->SetRaycastTarget(false);
    }

    // Created after the glow and backing so that it is drawn over them.
    Engine::GameObject* pictureObject = Engine::GameObject::Create("Image", cell);
    pictureObject->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta(cellSize);
    auto* image = pictureObject->AddComponent<Engine::UI::Image>();
    auto* button = pictureObject->AddComponent<Engine::UI::Button>();
    button->SetTargetGraphic(image);
    return cell->AddComponent<PaintToolObject>(image, button, glow);
}

void PaintToolObject::Init(int objectType, std::shared_ptr<Engine::Sprite> image, Engine::Color color,
                           std::function<void()> action, bool isSelected) {
    m_ObjectType = objectType;
    SetImage(std::move(image));
    SetColor(color);
    AddListener(std::move(action));
    SetSelected(isSelected);
}

void PaintToolObject::SetSelected(bool selected) {
    if (m_GlowImage) m_GlowImage->gameObject().SetActive(selected);
}

bool PaintToolObject::IsSelected() const { return m_GlowImage && m_GlowImage->gameObject().ActiveSelf(); }

void PaintToolObject::SetImage(std::shared_ptr<Engine::Sprite> sprite) {
    if (m_Image) m_Image->SetSprite(std::move(sprite));
}

void PaintToolObject::SetColor(Engine::Color color) {
    if (m_Image) m_Image->SetColor(color);
}

void PaintToolObject::AddListener(std::function<void()> action) {
    // Nothing here removes an earlier listener, so a second Init with an action adds to the first
    // one's.
    if (m_Button && action) m_Button->OnClick().AddListener(std::move(action));
}

} // namespace Mooncap::Paint
