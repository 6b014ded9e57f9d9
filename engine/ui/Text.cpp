/*
 * Turns a label's text into a texture and draws that texture as one clipped quad. The setters only
 * store values. Draw gathers them with the canvas scale and colour into a RasterRequest and
 * compares it with the cached one, calling Rasterize only when they differ. Rasterize hands tagged
 * text to RasterizeRichText and has SDL_ttf render the rest. Draw then places the picture by the
 * alignments, in canvas units, and leaves alpha to the copy.
 */
#include "engine/ui/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/ClippedDraw.h"
#include "engine/ui/RichTextRasterizer.h"

namespace Engine::UI {

namespace {
constexpr float MAX_PIXEL_SIZE = 1024;
constexpr float MAX_WRAP_PIXELS = 16384;

int ToWrappedAlign(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlignment::Center: return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlignment::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    }
    // Reached only by a value outside the enumerators, which is treated as left.
    return TTF_WRAPPED_ALIGN_LEFT;
}

// Copies the pixels, so the caller still owns the surface and must free it. The converted surface
// belongs to this function and is freed before either of the later returns.
std::optional<Engine::Image> SurfaceToImage(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return std::nullopt;
    Engine::Image image(rgba->w, rgba->h);
    if (!image.Empty()) {
        const size_t row = static_cast<size_t>(rgba->w) * 4;
        const auto* source = static_cast<const uint8_t*>(rgba->pixels);
        uint8_t* target = image.Bytes().data();
        // Copied row by row because SDL may pad its rows while the image's are packed: a width of
        // 3 takes 12 bytes here, though the pitch may be 16.
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(target + static_cast<size_t>(y) * row,
                        source + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch), row);
    }
    SDL_FreeSurface(rgba);
    if (image.Empty()) return std::nullopt;
    return image;
}
} // namespace

void Text::SetText(std::string text) {
    m_Text = std::move(text);
    // Parsed even while rich text is off, so m_Parsed matches m_Text whenever the flag is switched
    // on.
    m_Parsed = ParseRichText(m_Text);
}

void Text::SetSupportRichText(bool rich) { m_RichText = rich; }

std::string Text::DisplayedText() const { return m_RichText ? m_Parsed.PlainText() : m_Text; }

// NaN and infinities fall back to the default size, while finite values below 1, negative ones
// included, become 1.
void Text::SetFontSize(float size) { m_FontSize = std::isfinite(size) ? std::max(size, 1.0f) : DEFAULT_FONT_SIZE; }

void Text::SetBold(bool bold) { m_Bold = bold; }

void Text::SetAlignment(TextAlignment alignment) { m_Alignment = alignment; }

void Text::SetWrap(bool wrap) { m_Wrap = wrap; }

std::optional<Engine::Image> Text::Rasterize(const RasterRequest& request) {
    TTF_Font* font = FontLibrary::Get(FontLibrary::DefaultFontFile(request.bold), request.pixelSize);
    if (!font) return std::nullopt;
    if (request.coloured)
        return RasterizeRichText(font, ParseRichText(request.text), request.alignment, request.wrapPixels,
                                 request.baseColor);
    // SDL_ttf keeps the alignment on the font, not in the render call, so it has to be set before
    // rendering.
    TTF_SetFontWrappedAlign(font, ToWrappedAlign(request.alignment));
    const Color c = request.baseColor;
    // Clamping first keeps the result within 0 to 255; 0.5 becomes 127.5 and rounds to 128.
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, request.text.c_str(), SDL_Color{byte(c.r), byte(c.g), byte(c.b), 255},
                                       static_cast<Uint32>(std::max(request.wrapPixels, 0)));
    if (!surface) {
        Log::Warning("Text on '" + gameObject().Name() + "' could not be drawn: " + TTF_GetError());
        return std::nullopt;
    }
    std::optional<Engine::Image> image = SurfaceToImage(surface);
    SDL_FreeSurface(surface);
    return image;
}

void Text::Draw(RenderContext& context, const UIFrame& frame) {
    Color color = DrawColor();
    // Written as a negated comparison so that a NaN alpha also returns. A fully faded label keeps
    // its picture for when it reappears.
    if (m_Text.empty() || !(color.a > 0)) return;
    const float scale = frame.canvasScale;
    RasterRequest request;
    const bool coloured = m_RichText && m_Parsed.HasColor();
    // Tags stay in the text only when they colour something, because Rasterize parses them again.
    request.text = m_RichText && !coloured ? m_Parsed.PlainText() : m_Text;
    if (request.text.empty()) return;
    if (coloured) {
        // The colours are in the picture; only the alpha and the state tint are left to the draw.
        const Color own = GetColor(), tint = StateTint();
        request.coloured = true;
        request.baseColor = {own.r, own.g, own.b, 1};
        color = {tint.r, tint.g, tint.b, own.a * tint.a};
    } else {
        // Drawn in its colour, so the copy needs no tint (the renderer's fastest blending copy); only the
        // alpha is left to the draw, so fading costs nothing.
        request.baseColor = {color.r, color.g, color.b, 1};
        color = {1, 1, 1, color.a};
    }
    // Bounded before the conversion to int: glyphs over a thousand pixels tall are no use on any screen, and
    // a wrap width beyond the largest texture means no wrapping.
    request.pixelSize = static_cast<int>(std::lround(std::clamp(m_FontSize * scale, 1.0f, MAX_PIXEL_SIZE)));
    request.bold = m_Bold;
    request.alignment = m_Alignment;
    // A 300-unit width at scale 1.5 wraps at 450 pixels.
    const float wrap = frame.rect.width * scale;
    request.wrapPixels = m_Wrap && wrap >= 1 && wrap < MAX_WRAP_PIXELS ? static_cast<int>(wrap) : 0;
    // An empty m_Cached differs from every request, so the first draw and the one after Invalidate
    // make the picture.
    if (m_Cached != request) {
        // Stored before rasterizing, so a failed request is not tried again on each frame, only
        // after it changes or Invalidate runs.
        m_Cached = request;
        ++m_RasterizeCount;
        std::optional<Engine::Image> picture = Rasterize(request);
        m_Texture = picture ? Texture::FromImage(std::move(*picture), "text") : nullptr;
    }
    if (!m_Texture) return;

    // The picture is made at screen resolution: size in canvas units = pixels / canvas scale.
    const float w = static_cast<float>(m_Texture->Width()) / scale, h = static_cast<float>(m_Texture->Height()) / scale;
    const Rect& r = frame.rect;
    // Y grows upwards. For a rectangle at y 0 with height 100 and a picture 40 high, middle gives
    // 30, top 60 and bottom 0.
    float x = r.x, y = r.y + (r.height - h) / 2;
    if (m_Alignment == TextAlignment::Center) x = r.x + (r.width - w) / 2;
    if (m_Alignment == TextAlignment::Right) x = r.x + r.width - w;
    if (m_VerticalAlignment == TextVerticalAlignment::Top) y = r.y + r.height - h;
    if (m_VerticalAlignment == TextVerticalAlignment::Bottom) y = r.y;

    UIFrame block = frame;
    block.rect = {x, y, w, h};
    auto corners = block.ScreenCorners();
    // Unrotated and unscaled: land on whole pixels so the glyphs stay sharp under linear filtering.
    const Affine& m = frame.toScreen;
    if (m.b == 0 && m.c == 0 && std::abs(m.a - scale) < 1e-4f && std::abs(m.d - scale) < 1e-4f) {
        // The same offset moves all four corners, so the quad keeps the picture's pixel size:
        // edges at 10.3 and 110.3 land on 10 and 110.
        const float dx = std::round(corners[0].x) - corners[0].x, dy = std::round(corners[3].y) - corners[3].y;
        for (Vector2& c : corners) c = {c.x + dx, c.y + dy};
    }
    DrawQuadClipped(context, m_Texture.get(), corners, {0, 0, 1, 1}, color, ScreenClipRect());
}

} // namespace Engine::UI
