#pragma once
#include <cstdint>

#include "engine/render/SoftwareSurface.h"

namespace Engine::SoftwareFill {

// One translucent colour over a rectangle of a 32-bit surface (a fade, a loading cover, a dimmed panel), in one
// pass over its rows: each channel becomes c x a / 255 + d x (255 - a) / 255 and the alpha channel, when the
// surface has one, a + d x (255 - a) / 255, with SDL's rounding (each product divided down on its own), so the
// pixels are those SDL's own blended fill gives; a surface without alpha gets 0 in its unused byte, as from SDL.
// rect is cut to target.clip. r, g, b, a: 0..255 straight colour.
void BlendColorRectangle(const Target& target, SDL_Rect rect, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

} // namespace Engine::SoftwareFill
