#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace Engine::UI {

enum class TextAlignment { Left, Center, Right };
enum class TextVerticalAlignment { Top, Middle, Bottom };

// A UTF-8 label in the game's font, placed inside its rectangle by the alignments and wrapped at the
// rectangle's width (line breaks in the text are kept). The picture of the text is made in its colour (state
// tint included) and copied as a rectangle; it is made again only when the text, size, style, colour, wrap
// width or the canvas scale change. Alpha is left to the copy, so fading makes no new picture.
//
// Rich text (on by default): <color=#RRGGBB>…</color> tags are not shown but colour the text between them
// (see ParseRichText). A text with colour tags is drawn in its colours, the untagged parts in the label's
// colour, so for such a text a colour change makes the picture again; alpha and state tints still cost nothing.
class Text : public Graphic {
public:
    static constexpr float DEFAULT_FONT_SIZE = 40;

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text);
    // In canvas units (reference pixels); values below 1 are raised to 1.
    float FontSize() const { return m_FontSize; }
    void SetFontSize(float size);
    bool Bold() const { return m_Bold; }
    void SetBold(bool bold);
    TextAlignment Alignment() const { return m_Alignment; }
    void SetAlignment(TextAlignment alignment);
    TextVerticalAlignment VerticalAlignment() const { return m_VerticalAlignment; }
    void SetVerticalAlignment(TextVerticalAlignment alignment) { m_VerticalAlignment = alignment; }
    bool Wrap() const { return m_Wrap; }
    void SetWrap(bool wrap);
    bool SupportRichText() const { return m_RichText; }
    void SetSupportRichText(bool rich);
    // The text as shown: without the colour tags when rich text is on.
    std::string DisplayedText() const;

    // The picture last made (nullptr before the first draw or for empty text), for tests and tools.
    const std::shared_ptr<Texture>& RenderedTexture() const { return m_Texture; }
    // How many times the picture was made.
    int RasterizeCount() const { return m_RasterizeCount; }

    void Draw(RenderContext& context, const UIFrame& frame) override;
    // Drops the picture; the next Draw makes it again.
    void ReleaseRendererCopies() override { Invalidate(); }

protected:
    struct RasterRequest {
        std::string text;
        int pixelSize = 0;
        bool bold = false;
        TextAlignment alignment = TextAlignment::Left;
        int wrapPixels = 0; // 0: break at line breaks only
        // The colour of the text (alpha 1); with colour tags present, that of the untagged parts.
        bool coloured = false;
        Color baseColor = Color::White();
        bool operator==(const RasterRequest&) const = default;
    };
    // Text in request.baseColor on transparent pixels, lines aligned among themselves; none when nothing can
    // be drawn.
    // Subclasses (rich text) may draw differently.
    virtual std::optional<Engine::Image> Rasterize(const RasterRequest& request);
    // Forces the picture to be made again at the next draw.
    void Invalidate() {
        m_Cached.reset();
        m_Texture.reset();
    }

private:
    std::string m_Text;
    float m_FontSize = DEFAULT_FONT_SIZE;
    bool m_Bold = false;
    bool m_Wrap = true;
    bool m_RichText = true;
    RichText m_Parsed;
    TextAlignment m_Alignment = TextAlignment::Left;
    TextVerticalAlignment m_VerticalAlignment = TextVerticalAlignment::Middle;

    std::optional<RasterRequest> m_Cached;
    std::shared_ptr<Texture> m_Texture;
    int m_RasterizeCount = 0;
};

} // namespace Engine::UI
