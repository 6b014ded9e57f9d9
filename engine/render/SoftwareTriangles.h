#pragma once
#include <cstdint>
#include <span>

struct SDL_Surface;

namespace Engine {

class Image;

// One corner for DrawSoftwareTriangles: position in the surface's pixels (origin top left, pixel centres at
// .5), texture coordinate (0..1 of the image, v down) and a tint of 0..255 channels.
struct SoftwareVertex {
    float x, y, u, v;
    uint8_t r, g, b, a;
};

// Our own filler for textured triangles on a 32-bit surface, used in place of SDL's software triangle
// filler (which blends every pixel through its slowest generic path). Same result as SDL's: nearest texel,
// the texel tinted, then straight-alpha "over" blending onto the surface; pixels whose centre lies inside
// (left and top edges inclusive, so two triangles sharing an edge never both draw a pixel). Texture nullptr
// fills with the vertex colours. Positions are offset by (originX, originY) and cut to `clip` (surface
// pixels; a window's letterboxed picture is the renderer's viewport). Returns false (nothing drawn) for a
// surface that is not 32 bits per pixel or an image that is not RGBA8. `generation` names the image's pixels
// (Texture::Generation): with it, what the filler learns of the image (where its regions are transparent) is
// kept until it changes; 0 learns nothing.
bool DrawSoftwareTriangles(SDL_Surface* target, int originX, int originY, int clipX, int clipY, int clipW, int clipH,
                           const Image* texture, std::span<const SoftwareVertex> vertices, std::span<const int> indices,
                           uint64_t generation = 0);

} // namespace Engine
