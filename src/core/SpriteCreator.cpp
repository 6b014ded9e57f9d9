/*
 * Turns PNG files and in-memory images into centred sprites, and combines two images pixel by
 * pixel. Both file loaders end in MakeSprite, which uploads the image as a texture and wraps it;
 * the sized loader first bounds the file and checks its dimensions. Exceptions inside the file
 * loaders become a log line and a null sprite. Masking and overlapping edit the first image in
 * place and share the helpers that work on a flat pixel index.
 */
#include "core/SpriteCreator.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/FileManager.h"
#include "engine/core/Log.h"
#include "engine/io/Png.h"
#include "engine/io/TextureCache.h"
#include "engine/render/ImageScale.h"
#include "engine/render/Texture.h"

namespace Mooncap::FileIOManager {

namespace {
// Pixel i of the flat, row-by-row pixel array.
bool IsTransparent(const Engine::Image& image, size_t i) {
    // Pixels have four channels with alpha last, so pixel 2 has its alpha at index 2 * 4 + 3 = 11.
    if (image.Format() == Engine::PixelFormat::RGBA8) return image.Bytes()[i * 4 + 3] == 0;
    // An exact comparison: an alpha that is merely close to the constant does not count as
    // transparent.
    return image.Floats()[i * 4 + 3] == SpriteCreator::TRANSPARENT_PIXEL;
}

// Only alpha changes; the colour channels keep their values.
void MakeTransparent(Engine::Image& image, size_t i) {
    if (image.Format() == Engine::PixelFormat::RGBA8)
        image.Bytes()[i * 4 + 3] = 0;
    else
        image.Floats()[i * 4 + 3] = 0.0f;
}

void CopyPixel(Engine::Image& to, const Engine::Image& from, size_t i) {
    // Equal formats allow a raw copy of the four channels by flat index, without a conversion
    // through Color.
    if (to.Format() == from.Format()) {
        if (to.Format() == Engine::PixelFormat::RGBA8)
            std::copy_n(from.Bytes().begin() + i * 4, 4, to.Bytes().begin() + i * 4);
        else
            std::copy_n(from.Floats().begin() + i * 4, 4, to.Floats().begin() + i * 4);
        return;
    }
    // The same index may lie at other coordinates when the two grids differ in shape.
    const auto width = [](const Engine::Image& image) { return static_cast<size_t>(image.Width()); };
    // For example, index 5 is (1, 1) in a 4x2 source but (1, 2) in a 2x4 target.
    const Engine::Color color = from.GetPixel(static_cast<int>(i % width(from)), static_cast<int>(i / width(from)));
    to.SetPixel(static_cast<int>(i % width(to)), static_cast<int>(i / width(to)), color);
}
} // namespace

std::shared_ptr<Engine::Sprite> SpriteCreator::LoadSpriteFromPath(const std::string& filePath) {
    try {
        // Decoded ahead on the engine's loader thread (e.g. the cast's pictures during the splash).
        if (std::optional<Engine::Image> preloaded = Engine::TextureCache::TakePreloaded(filePath))
            return MakeSprite(std::move(*preloaded), filePath);
        // Reached only when no preloaded image was taken. The default arguments apply, so a
        // missing file is logged as a warning.
        const std::optional<std::vector<uint8_t>> bytes = FileManager::ReadFile(filePath);
        if (!bytes) return nullptr;
        std::string error;
        std::optional<Engine::Image> image = Engine::DecodePng(*bytes, error);
        if (!image) {
            Engine::Log::Error("LoadSprite '" + filePath + "' is no usable PNG: " + error);
            return nullptr;
        }
        return MakeSprite(std::move(*image), filePath);
    } catch (const std::exception& failure) {
        Engine::Log::Error("LoadSprite '" + filePath + "': " + failure.what());
        return nullptr;
    }
}

std::shared_ptr<Engine::Sprite> SpriteCreator::LoadSpriteFromPath(const std::string& filePath, int width, int height,
                                                                  std::span<const std::array<int, 2>> earlierSizes) {
    try {
        if (width <= 0 || height <= 0) return nullptr;
        // Each side is widened before multiplying, since a product such as 50000 * 50000 does not
        // fit a 32-bit int.
        const auto pixels = [](int w, int h) { return static_cast<uint64_t>(w) * static_cast<uint64_t>(h); };
        // The byte bound follows the largest accepted size. For a 100x100 face with an earlier
        // size of 200x100, mostPixels is 20000 and maxBytes is 20000 * 5 + 65536 = 165536.
        uint64_t mostPixels = pixels(width, height);
        for (const auto& [w, h] : earlierSizes)
            if (w > 0 && h > 0) mostPixels = std::max(mostPixels, pixels(w, h));
        // An honest PNG of these sizes is at most its raw pixels plus a little framing; allow a generous margin.
        const size_t maxBytes = static_cast<size_t>(mostPixels) * 5 + 64 * 1024;
        // A face file that does not exist yet is a normal state here, hence the info-level log
        // through Absence::Expected.
        const std::optional<std::vector<uint8_t>> bytes =
            FileManager::ReadFile(filePath, maxBytes, FileManager::Absence::Expected);
        if (!bytes) return nullptr;
        // The declared size is read ahead of decoding, so a file with an unaccepted size is turned
        // away before its pixels are unpacked.
        const std::optional<std::pair<int, int>> declared = Engine::ReadPngSize(*bytes);
        if (!declared) {
            Engine::Log::Error("LoadSprite '" + filePath + "' is no PNG file");
            return nullptr;
        }
        // Not a structured binding: clang 14 (the fuzz build) cannot capture one in the lambda below.
        const int fileWidth = declared->first, fileHeight = declared->second;
        const std::string fileSize = std::to_string(fileWidth) + "x" + std::to_string(fileHeight);
        const std::string faceSize = std::to_string(width) + "x" + std::to_string(height);
        // Both sides must match the same entry; entries with a zero or negative side are skipped,
        // as in the byte bound above.
        const bool earlier = std::any_of(earlierSizes.begin(), earlierSizes.end(), [&](const std::array<int, 2>& size) {
            return size[0] > 0 && size[1] > 0 && size[0] == fileWidth && size[1] == fileHeight;
        });
        if ((fileWidth != width || fileHeight != height) && !earlier) {
            Engine::Log::Error("LoadSprite '" + filePath + "' is " + fileSize + " pixels, not the face picture's " +
                               faceSize);
            return nullptr;
        }
        // The decoder is held to the size just accepted: a 200x100 file gets maxDimension 200 and
        // maxPixels 20000.
        Engine::PngLimits limits;
        limits.maxDimension = std::max(fileWidth, fileHeight);
        limits.maxPixels = pixels(fileWidth, fileHeight);
        std::string error;
        std::optional<Engine::Image> image = Engine::DecodePng(*bytes, error, limits);
        if (!image) {
            Engine::Log::Error("LoadSprite '" + filePath + "' is no usable PNG: " + error);
            return nullptr;
        }
        // Only an earlier size can differ at this point, so the returned sprite has the requested
        // width and height in either case.
        if (image->Width() != width || image->Height() != height) {
            Engine::Log::Info("LoadSprite '" + filePath + "' is " + fileSize +
                              " pixels, an earlier face size: scaled to " + faceSize);
            image = Engine::ScaledImage(*image, width, height);
        }
        return MakeSprite(std::move(*image), filePath);
    } catch (const std::exception& failure) {
        Engine::Log::Error("LoadSprite '" + filePath + "': " + failure.what());
        return nullptr;
    }
}

std::shared_ptr<Engine::Sprite> SpriteCreator::LoadSpriteFromTexture(const Engine::Image* texture) {
    if (!texture) return nullptr;
    // MakeSprite takes its image by value, so the caller's image is copied and stays usable.
    return MakeSprite(*texture, "");
}

std::shared_ptr<Engine::Sprite> SpriteCreator::MakeSprite(Engine::Image image, const std::string& name) {
    if (image.Empty()) {
        Engine::Log::Error("LoadSprite the image has no pixels" + (name.empty() ? "" : " ('" + name + "')"));
        return nullptr;
    }
    // Measured before the image is moved into the texture on the next line; afterwards its size
    // could no longer be relied on.
    const Engine::Rect whole{0, 0, static_cast<float>(image.Width()), static_cast<float>(image.Height())};
    std::shared_ptr<Engine::Texture> texture = Engine::Texture::FromImage(std::move(image), name);
    if (!texture) return nullptr;
    std::shared_ptr<Engine::Sprite> sprite =
        Engine::Sprite::Create(std::move(texture), whole, PIVOT_CENTER, Engine::Sprite::DEFAULT_PIXELS_PER_UNIT);
    if (sprite) sprite->SetName(name);
    return sprite;
}

Engine::Image* SpriteCreator::MaskTexture(Engine::Image* image, const Engine::Image* mask) {
    if (!image || !mask) return nullptr;
    // Only the pixel counts are compared, so a 4x2 image and a 2x4 mask pass and are matched by
    // flat index rather than by coordinates.
    if (image->PixelCount() != mask->PixelCount()) {
        Engine::Log::Warning("Orginal texture and mask texture required same size in pixel");
        return nullptr;
    }
    // Pixels under a non-transparent part of the mask are left untouched; a partly transparent
    // mask pixel does not soften them.
    for (size_t i = 0; i < image->PixelCount(); ++i)
        if (IsTransparent(*mask, i)) MakeTransparent(*image, i);
    return image;
}

Engine::Image* SpriteCreator::OverlapTexture(Engine::Image* image, const Engine::Image* overlap) {
    if (!image || !overlap) return nullptr;
    if (image->PixelCount() != overlap->PixelCount()) {
        Engine::Log::Warning("Orginal texture and overlap texture required same size in pixel");
        // Unlike MaskTexture, which answers null on a size mismatch, this hands back the unchanged
        // image, so a non-null result does not prove that the overlap was applied.
        return image;
    }
    // An overlap pixel that is not fully transparent replaces the one below it, alpha included.
    // There is no blending, so a half-transparent pixel leaves the result half transparent.
    for (size_t i = 0; i < image->PixelCount(); ++i)
        if (!IsTransparent(*overlap, i)) CopyPixel(*image, *overlap, i);
    return image;
}

} // namespace Mooncap::FileIOManager
