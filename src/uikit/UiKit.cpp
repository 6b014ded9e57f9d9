/*
 * Builds cameras, canvases and UI elements in code. Elements share one path: a child object with a
 * rectangle is made first, an image or text is added to it, and the fuller builders then adjust
 * what the simpler ones return. Art is laid over a panel that already has its fallback colour, so
 * a failed load needs no clean-up. Sprites come from one table shared by all callers of LoadArt.
 */
#include "uikit/UiKit.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/TextureCache.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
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
    auto* ui = canvas->AddComponent<Engine::UI::Canvas>();
    ui->SetSortOrder(sortOrder);
    // Every layout is made for 1920x1080 and stays whole on any screen shape: smaller on a narrower screen,
    // with its corners' buttons in the screen's corners.
    ui->SetExpandsToScreen(true);
    return canvas;
}

namespace {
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
    // Zero position and size are only starting values; the stretch below ties the panel's extent
    // to its parent.
    Engine::UI::Image* image = MakePanel(parent, name, {0, 0}, {0, 0}, color);
    image->gameObject().GetComponent<Engine::UI::RectTransform>()->SetStretchFull();
    return image;
}

std::shared_ptr<Engine::Sprite> LoadArt(const std::string& relativePath) {
    // Weak entries: a background stays decoded while a scene shows it, and is freed once no scene does. The
    // pictures themselves are shared through the engine's texture cache.
    static std::map<std::string, std::weak_ptr<Engine::Sprite>> loaded;
    const std::string path = Engine::AssetFolder::Resolve(relativePath);
    // Indexing adds an empty entry for a path not seen before; it locks to null just as an expired
    // one does, so both cases go on to load.
    if (auto sprite = loaded[path].lock()) return sprite;
    auto texture = Engine::TextureCache::Get(path, relativePath);
    // The entry stays empty after a failure, so the next call asks the texture cache again.
    if (!texture) return nullptr;
    auto sprite = Engine::Sprite::Create(std::move(texture));
    if (sprite) sprite->SetName(relativePath);
    // Storing the sprite here takes no ownership: if nobody keeps the returned pointer, the next
    // call builds a new one.
    loaded[path] = sprite;
    return sprite;
}

void PreloadArt(const std::string& relativePath) {
    // The path is resolved the same way as in LoadArt, so that both ask the texture cache for the
    // same file.
    Engine::TextureCache::Preload(Engine::AssetFolder::Resolve(relativePath));
}

namespace {
Engine::UI::Image* ShowArt(Engine::UI::Image* image, const std::string& artPath) {
    if (auto sprite = LoadArt(artPath)) {
        image->SetSprite(std::move(sprite));
        // White replaces the fallback colour the panel was made with, which must not stay on the
        // image once it has a picture.
        image->SetColor(Engine::Color::White());
    }
    return image;
}
} // namespace

Engine::UI::Image* MakeArtPanel(Engine::GameObject* parent, const std::string& name, const std::string& artPath,
                                Engine::Vector2 position, Engine::Vector2 size, Engine::Color fallback) {
    return ShowArt(MakePanel(parent, name, position, size, fallback), artPath);
}

Engine::UI::Image* MakeFullScreenArt(Engine::GameObject* parent, const std::string& name, const std::string& artPath,
                                     Engine::Color fallback) {
    Engine::UI::Image* image = MakeFullScreenPanel(parent, name, fallback);
    image->SetCropsToFrame(true); // a 16:9 picture on any screen: cut at the sides or top and bottom, not stretched
    return ShowArt(image, artPath);
}

Engine::UI::Image* MakeCornerArt(Engine::GameObject* parent, const std::string& name, const std::string& artPath,
                                 Engine::Vector2 anchor, Engine::Vector2 inset, Engine::Vector2 size,
                                 Engine::Color fallback) {
    Engine::UI::Image* image = MakeArtPanel(parent, name, artPath, {0, 0}, size, fallback);
    auto* rect = image->gameObject().GetComponent<Engine::UI::RectTransform>();
    // Both anchors on one point keep the panel at its given size instead of stretching it with the
    // parent.
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    // The sign turns the inset towards the screen's middle: an inset of (40, 30) becomes (40, -30)
    // at anchor (0, 1) and (-40, -30) at (1, 1). An anchor of exactly 0.5 counts as the right or
    // top side.
    rect->SetAnchoredPosition({anchor.x < 0.5f ? inset.x : -inset.x, anchor.y < 0.5f ? inset.y : -inset.y});
    return image;
}

// The box height follows the font: size 50 gives 70 units.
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
