#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

// A sprite stretched over its rectangle, tinted by the colour; without a sprite, a plain rectangle of the
// colour.
class Image : public Graphic {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_Sprite = std::move(sprite); }

    // The element's width in canvas units, and setting it with the present anchors (height likewise).
    float Width();
    void SetWidth(float width);
    float Height();
    void SetHeight(float height);

    void Draw(RenderContext& context, const UIFrame& frame) override;

private:
    std::shared_ptr<Sprite> m_Sprite;
};

} // namespace Engine::UI
