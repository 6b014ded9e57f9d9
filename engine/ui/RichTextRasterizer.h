#pragma once
#include <optional>

#include "engine/render/Image.h"
#include "engine/ui/RichText.h"

typedef struct _TTF_Font TTF_Font;

namespace Engine::UI {

enum class TextAlignment;

// Draws coloured runs of text into one picture: runs without a colour in `baseColor`, the others in their own
// (alpha multiplied with the base alpha). Lines break at line breaks and, when wrapPixels > 0, between words
// so that no line is wider (a longer word stands alone on its line); lines are aligned among themselves like
// the plain text's. None when there is nothing to draw.
std::optional<Engine::Image> RasterizeRichText(TTF_Font* font, const RichText& text, TextAlignment alignment,
                                               int wrapPixels, Color baseColor);

} // namespace Engine::UI
