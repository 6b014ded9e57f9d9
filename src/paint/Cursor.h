#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
} // namespace Engine

namespace Mooncap::Paint {

// The paint cursor: a picture of the brush tip under the finger, twice the brush size.
class Cursor : public Engine::Component {
public:
    static constexpr float CURSOR_SIZE = 2.0f;

    explicit Cursor(Engine::SpriteRenderer* cursor) : m_Cursor(cursor) {}

    void SetCursor(std::shared_ptr<Engine::Sprite> sprite, Engine::Color color);
    // Local scale (1, 1, 1) x CURSOR_SIZE x paintBrushSize.
    void SetCursorSize(float paintBrushSize);
    bool Show() const { return _show; }
    // Changes nothing when the value is the current one; else switches the picture on or off.
    void SetShow(bool show);
    Engine::SpriteRenderer* Renderer() const { return m_Cursor; }

private:
    Engine::SpriteRenderer* m_Cursor = nullptr;
    bool _show = true;
};

} // namespace Mooncap::Paint
