/*
 * Makes the basic objects that scenes are put together from: a camera, canvases and UI elements.
 * Each function creates a game object, adds its components and returns a plain pointer, so that
 * the caller can go on adjusting it. Panels and labels share MakeElement for their placing, and
 * the full-screen panel is an ordinary panel stretched afterwards.
 */
#include "scenes/SceneKit.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Mooncap::Scenes {

Engine::GameObject* MakeCamera(Engine::Color background) {
    Engine::GameObject* camera = Engine::GameObject::Create("Main Camera");
    camera->AddComponent<Engine::Camera>()->SetBackgroundColor(background);
    return camera;
}

Engine::GameObject* MakeCanvas(const std::string& name, int sortOrder) {
    Engine::GameObject* canvas = Engine::GameObject::Create(name);
    canvas->AddComponent<Engine::UI::Canvas>()->SetSortOrder(sortOrder);
    return canvas;
}

namespace {
// The RectTransform goes on first, so the graphic added by the caller finds its rect already
// placed and sized.
Engine::GameObject* MakeElement(Engine::GameObject* parent, const std::string& name, Engine::Vector2 position,
                                Engine::Vector2 size) {
    Engine::GameObject* element = Engine::GameObject::Create(name, parent);
    auto* rect = element->AddComponent<Engine::UI::RectTransform>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return element;
}
} // namespace

Engine::UI::Image* MakePanel(Engine::GameObject* parent, const std::string& name, Engine::Vector2 position,
                             Engine::Vector2 size, Engine::Color color) {
    auto* image = MakeElement(parent, name, position, size)->AddComponent<Engine::UI::Image>();
    image->SetColor(color);
    return image;
}

Engine::UI::Image* MakeFullScreenPanel(Engine::GameObject* parent, const std::string& name, Engine::Color color) {
    // The zero position and size only fill the arguments: SetStretchFull then ties the rect to its
    // parent.
    Engine::UI::Image* image = MakePanel(parent, name, {0, 0}, {0, 0}, color);
    image->gameObject().GetComponent<Engine::UI::RectTransform>()->SetStretchFull();
    return image;
}

// The box is 1.4 times the font size high, so size 34 gives 47.6 units.
Engine::UI::Text* MakeLabel(Engine::GameObject* parent, const std::string& name, const std::string& text,
                            Engine::Vector2 position, float fontSize, Engine::Color color) {
    // Wide enough for a title line; centred on the position.
    auto* label = MakeElement(parent, name, position, {1800, fontSize * 1.4f})->AddComponent<Engine::UI::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(Engine::UI::TextAlignment::Center);
    return label;
}

} // namespace Mooncap::Scenes
