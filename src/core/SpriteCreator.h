#pragma once
#include <array>
#include <memory>
#include <span>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

namespace Mooncap::FileIOManager {

// Sprites from image files or images, and two pixel-by-pixel combinations of images. Images are passed by
// pointer so that "none" is nullptr; the combinations change the image they are given and return it.
// Pixels are compared in the image's own format: a float image keeps an alpha of 0.0001 apart from 0,
// an RGBA8 image stores alpha in 256 steps.
class SpriteCreator {
public:
    SpriteCreator() = delete;

    static constexpr float TRANSPARENT_PIXEL = 0.0f;           // alpha of a fully transparent pixel
    static constexpr Engine::Vector2 PIVOT_CENTER{0.5f, 0.5f}; // fraction of the sprite's rectangle

    // A sprite of the whole picture in the file (any PNG), or none; taken from Engine::TextureCache when the
    // file was preloaded there (still a texture of its own). A missing or unreadable file is logged
    // by FileManager::ReadFile; bytes that are no usable PNG log "LoadSprite <what was wrong>".
    static std::shared_ptr<Engine::Sprite> LoadSpriteFromPath(const std::string& filePath);
    // The same for a picture that must be exactly width x height pixels (a saved painted face): the size the
    // file declares is checked before any pixel is decoded, and a file too large to be such a PNG is not read,
    // so a damaged or foreign file costs no memory. A PNG of one of `earlierSizes` (a face kept while the face
    // picture was smaller) is read too and scaled to width x height, with one info line
    // "LoadSprite '<path>' is WxH pixels, an earlier face size: scaled to WxH". Anything else gives none and one
    // line "LoadSprite '<path>' ..." saying what was wrong. No file at all is a face not painted yet: an info line.
    static std::shared_ptr<Engine::Sprite> LoadSpriteFromPath(const std::string& filePath, int width, int height,
                                                              std::span<const std::array<int, 2>> earlierSizes = {});

    // A sprite over the whole image (pivot at the centre, 100 image pixels per world unit) on a new texture
    // holding a copy of the pixels; none for nullptr or an empty image.
    static std::shared_ptr<Engine::Sprite> LoadSpriteFromTexture(const Engine::Image* texture);

    // Makes transparent every pixel of `image` whose mask pixel (same index, row by row) has alpha exactly 0;
    // colours and every other pixel stay. Returns `image` itself, or none when either is missing or the
    // pixel counts differ (after the warning "Orginal texture and mask texture required same size in pixel").
    static Engine::Image* MaskTexture(Engine::Image* image, const Engine::Image* mask);

    // Copies every pixel of `overlap` whose alpha is not 0 over the pixel of `image` at the same index.
    // Returns `image`; with pixel counts that differ it logs "Orginal texture and overlap texture required
    // same size in pixel" and returns `image` unchanged; none when either is missing.
    static Engine::Image* OverlapTexture(Engine::Image* image, const Engine::Image* overlap);

private:
    static std::shared_ptr<Engine::Sprite> MakeSprite(Engine::Image image, const std::string& name);
};

} // namespace Mooncap::FileIOManager
