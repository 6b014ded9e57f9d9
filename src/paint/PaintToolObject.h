#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "paint/IPaintTool.h"

namespace Engine {
class GameObject;
namespace UI {
class Button;
class Image;
} // namespace UI
} // namespace Engine

namespace Mooncap::Paint {

// One button of a palette: the item's picture, the clickable button over it and the glow shown while it is the
// chosen one. m_ObjectType is the item's key (a MaskType, ColorName, GlitterType or StampType value).
class PaintToolObject : public Engine::Component, public IPaintTool {
public:
    PaintToolObject(Engine::UI::Image* image, Engine::UI::Button* button, Engine::UI::Image* glowImage)
        : m_Image(image), m_Button(button), m_GlowImage(glowImage) {}

    // The palette's template: a cell of cellSize canvas units under `parent`, the glow (glowSprite, or a plain
    // ring colour without it) behind the picture.
    // backing (may be none) is drawn under the picture, the size of the cell.
    static PaintToolObject* Create(Engine::GameObject* parent, const std::string& name, Engine::Vector2 cellSize,
                                   const std::shared_ptr<Engine::Sprite>& glowSprite,
                                   const std::shared_ptr<Engine::Sprite>& backing = nullptr);

    void Init(int objectType, std::shared_ptr<Engine::Sprite> image, Engine::Color color, std::function<void()> action,
              bool isSelected);
    void SetSelected(bool selected);
    bool IsSelected() const;

    void SetImage(std::shared_ptr<Engine::Sprite> sprite) override;
    void SetColor(Engine::Color color) override;
    void AddListener(std::function<void()> action) override;
    void SetObjectType(int objectType) { m_ObjectType = objectType; }
    int GetPaintToolType() const { return m_ObjectType; }
    Engine::UI::Button* GetButton() const { return m_Button; }

private:
    Engine::UI::Image* m_Image = nullptr;
    Engine::UI::Button* m_Button = nullptr;
    Engine::UI::Image* m_GlowImage = nullptr;
    int m_ObjectType = -1;
};

} // namespace Mooncap::Paint
